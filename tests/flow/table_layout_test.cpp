#include "flow/table_layout.h"

#include <gtest/gtest.h>

#include "flow/game_flow.h"
#include "flow_support.h"

using namespace tw;

namespace {

// One hand as spades.hearts.diamonds.clubs.
HandText Hand(const char* text) {
    HandText h;
    for (int suit = 0; suit < 4; ++suit) h.suit[suit] = SuitTextFromMask(twtest::SuitMask(text, suit), true);
    return h;
}

HandDrawing Drawing(int pos, bool faceUp) {
    HandDrawing d;
    d.ScreenPos = pos;
    d.FaceUp = faceUp;
    return d;
}

// The suits of the layout's cards, in drawing order, one letter per change of suit.
std::string SuitSequence(const HandLayout& h) {
    std::string s;
    for (int i = 0; i < h.Count; ++i) {
        const char c = SuitLetters[h.Spot[i].Card / 13];
        if (s.empty() || s.back() != c) s += c;
    }
    return s;
}

TEST(TableLayout, BottomHandFaceUpInOneLine) {
    const HandLayout h = LayoutHand(Hand("AKQ2.J5.T43.9876"), South, Drawing(PosBottom, true), 2);
    ASSERT_EQ(h.Count, 13);
    EXPECT_EQ(SuitSequence(h), "SHCD");  // spades first outside the play
    const int xs[13] = {109, 139, 169, 199, 249, 279, 329, 359, 389, 419, 469, 499, 529};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(h.Spot[i].X, xs[i]) << i;
        EXPECT_EQ(h.Spot[i].Y, 543);
        EXPECT_EQ(h.Spot[i].Width, 71);
        EXPECT_EQ(h.Spot[i].Height, 103);
    }
    EXPECT_EQ(h.Spot[0].Card, CardIndex(Spades, RankAce));
    EXPECT_EQ(h.Spot[0].Mark.X, 119);
    EXPECT_EQ(h.Spot[0].Mark.Y, 533);
}

TEST(TableLayout, LineIsCentredAsCardsLeave) {
    // Ten cards left: the start moves by 3 * (30 - 10) / 2 and the step grows to 33.
    const HandLayout h = LayoutHand(Hand("AKQ.J5.T43.98"), South, Drawing(PosTop, true), 2);
    ASSERT_EQ(h.Count, 10);
    EXPECT_EQ(h.Spot[0].X, 109 + 30);
    EXPECT_EQ(h.Spot[0].Y, 3);
    EXPECT_EQ(h.Spot[1].X, 109 + 30 + 33);
    EXPECT_EQ(h.Spot[0].Mark.Y, 3 + 103 + 1);
}

TEST(TableLayout, FaceDownHands) {
    // Middle table, top: backs 30 apart with no gap between suits.
    const HandLayout top = LayoutHand(Hand("AKQ2.J5.T43.9876"), North, Drawing(PosTop, false), 1);
    EXPECT_EQ(top.Spot[0].X, 91);
    EXPECT_EQ(top.Spot[12].X, 91 + 12 * 30);
    EXPECT_FALSE(top.Spot[0].FaceUp);
    EXPECT_EQ(top.Spot[0].Width, 59);
    // Large table, left: sideways backs going down.
    const HandLayout left = LayoutHand(Hand("AKQ2.J5.T43.9876"), West, Drawing(PosLeft, false), 2);
    EXPECT_EQ(left.Spot[0].X, 3);
    EXPECT_EQ(left.Spot[0].Y, 109);
    EXPECT_EQ(left.Spot[1].Y, 139);
    EXPECT_TRUE(left.Spot[0].Sideways);
    EXPECT_EQ(left.Spot[0].Width, 103);
    EXPECT_EQ(left.Spot[0].Height, 71);
    const HandLayout right = LayoutHand(Hand("AKQ2.J5.T43.9876"), East, Drawing(PosRight, false), 2);
    EXPECT_EQ(right.Spot[0].X, 603);
}

TEST(TableLayout, SideHandsFaceUpInSuitRows) {
    // Right: the key suit (spades outside the play) is the top row.
    const HandLayout right = LayoutHand(Hand("AKQ2.J5.T43.9876"), East, Drawing(PosRight, true), 2);
    EXPECT_EQ(SuitSequence(right), "SHCD");
    EXPECT_EQ(right.Spot[0].X, 493);
    EXPECT_EQ(right.Spot[0].Y, 117);
    EXPECT_EQ(right.Spot[1].X, 493 + 31);
    EXPECT_EQ(right.Spot[4].Y, 117 + 104);
    EXPECT_EQ(right.Spot[0].Mark.X, 494);
    EXPECT_EQ(right.Spot[0].Mark.Y, 118);
    // Left, middle table: the key suit is the bottom row; a six-card suit sets the step.
    const HandLayout left = LayoutHand(Hand("AKQ982.J5.T43.98"), West, Drawing(PosLeft, true), 1);
    EXPECT_EQ(SuitSequence(left), "HCDS");
    EXPECT_EQ(left.Spot[0].X, 3);
    EXPECT_EQ(left.Spot[0].Y, 99);
    EXPECT_EQ(left.Spot[1].X, 3 + 130 / 6);
    EXPECT_EQ(left.Spot[12].Y, 99 + 3 * 78);
}

