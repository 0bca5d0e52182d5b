// PBN files (Portable Bridge Notation): deals exchanged with other bridge programs.
//
// Grammar as read. Line numbers count from 1; UTF-8 or plain ASCII, CR LF or LF line ends, a
// leading byte-order mark is skipped.
//   file      = { escape | comment | tag | other | empty }
//   escape    = a line with "%" in its first column ("% PBN 2.1", creator notes)
//   comment   = ";" to the end of the line, or "{" ... "}" across any number of lines
//   tag       = "[" name blanks '"' value '"' blanks "]"   on one line; \" and \\ escape in value
//   other     = anything else (auction and play sections, tables): skipped
//   empty     = a line of blanks only: ends the game before it
// A game is the tags between empty lines; a second Board or Deal tag also starts a new game (for
// files that leave out the empty lines); any other repeated tag is ignored. Of a game's tags only
//   Board       "0" .. "64"                     missing: the deal's position in the file
//   Dealer      "N", "E", "S", "W"              missing: the board-number rotation
//   Vulnerable  "None" | "Love" | "-" | "NS" | "EW" | "All" | "Both"   missing: none
//   Deal        seat ":" hand hand hand hand    the hands clockwise from that seat, blanks between;
//               hand = spades "." hearts "." diamonds "." clubs, ranks "AKQJT98765432" ("10"
//               also read, any case), or "-" for one hand left out, which gets the cards left
// are read (names and values in any case); the value "#" repeats the previous game's value. A
// game without a Deal tag is skipped. At most 32 deals are read; the rest of the file is ignored.
//
// As written (CR LF line ends; tens as "T"; voids as nothing between the dots):
//   % PBN 2.1
//   % Lumen Tarnwick
//
//   [Board "1"]
//   [Dealer "N"]
//   [Vulnerable "None"]
//   [Deal "N:AK5.AQ2.T94.8762 QJ8.KJ75.AJ3.KT9 T9763.T86.Q8.A54 42.943.K7652.QJ3"]
//
// and the next game after one empty line.
#pragma once

#include <istream>
#include <string>

#include "deal/hand_file.h"

namespace tw {

// Errors of the PBN reader beyond those it shares with hand files (38 deal number, 39 dealer,
// 41 not a card, 42 card twice, 45 hand size, 47 no deals): the number of the term.
enum PbnStatus : int {
    PbnFormatError = 700,    // the first line of every PBN error box
    PbnLineLabel = 701,      // "Line %1:" before the offending line
    PbnBadTag = 702,         // a "[" that does not start a tag pair
    PbnBadDeal = 703,        // a Deal value that is not seat ":" and four hands
    PbnBadHand = 704,        // a hand that is not four suits between dots
    PbnBadVulnerable = 705,  // a Vulnerable value of none of the known forms
    PbnOpenComment = 706,    // a "{" comment that the file never closes
    PbnMissingHands = 707,   // more than one hand left out
};

// The file-dialog names of PBN files and of both kinds of deal file.
constexpr int PbnFilesTerm = 708;
constexpr int DealFilesTerm = 709;

// What ParsePbn found: the deals (Vulnerability as given; Dealer 4 when the tag is missing), or
// the first error with its line.
struct PbnParse {
    HandFileDeal Deals[MaxDeals];
    int Count = 0;
    int Status = HandFileOk;  // 0, or a PbnStatus or HandFileStatus term number
    int LineNumber = 0;       // the line of the error (0 for 47)
    std::string Line;         // that line as read, cut for display
};

// Reads PBN text from a stream. Returns the deals or the first error.
void ParsePbn(std::istream& in, PbnParse& result);

// The error box's text: term 700, "Line n: [line]" and the specific term, one per line; for a
// file without deals term 700 and term 47.
std::string PbnErrorText(const PbnParse& result);

// The text of a PBN file holding deals[0..count) (CR LF line ends); with renumber the boards are
// numbered 1, 2, 3 ... in order.
std::string PbnFileText(const HandFileDeal* deals, int count, bool renumber);

// The games alone, each after an empty line; with firstNumber > 0 the boards are numbered
// firstNumber, firstNumber + 1 ... in order, else they keep their numbers.
std::string PbnGamesText(const HandFileDeal* deals, int count, int firstNumber);

}  // namespace tw
