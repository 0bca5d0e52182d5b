/*
 * Builds the score sheets as strings. Each deal of a DealRecord becomes a row of fixed-width
 * cells: the open-room cells are shared by both sheets, and the team sheet adds the closed room,
 * the difference and the IMPs. MakeSheet gathers the rows, the pair caption and the totals into a
 * SheetContent. The caption, row and total line functions then lay that content out as text, and
 * both the saved file and the print document are built from those lines, so the two show the same
 * text.
 */
#include "score/score_sheet.h"

#include <algorithm>

#include "model/notation.h"
#include "model/terms.h"
#include "model/utf8.h"
#include "score/imps.h"
#include "score/match_totals.h"

namespace tw {

namespace {

bool HasContract(int declarer) { return declarer >= 0 && declarer < DeclarerNotDecided; }

// A room's contract, declarer, made and down cells (the columns from first on: contract,
// declarer, spacer, made, down).
void RoomCells(SheetRow& row, int first, const ContractText& contract, int declarer, int result, int symbolNo) {
    // first is 2 for the open room and 9 for the closed room; the spacer cell first + 2 is never
    // written, so it stays empty.
    std::string* c = row.Cell + first;
    if (declarer == DeclarerPassedOut) {
        c[0] = PadToDisplayWidth(" " + Term(193), 14);
        c[1] = "  ";
        c[3] = c[4] = "   ";
        return;
    }
    c[0] = PadToDisplayWidth(" " + contract.str(), 14);
    c[1] = std::string(" ") + Notation(symbolNo).SeatLetter[declarer];
    // result counts tricks over six when made: a result of 3 shows 9 in the made cell, and -2
    // shows 2 in the down cell.
    c[3] = result >= 0 ? RightAligned(result + 6, 3) : "   ";
    c[4] = result < 0 ? RightAligned(-result, 3) : "   ";
}

// A North-South score from the user's pair's side.
int UsersScore(int northSouthScore, int yourSeat) {
    return UserTeamIsNorthSouth(yourSeat) ? northSouthScore : -northSouthScore;
}

std::string Pad(const std::string& text, int width) { return PadToDisplayWidth(text, width); }

}  // namespace

SheetRow PracticeSheetRow(const DealRecord& r, int i, int numberOfDeals, int yourSeat, int symbolNo) {
    SheetRow row;
    if (i < 0 || i >= MaxDeals) return row;
    // A row past the session's deals keeps cell 0 empty even when a contract is stored, and
    // SheetRowLines drops it for that reason.
    if (i < numberOfDeals) row.Cell[0] = RightAligned(r.BoardNo[i], 2);
    // A deal neither played nor passed out shows only its number.
    if (!HasContract(r.Declarer[i]) && r.Declarer[i] != DeclarerPassedOut) return row;
    RoomCells(row, 2, r.Contract[i], r.Declarer[i], r.Result[i], symbolNo);
    row.Cell[7] = r.Declarer[i] == DeclarerPassedOut ? "     0" : RightAligned(UsersScore(r.Score[i], yourSeat), 6);
    return row;
}

SheetRow TeamSheetRow(const DealRecord& r, int i, int numberOfDeals, int yourSeat, int symbolNo) {
    SheetRow row = PracticeSheetRow(r, i, numberOfDeals, yourSeat, symbolNo);
    // An empty contract cell means the open room has no result, so the closed-room cells stay
    // empty as well.
    if (row.Cell[2].empty()) return row;
    const int closed = r.ClosedDeclarer[i];
    // A passed-out closed room passes a result of 0, which RoomCells does not use for that case,
    // and shows a difference and IMPs of 0.
    if (closed == DeclarerPassedOut) {
        RoomCells(row, 9, r.ClosedContract[i], closed, 0, symbolNo);
        row.Cell[14] = row.Cell[16] = "     0";
        row.Cell[18] = ImpsCell(0, 4);
    } else if (HasContract(closed)) {
        RoomCells(row, 9, r.ClosedContract[i], closed, r.ClosedResult[i], symbolNo);
        row.Cell[14] = RightAligned(UsersScore(r.ClosedScore[i], yourSeat), 6);
        // The dereference holds: the closed room has a contract here, so ClosedRoomPlayed is true
        // and SheetDifference returns a value.
        const int difference = *SheetDifference(r, i, UserTeamIsNorthSouth(yourSeat));
        row.Cell[16] = RightAligned(difference, 6);
        row.Cell[18] = ImpsCell(difference, 4);
    } else {
        // A closed room that has not played gets blanks as wide as its cells rather than empty
        // strings, so the row's line keeps its columns and still carries the IMPs cell.
        row.Cell[9] = std::string(14, ' ');
        row.Cell[10] = "  ";
        row.Cell[12] = row.Cell[13] = "   ";
        row.Cell[14] = row.Cell[16] = std::string(6, ' ');
        row.Cell[18] = std::string(4, ' ');
    }
    return row;
}

std::string PairCaption(int yourSeat, int symbolNo) {
    const std::string pair = Notation(symbolNo).SideName[Partnership(yourSeat)];
    // Takes the first and second characters of the side name, counted as UTF-8 characters rather
    // than bytes.
    return Utf8Mid(pair, 0, 1) + "-" + Utf8Mid(pair, 1, 1);
}

std::string PracticeTotalsText(const DealRecord& r, int numberOfDeals, int symbolNo) {
    int plus = 0, minus = 0;
    for (int i = 0; i < std::clamp(numberOfDeals, 0, MaxDeals); ++i) {
        // Only undecided deals are skipped, so passed-out deals are added with whatever score is
        // stored for them.
        if (r.Declarer[i] == DeclarerNotDecided) continue;
        if (r.Score[i] > 0) plus += r.Score[i];
        if (r.Score[i] < 0) minus += r.Score[i];
    }
    const NotationSet& n = Notation(symbolNo);
    return Term(416) + "     " + n.SideName[0] + RightAligned(plus, 6) + "     " + n.SideName[1] +
           RightAligned(-minus, 6);
}

SheetCaptions SheetCaptionsFromTerms() {
    SheetCaptions c;
    c.Title = Term(450), c.Deal = Term(452), c.No = Term(453), c.Contract = Term(800), c.By = Term(455);
    c.M = Term(456), c.D = Term(457), c.Score = Term(410), c.OpenRoom = Term(460), c.ClosedRoom = Term(461);
    c.Diff = Term(465), c.YourTeam = Term(466), c.Imps = Term(ImpsTerm);
    return c;
}

SheetContent MakeSheet(bool team, const DealRecord& r, int numberOfDeals, int yourSeat, int symbolNo,
                       const SheetCaptions& captions) {
    SheetContent s;
    s.Team = team;
    s.Captions = captions;
    s.SideLabel = PairCaption(yourSeat, symbolNo);
    // All MaxDeals rows are built; rows beyond numberOfDeals have no number, so they are left out
    // of the text.
    for (int i = 0; i < MaxDeals; ++i)
        s.Rows[i] = team ? TeamSheetRow(r, i, numberOfDeals, yourSeat, symbolNo)
                         : PracticeSheetRow(r, i, numberOfDeals, yourSeat, symbolNo);
    s.Total = team ? MatchTotalsText(r, numberOfDeals, UserTeamIsNorthSouth(yourSeat))
                   : PracticeTotalsText(r, numberOfDeals, symbolNo);
    if (team) s.ImpTotal = ImpTotalsText(r, numberOfDeals, UserTeamIsNorthSouth(yourSeat));
    return s;
}

std::vector<std::string> SheetCaptionLines(const SheetContent& s) {
    const SheetCaptions& c = s.Captions;
    const std::string room = Pad(c.No, 5) + Pad(c.Contract, 13) + Pad(c.By, 5) + Pad(c.M, 3) + Pad(c.D, 5);
    if (!s.Team)
        return {Pad(c.Deal, 10) + std::string(20, ' ') + Pad(c.Score, 10), room + s.SideLabel};
    const std::string closedRoom = Pad(c.Contract, 13) + Pad(c.By, 5) + Pad(c.M, 3) + Pad(c.D, 5);
    // The IMPs caption ends where its column does: 73 columns of a row up to the difference, a gap
    // of 4, 4 for the IMPs.
    const std::string diff = room + s.SideLabel + "   " + closedRoom + s.SideLabel + "    " + c.Diff;
    // If the captions already reach column 81, the gap falls back to one blank instead of going
    // negative; with 70 columns used and a 4-wide IMPs caption, the gap is 7.
    const std::size_t end = 81, used = DisplayWidth(diff), imps = DisplayWidth(c.Imps);
    const std::string gap(used + imps < end ? end - used - imps : 1, ' ');
    return {std::string(5, ' ') + Pad(c.OpenRoom, 25) + std::string(7, ' ') + c.ClosedRoom,
            Pad(c.Deal, 10) + std::string(20, ' ') + Pad(c.Score, 10) + std::string(22, ' ') + Pad(c.Score, 10),
            diff + gap + c.Imps};
}

std::vector<std::string> SheetRowLines(const SheetContent& s) {
    std::vector<std::string> lines;
    for (const SheetRow& row : s.Rows) {
        const std::string* c = row.Cell;
        if (c[0].empty()) continue;
        // The spacer cells 1 and 4 are replaced by fixed blanks, and the other cells arrive
        // already padded to their widths.
        std::string line = c[0] + "  " + c[2] + c[3] + " " + c[5] + c[6] + " " + c[7];
        if (s.Team) line += "  " + c[9] + c[10] + " " + c[12] + c[13] + " " + c[14] + " " + c[16];
        if (s.Team && !c[18].empty()) line += "    " + c[18];
        lines.push_back(line);
    }
    return lines;
}

std::string SheetTotalLine(const SheetContent& s) {
    if (!s.Team) return " " + s.Total;
    return s.Captions.YourTeam + " " + s.Total + "    " + s.ImpTotal;
}

std::string ScoreSheetFileText(const SheetContent& s, const std::string& dateTime) {
    // The file starts with the title in angle brackets, eight blanks and the date, then a blank
    // line; every line ends with CR LF.
    std::vector<std::string> lines{"<" + s.Captions.Title + ">" + std::string(8, ' ') + dateTime, ""};
    for (const std::string& l : SheetCaptionLines(s)) lines.push_back(l);
    lines.push_back("");
    for (const std::string& l : SheetRowLines(s)) lines.push_back(l);
    lines.insert(lines.end(), {"", SheetTotalLine(s), "", ""});
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

PrintDocument ScoreSheetPrintDocument(const SheetContent& s, const std::string& dateTime) {
    const std::string indent(s.Team ? 3 : 8, ' ');
    const int ruleWidth = s.Team ? 90 : 45;
    PrintDocument doc;
    doc.JobName = std::string(ProgramName) + "  " + s.Captions.Title;
    doc.BodyPoints = 10;
    doc.BodyBold = false;
    // 1.-2. The title and date, a rule.
    for (int k = 0; k < 3; ++k) doc.Text("");
    doc.TitleLine(indent, s.Captions.Title, dateTime);
    doc.Rule(indent, ruleWidth);
    // 3.-4. The captions, then the rows between rules.
    if (!s.Team) doc.Text("");
    for (const std::string& l : SheetCaptionLines(s)) doc.Text(indent + l);
    doc.Rule(indent, ruleWidth);
    for (const std::string& l : SheetRowLines(s)) doc.Text(indent + l);
    doc.Rule(indent, ruleWidth);
    // 5. The totals.
    doc.Text(indent + SheetTotalLine(s));
    return doc;
}

}  // namespace tw
