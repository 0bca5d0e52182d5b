/*
 * Checks that ClosedHandRecordText writes a CRLF hand record whose header, contract, hands,
 * auction and play columns sit at fixed code-point columns, and that seat, suit, rank and contract
 * names follow the notation picked by SymbolNo. It also checks that ParseClosedRecordFile reads
 * the same text back into a ClosedRecordView. For parsing, the text comes after a blank line and a
 * result line. PlayedDeal supplies one deal that every test shares, and PassedOutDeal derives a
 * passed-out variant from it. The parse tests compare fields, and the cut-file test requires a
 * false return for every prefix that lacks the last play row.
 */
#include "teammatch/closed_record.h"

#include <gtest/gtest.h>

#include <sstream>

#include "autoplayer/closed_room_fixture.h"
#include "model/cards.h"
#include "model/notation.h"
#include "model/utf8.h"

using namespace tw;

namespace {

// 3NT by South making ten tricks; South holds the spades, North the hearts, West the diamonds,
// East the clubs, and each trick is one rank lower than the one before.
ClosedHandRecordData PlayedDeal(int symbolNo) {
    ClosedHandRecordData d;
    // Printed as "[Level] 2" on the third line of the record.
    d.Level = 2;
    d.SymbolNo = symbolNo;
    d.DateTime = "2024/05/06 12:34:56";
    d.BoardNo = 7;
    d.Dealer = West;
    d.Declarer = South;
    // The contract is held as four characters, but RecordContractText prints it five wide, as "3N
    // ".
    d.Contract = "3N  ";
    // Result counts tricks over six: 4 prints as "Made    4", and the parser turns it into Tricks
    // 10. A negative value such as -2 prints "Down    2".
    d.Result = 4;
    d.Score = 430;
    const HandFileDeal deal = twtest::SuitPerSeatDeal(7, West, 2);
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) d.Dealt.seat[s].suit[u] = SuitTextFromMask(deal.Masks[s][u], true);
    // Blanked first so that only the thirteen rows filled below carry cards.
    d.Play = BlankPlayRecord();
    for (int t = 0; t < 13; ++t) {
        PlayRecordRow& row = d.Play.Trick[t];
        // Rank index 0 is the ace, so trick t=0 prints "SA" and trick t=12 prints "S2".
        row.Card[0] = MakeCardName(Spades, t, true);    // South
        row.Card[1] = MakeCardName(Diamonds, t, true);  // West
        row.Card[2] = MakeCardName(Hearts, t, true);    // North
        row.Card[3] = MakeCardName(Clubs, t, true);     // East
        // The star in the golden text follows this field, not the cards: it marks South's card in
        // tricks 1–10 and East's card in tricks 11–13.
        row.Winner = t < 10 ? " S" : " E";
    }
    return d;
}

// Keeps PlayedDeal's header and hands, so only the contract, result, score and play columns
// differ.
ClosedHandRecordData PassedOutDeal(int symbolNo) {
    ClosedHandRecordData d = PlayedDeal(symbolNo);
    d.Declarer = DeclarerPassedOut;
    d.Contract = PassedOutContract;
    d.Result = d.Score = 0;
    d.Play = BlankPlayRecord();
    return d;
}

// Gives the 22 lines of one record, the last being empty.
std::vector<std::string> Lines(const ClosedHandRecordData& d) { return twtest::CrLfLines(ClosedHandRecordText(d)); }

}  // namespace

// With SymbolNo 0 the level line carries no "Symbol:" tail, and all names are the English letters
// and words.
TEST(ClosedHandRecord, Golden) {
    const std::string expected =
        "<Hand Record>\r\n"
        " Lumen Tarnwick  Auto Player   1.00  (Closed Room)         2024/05/06 12:34:56\r\n"
        "                                 [Level] 2\r\n"
        "\r\n"
        " Board No. 7                               Contract  3N       Made    4\r\n"
        " Dealer West                               Declarer  South    NS    430\r\n"
        "                  North                    --- Auction ---    ------ Play ------\r\n"
        "                S -                        S   W   N   E      S   W   N   E  Win\r\n"
        "                H AKQJT98765432                              *SA  DA  HA  CA   S\r\n"
        "                D -                                          *SK  DK  HK  CK   S\r\n"
        "                C -                                          *SQ  DQ  HQ  CQ   S\r\n"
        "       West                  East                            *SJ  DJ  HJ  CJ   S\r\n"
        "     S -                   S -                               *ST  DT  HT  CT   S\r\n"
        "     H -                   H -                               *S9  D9  H9  C9   S\r\n"
        "     D AKQJT98765432       D -                               *S8  D8  H8  C8   S\r\n"
        "     C -                   C AKQJT98765432                   *S7  D7  H7  C7   S\r\n"
        "                  South                                      *S6  D6  H6  C6   S\r\n"
        "                S AKQJT98765432                              *S5  D5  H5  C5   S\r\n"
        "                H -                                           S4  D4  H4 *C4   E\r\n"
        "                D -                                           S3  D3  H3 *C3   E\r\n"
        "                C -                                           S2  D2  H2 *C2   E\r\n"
        "\r\n";
    EXPECT_EQ(ClosedHandRecordText(PlayedDeal(0)), expected);
}

