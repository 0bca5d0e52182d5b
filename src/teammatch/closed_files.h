// The files a team match exchanges between tarnwick and twauto, and the saved team match.
// All lie in the program folder and are found whatever the case of their names; the writers
// use the spellings below. Text is UTF-8 with CR LF line ends (readers also take LF); columns
// count characters from 1; numbers are decimal, right-aligned and padded with blanks.
//
// CLOSED.HND (tarnwick writes it as a hand file; twauto reads it with ParseClosedDeals):
//   file     = { blank | comment | deal }          1..32 deals; a 33rd deal is a format error
//   blank    = a line of blanks only (within 80 columns, after tab expansion)
//   comment  = a line with "*" in column 8
//   deal     = header suit{4}                       spades, hearts, diamonds, clubs; comment lines
//                                                   may come between them; a blank line is a suit
//                                                   line with four voids
//   header   = any other line, padded or cut to 80 columns:
//                9-10  board number 0..64, two digits, a blank column 9 counts as "0"
//                      (" 7" and "07" read as 7; "7 " is an error)
//                25    dealer "N", "S", "E", "W" in any case, or a blank (dealer code 4)
//   suit     = upper-cased, holdings from columns 9 (South), 25 (West), 41 (North), 57 (East),
//              each up to a blank, "-" or the end of the line:
//   holding  = { "A" | "K" | "Q" | "J" | "T" | "10" | "9" ... "2" }  each card once
//   Every suit line holds all 13 cards of its suit once; every seat ends with 13 cards.
//   Every violation is the one format error.
//
// ResultFile AUTORSLT.B<n> (n = deal position 1..32, no leading zeros; twauto writes it):
//   StatusLine   empty, or (start-up error, AUTORSLT.B1 only) one line of error text and nothing
//                else
//   ResultLine   written when the deal is finished, 15 columns:
//                  1-4   contract text ("3N  ") or "P.O."
//                  5     blank
//                  6     declarer 0..3, or 5 passed out
//                  7-9   result: -undertricks, or tricks - 6; 0 passed out
//                  10-15 North-South score; 0 passed out
//   ClosedHandRecord  22 lines (closed_record.h)
//   A file without a non-empty second line is a deal still being played; so is a file whose
//   first or second line has no line end yet (twauto is writing it, or was killed mid-write).
//
// CLOSED.REC: the ClosedHandRecords of the deals finished in one run of twauto, back to back.
// AUTOSTOP.FLG: the line "STOP"; only its existence counts.
//
// LASTSESS.2LG (tarnwick writes and reads it):
//   line 1     count in columns 1-2, then " IMPs" and 10 blanks
//   per deal   35 columns: open room 1-4 contract (blanks: not played), 6 declarer,
//              7-9 result, 10-15 score; 16-20 blanks; closed room 21-24 contract, 26 declarer,
//              27-29 result, 30-35 score (North-South's view throughout)
#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "deal/hand_file.h"
#include "model/game.h"

namespace tw {

constexpr const char* ClosedHandFileName = "CLOSED.HND";
constexpr const char* ClosedRecordFileName = "CLOSED.REC";
constexpr const char* AutoStopFileName = "AUTOSTOP.FLG";
constexpr const char* LastSessionFileName = "LASTSESS.2LG";
constexpr const char* ResultFileStem = "AUTORSLT.B";
constexpr const char* AutoStopText = "STOP\r\n";

// "AUTORSLT.B" + position.
std::string ResultFileName(int position);

// ---- CLOSED.HND -------------------------------------------------------------------------------

enum class ClosedDealsStatus { Ok, NotFound, FormatError };

// The deals of CLOSED.HND as read: number, dealer (4 for a blank dealer field), masks.
struct ClosedDeals {
    HandFileDeal Deals[MaxDeals];
    int Count = 0;
};

// Reads CLOSED.HND text. Returns Ok (a file without deals gives Count 0) or FormatError.
ClosedDealsStatus ParseClosedDeals(std::istream& in, ClosedDeals& out);

// Reads the file at path; NotFound when it cannot be opened.
ClosedDealsStatus ParseClosedDealsFile(const std::string& path, ClosedDeals& out);

// ---- Result line and result file --------------------------------------------------------------

// One closed-room result, as DealRecord keeps it.
struct ClosedResult {
    ContractText Contract = NoContract;
    int Declarer = DeclarerNotDecided;
    int Result = 0;
    int Score = 0;
};

// The 15-column ResultLine (without line end).
std::string ResultLineText(const ClosedResult& r);

// Reads a ResultLine. False when it is not one that twauto writes (all 15 columns; the
// contract one of "1".."7" + "CDHSN" + two blanks with declarer 0..3, or "P.O." with declarer 5;
// numbers whole): such a line is taken as not finished yet.
bool ParseResultLine(std::string_view line, ClosedResult& out);

enum class ResultFileState {
    Missing,      // the file cannot be opened
    NotFinished,  // no usable second line yet
    Error,        // a non-empty StatusLine (StatusText)
    Finished,     // Result holds the deal's result
};

struct ResultFileRead {
    ResultFileState State = ResultFileState::Missing;
    std::string StatusText;
    ClosedResult Result;
};

// Reads the first two lines of a ResultFile.
ResultFileRead ParseResultFile(std::istream& in);

// Reads the ResultFile of a deal position in folder (found whatever its case).
ResultFileRead ReadResultFile(const std::string& folder, int position);

// What one pick-up of the closed-room results found.
struct ClosedResultsPickup {
    std::string ErrorText;      // a StatusLine to show (the pick-up stopped there), or empty
    bool LastDealDone = false;  // the last deal of the session has its closed-room result
};

// The file part of ReadClosedResults: for each position 1..numberOfDeals whose closed-room
// declarer is still 4, takes the result of its ResultFile into the closed-room fields of
// records; stops at the first file with a StatusLine.
ClosedResultsPickup CollectClosedResults(const std::string& folder, int numberOfDeals, DealRecord& records);

// ---- LASTSESS.2LG -----------------------------------------------------------------------------

// The file's text for the first count deals of records (CR LF line ends).
std::string LastSessionText(int count, const DealRecord& records);

// One deal line as read. The open-room declarer, result and score are only meaningful when
// the open-room contract is not blank.
struct LastSessionDeal {
    ContractText Contract = NoContract;
    int Declarer = DeclarerNotDecided;
    int Result = 0;
    int Score = 0;
    ClosedResult Closed;
};

struct LastSession {
    int Count = 0;
    LastSessionDeal Deals[MaxDeals];
};

enum class LastSessionStatus {
    Ok,
    Mismatch,  // the count differs from the session's deals, or the file ends early
    BadLine,   // a deal line whose fields cannot be read
};

// Reads the saved team match for a session of expectedCount deals. Nothing of a failed read
// may be used.
LastSessionStatus ParseLastSession(std::istream& in, int expectedCount, LastSession& out);

// Puts a read LastSession into the session's records. Returns the deal position the session
// continues after: the last deal played in the open room, 0 when none was or when the last
// deal of the session was.
int ApplyLastSession(const LastSession& s, DealRecord& records);

}  // namespace tw
