/*
 * Reads PBN text into at most 32 deals and writes deals back out as PBN games. Scanner passes the
 * stream on one byte at a time and keeps the current line's number and text for error boxes.
 * Reader drives the Scanner: it skips escapes, comments and other text and collects the Board,
 * Dealer, Vulnerable and Deal tags of the current game. Finish runs at an empty line, at a
 * repeated Board or Deal tag and at the end of the stream, and turns the collected tags into one
 * deal. The first error stops reading and is left in the PbnParse along with its line.
 */
#include "deal/pbn_file.h"

#include <cctype>
#include <string_view>

#include "model/terms.h"
#include "model/text_lines.h"

namespace tw {

namespace {

// At most 4 * 255 bytes of a line are kept; later bytes are still read but are dropped from the
// kept text.
constexpr std::size_t MaxKeptLine = 4 * 255;  // bytes of a line kept for the error box
constexpr std::size_t MaxShownColumns = 100;  // characters of it the box shows
constexpr std::size_t MaxTagValue = 4 * 255;  // bytes of a tag value kept

// A line feed is not a blank here, because it ends a line and the callers handle it.
bool Blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
// Casting to unsigned char first keeps bytes above 127, as in UTF-8 text, within the range that
// std::toupper accepts.
char UpperAscii(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && Blank(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The bytes of a stream one at a time, with the line they belong to.
class Scanner {
public:
    explicit Scanner(std::istream& in) : buf_(in.rdbuf()) {
        // A UTF-8 byte-order mark before the first line.
        if (buf_ && buf_->sgetc() == 0xEF) {
            // Each further mark byte is taken only when it matches the expected one.
            buf_->sbumpc();
            if (buf_->sgetc() == 0xBB) buf_->sbumpc();
            if (buf_->sgetc() == 0xBF) buf_->sbumpc();
        }
    }

    // The next byte (-1 at the end). A line feed ends the line: the caller calls NewLine.
    int Get() {
        // A stream without a buffer reads as empty.
        const int c = buf_ ? buf_->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) return -1;
        // The line feed itself is not kept, but a carriage return is; Fail trims it away before
        // the line is shown.
        if (c != '\n' && line_.size() < MaxKeptLine) line_.push_back(static_cast<char>(c));
        return c;
    }
    int Peek() {
        const int c = buf_ ? buf_->sgetc() : std::char_traits<char>::eof();
        return c == std::char_traits<char>::eof() ? -1 : c;
    }
    // Line numbers start at 1 and go up only when a caller sees a line feed; SkipBraceComment
    // calls this too, so lines inside a comment are still counted.
    void NewLine() {
        ++number_;
        line_.clear();
    }
    // Reads the rest of the line, so that an error shows all of it.
    void FinishLine() {
        // Stops before the line feed and leaves it for Run, so the line number goes up exactly
        // once.
        for (int c = Peek(); c != -1 && c != '\n'; c = Peek()) Get();
    }
    int Number() const { return number_; }
    const std::string& Line() const { return line_; }

private:
    std::streambuf* buf_;
    int number_ = 1;
    std::string line_;
};

// A tag of a game as read, with its line for the error box.
struct TagValue {
    // The line number and text are stored with the tag because Finish may check the value lines
    // later, when the empty line that ends the game is reached.
    bool Present = false;
    std::string Value;
    int LineNumber = 0;
    std::string Line;
};

enum TagKind { TagBoard, TagDealer, TagVulnerable, TagDeal, TagKindCount };
constexpr std::string_view TagNames[TagKindCount] = {"Board", "Dealer", "Vulnerable", "Deal"};

// Seats in the order the Deal tag lists them (clockwise from North).
constexpr int Clockwise[4] = {North, East, South, West};

int SeatOfLetter(char c) {
    switch (UpperAscii(c)) {
        case 'N':
            return North;
        case 'E':
            return East;
        case 'S':
            return South;
        case 'W':
            return West;
        default:
            return -1;
    }
}

int RankOfChar(char c) {
    switch (UpperAscii(c)) {
        case 'A':
            return RankAce;
        case 'K':
            return RankKing;
        case 'Q':
            return RankQueen;
        case 'J':
            return RankJack;
        case 'T':
            return RankTen;
        default:
            break;
    }
    // A digit c gives 12 - (c - '2'): '2' gives 12 and '9' gives 5.
    if (c >= '2' && c <= '9') return 12 - (c - '2');
    return -1;
}

// Reads one hand "S.H.D.C" into masks[suit]. Returns 0 or the error term.
int ReadHand(std::string_view text, RankMask masks[4]) {
    // Suits are filled from Spades downward, one suit closed by each dot and one by the end of the
    // text.
    int suit = Spades;
    unsigned mask = 0;
    // i runs up to text.size() inclusive, so the end of the text closes the last suit just as a
    // dot would.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            // A fifth suit (a fourth dot) is rejected before it could be written below Clubs.
            if (suit < Clubs) return PbnBadHand;
            masks[suit--] = static_cast<RankMask>(mask);
            mask = 0;
            continue;
        }
        int rank;
        // "10" is read as the ten and uses both characters; a lone '1' goes on to RankOfChar and
        // fails as a bad card.
        if (text[i] == '1' && i + 1 < text.size() && text[i + 1] == '0') {
            rank = RankTen;
            ++i;
        } else {
            rank = RankOfChar(text[i]);
            if (rank < 0) return HandFileBadCard;
        }
        if (mask & (1u << rank)) return HandFileDuplicateCard;
        mask |= 1u << rank;
    }
    // After exactly four suits, suit ends one below Clubs; fewer dots leave it higher, so "AK.Q"
    // stops after hearts and fails.
    return suit == Clubs - 1 ? 0 : PbnBadHand;
}

// Reads a Deal value into deal.Masks. Returns 0 or the error term.
int ReadDeal(std::string_view value, HandFileDeal& deal) {
    value = Trim(value);
    if (value.size() < 2 || value[1] != ':' || SeatOfLetter(value[0]) < 0) return PbnBadDeal;
    // first becomes the position of the given seat in Clockwise, so hand k belongs to the seat k
    // places clockwise from it: with "E:" the hands go to East, South, West and North.
    int first = 0;
    while (Clockwise[first] != SeatOfLetter(value[0])) ++first;

    std::string_view hands[4];
    int count = 0;
    std::string_view rest = value.substr(2);
    // Hands are split at blanks; a fifth hand fails at once, and fewer than four fail after the
    // loop.
    for (;;) {
        rest = Trim(rest);
        if (rest.empty()) break;
        std::size_t end = 0;
        while (end < rest.size() && !Blank(static_cast<unsigned char>(rest[end]))) ++end;
        if (count == 4) return PbnBadDeal;
        hands[count++] = rest.substr(0, end);
        rest.remove_prefix(end);
    }
    if (count != 4) return PbnBadDeal;

    // used collects each suit's cards across all hands, so a card held by two hands is caught.
    unsigned used[4] = {};
    int missingSeat = -1;
    for (int k = 0; k < 4; ++k) {
        const int seat = Clockwise[(first + k) % 4];
        // A single "-" leaves that hand out; a second "-" is an error.
        if (hands[k] == "-") {
            if (missingSeat >= 0) return PbnMissingHands;
            missingSeat = seat;
            continue;
        }
        if (const int status = ReadHand(hands[k], deal.Masks[seat])) return status;
        for (int suit = 0; suit < 4; ++suit) {
            if (used[suit] & deal.Masks[seat][suit]) return HandFileDuplicateCard;
            used[suit] |= deal.Masks[seat][suit];
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == missingSeat) continue;
        int cards = 0;
        // Only the hands that were given must hold 13 cards; the hand left out then receives the
        // cards of FullSuit that no other hand uses.
        for (int suit = 0; suit < 4; ++suit) cards += __builtin_popcount(deal.Masks[seat][suit]);
        if (cards != 13) return HandFileBadHandSize;
    }
    if (missingSeat >= 0)
        for (int suit = 0; suit < 4; ++suit)
            deal.Masks[missingSeat][suit] = static_cast<RankMask>(FullSuit & ~used[suit]);
    return 0;
}

// The value must be one or two digits and at most 64: "07" and "7" both give 7, "065" fails on its
// length and "65" on the range.
int ReadBoard(std::string_view value, std::int32_t& number) {
    value = Trim(value);
    if (value.empty() || value.size() > 2) return HandFileBadNumber;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return HandFileBadNumber;
        n = n * 10 + (c - '0');
    }
    if (n > 64) return HandFileBadNumber;
    number = n;
    return 0;
}

