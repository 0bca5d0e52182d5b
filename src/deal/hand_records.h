// Keeping the deals of a session: hand records saved into a hand file (a new one, or appended to
// an existing one and renumbered), and printed as compass diagrams.
//
// Printed layout (body: font slot 4 at 8 points bold). Each page: two empty lines, the title
// "HAND RECORDS" line with the date and time, a rule; then up to four rows of up to three deals,
// each row followed by a rule; every page after the first begins with a form feed. Every line
// starts with 10 blanks; a deal is a column of 35 characters (the third has no trailing blanks):
//    1   "Deal No." + number in 2, blanks to 35
//    2   "Dealer" + " " + dealer's name (8), blanks to 35
//    3   11 sp, North's name (8), 16 sp
//    4-7     9 sp, suit letters (2), North's holding (14), 10 sp        spades, hearts, diamonds,
//    8   2 sp, West's name, 10 sp, East's name, 7 sp                     clubs in that order
//    9-12    suit letters, West's holding, 2 sp, suit letters, East's holding, 1 sp
//    13  as 3 for South;  14-17 as 4-7 for South
// Names, suit letters and honour letters follow the notation; widths count display columns.
#pragma once

#include <string>

#include "deal/deal_file.h"
#include "deal/hand_file.h"
#include "model/print_document.h"

namespace tw {

// Saves the selected session deals (selected[i] != 0) into fileName: after the deals the file
// holds (SaveAppend; a file that cannot be read shows the reader's message and stays as it was)
// or alone (SaveNew), all renumbered 1, 2, 3 ... More than 32 deals: text 48, the file as it
// was. A new file is written in newFileFormat; a file appended to keeps its own format (a PBN
// file keeps its text as it is, the deals are added after it). Returns the status.
HandFileStatus SaveHandRecords(const std::string& fileName, int choice, const int* selected,
                               DealFileFormat newFileFormat = DealFileFormat::Hand);

// The selected session deals as printed (dealt hands, dealers and board numbers of the session).
PrintDocument HandRecordsPrintDocument(const int* selected, const std::string& dateTime, int symbolNo, bool tenAsT);

}  // namespace tw
