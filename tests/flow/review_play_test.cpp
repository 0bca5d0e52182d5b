// The texts of the hint and of the Review Play window in the notations.
#include "flow/review_play.h"

#include <gtest/gtest.h>

using namespace tw;

namespace {

// Each case pairs a three-character card name and a symbol number with the expected card and rank
// texts; "SK " under symbol number 1 gives "PR" and "R", and the blank and "C l" names give empty
// texts.
TEST(ReviewPlay, CardsInTheNotation) {
    struct Case {
        const char* Card;
        int SymbolNo;
        const char* Text;
        const char* Rank;
    };
    const Case cases[] = {
        {"SK ", 0, "SK", "K"}, {"HT ", 0, "HT", "T"}, {"H10", 0, "H10", "10"},
        {"C2 ", 0, "C2", "2"}, {"SK ", 1, "PR", "R"}, {"DQ ", 2, "KD", "D"},
        {"CA ", 6, "KE", "E"}, {"   ", 0, "", ""},    {"C l", 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardTextInNotation(CardName(c.Card), c.SymbolNo), c.Text) << c.Card << c.SymbolNo;
        EXPECT_EQ(RankTextInNotation(CardName(c.Card), c.SymbolNo), c.Rank) << c.Card << c.SymbolNo;
    }
}

TEST(ReviewPlay, CellsOfATrickAndOfTheMarkers) {
    PlayRecordRow trick;  // South, West, North, East; North won
    trick.Card[0] = "S4 ";
    trick.Card[1] = "SQ ";
    trick.Card[2] = "SA ";
    trick.Card[3] = "H2 ";
    trick.Winner = " N";
    // Winner " N" marks only column 2, the third card played, since columns run South, West,
    // North, East.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(ReviewCellOf(trick, c, 0).Winner, c == 2) << c;
    EXPECT_EQ(ReviewCellOf(trick, 2, 0).Suit, Spades);
    EXPECT_EQ(ReviewCellOf(trick, 2, 0).Text, "A");
    EXPECT_EQ(ReviewCellOf(trick, 3, 0).Suit, Hearts);

    // The four cells spell a claim rather than cards, so each cell keeps its text unchanged, has
    // suit -1 and is never the winner.
    PlayRecordRow claim;
    claim.Card[0] = "C l";
    claim.Card[1] = "a i";
    claim.Card[2] = "m  ";
    claim.Card[3] = " - ";
    claim.Winner = " -";
    const char* texts[4] = {"C l", "a i", "m  ", " - "};
    for (int c = 0; c < 4; ++c) {
        const ReviewCell cell = ReviewCellOf(claim, c, 0);
        EXPECT_EQ(cell.Suit, -1);
        EXPECT_EQ(cell.Text, texts[c]);
        EXPECT_FALSE(cell.Winner);
    }
    // Symbol number 1 changes only West's letter, to "O".
    EXPECT_EQ(ReviewHeader(0), "S      W      N      E");
    EXPECT_EQ(ReviewHeader(1), "S      O      N      E");
}

}  // namespace
