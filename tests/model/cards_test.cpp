/*
 * Checks the model's card, suit-text, contract, seat and deal-record helpers through their public
 * functions, with no files or UI involved. Each test builds its input in place and compares it
 * with literal values, so the tests share no state and can run in any order. The ten has two
 * spellings, "T" padded to three characters and "10", and the tests pin that both map to one card
 * index and that either can be produced.
 */
#include <gtest/gtest.h>

#include "model/cards.h"
#include "model/game.h"

using namespace tw;

TEST(CardNames, BothSpellingsOfTheTenAreOneCard) {
    EXPECT_EQ(CardNumberOf("S10"), CardNumberOf("ST "));
    EXPECT_EQ(CardNumberOf("S10"), CardIndex(Spades, RankTen));
    // Index 13 of a suit's row holds the padded "T" spelling, not "10".
    EXPECT_EQ(CardNameTable[Spades][13], "ST ");
    EXPECT_EQ(MakeCardName(Hearts, RankTen, true), "HT ");
    EXPECT_EQ(MakeCardName(Hearts, RankTen, false), "H10");
    // Rank numbers count down from the ace, so rank 12 is the two.
    EXPECT_EQ(MakeCardName(Clubs, 12, true), "C2 ");
    EXPECT_EQ(CardNumberOf("SA "), CardIndex(Spades, RankAce));
    // An unknown suit letter or a blank name gives -1, not a card.
    EXPECT_EQ(CardNumberOf("X9 "), -1);
    EXPECT_EQ(CardNumberOf("   "), -1);
}

TEST(HandTexts, VoidAndFullSuitWithTens) {
    SuitText v = SuitTextFromMask(0, true);
    // A void prints as a dash padded to the 14-character suit text, and its length counts 0
    // because the dash is not a card.
    EXPECT_EQ(v, "-             ");
    EXPECT_EQ(SuitTextLength(v.view()), 0);

    SuitText full = SuitTextFromMask(FullSuit, false);
    EXPECT_EQ(full, "AKQJ1098765432");  // a 13-card suit with "10" fills all 14 characters
    EXPECT_EQ(SuitTextLength(full.view()), 13);
    // Only A, K, Q and J count: 4 + 3 + 2 + 1 = 10, and the ten adds nothing.
    EXPECT_EQ(SuitTextHcp(full.view()), 10);
    EXPECT_EQ(SuitTextFromMask(FullSuit, true), "AKQJT98765432 ");

    unsigned mask = 0;
    ASSERT_TRUE(MaskFromSuitText("K1052", mask));
    // K is the king bit, "10" the ten bit, 5 is bit 9 and 2 is bit 12, counting down from the ace
    // at 0.
    EXPECT_EQ(mask, (1u << RankKing) | (1u << RankTen) | (1u << 9) | (1u << 12));
    ASSERT_TRUE(MaskFromSuitText("KT52", mask));
    // The "T" spelling parses to exactly the same mask as "10".
    EXPECT_EQ(mask, (1u << RankKing) | (1u << RankTen) | (1u << 9) | (1u << 12));
    EXPECT_EQ(SuitTextLength("K1052         "), 4);
    // A and Q give 4 + 2 = 6, and the "10" adds nothing.
    EXPECT_EQ(SuitTextHcp("AQ10          "), 6);
    // X is not a rank, so the parse fails.
    EXPECT_FALSE(MaskFromSuitText("AKX", mask));
}

TEST(Contracts, TextAndParse) {
    EXPECT_EQ(MakeContract(3, NoTrump), "3N  ");
    int level = 0, denom = 0;
    ASSERT_TRUE(ParseContract("4S  ", level, denom));
    EXPECT_EQ(level, 4);
    EXPECT_EQ(denom, Spades);
    EXPECT_FALSE(ParseContract("P.O.", level, denom));
    // Levels stop at 7, so "8S" is rejected.
    EXPECT_FALSE(ParseContract("8S  ", level, denom));
    EXPECT_FALSE(ParseContract(PlaceholderContract, level, denom));
}

TEST(Seats, TablesAndRules) {
    EXPECT_EQ(NextSeat(North), East);
    EXPECT_EQ(NextSeat(East), South);
    EXPECT_EQ(NextSeat(South), West);
    EXPECT_EQ(NextSeat(West), North);
    EXPECT_EQ(Partner(East), West);
    EXPECT_EQ(Partnership(South), 0);
    // The user at West sees North on the left and East at the top.
    EXPECT_EQ(ViewTable[West][North], PosLeft);
    EXPECT_EQ(ViewTable[West][East], PosTop);
    // Play-record columns are South, West, North, East whatever the viewer.
    EXPECT_EQ(PlayRecordColumnOfSeat(South), 0);
    EXPECT_EQ(PlayRecordColumnOfSeat(West), 1);
    EXPECT_EQ(PlayRecordColumnOfSeat(North), 2);
    EXPECT_EQ(PlayRecordColumnOfSeat(East), 3);
}

TEST(DealRecords, SessionResetLeavesEveryDealUnplayed) {
    GameState g;
    // Deal 3 gets a value in every record field, including the closed-room declarer and a play
    // card, so the loop below shows that the reset clears them all.
    g.Records.Declarer[3] = DeclarerPassedOut;
    g.Records.Contract[3] = PassedOutContract;
    g.Records.Score[3] = 420;
    g.Records.ClosedDeclarer[3] = North;  // the closed room of the session before
    g.PlayRecords.Deal[3].Trick[0].Card[0] = "SA ";
    ResetDealRecords(g);
    for (int i = 0; i < MaxDeals; ++i) {
        EXPECT_EQ(g.Records.Declarer[i], DeclarerNotDecided);
        EXPECT_EQ(g.Records.ClosedDeclarer[i], DeclarerNotDecided);
        EXPECT_EQ(g.Records.Contract[i], "    ");
        EXPECT_EQ(g.Records.Score[i], 0);
        EXPECT_EQ(g.Records.Result[i], 0);
    }
    // A cleared card is three spaces and a cleared trick winner is two.
    EXPECT_EQ(g.PlayRecords.Deal[3].Trick[0].Card[0], "   ");
    EXPECT_EQ(g.PlayRecords.Deal[3].Trick[0].Winner, "  ");
}

TEST(ControlFlags, NormalModePlaysOnlyYourSeatAndTheDummyFollowsTheDeclarer) {
    Options o;
    o.PlayerMode = ModeNormal;
    o.YourSeat = West;
    // North's flag is set first, so the check below shows that normal mode clears every seat but
    // the user's.
    o.ControlFlags[North] = 1;
    RecomputeControlFlags(o);
    EXPECT_EQ(o.ControlFlags[West], 1);
    EXPECT_EQ(o.ControlFlags[North] + o.ControlFlags[South] + o.ControlFlags[East], 0);

    // The user declares from West and so also plays East, the dummy.
    EXPECT_TRUE(UserPlaysSeat(o, East, West));
    // The user is only the dummy: plays no card.
    EXPECT_FALSE(UserPlaysSeat(o, West, East));

    // With no player mode and West's flag cleared, the user no longer plays West as a defender
    // against North.
    o.PlayerMode = ModeNone;
    o.ControlFlags[West] = 0;
    RecomputeControlFlags(o);
    EXPECT_FALSE(UserPlaysSeat(o, West, North));
}
