// The ClosedHandRecord: the closed room's hand record of one deal, written by twauto after the
// ResultLine of each ResultFile and into CLOSED.REC, and read back by tarnwick's closed-room
// viewer. Letters and names follow the notation (SymbolNo) twauto read; "sp" = blank.
//
//   1   "<Hand Record>"
//   2   " Lumen Tarnwick  Auto Player  " " 1.00" "  (Closed Room) ", (27 - length of the date
//       text) blanks (at most 25, none when the date has 27 or more characters), date and time
//   3   30 sp "   [Level] " level; when SymbolNo is not 0: 29 sp "Symbol:" SymbolNo in width 2
//       ("Symbol:" in columns 72-78, the number in 79-80)
//   4   empty
//   5   " Board No." board (width 2) 30 sp " Contract  " contract (5 columns, 54-58); unless
//       passed out "    Made   " result (width 2, columns 70-71) or "    Down   " undertricks
//   6   " Dealer " dealer name (8) 7 sp 20 sp; unless passed out "Declarer  " declarer name (8,
//       columns 54-61) sp North-South side name 2 sp North-South score (width 5, to column 71)
//   7   18 sp North's name 7 sp 10 sp "--- Auction ---    ------ Play ------"
//   8   16 sp "S " North's spades 11 sp, then the letters of South West North East joined by
//       3 sp, 6 sp, the same again, "  Win"
//   9-11  16 sp "H "/"D "/"C " North's suit 11 sp PlayRow of tricks 1-3
//   12  7 sp West's name 14 sp East's name 6 sp PlayRow of trick 4
//   13-16 5 sp suit symbol West's suit 6 sp suit symbol East's suit PlayRow of tricks 5-8
//   17  18 sp South's name 7 sp 10 sp PlayRow of trick 9
//   18-21 16 sp suit symbol South's suit 11 sp PlayRow of tricks 10-13
//   22  empty
// A holding is the 14-column suit text as dealt with A K Q J T in the notation's letters. The
// contract (5 columns) is "P.O. " passed out in notation 0, the pass word in the others, else
// the level, the denomination symbol (one or two letters), the two doubling places and a blank
// after a one-letter symbol. Every PlayRow starts in column 44: 16 sp, and for a played deal
// 2 sp, then for South, West, North, East a marker ("*" for the trick's winner, else a blank)
// and the card (columns 63-65, 67-69, 71-73, 75-77), 2 sp and the winner's letter (column 80,
// "-" when none is recorded).
#pragma once

#include <istream>
#include <string>

#include "model/cards.h"
#include "model/game.h"

namespace tw {

constexpr const char* AutoPlayerVersion = " 1.00";

// What the record of one deal is made of.
struct ClosedHandRecordData {
    int Level = 2;
    int SymbolNo = 0;
    std::string DateTime;  // the current date and time, short date and long time
    int BoardNo = 0;
    int Dealer = North;
    int Declarer = DeclarerPassedOut;  // a seat, or 5 passed out
    ContractText Contract = PassedOutContract;
    int Result = 0;  // tricks - 6 when made, -undertricks when down
    int Score = 0;   // North-South's view
    Hands Dealt;     // the hands as dealt, 14-column suit texts
    PlayRecord Play;
};

// The record's 22 lines, each ended by CR LF.
std::string ClosedHandRecordText(const ClosedHandRecordData& d);

// The contract in 5 columns as line 5 writes it.
std::string RecordContractText(const ContractText& contract, int symbolNo);

// A card in the notation's letters (notation 0: unchanged). Texts that name no card (the claim
// and concession markers, blanks) are left as they are.
std::string RecordCardText(const CardName& card, int symbolNo);

// A suit text with A K Q J T in the notation's letters ("10" is left as it is).
std::string RecordSuitText(const SuitText& suit, int symbolNo);

// One trick's PlayRow (without line end).
std::string PlayRowText(const PlayRecordRow& row, bool passedOut, int symbolNo);

// ---- The viewer's reading of a ResultFile ------------------------------------------------------

// What the viewer takes from a ClosedHandRecord. Texts are UTF-8, in the record's notation.
struct ClosedRecordView {
    std::string BoardText;  // columns 11-12 of the board line
    bool PassedOut = false;
    bool Made = false;
    int Tricks = 0;                             // made: the tricks taken
    int Undertricks = 0;                        // down: the undertricks
    ContractText Contract = PassedOutContract;  // internal letters; "P.O." when passed out
    int BidImage = -1;                          // (level - 1) * 5 + denomination; -1 passed out
    std::string DealerText;                     // columns 9-16, or 9-14 when 15-16 are blank
    std::string ScoreText;                      // columns 63-71 of the dealer line
    std::string DeclarerText;                   // columns 54-61; empty when passed out
    int Declarer = -1;                          // the seat so named, else -1
    std::string Hands[4][4];                    // [seat][suit], each cut at its first blank
    std::string Cards[TrickCount][4];           // [trick][South, West, North, East], 3 columns
    std::string Winner[TrickCount];             // the winner's letter (column 80)
};

// Reads a whole ResultFile as the viewer does: skips the StatusLine and the ResultLine and
// reads the ClosedHandRecord. A "Symbol:" line sets viewerSymbolNo, which the viewer keeps
// between files. Returns false when the file ends before the last play line or a field the
// viewer needs cannot be read.
bool ParseClosedRecordFile(std::istream& in, int& viewerSymbolNo, ClosedRecordView& out);

}  // namespace tw
