// Claims and concessions of the declaring side: ClaimCheck on endings put on the table, and
// PlayCard mode 1 proposing them in whole deals.
#include <gtest/gtest.h>

#include "engine/decision.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "play_fixture.h"

namespace tw::testing {
namespace {

// Absolute holdings of a hand written "spades.hearts.diamonds.clubs", [suit].
void ParseHand(const char* text, RankMask out[4]) {
    for (int u = 0; u < 4; ++u) out[u] = 0;
    int suit = Spades;
    for (const char* p = text; *p; ++p) {
        if (*p == '.') {
            --suit;
            continue;
        }
        for (int r = 0; r < 13; ++r)
            if (RankChars[r] == *p) out[suit] = static_cast<RankMask>(out[suit] | (1u << r));
    }
}

// Every hand of a deal with the first cards of each seat dealt out: only the position matters.
constexpr std::array<const char*, 4> AnyDeal = {"AKQJ.AKQ.AKQ.AKQ", "T987.JT9.JT9.JT9", "6543.876.876.876",
                                                "2.5432.5432.5432"};

class Claim : public EngineTest {
protected:
    // Puts an ending on the table (every hand the same number of cards, North, South, East,
    // West), with `leader` to lead; the cards not shown count as played.
    void SetEnding(const std::array<const char*, 4>& hands, int leader, int declarer, const char* contract) {
        StoreDeal(1, AnyDeal);
        Start(declarer, contract);
        EngineState& e = Engine;
        RankMask abs[4][4];  // [seat][suit]
        for (int s = 0; s < 4; ++s) ParseHand(hands[s], abs[s]);
        int cards = 0;
        for (int u = 0; u < 4; ++u) {
            RankMask all = 0;
            for (int s = 0; s < 4; ++s) all = static_cast<RankMask>(all | abs[s][u]);
            e.UnplayedMask[u] = all;
            e.Pos.CardsOut[u] = static_cast<std::uint8_t>(__builtin_popcount(all));
            for (int s = 0; s < 4; ++s) {
                e.Pos.Mask[u][s] = ToRelative(abs[s][u], all);
                e.Pos.Length[u][s] = static_cast<std::uint8_t>(__builtin_popcount(abs[s][u]));
            }
            cards += __builtin_popcount(abs[North][u]);
        }
        e.Trick = TrickState{};
        e.Trick.Leader = static_cast<std::int8_t>(leader);
        e.Trick.TricksLeft = static_cast<std::int8_t>(cards - 1);
    }
    static tw::Decision Counts(int own, int other, int extra = 0) {
        tw::Decision d;
        d.OwnTricks = own;
        d.OtherTricks = other;
        d.ExtraTricks = extra;
        return d;
    }
};

struct ClaimCase {
    const char* Name;
    std::array<const char*, 4> Hands;  // North, South, East, West
    int Leader;
    const char* Contract;  // declarer South
    int Own, Other, Extra;
    int Expected;
};

// clang-format off
const ClaimCase ClaimCases[] = {
    {"top winners, the declaring side leads", {"AK.Q.-.-", "3.AK.-.-", "QJ.J.-.-", "T9.T.-.-"}, North, "3N  ", 3, 0, 0,
     DeclarerClaims},
    {"the samples do not expect every trick", {"AK.Q.-.-", "3.AK.-.-", "QJ.J.-.-", "T9.T.-.-"}, North, "3N  ", 2, 1, 0,
     NoClaim},
    // The run counts reach seven, but South's hearts have no entry: North must lead the spade.
    {"winners stranded without an entry", {"7.-.T87643.-", "J.JT53.-.42", "62.987.-.73", "K854.4.-.JT"}, North, "6D  ",
     7, 0, 6, NoClaim},
    // Drawing the last trump takes every trick, but no claim while an opponent holds one.
    {"an opponent holds a trump", {"A.AK.-.-", "K.-.AK.-", "-.QJ.Q.-", "2.T.J.-"}, North, "4S  ", 3, 0, 2, NoClaim},
    {"the same once the trumps are out", {"A.AK.-.-", "K.-.AK.-", "-.QJ.Q.-", "-.T.J.2"}, North, "4S  ", 3, 0, 2,
     DeclarerClaims},
    {"the opponents hold every top card", {"32.-.-.2", "54.-.-.3", "AK.-.-.A", "QJ.-.-.K"}, North, "3N  ", 0, 3, 0,
     DeclarerConcedes},
    {"the declaring side holds a top card", {"32.-.-.2", "54.-.-.A", "AK.-.-.3", "QJ.-.-.K"}, North, "3N  ", 0, 3, 0,
     NoClaim},
    {"the declaring side can still ruff", {"32.-.-.2", "54.-.-.3", "AK.-.-.A", "QJ.-.-.K"}, North, "3C  ", 0, 3, 0,
     NoClaim},
    {"a defender to play never claims", {"AK.Q.-.-", "3.AK.-.-", "QJ.J.-.-", "T9.T.-.-"}, East, "3N  ", 3, 0, 0,
     NoClaim},
};
// clang-format on

TEST_F(Claim, EndingsTable) {
    for (const ClaimCase& c : ClaimCases) {
        SetEnding(c.Hands, c.Leader, South, c.Contract);
        EXPECT_EQ(ClaimCheck(Counts(c.Own, c.Other, c.Extra)), c.Expected) << c.Name;
    }
}

TEST_F(Claim, TheEngineProposesAClaimAndAConcessionInPlay) {
    // North-South hold every top card: the dummy's first card comes with a claim of all 13.
    StoreDeal(1, {"AKQJ.AKQJ.AKQ.AK", "T98.T98.JT98.QJT", "765.765.765.9876", "432.432.432.5432"});
    Start(South, "7N  ");
    int seat = 0, winner = 0, claim = -1, concede = -1, flag = -1, status = -1;
    CardName card("   ");
    SetPlayLevel(1, 0);
    PlayCard(table, card, ModeChoose, seat, winner, claim, concede, flag, status);  // West leads
    ASSERT_EQ(status, PlayAccepted);
    EXPECT_EQ(flag, NoClaim);  // defenders neither claim nor concede
    SetPlayLevel(1, 1);
    PlayCard(table, card, ModeChoose, seat, winner, claim, concede, flag, status);  // the dummy
    ASSERT_EQ(status, PlayAccepted);
    EXPECT_EQ(flag, DeclarerClaims);
    EXPECT_EQ(claim, 13);
    EXPECT_EQ(concede, 0);

    // The same cards the other way round: the declaring side concedes them all.
    StoreDeal(1, {"765.765.765.9876", "432.432.432.5432", "AKQJ.AKQJ.AKQ.AK", "T98.T98.JT98.QJT"});
    Start(South, "7N  ");
    SetPlayLevel(1, 0);
    PlayCard(table, card, ModeChoose, seat, winner, claim, concede, flag, status);
    SetPlayLevel(1, 1);
    PlayCard(table, card, ModeChoose, seat, winner, claim, concede, flag, status);
    ASSERT_EQ(status, PlayAccepted);
    EXPECT_EQ(flag, DeclarerConcedes);
    EXPECT_EQ(concede, 13);
}

TEST_F(Claim, NoClaimWhileAnOpponentHoldsATrump) {
    // A suit contract played out by the engine: every claim comes after the last opposing
    // trump has gone.
    StoreDeal(1, {"AK72.Q84.K3.AJ64", "QJ54.A93.Q72.K85", "T83.KJT6.AJ95.Q3", "96.752.T864.T972"});
    Start(South, "4S  ");
    int claims = 0;
    for (int i = 0; i < 52; ++i) {
        const int seat = Engine.Trick.SeatToPlay();
        const int trumpsOut = Engine.Pos.Length[Spades][East] + Engine.Pos.Length[Spades][West];
        SetPlayLevel(2, Engine.Contract.IsDeclaringSide(seat) ? 1 : 0);
        int next = 0, winner = 0, claim = 0, concede = 0, flag = 0, status = -1;
        CardName card("   ");
        PlayCard(table, card, ModeChoose, next, winner, claim, concede, flag, status);
        ASSERT_EQ(status, PlayAccepted);
        if (flag == DeclarerClaims) {
            ++claims;
            EXPECT_EQ(trumpsOut, 0) << "card " << i;
        }
    }
    EXPECT_GT(claims, 0);  // the deal does reach a claim
}

}  // namespace
}  // namespace tw::testing