int ReadVulnerable(std::string_view value, std::uint8_t& vul) {
    value = Trim(value);
    if (SameNoCase(value, "None") || SameNoCase(value, "Love") || value == "-")
        vul = VulNone;
    else if (SameNoCase(value, "NS"))
        vul = VulNS;
    else if (SameNoCase(value, "EW"))
        vul = VulEW;
    else if (SameNoCase(value, "All") || SameNoCase(value, "Both"))
        vul = VulBoth;
    else
        return PbnBadVulnerable;
    return 0;
}

class Reader {
public:
    Reader(std::istream& in, PbnParse& r) : scan_(in), r_(r) {}

    // lineHasText separates an empty line, which ends the game, from a line whose text was
    // skipped.
    void Run() {
        r_ = PbnParse{};
        bool lineHasText = false;
        for (;;) {
            if (r_.Count == MaxDeals) return;  // the rest of the file is ignored
            const int c = scan_.Get();
            if (c == -1) break;
            if (c == '\n') {
                // Finish returns false when it records an error in the game's tags, and Run then
                // stops with that status already set.
                if (!lineHasText && !Finish()) return;
                scan_.NewLine();
                lineHasText = false;
                continue;
            }
            if (Blank(c)) continue;
            // Get has already kept c, so a kept line of one byte means c sits in the first column;
            // with blanks before it, a '%' is just other text.
            const bool lineStart = !lineHasText && scan_.Line().size() == 1;
            lineHasText = true;
            if (c == '%' && lineStart) {
                scan_.FinishLine();
            } else if (c == ';') {
                scan_.FinishLine();
            } else if (c == '{') {
                if (!SkipBraceComment()) return;
            } else if (c == '[') {
                // All other bytes are passed over one at a time, which is how auction and play
                // sections are skipped.
                if (!ReadTag()) return;
            }
        }
        // The end of the stream closes the last game, just as an empty line would.
        if (!Finish()) return;
        if (r_.Count == 0) r_.Status = HandFileNoDeals;
    }

private:
    // Records the error: the shown line is trimmed and cut to 100 columns, with "..." added when
    // it was cut. Returns false so callers can return its result directly.
    bool Fail(int status, int lineNumber, const std::string& line) {
        r_.Status = status;
        r_.LineNumber = lineNumber;
        ColumnText shown = DecodeColumns(Trim(line));
        const bool cut = shown.size() > MaxShownColumns;
        if (cut) shown.resize(MaxShownColumns);
        r_.Line = EncodeColumns(shown) + (cut ? "..." : "");
        return false;
    }
    bool FailHere(int status) {
        // Reads to the end of the line first, so the box shows the whole line and not only the
        // bytes up to the error.
        scan_.FinishLine();
        return Fail(status, scan_.Number(), scan_.Line());
    }

