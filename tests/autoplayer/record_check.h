// Checks of what twauto writes for one deal: the ResultFile's lines and the ClosedHandRecord's
// layout, and that the play it records is a whole, consistent deal.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autoplayer/closed_room_fixture.h"
#include "model/notation.h"
#include "model/utf8.h"
#include "score/score.h"
#include "teammatch/closed_files.h"
#include "teammatch/closed_record.h"

namespace twtest {

// Suit and rank index of a card written in a notation's letters; false when it names none.
inline bool CardOfRecordText(const std::string& text, int symbolNo, int& suit, int& rank) {
    // Only the first UTF-8 character is compared with each suit symbol's first character, and a
    // later match overwrites an earlier one; both outputs start at -1, so a part that matches
    // nothing leaves its output negative.
    const tw::NotationSet& n = tw::Notation(symbolNo);
    suit = rank = -1;
    for (int s = 0; s < 4; ++s)
        if (tw::Utf8Mid(text, 0, 1) == tw::Utf8Mid(n.SuitSymbol[s], 0, 1)) suit = s;
    // The rank is the two characters after the suit: a ten may be written "10", and any other rank
    // is its letter followed by a space, e.g. "A "; ranks up to RankTen use the notation's honour
    // letters, the rest the fixed RankChars.
    const std::string r = tw::Utf8Mid(text, 1, 2);
    if (r == "10") rank = tw::RankTen;
    for (int k = 0; k < 13 && rank < 0; ++k) {
        const std::string letter = k <= tw::RankTen ? n.Honour[k] : std::string(1, tw::RankChars[k]);
        if (r == letter + " ") rank = k;
    }
    return suit >= 0 && rank >= 0;
}

// The ranks of a holding written in a notation's letters, as a mask.
inline unsigned MaskOfRecordHolding(const std::string& holding, int symbolNo) {
    const tw::NotationSet& n = tw::Notation(symbolNo);
    unsigned mask = 0;
    const std::size_t length = tw::Utf8Length(holding);
    for (std::size_t i = 0; i < length; ++i) {
        const std::string c = tw::Utf8Mid(holding, i, 1);
        // A dash stands for a void and ends the holding; anything after it is ignored.
        if (c == "-") break;
        int rank = -1;
        // A ten written "10" takes two characters, so i also steps over the zero.
        if (c == "1" && tw::Utf8Mid(holding, i + 1, 1) == "0") rank = tw::RankTen, ++i;
        for (int k = 0; k < 13 && rank < 0; ++k)
            if (c == (k <= tw::RankTen ? std::string(n.Honour[k]) : std::string(1, tw::RankChars[k]))) rank = k;
        // An unknown character fails the test but is skipped, so the mask holds only the ranks
        // that were read.
        if (rank < 0) {
            ADD_FAILURE() << "holding " << holding;
            continue;
        }
        mask |= 1u << rank;
    }
    return mask;
}

// What one ResultFile holds, checked line by line. The result is returned for further checks.
inline tw::ClosedResult CheckResultFile(const std::string& text, int boardNo, int level, int symbolNo, int language) {
    using namespace tw;
    const std::vector<std::string> lines = CrLfLines(text);
    // A result file is 24 CR LF lines: an empty status line, the 15-character result line and 22
    // record lines. Any other count returns an empty result, so no line below is read out of
    // range.
    EXPECT_EQ(lines.size(), 24u);
    if (lines.size() != 24u) return {};
    EXPECT_EQ(lines[0], "");  // StatusLine
    ClosedResult r;
    EXPECT_EQ(lines[1].size(), 15u);
    EXPECT_TRUE(ParseResultLine(lines[1], r)) << lines[1];
    const bool passedOut = r.Declarer == DeclarerPassedOut;
    const NotationSet& n = Notation(symbolNo);

    // The record's fixed lines.
    const std::vector<std::string> rec(lines.begin() + 2, lines.end());
    // rec holds the record alone, so rec[i] is file line i + 2.
    EXPECT_EQ(rec[0], "<Hand Record>");
    EXPECT_EQ(Utf8Mid(rec[1], 0, 51), " Lumen Tarnwick  Auto Player   1.00  (Closed Room) ");
    std::string level3 = std::string(33, ' ') + "[Level] " + std::to_string(level);
    // The symbol field appears only for a nonzero notation, its number right-aligned in two
    // columns, e.g. symbolNo 1 gives "Symbol: 1".
    if (symbolNo) level3 += std::string(29, ' ') + "Symbol:" + (symbolNo < 10 ? " " : "") + std::to_string(symbolNo);
    EXPECT_EQ(rec[2], level3);
    EXPECT_EQ(rec[3], "");
    EXPECT_EQ(rec[21], "");
    std::string board = std::to_string(boardNo);
    // Board numbers take two columns: 7 becomes " 7", and 12 stays "12".
    if (board.size() < 2) board = " " + board;
    EXPECT_EQ(Utf8Mid(rec[4], 0, 53), " Board No." + board + std::string(30, ' ') + " Contract  ");
    EXPECT_EQ(Utf8Mid(rec[4], 53, 5), RecordContractText(r.Contract, symbolNo));
    // A passed-out deal has no play column, so its lines are shorter than the 71 and 80 characters
    // of a played one.
    EXPECT_EQ(Utf8Length(rec[4]), passedOut ? 58u : 71u);
    EXPECT_EQ(Utf8Length(rec[5]), passedOut ? 43u : 71u);
    EXPECT_EQ(Utf8Mid(rec[6], 0, 18), std::string(18, ' '));
    EXPECT_EQ(Utf8Mid(rec[6], 18, 8), n.SeatName[North]);
    EXPECT_EQ(Utf8Mid(rec[6], 43), "--- Auction ---    ------ Play ------");
    EXPECT_EQ(Utf8Length(rec[7]), 80u);
    for (int i = 8; i <= 20; ++i) EXPECT_EQ(Utf8Length(rec[i]), passedOut ? 59u : 80u) << "record line " << i + 1;

    // The result against the score of the contract.
    std::istringstream in(text);
    int viewer = 0;
    ClosedRecordView v;
    // The whole text is parsed again as a record file, so the parser's view can be compared with
    // the result line; the viewer it returns is not checked.
    EXPECT_TRUE(ParseClosedRecordFile(in, viewer, v));
    // A passed-out deal must score nothing, and the play checks are skipped.
    if (passedOut) {
        EXPECT_EQ(r.Result, 0);
        EXPECT_EQ(r.Score, 0);
        EXPECT_TRUE(v.PassedOut);
        return r;
    }
    EXPECT_EQ(v.Contract, r.Contract);
    EXPECT_EQ(v.Declarer, r.Declarer);

    // The play: every card of the diagram once, each from its holder, the winner marked.
    unsigned dealt[4][4] = {};
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) dealt[s][u] = MaskOfRecordHolding(v.Hands[s][u], symbolNo);
    // The four cards of a trick row are written in the columns South, West, North, East.
    static constexpr int ColumnSeat[4] = {South, West, North, East};
    std::set<int> seen;
    int declarerTricks = 0;
    for (int t = 0; t < 13; ++t) {
        // The play part starts at column 43; within it, the winner mark for column col sits at 18
        // + 4 * col.
        const std::string row = Utf8Mid(rec[8 + t], 43);
        int winner = -1;
        for (int s = 0; s < 4; ++s)
            if (v.Winner[t] == n.SeatLetter[s]) winner = s;
        EXPECT_GE(winner, 0) << "trick " << t + 1;
        for (int col = 0; col < 4; ++col) {
            const int seat = ColumnSeat[col];
            EXPECT_EQ(Utf8Mid(row, 18 + 4 * col, 1), seat == winner ? "*" : " ") << "trick " << t + 1;
            int suit = 0, rank = 0;
            if (!CardOfRecordText(v.Cards[t][col], symbolNo, suit, rank)) {
                ADD_FAILURE() << "not a card: " << v.Cards[t][col];
                continue;
            }
            EXPECT_TRUE(dealt[seat][suit] & (1u << rank)) << v.Cards[t][col] << " not held";
            // Each card is keyed suit * 13 + rank, so a repeat anywhere in the 13 tricks fails;
            // with the held check above, the play must use the diagram's cards, each once.
            EXPECT_TRUE(seen.insert(suit * 13 + rank).second) << v.Cards[t][col] << " twice";
        }
        // Only tricks won by the declarer's partnership count toward the result.
        if (winner >= 0 && Partnership(winner) == Partnership(r.Declarer)) ++declarerTricks;
    }
    const ScoreBreakdown s = ScoreDeal(r.Contract, r.Declarer, ScoringVulnerability(language), declarerTricks);
    EXPECT_EQ(r.Result, DealResult(s, declarerTricks));
    // The score is signed by partnership: positive when the declarer's partnership is 0, negated
    // otherwise.
    EXPECT_EQ(r.Score, Partnership(r.Declarer) == 0 ? s.Total : -s.Total);
    EXPECT_EQ(v.Made, r.Result > 0);
    return r;
}

}  // namespace twtest

