#include "deal/hand_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "deal/dealer.h"
#include "engine/engine.h"
#include "model/cards.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace tw {

AppendBufferData AppendBuffer;

namespace {

// A line as characters (code points), so that columns count characters. A byte that is not
// part of valid UTF-8 stands for itself as 0xDC00 + byte and is written back unchanged.
using Text = std::u32string;

constexpr std::size_t MaxLineColumns = 255;
constexpr std::size_t HeaderColumns = 80;
// A line longer than this many bytes holds more than 255 characters: the rest is not read.
constexpr std::size_t MaxLineBytes = 4 * MaxLineColumns;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

Text Decode(std::string_view s) {
    Text t;
    t.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b < 0x80) {
            len = 1, cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        }
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char c = static_cast<unsigned char>(s[i + k]);
            if (!IsContinuation(c) || (k == 1 && (c < lo || c > hi))) ok = false;
            cp = cp << 6 | (c & 0x3F);
        }
        if (!ok) {
            t.push_back(0xDC00 + b);
            ++i;
            continue;
        }
        t.push_back(cp);
        i += len;
    }
    return t;
}

std::string Encode(const Text& t) {
    std::string s;
    s.reserve(t.size());
    for (char32_t cp : t) {
        if (cp >= 0xDC80 && cp <= 0xDCFF) {
            s.push_back(static_cast<char>(cp - 0xDC00));
        } else if (cp < 0x80) {
            s.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            s.push_back(static_cast<char>(0xC0 | cp >> 6));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | cp >> 12));
            s.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | cp >> 18));
            s.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return s;
}

Text ExpandTabsText(const Text& line) {
    Text out;
    out.reserve(std::min(line.size() + 8, MaxLineColumns));
    for (char32_t cp : line) {
        if (out.size() >= MaxLineColumns) break;
        if (cp == U'\t') {
            do out.push_back(U' ');
            while (out.size() % 8 != 0 && out.size() < MaxLineColumns);
        } else {
            out.push_back(cp);
        }
    }
    return out;
}

char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }

bool AllBlank(const Text& t) {
    for (char32_t c : t)
        if (c != U' ') return false;
    return true;
}

// The next line of the stream without its line end (CR LF or LF), at most MaxLineBytes bytes
// of it. False at the end of the stream.
bool NextLine(std::istream& in, std::string& line, bool& first) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            break;
        }
        any = true;
        if (c == '\n') break;
        if (line.size() < MaxLineBytes) line.push_back(static_cast<char>(c));
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
        first = false;
        if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    }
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
    if (c >= U'2' && c <= U'9') return 12 - static_cast<int>(c - U'2');
    return -1;
}

// First column (0-based) of each seat's holding; the holdings are read in seat order.
constexpr std::size_t HoldingColumn[4] = {40, 8, 56, 24};  // North, South, East, West

// Reads one holding from column `from`. Returns 0 or the error status.
HandFileStatus ReadHolding(const Text& line, std::size_t from, unsigned& mask) {
    mask = 0;
    for (std::size_t i = from; i < line.size();) {
        char32_t c = line[i];
        if (c == U' ' || c == U'-') break;
        int rank;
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
    r.Line = line ? Encode(*line) : std::string();
}

void ShowError(const std::string& text) { ShowBox(BoxKind::Error, text); }

}  // namespace

int StoredDealer(int dealer, int number) {
    if (dealer >= 0 && dealer <= 3) return dealer;
    // Board 1 North, 2 East, 3 South, 4 West, then again (0 counts as 4).
    return GeneratedDealer(((number - 1) % 4 + 4) % 4);
}

std::string ExpandTabs(std::string_view line) { return Encode(ExpandTabsText(Decode(line))); }

