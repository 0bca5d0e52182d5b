/*
 * Reads and writes the hand file, a fixed-column text layout of deals. ParseHandFile turns its
 * lines into at most MaxDeals deals, each holding one rank mask per seat and suit; it checks every
 * header and suit line and stops at the first error, recording a status and the offending line.
 * StoreReadDeals then fills in missing dealers from the deal number and copies the deals either
 * into SessionDeals and Game.NumberOfDeals or into AppendBuffer. HandFileText writes deals back in
 * the same column layout, and ReadHandFile and WriteHandFile hand the work to the deal-file
 * routines with the Hand format.
 */
#include "deal/hand_file.h"

#include <algorithm>

#include "deal/deal_file.h"
#include "deal/dealer.h"
#include "model/cards.h"
#include "model/terms.h"
#include "model/text_lines.h"

namespace tw {

// StoreReadDeals fills this instead of the session when the destination is not Session;
// Deals[0..Count) are the deals read.
AppendBufferData AppendBuffer;

namespace {

// A line as characters, so that columns count characters (model/text_lines.h).
using Text = ColumnText;

// Header lines are padded with blanks to 80 columns, so the fixed reads at columns 7, 8, 9 and 24
// stay in range on short lines.
constexpr std::size_t HeaderColumns = 80;

char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }

bool AllBlank(const Text& t) {
    for (char32_t c : t)
        if (c != U' ') return false;
    return true;
}

// Rank index of a holding character ('1' only as the start of "10"), -1 when none.
int RankOfHoldingChar(char32_t c) {
    switch (c) {
        case U'A': return RankAce;
        case U'K': return RankKing;
        case U'Q': return RankQueen;
        case U'J': return RankJack;
        case U'T': return RankTen;
        default: break;
    }
    // The index counts down from '2' = 12; for example '9' gives 12 - 7 = 5.
    if (c >= U'2' && c <= U'9') return 12 - static_cast<int>(c - U'2');
    return -1;
}

// First column (0-based) of each seat's holding; the holdings are read in seat order.
constexpr std::size_t HoldingColumn[4] = {40, 8, 56, 24};  // North, South, East, West

// Reads one holding from column `from`. Returns 0 or the error status.
HandFileStatus ReadHolding(const Text& line, std::size_t from, unsigned& mask) {
    mask = 0;
    // A holding ends at a blank, a '-' or the line's end, so a holding that starts with either
    // character is a void with mask 0.
    for (std::size_t i = from; i < line.size();) {
        char32_t c = line[i];
        if (c == U' ' || c == U'-') break;
        int rank;
        // Ten may be written "10"; a '1' not followed by '0' is a bad card.
        if (c == U'1') {
            if (i + 1 >= line.size() || line[i + 1] != U'0') return HandFileBadCard;
            rank = RankTen;
            i += 2;
        } else {
            rank = RankOfHoldingChar(c);
            if (rank < 0) return HandFileBadCard;
            ++i;
        }
        if (mask & (1u << rank)) return HandFileDuplicateCard;
        mask |= 1u << rank;
    }
    return HandFileOk;
}

void Fail(HandFileParse& r, HandFileStatus status, const Text* line) {
    r.Status = status;
    r.Line = line ? EncodeColumns(*line) : std::string();
}

}  // namespace

int StoredDealer(int dealer, int number) {
    if (dealer >= 0 && dealer <= 3) return dealer;
    // Board 1 North, 2 East, 3 South, 4 West, then again (0 counts as 4).
    return GeneratedDealer(((number - 1) % 4 + 4) % 4);
}

std::string ExpandTabs(std::string_view line) { return EncodeColumns(ExpandedColumns(line)); }

void ParseHandFile(std::istream& in, HandFileParse& r) {
    r.Count = 0;
    r.Status = HandFileOk;
    r.Line.clear();
    std::string raw;
    bool first = true;

    while (ReadTextLine(in, raw, first)) {
        // Step 1. Blank lines and comments between deals.
        Text header = ExpandedColumns(raw);
        header.resize(HeaderColumns, U' ');
        // A '*' in column 7 marks a comment line.
        if (AllBlank(header) || header[7] == U'*') continue;

        // Step 2. The header: deal number and dealer. Deals after the 32nd are ignored.
        if (r.Count == MaxDeals) break;
        HandFileDeal& deal = r.Deals[r.Count];
        char32_t tens = header[8], units = header[9];
        if (tens == U' ') tens = U'0';
        // A lone digit in either column is read as a one-digit number ("5 " and " 5" both give 5);
        // two blanks give 0. Numbers above 64 are rejected.
        if (units == U' ') units = tens, tens = U'0';
        if (tens < U'0' || tens > U'9' || units < U'0' || units > U'9' || (tens - U'0') * 10 + (units - U'0') > 64) {
            Fail(r, HandFileBadNumber, &header);
            return;
        }
        deal.Number = static_cast<std::int32_t>((tens - U'0') * 10 + (units - U'0'));
        switch (Upper(header[24])) {
            case U'N': deal.Dealer = North; break;
            case U'S': deal.Dealer = South; break;
            case U'E': deal.Dealer = East; break;
            case U'W': deal.Dealer = West; break;
            // A blank dealer column stores 4, and StoredDealer later derives the dealer from the
            // deal number.
            case U' ': deal.Dealer = 4; break;
            default: Fail(r, HandFileBadDealer, &header); return;
        }

        // Step 3. Four suit lines, spades first; comments may come between them.
        for (int k = 0; k < 4; ++k) {
            const int suit = Spades - k;
            Text line;
            do {
                if (!ReadTextLine(in, raw, first)) {
                    Fail(r, HandFileTruncated, nullptr);
                    return;
                }
                line = ExpandedColumns(raw);
                for (char32_t& c : line) c = Upper(c);
            } while (line.size() >= 8 && line[7] == U'*');

            unsigned all = 0;
            for (int seat = 0; seat < 4; ++seat) {
                unsigned mask;
                HandFileStatus st = ReadHolding(line, HoldingColumn[seat], mask);
                // The union `all` catches the same card given to two seats in one suit line.
                if (st == HandFileOk && (all & mask)) st = HandFileDuplicateCard;
                if (st != HandFileOk) {
                    Fail(r, st, &line);
                    return;
                }
                all |= mask;
                deal.Masks[seat][suit] = static_cast<RankMask>(mask);
            }
            // Every suit line must place the whole suit among the four seats.
            if (all != FullSuit) {
                Fail(r, HandFileIncompleteSuit, &line);
                return;
            }
        }

        // Step 4. Thirteen cards a seat; the header names the deal in the message.
        for (int seat = 0; seat < 4; ++seat) {
            int cards = 0;
            for (int suit = 0; suit < 4; ++suit) cards += __builtin_popcount(deal.Masks[seat][suit]);
            if (cards != 13) {
                Fail(r, HandFileBadHandSize, &header);
                return;
            }
        }
        ++r.Count;
    }

    // Reached only when no error returned earlier.
    if (r.Count == 0) Fail(r, HandFileNoDeals, nullptr);
}

