// Hand files (".hnd", also the closed-room file CLOSED.HND): the deals of a session as text.
//
// Grammar, one record per line. Columns count characters (code points) from 1. The reader
// takes UTF-8 (a leading byte-order mark is skipped) with CR LF or LF line ends; the writer
// writes CR LF. Every line is first tab-expanded (a tab moves to the next column 8k + 1) and
// cut to 255 characters.
//
//   file       = { blank | comment | deal }              at most 32 deals; later ones are ignored
//   blank      = a line of blanks only (within its first 80 columns)
//   comment    = a line with "*" in column 8
//   deal       = header suit{4}                          spades, hearts, diamonds, clubs; comment
//                                                        lines may come between them, blank lines
//                                                        may not (they are suits with four voids)
//   header     = any other line, padded to 80 columns:
//                  9-10   deal number 0..64: " 7", "7 " and "07" are all 7, two blanks are 0
//                  25     dealer "N", "S", "E", "W" (any case), or blank
//                  other columns are not read
//   suit       = in upper case, four holdings read from columns 9 (South), 25 (West),
//                41 (North) and 57 (East); each runs to a blank, "-" or the end of the line:
//   holding    = { "A" | "K" | "Q" | "J" | "T" | "10" | "9" ... "2" }   each card once
// Each suit line holds every card of its suit exactly once; each seat ends with 13 cards.
//
// As written (one deal; "       *" comes before every further deal):
//   "         1              N"            8 blanks, number right-aligned in 9-10, dealer in 25
//   "       *"
//   "       *South           West            North           East"
//   "        AK5             QJ8             T9763           42              "
//   ... and the hearts, diamonds and clubs lines: 8 blanks, then each holding padded to 16.
// The ten is written "10" when the T-10 setting is 2, else "T"; a void is "-".
//
// A blank dealer field reads as dealer code 4 (HandFileDeal::Dealer of ParseHandFile); the
// deals that reach the session or AppendBuffer carry the dealer of the board-number rotation
// instead (1 North, 2 East, 3 South, 4 West, 5 North ...), so every stored dealer is a seat and
// the writer always writes a dealer letter.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "model/game.h"

namespace tw {

// Status of a hand-file operation: 0, or the number of the term that describes the error.
enum HandFileStatus : int {
    HandFileOk = 0,
    HandFileCannotOpen = 32,      // the file cannot be opened, created or written
    HandFileBadNumber = 38,       // deal number not 0..64
    HandFileBadDealer = 39,       // dealer not N, S, E, W or blank
    HandFileTruncated = 40,       // the file ends before the fourth suit line of a deal
    HandFileBadCard = 41,         // a character that is not a card
    HandFileDuplicateCard = 42,   // a card twice in a holding or in two holdings
    HandFileIncompleteSuit = 44,  // a suit line without all 13 cards
    HandFileBadHandSize = 45,     // a seat without exactly 13 cards
    HandFileFormatError = 46,     // the first line of every format error box
    HandFileNoDeals = 47,         // no deal in the file
    HandFileTooManyDeals = 48,    // more than 32 deals to write
};

// One deal of a hand file: number, dealer (0..3 a seat, 4 a blank dealer field) and the
// hands as sixteen absolute RankMasks [seat][suit]. The vulnerability is kept for PBN files,
// which carry it; hand files neither read nor write it.
struct HandFileDeal {
    std::int32_t Number = 0;
    std::uint8_t Dealer = North;
    RankMask Masks[4][4] = {};
    std::uint8_t Vulnerability = VulNone;
};

// The deals kept while hands are saved into an existing file.
struct AppendBufferData {
    HandFileDeal Deals[MaxDeals];
    int Count = 0;
};
extern AppendBufferData AppendBuffer;

enum class HandFileDestination { Session, AppendBuffer };

// The deal's dealer as stored: a blank dealer field (4) becomes the board-number rotation.
int StoredDealer(int dealer, int number);

// The line with each tab replaced by blanks up to the next column 8k + 1, cut to 255
// characters (code points).
std::string ExpandTabs(std::string_view line);

// What ParseHandFile found: the deals, or the error with the line it concerns.
struct HandFileParse {
    HandFileDeal Deals[MaxDeals];
    int Count = 0;
    HandFileStatus Status = HandFileOk;
    std::string Line;  // the offending line as the error box shows it (none for 40 and 47)
};

// Stores deals read from a file into the session (hands, dealers with StoredDealer, the deals'
// vulnerabilities, NumberOfDeals; Game.NumberOfDeals) or into AppendBuffer, and their numbers
// into dealNumbers (32 entries, 0 beyond count; may be null).
void StoreReadDeals(HandFileDeal* deals, int count, int* dealNumbers, HandFileDestination destination);

// Reads hand-file text from a stream. Returns the deals (dealer 4 for a blank dealer field)
// or the first error.
void ParseHandFile(std::istream& in, HandFileParse& result);

// The error box's text for a failed parse: term 46, "[line]" and the specific term, one per
// line; for a file that ends inside a deal (40) or holds none (47) term 46 and the specific term.
std::string HandFileErrorText(const HandFileParse& result);

// Reads a hand file into the session (SessionDeals: hands, dealers, every vulnerability 0,
// NumberOfDeals; Game.NumberOfDeals) or into AppendBuffer, and stores the deal numbers in
// dealNumbers (32 entries, 0 beyond the deals read; may be null). On an error shows the error
// box and stores nothing. Returns the status.
HandFileStatus ReadHandFile(const std::string& fileName, int* dealNumbers, HandFileDestination destination);

// The text of a hand file holding deals[0..count) (CR LF line ends); with renumber the deals
// are numbered 1, 2, 3 ... in order.
std::string HandFileText(const HandFileDeal* deals, int count, bool renumber, bool tenAsT);

// Keeps the first startPosition deals of AppendBuffer, appends the selected session deals
// (selected[i] != 0, in session order, numbered by sessionNumbers) and rewrites the file with
// all of them (renumbered 1, 2, 3 ... with renumber). More than 32 deals: error 48 and the file
// is not touched. No deal at all: nothing is written. Errors show their box. Returns the status.
HandFileStatus WriteHandFile(const std::string& fileName, const int* selected, const int* sessionNumbers,
                             bool renumber, int startPosition);

}  // namespace tw