void ParseHandFile(std::istream& in, HandFileParse& r) {
    r.Count = 0;
    r.Status = HandFileOk;
    r.Line.clear();
    std::string raw;
    bool first = true;

    while (NextLine(in, raw, first)) {
        // Step 1. Blank lines and comments between deals.
        Text header = ExpandTabsText(Decode(raw));
        header.resize(HeaderColumns, U' ');
        if (AllBlank(header) || header[7] == U'*') continue;

        // Step 2. The header: deal number and dealer. Deals after the 32nd are ignored.
        if (r.Count == MaxDeals) break;
        HandFileDeal& deal = r.Deals[r.Count];
        char32_t tens = header[8], units = header[9];
        if (tens == U' ') tens = U'0';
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
            case U' ': deal.Dealer = 4; break;
            default: Fail(r, HandFileBadDealer, &header); return;
        }

        // Step 3. Four suit lines, spades first; comments may come between them.
        for (int k = 0; k < 4; ++k) {
            const int suit = Spades - k;
            Text line;
            do {
                if (!NextLine(in, raw, first)) {
                    Fail(r, HandFileTruncated, nullptr);
                    return;
                }
                line = ExpandTabsText(Decode(raw));
                for (char32_t& c : line) c = Upper(c);
            } while (line.size() >= 8 && line[7] == U'*');

            unsigned all = 0;
            for (int seat = 0; seat < 4; ++seat) {
                unsigned mask;
                HandFileStatus st = ReadHolding(line, HoldingColumn[seat], mask);
                if (st == HandFileOk && (all & mask)) st = HandFileDuplicateCard;
                if (st != HandFileOk) {
                    Fail(r, st, &line);
                    return;
                }
                all |= mask;
                deal.Masks[seat][suit] = static_cast<RankMask>(mask);
            }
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

    if (r.Count == 0) Fail(r, HandFileNoDeals, nullptr);
}

std::string HandFileErrorText(const HandFileParse& r) {
    if (r.Status == HandFileCannotOpen || r.Status == HandFileTooManyDeals) return Term(r.Status);
    if (r.Status == HandFileTruncated || r.Status == HandFileNoDeals)
        return Term(HandFileFormatError) + "\n" + Term(r.Status);
    return Term(HandFileFormatError) + "\n[" + r.Line + "]\n" + Term(r.Status);
}

HandFileStatus ReadHandFile(const std::string& fileName, int* dealNumbers, HandFileDestination destination) {
    static HandFileParse parsed;  // 32 deals: kept off the stack
    {
        std::error_code ec;
        std::ifstream in;
        if (!std::filesystem::is_directory(fileName, ec)) in.open(fileName, std::ios::binary);
        if (!in.is_open()) {
            ShowError(Term(HandFileCannotOpen));
            return HandFileCannotOpen;
        }
        ParseHandFile(in, parsed);
        if (in.bad()) {
            ShowError(Term(HandFileCannotOpen));
            return HandFileCannotOpen;
        }
    }
    if (parsed.Status != HandFileOk) {
        ShowError(HandFileErrorText(parsed));
        return parsed.Status;
    }

    const int count = parsed.Count;
    for (int i = 0; i < count; ++i) {
        HandFileDeal& d = parsed.Deals[i];
        d.Dealer = static_cast<std::uint8_t>(StoredDealer(d.Dealer, d.Number));
    }
    if (destination == HandFileDestination::Session) {
        for (int i = 0; i < MaxDeals; ++i) {
            for (int s = 0; s < 4; ++s)
                for (int u = 0; u < 4; ++u) SessionDeals.Hands[i][s][u] = i < count ? parsed.Deals[i].Masks[s][u] : 0;
            SessionDeals.Dealer[i] = i < count ? parsed.Deals[i].Dealer : std::uint8_t{North};
            SessionDeals.Vulnerability[i] = VulNone;
        }
        SessionDeals.NumberOfDeals = static_cast<std::uint8_t>(count);
        Game.NumberOfDeals = count;
    } else {
        for (int i = 0; i < count; ++i) AppendBuffer.Deals[i] = parsed.Deals[i];
        AppendBuffer.Count = count;
    }
    if (dealNumbers)
        for (int i = 0; i < MaxDeals; ++i) dealNumbers[i] = i < count ? parsed.Deals[i].Number : 0;
    return HandFileOk;
}

std::string HandFileText(const HandFileDeal* deals, int count, bool renumber, bool tenAsT) {
    static constexpr int SeatColumns[4] = {South, West, North, East};
    std::string out;
    for (int k = 0; k < count; ++k) {
        const HandFileDeal& d = deals[k];
        const int number = renumber ? k + 1 : d.Number;
        if (k > 0) out += "       *\r\n";
        std::string no = std::to_string(number);
        if (no.size() < 2) no.insert(0, 2 - no.size(), ' ');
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
    // Step 1. The buffered deals, then the selected session deals.
    AppendBuffer.Count = std::clamp(startPosition, 0, MaxDeals);
    const int sessionCount = std::min<int>(SessionDeals.NumberOfDeals, MaxDeals);
    for (int i = 0; i < sessionCount; ++i) {
        if (!selected || !selected[i]) continue;
        if (AppendBuffer.Count == MaxDeals) {
            ShowError(Term(HandFileTooManyDeals));
            return HandFileTooManyDeals;
        }
        HandFileDeal& d = AppendBuffer.Deals[AppendBuffer.Count++];
        d.Number = sessionNumbers ? sessionNumbers[i] : i + 1;
        d.Dealer = SessionDeals.Dealer[i];
        for (int s = 0; s < 4; ++s)
            for (int u = 0; u < 4; ++u) d.Masks[s][u] = SessionDeals.Hands[i][s][u];
    }
    if (AppendBuffer.Count == 0) return HandFileOk;

    // Step 2. Rewrite the file with every buffered deal.
    const std::string text = HandFileText(AppendBuffer.Deals, AppendBuffer.Count, renumber, Opt.T10 != 2);
    const bool wasBusy = Game.BusyFlag;
    Game.BusyFlag = true;
    PauseWithMessages(50);
    Game.BusyFlag = wasBusy;
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (out.is_open()) {
        out << text;
        out.close();
    }
    if (!out || out.is_open()) {
        ShowError(Term(HandFileCannotOpen) + "\n" + fileName);
        return HandFileCannotOpen;
    }
    return HandFileOk;
}

}  // namespace tw
