#include "teammatch/closed_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "model/cards.h"
#include "model/utf8.h"
#include "platform/platform.h"
#include "model/text_lines.h"

namespace tw {

namespace {

constexpr std::size_t HeaderColumns = 80;

// First column (1-based) of each seat's holding in a suit line, by seat.
constexpr std::size_t HoldingColumn[4] = {41, 9, 57, 25};  // North, South, East, West

char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }

bool AllBlank(const ColumnText& t) {
    for (char32_t c : t)
        if (c != U' ') return false;
    return true;
}

// Rank index of a holding character ("1" only as the start of "10"), -1 when none.
int RankOfHoldingChar(char32_t c) {
    switch (c) {
        case U'A':
            return RankAce;
        case U'K':
            return RankKing;
        case U'Q':
            return RankQueen;
        case U'J':
            return RankJack;
        case U'T':
            return RankTen;
        default:
            break;
    }
    if (c >= U'2' && c <= U'9') return 12 - static_cast<int>(c - U'2');
    return -1;
}

// Reads one holding starting at column `from`. False on a character that is not a card or on a
// card written twice.
bool ReadHolding(const ColumnText& line, std::size_t from, unsigned& mask) {
    mask = 0;
    for (std::size_t i = from - 1; i < line.size();) {
        const char32_t c = line[i];
        if (c == U' ' || c == U'-') break;
        int rank;
        if (c == U'1') {
            if (i + 1 >= line.size() || line[i + 1] != U'0') return false;
            rank = RankTen;
            i += 2;
        } else {
            rank = RankOfHoldingChar(c);
            if (rank < 0) return false;
            ++i;
        }
        if (mask & (1u << rank)) return false;
        mask |= 1u << rank;
    }
    return true;
}

constexpr std::size_t ResultLineColumns = 15;

// ReadTextLine for a line that must end with its line end; false at the end of the stream or
// when the stream ends inside the line.
bool ReadCompleteLine(std::istream& in, std::string& line, bool& first) {
    // ReadTextLine marks the end of the stream only when no line end came first.
    return ReadTextLine(in, line, first) && !in.eof();
}

bool IsComment(const ColumnText& line) { return line.size() >= 8 && line[7] == U'*'; }

bool OpenForReading(const std::string& path, std::ifstream& in) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    in.open(path, std::ios::binary);
    return in.is_open();
}

// A contract text with its declarer as the files hold them: a played contract with a seat, a
// passed-out deal with 5, or (blankAllowed) no result yet with 4.
bool ValidContractAndDeclarer(const ContractText& c, int declarer, bool blankAllowed) {
    if (c == PassedOutContract) return declarer == DeclarerPassedOut;
    if (c == NoContract) return blankAllowed && declarer == DeclarerNotDecided;
    int level = 0, denomination = 0;
    return ParseContract(c, level, denomination) && c[2] == ' ' && c[3] == ' ' && declarer >= 0 && declarer <= 3;
}

// Contract in columns c..c+3, declarer in c+5, result in c+6..c+8, score in c+9..c+14.
bool ReadResultFields(const ColumnText& line, std::size_t c, bool blankAllowed, ClosedResult& r) {
    const std::string contract = ColumnsOf(line, c, c + 3);
    const std::string declarer = ColumnsOf(line, c + 5, c + 5);
    // The whole width of each number: a result of -10 or below fills all three columns.
    if (contract.size() != 4 || !ParseSmallInt(declarer, r.Declarer) ||
        !ParseIntIgnoringBlanks(ColumnsOf(line, c + 6, c + 8), r.Result) ||
        !ParseIntIgnoringBlanks(ColumnsOf(line, c + 9, c + 14), r.Score))
        return false;
    r.Contract = ContractText(contract);
    return ValidContractAndDeclarer(r.Contract, r.Declarer, blankAllowed);
}

std::string ResultFields(const ContractText& contract, int declarer, int result, int score) {
    std::string s = contract.str();
    s += ' ';
    s += std::to_string(declarer);
    s += Utf8PadLeft(std::to_string(result), 3);
    s += Utf8PadLeft(std::to_string(score), 6);
    return s;
}

}  // namespace