    // After "{": up to the closing "}", over as many lines as it takes.
    bool SkipBraceComment() {
        // The opening line is kept so an unclosed comment is reported where it began, not at the
        // end of the file.
        const int startLine = scan_.Number();
        const std::string start = scan_.Line();
        for (;;) {
            const int c = scan_.Get();
            if (c == -1) return Fail(PbnOpenComment, startLine, start);
            if (c == '}') return true;
            if (c == '\n') scan_.NewLine();
        }
    }

    // After "[": name, quoted value, "]".
    bool ReadTag() {
        auto skipBlanks = [this] {
            while (scan_.Peek() != -1 && scan_.Peek() != '\n' && Blank(scan_.Peek())) scan_.Get();
        };
        skipBlanks();
        std::string name;
        while (scan_.Peek() != -1 && (std::isalnum(scan_.Peek()) || scan_.Peek() == '_'))
            name.push_back(static_cast<char>(scan_.Get()));
        skipBlanks();
        // A tag needs a name of 1 to 255 letters, digits or underscores, followed after optional
        // blanks by a quote.
        if (name.empty() || name.size() > 255 || scan_.Peek() != '"') return FailHere(PbnBadTag);
        scan_.Get();
        std::string value;
        for (;;) {
            int c = scan_.Peek();
            if (c == -1 || c == '\n') return FailHere(PbnBadTag);
            scan_.Get();
            if (c == '"') break;
            // A backslash keeps the next byte as it is, so an escaped quote does not end the
            // value; a line end right after the backslash is an error.
            if (c == '\\') {
                c = scan_.Peek();
                if (c == -1 || c == '\n') return FailHere(PbnBadTag);
                scan_.Get();
            }
            // Bytes beyond the limit are read but not kept.
            if (value.size() < MaxTagValue) value.push_back(static_cast<char>(c));
        }
        skipBlanks();
        if (scan_.Peek() != ']') return FailHere(PbnBadTag);
        scan_.Get();

        for (int k = 0; k < TagKindCount; ++k) {
            if (!SameNoCase(name, TagNames[k])) continue;
            // A second Board or Deal starts the next game; another repeated tag is ignored.
            if (tags_[k].Present) {
                if (k != TagBoard && k != TagDeal) return true;
                // Finish ends the current game and clears tags_, so the tag stored below starts
                // the next game; if Finish fails, reading stops.
                if (!Finish()) return false;
            }
            TagValue& t = tags_[k];
            t.Present = true;
            // "#" takes the value this tag had in the previous game; previous_ holds the resolved
            // value, so a run of "#" keeps repeating the last real value.
            t.Value = value == "#" ? previous_[k] : value;
            t.LineNumber = scan_.Number();
            t.Line = scan_.Line();  // up to the tag's end, for a later error box
            previous_[k] = t.Value;
            return true;
        }
        // Tags with other names are read and then dropped.
        return true;
    }