#include "engine/engine.h"

namespace twtest {

// Whether the engine chooses cards itself yet (PlayCard mode 1). Uses deal position 1 of the
// session's store.
inline bool EngineChoosesCards() {
    using namespace tw;
    // The test deal is written into slot 0 of the session store, which LoadDeal reads as deal 1;
    // the store keeps it afterwards.
    const HandFileDeal d = ShuffledDeal(99, 1, North);
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) SessionDeals.Hands[0][s][u] = d.Masks[s][u];
    SessionDeals.Dealer[0] = North;
    Hands hands{};
    // status starts as PlayRejected, so a PlayCard call that leaves it unchanged counts as no
    // choice.
    int vul = 0, dealer = 0, given = 1, declarer = North, status = PlayRejected, leader = 0;
    LoadDeal(1, vul, dealer, hands);
    ContractText contract = "3N  ";
    SetContract(given, declarer, contract, status);
    InitPlay(leader);
    SetPlayLevel(1, 0);
    CardName card{};
    int seat = leader, winner = 0, claim = 0, concede = 0, flag = 0;
    // The leader from InitPlay asks for a card in choose mode with an empty card name; only
    // PlayAccepted means the engine picked one.
    PlayCard(hands, card, ModeChoose, seat, winner, claim, concede, flag, status);
    return status == PlayAccepted;
}

}  // namespace twtest
