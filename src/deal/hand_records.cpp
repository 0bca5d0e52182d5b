/*
 * Saves the selected session deals into a deal file and lays them out for printing as compass
 * diagrams. To append, SaveHandRecords first reads the existing file, in that file's own format,
 * into AppendBuffer, then rewrites the file with those deals followed by the selected ones; a new
 * file gets only the selected deals. HandRecordsPrintDocument collects the selected indices and
 * takes them three at a time. It builds each deal's 17-line column with DealColumn and joins a
 * row's columns line by line. A new page with its own title and rule starts every twelve deals.
 */
#include "deal/hand_records.h"

#include <algorithm>
#include <vector>

#include "deal/save_options.h"
#include "engine/engine.h"
#include "model/notation.h"
#include "model/terms.h"
#include "model/utf8.h"
#include "score/match_totals.h"
#include "teammatch/closed_record.h"

namespace tw {

namespace {

// Three deals a row and four rows a page make twelve deals a page; RuleWidth is the length of the
// rule drawn under the title and under each row.
constexpr int DealsPerRow = 3, RowsPerPage = 4, ColumnWidth = 35, RuleWidth = 102;
const std::string Indent(10, ' ');

// A negative width gives no blanks, so a heading term wider than the room allowed for it shortens
// the padding instead of making an invalid length.
std::string Sp(int n) { return std::string(std::max(n, 0), ' '); }

// The 17 lines of one deal's column, each 35 display columns wide.
std::vector<std::string> DealColumn(int i, int symbolNo, bool tenAsT) {
    const NotationSet& n = Notation(symbolNo);
    // Each holding is that suit's ranks from the session deal, rendered in the chosen notation and
    // padded to 14 display columns, so the text after it lines up whatever the holding's length.
    const auto holding = [&](int seat, int suit) {
        return PadToDisplayWidth(RecordSuitText(SuitTextFromMask(SessionDeals.Hands[i][seat][suit], tenAsT), symbolNo), 14);
    };
    const std::string deal = Term(186), dealer = Term(187);
    std::vector<std::string> c;
    // The padding subtracts the term's display width, so headings of different lengths end at
    // about the same column; the padding applied to every line at the end evens out the rest.
    c.push_back(deal + RightAligned(Game.Records.BoardNo[i], 2) + Sp(30 - static_cast<int>(DisplayWidth(deal))) + Sp(3));
    // Masking the dealer with 3 keeps the index within the four seat names.
    c.push_back(dealer + " " + n.SeatName[SessionDeals.Dealer[i] & 3] + Sp(22 - static_cast<int>(DisplayWidth(dealer))) +
                Sp(4));
    const auto compassHand = [&](int seat) {
        c.push_back(Sp(11) + n.SeatName[seat] + Sp(16));
        for (int suit = Spades; suit >= Clubs; --suit) c.push_back(Sp(9) + n.SuitSymbol[suit] + holding(seat, suit) + Sp(10));
    };
    compassHand(North);
    c.push_back(Sp(2) + n.SeatName[West] + Sp(10) + n.SeatName[East] + Sp(7));
    for (int suit = Spades; suit >= Clubs; --suit)
        c.push_back(n.SuitSymbol[suit] + holding(West, suit) + Sp(2) + n.SuitSymbol[suit] + holding(East, suit) + Sp(1));
    compassHand(South);
    // Padding all 17 lines to 35 display columns makes the columns of one row line up when they
    // are joined.
    for (std::string& line : c) line = PadToDisplayWidth(line, ColumnWidth);
    return c;
}

std::string WithoutTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

HandFileStatus SaveHandRecords(const std::string& fileName, int choice, const int* selected,
                               DealFileFormat newFileFormat) {
    // The number of deals kept from the existing file; it stays 0 for a new file, so only the
    // selected deals are written.
    int start = 0;
    DealFileFormat format = newFileFormat;
    if (choice == SaveAppend) {
        // An append reads the existing file in its own format; a read error returns at once, so
        // the write never happens and the file stays as it was.
        format = DealFileFormatOfFile(fileName);
        const int read = ReadDealFileAs(fileName, format, nullptr, HandFileDestination::AppendBuffer);
        if (read != HandFileOk) return static_cast<HandFileStatus>(read);
        start = AppendBuffer.Count;
    } else if (choice != SaveNew) {
        return HandFileOk;
    }
    // Board numbers come from the session records; renumber is passed as true, so the written
    // deals are numbered 1, 2, 3 ... in order.
    return WriteDealFile(fileName, format, selected, Game.Records.BoardNo, true, start);
}

PrintDocument HandRecordsPrintDocument(const int* selected, const std::string& dateTime, int symbolNo, bool tenAsT) {
    PrintDocument doc;
    doc.JobName = std::string(ProgramName) + "  " + Term(56);
    doc.BodyPoints = 8;
    doc.BodyBold = true;
    std::vector<int> deals;
    // Only indices below both the session's deal count and MaxDeals are looked at; a null selected
    // list gives no deals and so an empty document.
    for (int i = 0; i < std::min<int>(SessionDeals.NumberOfDeals, MaxDeals); ++i)
        if (selected && selected[i]) deals.push_back(i);

    const int perPage = DealsPerRow * RowsPerPage;
    // first advances a whole row at a time, and twelve is a multiple of three, so first % 12 == 0
    // holds exactly on the first row of each page: first = 0, 12, 24 ...
    for (std::size_t first = 0; first < deals.size(); first += DealsPerRow) {
        // A page header before the first row of each page.
        if (first % perPage == 0) {
            doc.Text("");
            // The page break is marked on the empty line that opens each page after the first.
            doc.Lines.back().NewPage = first > 0;
            doc.Text("");
            doc.TitleLine(Indent, Term(56), dateTime);
            doc.Rule(Indent, RuleWidth);
        }
        // The last row may be short: with 7 deals the third row starts at first = 6 and holds one
        // deal.
        const std::size_t count = std::min<std::size_t>(DealsPerRow, deals.size() - first);
        std::vector<std::vector<std::string>> columns;
        for (std::size_t k = 0; k < count; ++k) columns.push_back(DealColumn(deals[first + k], symbolNo, tenAsT));
        // Every column has the same number of lines, so the first column gives the line count for
        // the whole row.
        for (std::size_t line = 0; line < columns[0].size(); ++line) {
            std::string text = Indent;
            for (std::size_t k = 0; k < count; ++k)
                text += k == DealsPerRow - 1 ? WithoutTrailingBlanks(columns[k][line]) : columns[k][line];
            doc.Text(text);
        }
        doc.Rule(Indent, RuleWidth);
    }
    return doc;
}

}  // namespace tw