TEST(ClosedHandRecord, FrenchNotation) {
    const std::vector<std::string> l = Lines(PlayedDeal(1));
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[2], std::string(33, ' ') + "[Level] 2" + std::string(29, ' ') + "Symbol: 1");
    EXPECT_EQ(Utf8Mid(l[2], 71, 7), "Symbol:");
    // The contract field starts at code point 53 of the board line, and no-trump becomes "SA" in
    // this notation.
    EXPECT_EQ(Utf8Mid(l[4], 53, 5), "3SA  ");
    EXPECT_EQ(Utf8Mid(l[5], 0, 16), " Dealer Ouest   ");
    EXPECT_EQ(Utf8Mid(l[5], 53, 18), "Sud      NS    430");
    EXPECT_EQ(Utf8Mid(l[7], 16, 16), "P -             ");  // North's spades (pique)
    EXPECT_EQ(Utf8Mid(l[8], 16, 16), "C ARDVX98765432 ");  // hearts (coeur)
    EXPECT_EQ(Utf8Mid(l[7], 43), "S   O   N   E      S   O   N   E  Win");
    EXPECT_EQ(Utf8Mid(l[8], 61), "*PA  KA  CA  TA   S");
    EXPECT_EQ(Utf8Mid(l[12], 61), "*PX  KX  CX  TX   S");
    EXPECT_EQ(Utf8Mid(l[18], 61), " P4  K4  C4 *T4   E");
}

TEST(ClosedHandRecord, ContractTexts) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"3N  ", 0, "3N   "}, {"4S  ", 0, "4S   "}, {"P.O.", 0, "P.O. "}, {"P.O.", 1, "Passe"}, {"P.O.", 10, "Pass "},
        {"6N  ", 5, "6ST  "}, {"2H  ", 3, "2H   "}, {"5D  ", 6, "5R   "}, {"7N  ", 6, "7ut  "},
    };
    // Each case maps a four-character contract and a SymbolNo to the five-character text the
    // record shows, including the passed-out forms "P.O. ", "Passe" and "Pass ".
    for (const auto& [contract, symbolNo, text] : cases) EXPECT_EQ(RecordContractText(contract, symbolNo), text);
}

TEST(ClosedHandRecord, DownAndNamesOfOtherNotations) {
    ClosedHandRecordData d = PlayedDeal(6);  // Danish: ace "E", East "Øst"
    d.Declarer = East;
    d.Result = -2;
    d.Score = 100;
    const std::vector<std::string> l = Lines(d);
    // A negative Result prints as "Down" with its absolute value.
    EXPECT_EQ(Utf8Mid(l[4], 53), "3ut      Down    2");
    EXPECT_EQ(Utf8Mid(l[5], 53), "Øst      NS    100");
    EXPECT_EQ(Utf8Mid(l[11], 29, 8), "Øst     ");
    // "Øst" takes more bytes than "East", so the width is counted in code points: the line must
    // still be 80.
    EXPECT_EQ(Utf8Length(l[11]), 80u);
    EXPECT_EQ(Utf8Mid(l[7], 43, 13), "S   V   N   Ø");
    // Row l[18] is trick 11, won by East, so its last code point (index 79) is the notation's East
    // letter.
    EXPECT_EQ(Utf8Mid(l[18], 79), "Ø");
}

TEST(ClosedHandRecord, PassedOutHasNoPlay) {
    for (int symbolNo : {0, 1}) {
        const std::vector<std::string> l = Lines(PassedOutDeal(symbolNo));
        ASSERT_EQ(l.size(), 22u);
        // The board line ends right after the five-character contract text, with no Made or Down
        // field.
        EXPECT_EQ(l[4], " Board No. 7" + std::string(30, ' ') + " Contract  " + (symbolNo ? "Passe" : "P.O. "));
        // The dealer line stops at 43 code points, because there is no declarer or score.
        EXPECT_EQ(Utf8Length(l[5]), 43u);
        EXPECT_EQ(Utf8Mid(l[7], 43, 13), symbolNo ? "S   O   N   E" : "S   W   N   E");
        for (int i = 8; i <= 20; ++i) {
            // A passed-out record keeps the play rows, but they are blank from column 43 to 59.
            // The streamed number is the one-based line.
            EXPECT_EQ(Utf8Length(l[i]), 59u) << i + 1;
            EXPECT_EQ(Utf8Mid(l[i], 43), std::string(16, ' ')) << i + 1;
        }
    }
}

TEST(ClosedHandRecord, DateTextSpacing) {
    const std::string head = " Lumen Tarnwick  Auto Player   1.00  (Closed Room) ";
    // The header is 51 code points, and the date gets min(25, max(0, 27 − length)) spaces before
    // it. The golden's 19-character date gets 8 spaces, a 1-character date gets 25, and 27 or more
    // characters get none.
    for (const auto& [date, spaces] : {std::pair<std::string, int>{"1", 25},
                                       {"12", 25},
                                       {"123", 24},
                                       {std::string(26, 'x'), 1},
                                       {std::string(27, 'x'), 0},
                                       {std::string(40, 'x'), 0}}) {
        ClosedHandRecordData d = PlayedDeal(0);
        d.DateTime = date;
        EXPECT_EQ(Lines(d)[1], head + std::string(spaces, ' ') + date);
    }
}