std::string ResultFileName(int position) { return ResultFileStem + std::to_string(position); }

// ---- CLOSED.HND ----------------------------------------------------------------------------

ClosedDealsStatus ParseClosedDeals(std::istream& in, ClosedDeals& out) {
    out.Count = 0;
    std::string raw;
    bool first = true;
    while (ReadTextLine(in, raw, first)) {
        // Step 1. Blank lines and comments between deals.
        ColumnText header = ExpandedColumns(raw);
        header.resize(HeaderColumns, U' ');
        if (AllBlank(header) || header[7] == U'*') continue;

        // Step 2. The header. The main program never writes more than 32 deals: a longer file
        // is not one of ours.
        if (out.Count == MaxDeals) return ClosedDealsStatus::FormatError;
        HandFileDeal& deal = out.Deals[out.Count];
        char32_t tens = header[8];
        const char32_t units = header[9];
        if (tens == U' ') tens = U'0';
        if (tens < U'0' || tens > U'9' || units < U'0' || units > U'9') return ClosedDealsStatus::FormatError;
        const int number = static_cast<int>((tens - U'0') * 10 + (units - U'0'));
        if (number > 64) return ClosedDealsStatus::FormatError;
        deal.Number = number;
        switch (Upper(header[24])) {
            case U'N':
                deal.Dealer = North;
                break;
            case U'S':
                deal.Dealer = South;
                break;
            case U'E':
                deal.Dealer = East;
                break;
            case U'W':
                deal.Dealer = West;
                break;
            case U' ':
                deal.Dealer = 4;
                break;
            default:
                return ClosedDealsStatus::FormatError;
        }

        // Step 3. Four suit lines, spades first.
        for (int k = 0; k < 4; ++k) {
            const int suit = Spades - k;
            ColumnText line;
            do {
                if (!ReadTextLine(in, raw, first)) return ClosedDealsStatus::FormatError;
                line = ExpandedColumns(raw);
                for (char32_t& c : line) c = Upper(c);
            } while (IsComment(line));
            unsigned all = 0;
            for (int seat = 0; seat < 4; ++seat) {
                unsigned mask = 0;
                if (!ReadHolding(line, HoldingColumn[seat], mask) || (all & mask))
                    return ClosedDealsStatus::FormatError;
                all |= mask;
                deal.Masks[seat][suit] = static_cast<RankMask>(mask);
            }
            if (all != FullSuit) return ClosedDealsStatus::FormatError;
        }

        // Step 4. Thirteen cards a seat.
        for (int seat = 0; seat < 4; ++seat) {
            int cards = 0;
            for (int suit = 0; suit < 4; ++suit) cards += __builtin_popcount(deal.Masks[seat][suit]);
            if (cards != 13) return ClosedDealsStatus::FormatError;
        }
        ++out.Count;
    }
    return in.bad() ? ClosedDealsStatus::NotFound : ClosedDealsStatus::Ok;
}

ClosedDealsStatus ParseClosedDealsFile(const std::string& path, ClosedDeals& out) {
    std::ifstream in;
    if (!OpenForReading(path, in)) {
        out.Count = 0;
        return ClosedDealsStatus::NotFound;
    }
    return ParseClosedDeals(in, out);
}

// ---- Result line and result file -------------------------------------------------------------

std::string ResultLineText(const ClosedResult& r) { return ResultFields(r.Contract, r.Declarer, r.Result, r.Score); }

bool ParseResultLine(std::string_view line, ClosedResult& out) {
    ClosedResult r;
    const ColumnText columns = DecodeColumns(line);
    if (columns.size() < ResultLineColumns || !ReadResultFields(columns, 1, false, r)) return false;
    out = r;
    return true;
}

ResultFileRead ParseResultFile(std::istream& in) {
    ResultFileRead read;
    read.State = ResultFileState::NotFinished;
    std::string line;
    bool first = true;
    // A line counts only once its line end is there: twauto may still be writing it, or may
    // have been killed half-way.
    if (!ReadCompleteLine(in, line, first)) return read;
    if (!line.empty()) {
        read.State = ResultFileState::Error;
        read.StatusText = line;
        return read;
    }
    if (!ReadCompleteLine(in, line, first) || line.empty()) return read;
    if (ParseResultLine(line, read.Result)) read.State = ResultFileState::Finished;
    return read;
}

