/*
 * Writes the closed room's 22-line hand record of one deal and reads it back for the viewer, both
 * sides using the same fixed column layout. ClosedHandRecordText builds each line and turns
 * internal contract, suit and card letters into the chosen notation's letters through the
 * Record*Text helpers and PlayRowText. ParseClosedRecordFile walks the same lines by column, takes
 * the notation from an optional "Symbol:" line, and uses ContractFromRecord to map the
 * denomination symbol back to internal letters. A record can only be read back correctly in the
 * notation it was written in.
 */
#include "teammatch/closed_record.h"

#include <algorithm>

#include "model/notation.h"
#include "model/utf8.h"
#include "model/text_lines.h"

namespace tw {

namespace {

std::string Sp(std::size_t n) { return std::string(n, ' '); }

// Pads the decimal text to the given width so the number ends at a fixed column, as in " 7" for
// width 2.
std::string Width(int value, std::size_t width) { return Utf8PadLeft(std::to_string(value), width); }

std::string SeatName(const NotationSet& n, int seat) {
    // Seats outside 0-3, such as the passed-out declarer value, give 8 blanks so the columns after
    // the name keep their place.
    return seat >= 0 && seat < 4 ? std::string(n.SeatName[seat]) : Sp(8);
}

// The seat of an internal seat letter, -1 when none.
int SeatOfLetter(char c) {
    for (int s = 0; s < 4; ++s)
        if (SeatLetters[s] == c) return s;
    return -1;
}

// Notation letter of an honour or ten character, or the character itself.
std::string RankLetter(char c, const NotationSet& n) {
    // Only the ace through the ten are translated; any other rank character and blanks pass
    // through unchanged.
    for (int r = RankAce; r <= RankTen; ++r)
        if (RankChars[r] == c) return n.Honour[r];
    return std::string(1, c);
}

// The seat order of the play-record columns.
constexpr int ColumnSeat[4] = {South, West, North, East};

}  // namespace

// Always 5 columns for a known denomination. For example, level 4 with a one-letter symbol gives
// "4", the letter, both doubling places and a trailing blank; a two-letter symbol fills the
// blank's column instead.
std::string RecordContractText(const ContractText& contract, int symbolNo) {
    const NotationSet& n = Notation(symbolNo);
    if (contract == PassedOutContract) return symbolNo == 0 ? std::string("P.O. ") : std::string(n.PassWord);
    const int d = SuitFromLetter(contract[1]);
    // An unknown denomination letter keeps the internal text, plus a blank.
    if (d < 0) return contract.str() + " ";
    std::string symbol = n.SuitSymbol[d];
    // A symbol counts as one letter when it is shorter than 2 or its second character is a blank;
    // only its first letter is then written.
    const bool oneLetter = Utf8Length(symbol) < 2 || Utf8Mid(symbol, 1, 1) == " ";
    if (oneLetter) symbol = Utf8Mid(symbol, 0, 1);
    std::string s(1, contract[0]);
    s += symbol;
    s += contract[2];
    s += contract[3];
    if (oneLetter) s += ' ';
    return s;
}

std::string RecordCardText(const CardName& card, int symbolNo) {
    int suit = 0, rank = 0;
    // Notation 0, and texts that do not parse as a card (markers, blanks), are returned as they
    // are.
    if (symbolNo == 0 || !ParseCardName(card, suit, rank)) return card.str();
    const NotationSet& n = Notation(symbolNo);
    std::string s = Utf8Mid(n.SuitSymbol[suit], 0, 1);
    // A ten is written "10", which also covers the card's third character.
    if (card[1] == '1') return s + "10";
    return s + RankLetter(card[1], n) + card[2];
}

std::string RecordSuitText(const SuitText& suit, int symbolNo) {
    const NotationSet& n = Notation(symbolNo);
    std::string s;
    for (std::size_t i = 0; i < suit.size(); ++i) {
        const char c = suit[i];
        // "10" is copied whole and its '0' skipped, so the zero is never passed through RankLetter
        // on its own.
        const bool ten = c == '1' && i + 1 < suit.size() && suit[i + 1] == '0';
        if (ten) {
            s += "10";
            ++i;
        } else {
            s += RankLetter(c, n);
        }
    }
    return s;
}

std::string PlayRowText(const PlayRecordRow& row, bool passedOut, int symbolNo) {
    std::string s = Sp(16);
    // A passed-out deal gets only the 16 leading blanks, with no cards and no winner.
    if (passedOut) return s;
    const NotationSet& n = Notation(symbolNo);
    // A winner counts only in the form blank plus a seat letter; any other text gives -1 and a "-"
    // in the Win column.
    const int winner = row.Winner[0] == ' ' ? SeatOfLetter(row.Winner[1]) : -1;
    s += Sp(2);
    for (int col = 0; col < 4; ++col) {
        // The '*' goes in front of the card of the winning seat, using the column order South,
        // West, North, East.
        s += ColumnSeat[col] == winner ? '*' : ' ';
        s += RecordCardText(row.Card[col], symbolNo);
    }
    s += Sp(2);
    s += winner >= 0 ? std::string(n.SeatLetter[winner]) : std::string("-");
    return s;
}

std::string ClosedHandRecordText(const ClosedHandRecordData& d) {
    const NotationSet& n = Notation(d.SymbolNo);
    const bool passedOut = d.Declarer == DeclarerPassedOut;
    auto suitOf = [&](int seat, int suit) { return RecordSuitText(d.Dealt.seat[seat].suit[suit], d.SymbolNo); };
    auto row = [&](int trick) { return PlayRowText(d.Play.Trick[trick], passedOut, d.SymbolNo); };
    static constexpr int SuitOrder[4] = {Spades, Hearts, Diamonds, Clubs};

    std::string lines[22];
    lines[0] = "<Hand Record>";
    const std::size_t dateLength = Utf8Length(d.DateTime);
    // A 19-character date gets 8 blanks. A date of 27 or more characters gets none, and the cap of
    // 25 applies to dates of 0 or 1 characters.
    lines[1] = std::string(" Lumen Tarnwick  Auto Player  ") + AutoPlayerVersion + "  (Closed Room) " +
               Sp(dateLength >= 27 ? 0 : std::min<std::size_t>(27 - dateLength, 25)) + d.DateTime;
    lines[2] = Sp(30) + "   [Level] " + std::to_string(d.Level);
    // Notation 0 writes no "Symbol:" field, so a reader keeps whatever notation it had before.
    if (d.SymbolNo != 0) lines[2] += Sp(29) + "Symbol:" + Width(d.SymbolNo, 2);
    lines[4] = " Board No." + Width(d.BoardNo, 2) + Sp(30) + " Contract  " + RecordContractText(d.Contract, d.SymbolNo);
    lines[5] = " Dealer " + SeatName(n, d.Dealer) + Sp(7) + Sp(20);
    if (!passedOut) {
        // A positive Result is tricks above six, e.g. 3 for nine tricks; otherwise its negation is
        // written as the undertricks.
        lines[4] += d.Result > 0 ? "    Made   " + Width(d.Result, 2) : "    Down   " + Width(-d.Result, 2);
        lines[5] += "Declarer  " + SeatName(n, d.Declarer) + " " + n.SideName[0] + Sp(2) + Width(d.Score, 5);
    }
    lines[6] = Sp(18) + n.SeatName[North] + Sp(7) + Sp(10) + "--- Auction ---    ------ Play ------";
    std::string letters;
    for (int col = 0; col < 4; ++col) {
        if (col) letters += Sp(3);
        letters += n.SeatLetter[ColumnSeat[col]];
    }
    for (int k = 0; k < 4; ++k) {
        const int suit = SuitOrder[k];
        lines[7 + k] = Sp(16) + n.SuitSymbol[suit] + suitOf(North, suit) + Sp(11) +
                       (k == 0 ? letters + Sp(6) + letters + "  Win" : row(k - 1));
        lines[12 + k] = Sp(5) + n.SuitSymbol[suit] + suitOf(West, suit) + Sp(6) + n.SuitSymbol[suit] +
                        suitOf(East, suit) + row(4 + k);
        lines[17 + k] = Sp(16) + n.SuitSymbol[suit] + suitOf(South, suit) + Sp(11) + row(9 + k);
    }
    lines[11] = Sp(7) + n.SeatName[West] + Sp(14) + n.SeatName[East] + Sp(6) + row(3);
    lines[16] = Sp(18) + n.SeatName[South] + Sp(7) + Sp(10) + row(8);

    std::string out;
    // Every line ends with CR LF, the empty ones included.
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// ---- The viewer's reading ----------------------------------------------------------------------

namespace {

// The next line, tab-expanded; false at the end of the file.
bool NextColumns(std::istream& in, bool& first, ColumnText& line) {
    std::string raw;
    if (!ReadTextLine(in, raw, first)) return false;
    // Tabs are expanded so that the fixed column numbers used below match what the writer placed.
    line = ExpandedColumns(raw);
    return true;
}

std::string CutAtBlank(const std::string& s) {
    const std::size_t blank = s.find(' ');
    // Holdings are 14 columns padded with blanks; a holding that starts with a blank gives an
    // empty text.
    return blank == std::string::npos ? s : s.substr(0, blank);
}

// The internal contract text of a record's five contract columns in a notation; false when
// no denomination symbol matches.
bool ContractFromRecord(const std::string& text, int symbolNo, ContractText& contract, int& bidImage) {
    const ColumnText t = DecodeColumns(text);
    // The contract must be exactly five columns with a level digit from 1 to 7.
    if (t.size() != 5 || t[0] < U'1' || t[0] > U'7') return false;
    const NotationSet& n = Notation(symbolNo);
    const int level = static_cast<int>(t[0] - U'0');
    // Two-letter symbols first: a one-letter symbol may share the first letter.
    for (int pass = 0; pass < 2; ++pass) {
        for (int d = 0; d < DENOM_NB; ++d) {
            const ColumnText symbol = DecodeColumns(n.SuitSymbol[d]);
            const bool twoLetters = symbol.size() == 2 && symbol[1] != U' ';
            // Each pass skips symbols of the other kind, and empty symbols in both passes.
            if (twoLetters != (pass == 0) || symbol.empty()) continue;
            // The doubling places are the two columns after the symbol: columns 2-3 after one
            // letter, 3-4 after two.
            std::size_t next = 2;
            if (twoLetters) {
                if (t[1] != symbol[0] || t[2] != symbol[1]) continue;
                next = 3;
            } else if (t[1] != symbol[0]) {
                continue;
            }
            contract = ContractText(std::string(1, static_cast<char>(t[0])) + SuitLetters[d] +
                                    EncodeColumns(t.substr(next, 2)));
            // For example, level 3 with denomination index 4 gives (3 - 1) * 5 + 4 = 14.
            bidImage = (level - 1) * 5 + d;
            return true;
        }
    }
    return false;
}

}  // namespace

// All parsing goes into a local view; out and viewerSymbolNo change only when the whole record has
// been read.
bool ParseClosedRecordFile(std::istream& in, int& viewerSymbolNo, ClosedRecordView& out) {
    ClosedRecordView v;
    bool first = true;
    ColumnText line;
    int symbolNo = viewerSymbolNo;

    // Step 1. The StatusLine and the ResultLine.
    if (!NextColumns(in, first, line) || !NextColumns(in, first, line)) return false;

    // Step 2. Up to the board line; a "Symbol:" line names the record's notation.
    for (;;) {
        if (!NextColumns(in, first, line)) return false;
        if (ColumnsOf(line, 1, 10) == " Board No.") break;
        if (ColumnsOf(line, 72, 78) == "Symbol:") {
            const std::string digits =
                ColumnsOf(line, 79, 79) == " " ? ColumnsOf(line, 80, 80) : ColumnsOf(line, 79, 80);
            int no = 0;
            // A number that does not parse, or is out of range, leaves the notation as it was.
            if (ParseSmallInt(digits, no) && no >= 0 && no < NotationCount) symbolNo = no;
        }
    }
    const NotationSet& n = Notation(symbolNo);

    // Step 3-4. Board, contract and result.
    v.BoardText = ColumnsOf(line, 11, 12);
    const std::string contract = ColumnsOf(line, 54, 58);
    // Notation 0's "P.O. ", "P    " and the current notation's pass word all count as passed out.
    v.PassedOut = contract == "P.O. " || contract == "P    " || contract == n.PassWord;
    if (v.PassedOut) {
        v.Contract = PassedOutContract;
    } else {
        if (!ContractFromRecord(contract, symbolNo, v.Contract, v.BidImage)) return false;
        if (ColumnsOf(line, 63, 66) == "Made") {
            const std::string digit = ColumnsOf(line, 71, 71);
            if (digit[0] < '0' || digit[0] > '9') return false;
            v.Made = true;
            // Only column 71 is read; the written result is tricks minus six, so "Made 3" gives 9
            // tricks.
            v.Tricks = digit[0] - '0' + 6;
        } else if (!ParseIntIgnoringBlanks(ColumnsOf(line, 70, 71), v.Undertricks)) {
            return false;
        }
    }

    // Step 5. Dealer, score and declarer.
    if (!NextColumns(in, first, line)) return false;
    // A dealer name whose columns 15-16 are blank is cut to six columns.
    v.DealerText = ColumnsOf(line, 15, 16) != "  " ? ColumnsOf(line, 9, 16) : ColumnsOf(line, 9, 14);
    v.ScoreText = ColumnsOf(line, 63, 71);
    if (!v.PassedOut) {
        v.DeclarerText = ColumnsOf(line, 54, 61);
        for (int s = 0; s < 4; ++s)
            if (v.DeclarerText == n.SeatName[s]) v.Declarer = s;
    }

    // Step 6. The heading line, then the diagram beside the play.
    if (!NextColumns(in, first, line)) return false;
    static constexpr int SuitOrder[4] = {Spades, Hearts, Diamonds, Clubs};
    // These 14 lines run from the letter line to the last South suit line. The play letters line
    // (k 0) holds no trick, so line k holds trick k - 1 and all 13 tricks are read.
    for (int k = 0; k < 14; ++k) {
        if (!NextColumns(in, first, line)) return false;
        if (k < 4) v.Hands[North][SuitOrder[k]] = CutAtBlank(ColumnsOf(line, 19, 32));
        if (k >= 5 && k < 9) {
            v.Hands[West][SuitOrder[k - 5]] = CutAtBlank(ColumnsOf(line, 8, 21));
            v.Hands[East][SuitOrder[k - 5]] = CutAtBlank(ColumnsOf(line, 30, 43));
        }
        if (k >= 10) v.Hands[South][SuitOrder[k - 10]] = CutAtBlank(ColumnsOf(line, 19, 32));
        if (k >= 1) {
            const int trick = k - 1;
            // These are the card columns 63-65, 67-69, 71-73 and 75-77 that PlayRowText writes.
            for (int col = 0; col < 4; ++col) v.Cards[trick][col] = ColumnsOf(line, 63 + 4 * col, 65 + 4 * col);
            v.Winner[trick] = ColumnsOf(line, 80, 80);
        }
    }
    viewerSymbolNo = symbolNo;
    out = v;
    return true;
}

}  // namespace tw
