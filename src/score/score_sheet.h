// The score sheets as text: the cells of each row, the pair captions and totals, the file a sheet
// is saved to and the lines it is printed as. The practice sheet has 8 grid columns, the
// team-match sheet 19 (open room, closed room, difference, IMPs); spacer columns stay empty.
//
// Cells of a row (blanks are significant; "" = empty cell):
//   col  practice / open room              team sheet only
//   0    board number in 2 ("" past the session's deals)
//   2    " " + contract, in 14 ("Passed Out" term in place of the contract)
//   3    " " + declarer letter ("  " passed out)
//   5    made: tricks in 3, else "   "    9, 10, 12, 13: the closed room as 2, 3, 5, 6
//   6    down: undertricks in 3, else "   "    14: closed-room score of the user's pair in 6
//   7    score of the user's pair in 6       16: difference in 6
//                                            18: the difference in IMPs, in 4
// A deal not played in the open room shows its number only. The closed-room columns are filled
// once the open room has played: blanks while the closed room has not played, its result then.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"
#include "model/print_document.h"

namespace tw {

constexpr int PracticeSheetColumns = 8;
constexpr int TeamSheetColumns = 19;

struct SheetRow {
    std::string Cell[TeamSheetColumns];
};

// The cells of row i (0-based) of the practice sheet, and of the team sheet.
SheetRow PracticeSheetRow(const DealRecord& r, int i, int numberOfDeals, int yourSeat, int symbolNo);
SheetRow TeamSheetRow(const DealRecord& r, int i, int numberOfDeals, int yourSeat, int symbolNo);

// The user's pair in the notation's letters joined by "-": "N-S" or "E-W".
std::string PairCaption(int yourSeat, int symbolNo);

// The practice totals line: "Total", the North-South label and the sum of North-South's plus
// scores, the East-West label and the sum of its minus scores (made positive), over the deals
// played or passed out.
std::string PracticeTotalsText(const DealRecord& r, int numberOfDeals, int symbolNo);

// The captions a sheet shows, from the language file.
struct SheetCaptions {
    std::string Title, Deal, No, Contract, By, M, D, Score, OpenRoom, ClosedRoom, Diff, YourTeam, Imps;
};
SheetCaptions SheetCaptionsFromTerms();

// Everything a sheet shows.
struct SheetContent {
    bool Team = false;
    SheetCaptions Captions;
    std::string SideLabel;  // the pair caption above the score column(s)
    SheetRow Rows[MaxDeals];
    std::string Total;     // LabelTotal
    std::string ImpTotal;  // the team sheet's IMPs won and lost, beside the totals
};

// The sheet of a session: rows, pair caption and totals.
SheetContent MakeSheet(bool team, const DealRecord& r, int numberOfDeals, int yourSeat, int symbolNo,
                       const SheetCaptions& captions);

// The caption lines above the rows (two on the practice sheet, three on the team sheet), the
// line of every row that has a deal number, and the totals line.
std::vector<std::string> SheetCaptionLines(const SheetContent& sheet);
std::vector<std::string> SheetRowLines(const SheetContent& sheet);
std::string SheetTotalLine(const SheetContent& sheet);

// The text a sheet is saved as (CR LF lines), dated with dateTime.
std::string ScoreSheetFileText(const SheetContent& sheet, const std::string& dateTime);

// The sheet as printed.
PrintDocument ScoreSheetPrintDocument(const SheetContent& sheet, const std::string& dateTime);

}  // namespace tw