ResultFileRead ReadResultFile(const std::string& folder, int position) {
    std::ifstream in;
    if (!OpenForReading(FindFileNoCase(folder, ResultFileName(position)), in)) return ResultFileRead{};
    return ParseResultFile(in);
}

ClosedResultsPickup CollectClosedResults(const std::string& folder, int numberOfDeals, DealRecord& records) {
    ClosedResultsPickup pickup;
    const int count = std::min(numberOfDeals, MaxDeals);
    for (int n = 1; n <= count; ++n) {
        const int i = n - 1;
        if (records.ClosedDeclarer[i] != DeclarerNotDecided) continue;
        const ResultFileRead read = ReadResultFile(folder, n);
        if (read.State == ResultFileState::Error) {
            pickup.ErrorText = read.StatusText;
            break;
        }
        if (read.State != ResultFileState::Finished) continue;
        records.ClosedContract[i] = read.Result.Contract;
        records.ClosedDeclarer[i] = read.Result.Declarer;
        records.ClosedResult[i] = read.Result.Result;
        records.ClosedScore[i] = read.Result.Score;
    }
    pickup.LastDealDone = count > 0 && records.ClosedDeclarer[count - 1] != DeclarerNotDecided;
    return pickup;
}

// ---- LASTSESS.2LG ----------------------------------------------------------------------------

std::string LastSessionText(int count, const DealRecord& r) {
    count = std::clamp(count, 0, MaxDeals);
    std::string out = Utf8PadLeft(std::to_string(count), 2) + " IMPs          \r\n";
    for (int i = 0; i < count; ++i) {
        out += ResultFields(r.Contract[i], r.Declarer[i], r.Result[i], r.Score[i]);
        out += "     ";
        out += ResultFields(r.ClosedContract[i], r.ClosedDeclarer[i], r.ClosedResult[i], r.ClosedScore[i]);
        out += "\r\n";
    }
    return out;
}

LastSessionStatus ParseLastSession(std::istream& in, int expectedCount, LastSession& out) {
    std::string raw;
    bool first = true;
    int count = 0;
    if (!ReadTextLine(in, raw, first) || !ParseIntIgnoringBlanks(ColumnsOf(ExpandedColumns(raw), 1, 2), count) ||
        count != expectedCount || count < 0 || count > MaxDeals)
        return LastSessionStatus::Mismatch;
    LastSession s;
    s.Count = count;
    for (int i = 0; i < count; ++i) {
        if (!ReadTextLine(in, raw, first)) return LastSessionStatus::Mismatch;
        const ColumnText line = ExpandedColumns(raw);
        LastSessionDeal& d = s.Deals[i];
        ClosedResult open;
        if (!ReadResultFields(line, 1, true, open) && ColumnsOf(line, 1, 4) != "    ")
            return LastSessionStatus::BadLine;
        d.Contract = ContractText(ColumnsOf(line, 1, 4));
        if (!(d.Contract == NoContract)) {
            d.Declarer = open.Declarer;
            d.Result = open.Result;
            d.Score = open.Score;
        }
        if (!ReadResultFields(line, 21, true, d.Closed)) return LastSessionStatus::BadLine;
    }
    out = s;
    return LastSessionStatus::Ok;
}

int ApplyLastSession(const LastSession& s, DealRecord& r) {
    int current = 0;
    for (int i = 0; i < s.Count; ++i) {
        const LastSessionDeal& d = s.Deals[i];
        r.Contract[i] = d.Contract;
        if (!(d.Contract == NoContract)) {
            r.Declarer[i] = d.Declarer;
            r.Result[i] = d.Result;
            r.Score[i] = d.Score;
            current = i + 1 == s.Count ? 0 : i + 1;
        }
        r.ClosedContract[i] = d.Closed.Contract;
        r.ClosedDeclarer[i] = d.Closed.Declarer;
        r.ClosedResult[i] = d.Closed.Result;
        r.ClosedScore[i] = d.Closed.Score;
    }
    return current;
}

}  // namespace tw