TEST(ClosedRecordView, ReadsWhatTheAutoPlayerWrites) {
    for (int symbolNo : {0, 1, 2, 5, 6}) {
        // The leading blank line and the result line come before the record, in the order
        // ParseClosedRecordFile expects.
        std::istringstream in("\r\n3N   1  4   430\r\n" + ClosedHandRecordText(PlayedDeal(symbolNo)));
        int viewerSymbolNo = 0;
        ClosedRecordView v;
        ASSERT_TRUE(ParseClosedRecordFile(in, viewerSymbolNo, v)) << symbolNo;
        // The expected hand is the whole suit in the record's notation, cut to 13 code points.
        const std::string wholeSuit = Utf8Mid(RecordSuitText("AKQJT98765432", symbolNo), 0, 13);
        // The viewer's notation is replaced by the one the record declares, so the later card and
        // seat texts are compared in that notation.
        EXPECT_EQ(viewerSymbolNo, symbolNo);
        EXPECT_EQ(v.BoardText, " 7");
        EXPECT_FALSE(v.PassedOut);
        EXPECT_TRUE(v.Made);
        EXPECT_EQ(v.Tricks, 10);
        EXPECT_EQ(v.Contract, "3N  ");
        EXPECT_EQ(v.BidImage, 14);
        EXPECT_EQ(v.Declarer, South);
        EXPECT_EQ(v.ScoreText, "NS    430");
        EXPECT_EQ(v.Hands[South][Spades], wholeSuit);
        EXPECT_EQ(v.Hands[North][Spades], "-");
        EXPECT_EQ(v.Hands[West][Diamonds], wholeSuit);
        EXPECT_EQ(v.Hands[East][Clubs], wholeSuit);
        EXPECT_EQ(v.Cards[0][0], RecordCardText("SA ", symbolNo));
        EXPECT_EQ(v.Cards[12][3], RecordCardText("C2 ", symbolNo));
        EXPECT_EQ(v.Winner[0], Notation(symbolNo).SeatLetter[South]);
        EXPECT_EQ(v.Winner[12], Notation(symbolNo).SeatLetter[East]);
    }
}

TEST(ClosedRecordView, PassedOutDownAndDealerText) {
    int viewerSymbolNo = 1;
    ClosedRecordView v;
    std::istringstream passed("\r\nP.O. 5  0     0\r\n" + ClosedHandRecordText(PassedOutDeal(0)));
    ASSERT_TRUE(ParseClosedRecordFile(passed, viewerSymbolNo, v));
    // v is reused below, so each parse must overwrite the fields it checks.
    EXPECT_EQ(viewerSymbolNo, 1);  // a record without "Symbol:" keeps the viewer's notation
    EXPECT_TRUE(v.PassedOut);
    EXPECT_EQ(v.Declarer, -1);
    EXPECT_EQ(v.DeclarerText, "");
    // Dealer names come back padded to six characters.
    EXPECT_EQ(v.DealerText, "West  ");

    ClosedHandRecordData d = PlayedDeal(0);
    d.Result = -3;
    d.Dealer = South;
    // Result −3 leaves Made false and gives Undertricks 3.
    std::istringstream down("\r\n3N   1 -3  -150\r\n" + ClosedHandRecordText(d));
    viewerSymbolNo = 0;
    ASSERT_TRUE(ParseClosedRecordFile(down, viewerSymbolNo, v));
    EXPECT_FALSE(v.Made);
    EXPECT_EQ(v.Undertricks, 3);
    EXPECT_EQ(v.DealerText, "South ");
}

TEST(ClosedRecordView, IncompleteFilesFail) {
    const std::string whole = "\r\n3N   1  4   430\r\n" + ClosedHandRecordText(PlayedDeal(0));
    const std::vector<std::string> lines = twtest::CrLfLines(whole);
    // Cut after every line up to the last play line: each must fail.
    std::string cut;
    // whole splits into 24 lines: the blank line, the result line and 22 record lines. The loop
    // therefore tries 22 prefixes, from the empty one up to the one that stops just before the
    // last play row.
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        std::istringstream in(cut);
        int symbolNo = 0;
        ClosedRecordView v;
        EXPECT_FALSE(ParseClosedRecordFile(in, symbolNo, v)) << i;
        cut += lines[i] + "\r\n";
    }
    std::string unknown = whole;
    // Turns the contract field into an unknown strain, which alone must make the parse fail.
    unknown.replace(unknown.find("3N       Made"), 2, "3Z");
    std::istringstream in(unknown);
    int symbolNo = 0;
    ClosedRecordView v;
    EXPECT_FALSE(ParseClosedRecordFile(in, symbolNo, v));
}