    // Ends the game read so far: one deal when it has a Deal tag.
    bool Finish() {
        // The tags are moved out and tags_ is reset first, so the next game starts empty whether
        // this one is stored, skipped or fails.
        TagValue tags[TagKindCount];
        for (int k = 0; k < TagKindCount; ++k) {
            tags[k] = std::move(tags_[k]);
            tags_[k] = TagValue{};
        }
        // A game with no Deal value, or one that comes after 32 deals are already stored, is
        // dropped without an error.
        if (!tags[TagDeal].Present || Trim(tags[TagDeal].Value).empty() || r_.Count == MaxDeals) return true;

        HandFileDeal& deal = r_.Deals[r_.Count];
        deal = HandFileDeal{};
        // Without a Board tag the number is the deal's position, 1 for the first deal; Dealer 4
        // marks a missing Dealer tag.
        deal.Number = r_.Count + 1;
        deal.Dealer = 4;
        deal.Vulnerability = VulNone;
        // check returns true for status 0; otherwise it records the error at the tag's own line
        // and returns false.
        auto check = [this](int status, const TagValue& t) {
            return status == 0 || Fail(status, t.LineNumber, t.Line);
        };
        if (tags[TagBoard].Present && !Trim(tags[TagBoard].Value).empty() &&
            !check(ReadBoard(tags[TagBoard].Value, deal.Number), tags[TagBoard]))
            return false;
        if (tags[TagDealer].Present && !Trim(tags[TagDealer].Value).empty()) {
            const std::string_view v = Trim(tags[TagDealer].Value);
            const int seat = v.size() == 1 ? SeatOfLetter(v[0]) : -1;
            // Only a single seat letter is accepted, so a value such as "North" fails.
            if (seat < 0) return check(HandFileBadDealer, tags[TagDealer]);
            deal.Dealer = static_cast<std::uint8_t>(seat);
        }
        if (tags[TagVulnerable].Present && !Trim(tags[TagVulnerable].Value).empty() &&
            !check(ReadVulnerable(tags[TagVulnerable].Value, deal.Vulnerability), tags[TagVulnerable]))
            return false;
        // The Deal is checked last, so a bad Board, Dealer or Vulnerable is reported even when the
        // Deal is also bad.
        if (!check(ReadDeal(tags[TagDeal].Value, deal), tags[TagDeal])) return false;
        ++r_.Count;
        return true;
    }

