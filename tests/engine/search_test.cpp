// The search's move generation and its handling of the last tricks and transpositions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables.h"
#include "search_oracle.h"

using namespace tw;
using namespace tw::testing;

namespace {

// Hands in seat order North, South, East, West.
Ending Layout(const char* n, const char* s, const char* e, const char* w, int leader, int trump = NoTrump) {
    Ending end;
    end.Start[North] = ParseHand(n);
    end.Start[South] = ParseHand(s);
    end.Start[East] = ParseHand(e);
    end.Start[West] = ParseHand(w);
    end.Leader = leader;
    end.Trump = trump;
    return end;
}

// Adds a card to the trick (absolute rank).
void Play(Ending& e, int suit, const char* rank) {
    static const std::string ranks = "AKQJT98765432";
    e.TrickSuit[e.Played] = suit;
    e.TrickRank[e.Played] = static_cast<int>(ranks.find(rank[0]));
    ++e.Played;
}

// The generated cards as text ("SA S5 H2"), in the order they are tried.
std::string Moves(const Ending& e, bool root) {
    const SearchInput in = ToInput(e, South);
    TrickCard moves[40];
    const int n = GenerateMoves(in, root, moves);
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (!text.empty()) text += ' ';
        text += SuitLetters[moves[i].Suit];
        text += RankChars[AbsoluteRank(e.Start, moves[i].Suit, moves[i].Rank)];
    }
    return text;
}

}  // namespace

struct GenerationCase {
    const char* what;
    Ending ending;
    bool root;
    const char* expected;
};

class MoveGeneration : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(MoveGeneration, GivesTheSpecifiedCards) {
    EXPECT_EQ(Moves(GetParam().ending, GetParam().root), GetParam().expected) << GetParam().what;
}