std::string HandFileErrorText(const HandFileParse& r) {
    // These two statuses show their own text only; truncation and no deals add the format-error
    // heading, and the remaining statuses also show the offending line in brackets.
    if (r.Status == HandFileCannotOpen || r.Status == HandFileTooManyDeals) return Term(r.Status);
    if (r.Status == HandFileTruncated || r.Status == HandFileNoDeals)
        return Term(HandFileFormatError) + "\n" + Term(r.Status);
    return Term(HandFileFormatError) + "\n[" + r.Line + "]\n" + Term(r.Status);
}

HandFileStatus ReadHandFile(const std::string& fileName, int* dealNumbers, HandFileDestination destination) {
    return static_cast<HandFileStatus>(ReadDealFileAs(fileName, DealFileFormat::Hand, dealNumbers, destination));
}

void StoreReadDeals(HandFileDeal* deals, int count, int* dealNumbers, HandFileDestination destination) {
    count = std::clamp(count, 0, MaxDeals);
    for (int i = 0; i < count; ++i) {
        HandFileDeal& d = deals[i];
        // Dealers are resolved before either destination is chosen, so both receive seats 0 to 3.
        d.Dealer = static_cast<std::uint8_t>(StoredDealer(d.Dealer, d.Number));
    }
    if (destination == HandFileDestination::Session) {
        // Every one of the MaxDeals slots is rewritten; slots past count are cleared to empty
        // hands, dealer North and no vulnerability.
        for (int i = 0; i < MaxDeals; ++i) {
            for (int s = 0; s < 4; ++s)
                for (int u = 0; u < 4; ++u) SessionDeals.Hands[i][s][u] = i < count ? deals[i].Masks[s][u] : 0;
            SessionDeals.Dealer[i] = i < count ? deals[i].Dealer : std::uint8_t{North};
            // Only the low two bits of the stored vulnerability are kept.
            SessionDeals.Vulnerability[i] = static_cast<std::uint8_t>(i < count ? deals[i].Vulnerability & 3 : VulNone);
        }
        SessionDeals.NumberOfDeals = static_cast<std::uint8_t>(count);
        Game.NumberOfDeals = count;
    } else {
        for (int i = 0; i < count; ++i) AppendBuffer.Deals[i] = deals[i];
        AppendBuffer.Count = count;
    }
    if (dealNumbers)
        for (int i = 0; i < MaxDeals; ++i) dealNumbers[i] = i < count ? deals[i].Number : 0;
}

std::string HandFileText(const HandFileDeal* deals, int count, bool renumber, bool tenAsT) {
    // Holdings are written in the order South, West, North, East, the same order as the column
    // headings written below.
    static constexpr int SeatColumns[4] = {South, West, North, East};
    std::string out;
    for (int k = 0; k < count; ++k) {
        const HandFileDeal& d = deals[k];
        const int number = renumber ? k + 1 : d.Number;
        // The line between deals has a '*' in column 7, which the reader skips as a comment.
        if (k > 0) out += "       *\r\n";
        std::string no = std::to_string(number);
        if (no.size() < 2) no.insert(0, 2 - no.size(), ' ');
        // The number is right-aligned in columns 8 and 9 and the dealer letter lands in column 24
        // (8 + 2 + 14), where ParseHandFile reads them.
        out += std::string(8, ' ') + no + std::string(14, ' ');
        out += SeatLetters[StoredDealer(d.Dealer, number)];
        out += "\r\n";
        out += "       *\r\n";
        out += "       *South           West            North           East\r\n";
        for (int suit = Spades; suit >= Clubs; --suit) {
            out += std::string(8, ' ');
            for (int seat : SeatColumns) {
                out += SuitTextFromMask(d.Masks[seat][suit], tenAsT).view();
                out += "  ";
            }
            out += "\r\n";
        }
    }
    return out;
}

HandFileStatus WriteHandFile(const std::string& fileName, const int* selected, const int* sessionNumbers,
                             bool renumber, int startPosition) {
    return WriteDealFile(fileName, DealFileFormat::Hand, selected, sessionNumbers, renumber, startPosition);
}

}  // namespace tw