    Scanner scan_;
    PbnParse& r_;
    TagValue tags_[TagKindCount];
    std::string previous_[TagKindCount];
};

}  // namespace

void ParsePbn(std::istream& in, PbnParse& result) { Reader(in, result).Run(); }

std::string PbnErrorText(const PbnParse& r) {
    // A file that cannot be opened and too many deals are shown as their term alone, with no line.
    if (r.Status == HandFileCannotOpen || r.Status == HandFileTooManyDeals) return Term(r.Status);
    if (r.Status == HandFileNoDeals) return Term(PbnFormatError) + "\n" + Term(r.Status);
    // The label term takes the line number as its argument.
    const std::string label = WithArgument(Term(PbnLineLabel), std::to_string(r.LineNumber));
    return Term(PbnFormatError) + "\n" + label + " [" + r.Line + "]\n" + Term(r.Status);
}

std::string PbnGamesText(const HandFileDeal* deals, int count, int firstNumber) {
    // The low two bits of Vulnerability pick the name.
    static constexpr const char* VulnerableNames[4] = {"None", "NS", "EW", "All"};
    std::string out;
    for (int k = 0; k < count; ++k) {
        const HandFileDeal& d = deals[k];
        // With firstNumber 1, deal k becomes board k + 1; with 0, each deal keeps its own Number.
        const int number = firstNumber > 0 ? firstNumber + k : d.Number;
        out += "\r\n[Board \"" + std::to_string(number) + "\"]\r\n";
        out += "[Dealer \"";
        // The dealer is passed through StoredDealer with the number actually written, so a
        // renumbered deal with dealer 4 gets the rotation dealer of its new board number.
        out += SeatLetters[StoredDealer(d.Dealer, number)];
        out += "\"]\r\n[Vulnerable \"";
        out += VulnerableNames[d.Vulnerability & 3];
        out += "\"]\r\n[Deal \"N:";
        // Hands are written from North clockwise to match the "N:" prefix, and each suit lists its
        // ranks in index order from 0 with dots between suits, so a void is nothing between two
        // dots.
        for (int hand = 0; hand < 4; ++hand) {
            if (hand > 0) out += ' ';
            for (int suit = Spades; suit >= Clubs; --suit) {
                if (suit != Spades) out += '.';
                for (int rank = 0; rank < RANK_NB; ++rank)
                    if (d.Masks[Clockwise[hand]][suit] & (1u << rank)) out += RankChars[rank];
            }
        }
        out += "\"]\r\n";
    }
    return out;
}

std::string PbnFileText(const HandFileDeal* deals, int count, bool renumber) {
    // Two escape lines come before the games; renumber starts the boards at 1, and otherwise a
    // firstNumber of 0 keeps each deal's number.
    return "% PBN 2.1\r\n% Lumen Tarnwick\r\n" + PbnGamesText(deals, count, renumber ? 1 : 0);
}

}  // namespace tw