struct OrderCase {
    int Pos;
    bool Declarer, Dummy;
    int Trump;
    const char* Order;
};

TEST(TableLayout, SuitOrderDuringThePlay) {
    const OrderCase cases[] = {
        {PosTop, false, true, Hearts, "HCDS"},      // the dummy on top: trumps first
        {PosRight, false, true, Hearts, "HCDS"},    // dummy on the right, suit rows: trumps on top
        {PosBottom, true, false, Hearts, "HCDS"},   // the declarer at the bottom: trumps first
        {PosBottom, false, false, Hearts, "CDSH"},  // a defender: trumps last
        {PosLeft, false, false, Hearts, "CDSH"},    // suit rows on the left: trumps at the bottom
        {PosTop, false, true, NoTrump, "SHCD"},     // notrump: spades take the trumps' place
        {PosTop, false, false, NoTrump, "HCDS"},   {PosBottom, true, false, Diamonds, "DSHC"},
    };
    for (const OrderCase& c : cases) {
        HandDrawing d = Drawing(c.Pos, true);
        d.InPlay = true;
        d.Trump = c.Trump;
        d.Declarer = c.Declarer;
        d.Dummy = c.Dummy;
        const HandLayout h = LayoutHand(Hand("AK2.QJ5.T43.9876"), North, d, 2);
        EXPECT_EQ(SuitSequence(h), c.Order) << c.Pos << " " << c.Trump;
    }
}

TEST(TableLayout, BackDesignFollowsTheDeal) {
    const Options savedOpt = Opt;
    Opt = Options{};
    Flow.View.HandsShown = true;
    Flow.View.HandsExposed = false;
    Game.Declarer = DeclarerNotDecided;
    Game.Dummy = NoDummy;
    Game.TableHands =
        twtest::HandsOf({{"AKQJ.432.432.432", "T98.AKQJ.765.765", "765.T98.AKQJ.T98", "432.765.T98.AKQJ"}});
    const int expected[9] = {1, 2, 3, 4, 1, 2, 3, 4, 1};
    for (int deal = 1; deal <= 9; ++deal) {
        Game.DealPosition = deal;
        const HandLayout west = LayoutOfPosition(PosLeft);
        ASSERT_EQ(west.Count, 13);
        EXPECT_FALSE(west.Spot[0].FaceUp);
        EXPECT_EQ(west.Spot[0].Back, expected[deal - 1]) << deal;
    }
    Flow.View.HandsShown = false;
    Opt = savedOpt;
}

TEST(TableLayout, PictureFileNames) {
    EXPECT_EQ(CardFaceFile(2, "", CardIndex(Spades, RankAce), ""), "Card2ssa.bmp");
    EXPECT_EQ(CardFaceFile(1, "", CardIndex(Clubs, RankAce), ""), "Card0sca.bmp");
    EXPECT_EQ(CardFaceFile(2, "j", CardIndex(Hearts, RankQueen), "_fr"), "Card2jhq_fr.bmp");
    EXPECT_EQ(CardFaceFile(2, "", CardIndex(Diamonds, RankTen), "_fr"), "Card2sdt.bmp");
    EXPECT_EQ(CardFaceFile(1, "", CardIndex(Clubs, RankTwo), ""), "Card0sc2.bmp");
    EXPECT_EQ(CardBackFile(2, "1", 1, false), "Back21v1.bmp");
    EXPECT_EQ(CardBackFile(1, "1", 4, true), "Back01h4.bmp");
    EXPECT_EQ(BidFile(2, 4, ""), "Bid21nt.bmp");
    EXPECT_EQ(BidFile(1, 3 * 5 + 4, "_fr"), "Bid04nt_fr.bmp");
    EXPECT_EQ(BidFile(2, 6 * 5 + 0, "_fr"), "Bid27c.bmp");
    EXPECT_EQ(BidFile(2, 35, ""), "Bid2pass.bmp");
    EXPECT_EQ(BidFile(1, 37, ""), "Bid0xx.bmp");
    EXPECT_EQ(ContractPictureIndex(ContractText("4S  ")), 18);
    EXPECT_EQ(ContractPictureIndex(ContractText("P.O.")), -1);
}

}  // namespace