namespace {
Ending Led(Ending e, int suit, const char* rank) {
    Play(e, suit, rank);
    return e;
}
GenerationCase Case(const char* what, const Ending& e, bool root, const char* expected) {
    return GenerationCase{what, e, root, expected};
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveGeneration,
    ::testing::Values(
        // The ace stands for A-K-Q; the five is the lowest card.
        Case("A-K-Q-5 with the rest of the suit out",
                       Layout("AKQ5...", "7643...", "JT98...", "2.AKQ..", North), true, "SA S5"),
        // With the ace and king out, Q-J-10 is one group.
        Case("Q-J-10 under the ace and king", Layout("QJT.2..", "7654...", "AK98...", "32.AK..", North),
                       true, "SQ H2"),
        // Exactly the top three with the partner holding the suit: only the top card.
        Case("the three top cards, partner holding the suit",
                       Layout("AKQ...", "J2.A..", "T98...", "76.K..", North), true, "SA"),
        // Q-x under a led king: no second-seat rule here (leader and third hold three each),
        // so only the low card, without looking for winners.
        Case("second seat Q-x under the king, no rule",
                       Led(Layout("Q3.2..", "876...", "AT9...", "K54...", West), Spades, "K"), false, "S3"),
        // The rule holds when the leader and the third seat have one card each.
        Case("second seat Q-x under the king, rule",
                       Led(Layout("Q3.2..", "T98...", "A.65..", "K.43..", West), Spades, "K"), false, "SQ S3"),
        // Void below the root, hearts trumps, South void too: the first trump group (K-Q);
        // no sure winner over South's jack below it, so the next group (the nine); the lowest
        // trump; the doubleton ace and its low card; the lowest club.
        Case("void seat, next trump group",
             Led(Layout(".KQ952.A3.874", ".JT4.KQJT9.AK", "AKQJ985432...", "T76.A8763.87.", West, Hearts), Spades,
                 "T"),
             false, "HK H9 H2 DA D3 C4"),
        // Here the cheapest trump over South's eight is the nine.
        Case("void seat, sure-winning trump",
             Led(Layout(".K952.A3.8742", ".84.KQJT9.AKQ", "AKQJ985432...", "T76.AQJT763..", West, Hearts), Spades,
                 "T"),
             false, "HK H9 H2 DA D3 C2")));

TEST(Search, LastTrickIsValuedWithoutSearch) {
    // One card each: the four nodes of the trick and nothing else.
    Ending one = Layout("A...", "2...", "K...", ".2..", North);
    SearchInput in = ToInput(one, South);
    SearchOutput out;
    SearchStats = SearchCounters{};
    SearchBest(in, out);
    EXPECT_EQ(SearchStats.Nodes, 4u);
    EXPECT_EQ(out.BestResult.A.Sure, 1);
    EXPECT_EQ(out.BestResult.B.Sure, 0);

    // Two cards each, every follower forced: the second trick is counted directly.
    Ending two = Layout("A.A..", "2.2..", "K.K..", "Q.Q..", North, Hearts);
    in = ToInput(two, South);
    SearchStats = SearchCounters{};
    SearchBest(in, out);
    EXPECT_EQ(SearchStats.Nodes, 7u);  // the root and three forced followers for each lead
    EXPECT_EQ(out.BestResult.A.Sure, 2);
    EXPECT_EQ(out.BestResult.A.Trump, 1);  // the ace of hearts wins a trump trick
}

TEST(Search, TranspositionIsFoundInTheEndgameTable) {
    // North cashes the ace of hearts and a top spade in either order: the same position
    // follows both tricks.
    Ending e = Layout("AK.A.A.A", "32.2.2.2", "QJ.K.K.K", "T9.Q.Q.Q", North);
    SearchInput in = ToInput(e, South);
    SearchOutput out;
    ClearEndgameTables();
    SearchStats = SearchCounters{};
    SearchBest(in, out);
    EXPECT_GT(SearchStats.EndgameHits, 0u);
    EXPECT_EQ(out.BestResult.A.Sure, 5);
}

TEST(Search, EqualRootCardsAreListedAsAlternatives) {
    // Three aces: every lead takes all three tricks.
    Ending e = Layout("A.A.A.", "2.2.2.", "K.K.K.", "Q.Q.Q.", North);
    SearchInput in = ToInput(e, South);
    SearchOutput out;
    ClearEndgameTables();
    SearchBest(in, out);
    EXPECT_EQ(out.AlternativeCount, 2);
    for (int s : {Spades, Hearts, Diamonds}) EXPECT_TRUE(out.Root[s * 13].Searched);
    EXPECT_EQ(out.Root[Spades * 13].Own.Sure, 3);
}

TEST(Search, TrumpTieVoteGoesToTheSideSuitLead) {
    // Declarer North leads in spades: the heart ace and the trump ace both take both tricks.
    Ending e = Layout("A.A..", "2.2..", "K.K..", "Q.Q..", North, Spades);
    SearchInput in = ToInput(e, North);
    SearchOutput out;
    ClearEndgameTables();
    SearchBest(in, out);
    EXPECT_EQ(out.Best.Suit, Hearts);  // trumps are tried last; a tie keeps the best
    EXPECT_EQ(out.TieVotes, 1ull << (Hearts * 13));
    // A defender on lead gets no vote.
    in = ToInput(e, East);
    ClearEndgameTables();
    SearchBest(in, out);
    EXPECT_EQ(out.TieVotes, 0u);
}

TEST(Search, MiddleGameSearchValuesEveryRootCard) {
    std::mt19937 rng(3);
    for (int i = 0; i < 20; ++i) {
        const int trump = static_cast<int>(rng() % 5);
        const Ending e = RandomEnding(rng, 13, static_cast<int>(rng() % 4), trump);
        SearchInput in = ToInput(e, South);
        in.EndgameThreshold = 5;
        in.Depth = 2;
        SearchOutput out;
        ClearMiddleGameTables();
        SearchBest(in, out);
        int searched = 0;
        for (const RootCardResult& r : out.Root) {
            if (!r.Searched) continue;
            ++searched;
            EXPECT_LE(r.Own.Sure, r.Own.Likely);
            EXPECT_LE(r.Own.Likely + r.Other.Likely, 13);
            EXPECT_GE(r.FirstTrickWinner, 0);
        }
        EXPECT_GT(searched, 0);
        EXPECT_TRUE(out.Root[out.Best.Suit * 13 + out.Best.Rank].Searched);
    }
}
