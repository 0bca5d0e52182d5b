// Sample deals of the unseen cards, from real positions of the play.
#include <string>

#include "deal/dealer.h"
#include "engine/search.h"
#include "play_fixture.h"

using namespace tw;
using namespace tw::testing;

namespace {

constexpr std::array<const char*, 4> Plain = {"AKQ2.543.432.QJT", "876.JT9.AKQ5.654", "JT9.AKQ2.876.987",
                                              "543.876.JT9.AK32"};
// East is void in clubs.
constexpr std::array<const char*, 4> EastVoid = {"AKQ2.543.-.QJT987", "876.JT9.AKQ5.654", "JT9.AKQ2.876432.-",
                                                 "543.876.JT9.AK32"};

class Sample : public EngineTest {
protected:
    // What every sample must keep; returns the first fault found, empty when none.
    static std::string Fault() {
        const EngineState& e = Engine;
        const SearchPosition& p = e.Sample.Position;
        int viewer = e.Trick.SeatToPlay();
        if (viewer == e.Contract.Dummy) viewer = e.Contract.Declarer;
        for (int u = 0; u < 4; ++u) {
            unsigned all = 0;
            for (int s = 0; s < 4; ++s) {
                if (p.Length[u][s] != __builtin_popcount(p.Mask[u][s])) return "length of a holding";
                if (all & p.Mask[u][s]) return "a card in two hands";
                all |= p.Mask[u][s];
                if (e.History.VoidFlags[u][s] && p.Length[u][s]) return "a card of a suit the seat showed out of";
            }
            // Exactly the unplayed cards are dealt: no played card appears.
            if (p.CardsOut[u] != e.Pos.CardsOut[u] || all != (1u << e.Pos.CardsOut[u]) - 1) return "cards out";
            for (int s : {viewer, static_cast<int>(e.Contract.Dummy)})
                if (p.Mask[u][s] != e.Pos.Mask[u][s]) return "a seen hand changed";
        }
        for (int s = 0; s < 4; ++s) {
            int n = 0;
            for (int u = 0; u < 4; ++u) n += p.Length[u][s];
            if (n != e.Trick.TricksLeft + 1) return "hand size";
            const TrickCard& c = e.Trick.Cards[s];
            if (c.Suit != NoCardSuit && !(p.Mask[c.Suit][s] & (1u << c.Rank))) return "a card of the open trick moved";
        }
        return "";
    }
};

TEST_F(Sample, SamplesFromRealPositionsKeepWhatThePlayShows) {
    const char* contracts[] = {"3N  ", "4S  ", "5D  ", "2H  ", "1C  ", "6N  "};
    int samples = 0, positions = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        StoreShuffledDeal(1, seed * 104729);
        const int declarer = static_cast<int>(seed % 4), dummy = Partner(declarer);
        Signals.PersonSeat[South] = seed % 3 == 0;
        Signals.LeadFromAK = seed % 2;
        Start(declarer, contracts[seed % 6]);
        int dummyHcp = 0, dummyLength[4];
        for (int u = 0; u < 4; ++u) {
            const RankMask m = SessionDeals.Hands[0][dummy][u];
            dummyLength[u] = __builtin_popcount(m);
            for (int r = 0; r < 4; ++r)
                if (m & (1u << r)) dummyHcp += RankHcp(r);
        }
        SeedContractKnowledge(dummyHcp, dummyLength);

        std::mt19937 rng(seed);
        for (int i = 0; i < 52; ++i) {
            SetPlayLevel(1 + (i + seed) % 3, 0);
            Engine.Decision.WeightFlag = i % 5 != 4;  // now and then as after pruning
            ++positions;
            for (int k = 0; k < 3; ++k, ++samples) {
                DealSample();
                ASSERT_EQ(Fault(), "") << "deal " << seed << " card " << i << " sample " << k;
                ASSERT_LE(Engine.Sample.Attempts, 2 * Engine.Level.DealAttempts);
            }
            const std::vector<CardName> legal = LegalCards();
            ASSERT_EQ(Give(legal[rng() % legal.size()].str().c_str()).Status, PlayAccepted);
        }
    }
    EXPECT_EQ(positions, 1040);
    EXPECT_EQ(samples, 3120);
}

TEST_F(Sample, ContradictoryKnowledgeStillGivesTheLeastBadSample) {
    StoreDeal(1, Plain);
    Start(South, "3N  ");  // West to lead: South and East are unseen
    SetPlayLevel(1, 0);
    // Both unseen hands hold ten spades and thirty points.
    for (int s : {South, East}) {
        Engine.Know.Outer.Min[Spades][s] = 10;
        Engine.Know.HcpOuterMin[s] = 30;
    }
    DealSample();
    EXPECT_EQ(Fault(), "");
    EXPECT_GT(Engine.Sample.Penalty, 0);
    EXPECT_EQ(Engine.Sample.Attempts, 2 * Engine.Level.DealAttempts);
    EXPECT_EQ(Engine.Sample.Position.Mask[Spades][West], Engine.Pos.Mask[Spades][West]);
}

TEST_F(Sample, AnInferredHolderThatTheViewerSeesIsWrongIsIgnored) {
    StoreDeal(1, Plain);
    Start(South, "4S  ");  // West leads; North is the dummy
    Give("D9 ");
    // The knowledge wrongly places East's heart ace with the declarer and South's spade eight
    // with the dummy: the declarer sees both hands and still deals each exactly as it is.
    Engine.History.Card[CardIndex(Hearts, RankAce)] = HistorySeatSet | South;
    Engine.History.Card[CardIndex(Spades, 6)] = HistorySeatSet | North;
    ASSERT_EQ(Engine.Trick.SeatToPlay(), North);
    for (int i = 0; i < 20; ++i) {
        DealSample();
        ASSERT_EQ(Fault(), "") << i;
    }
}

TEST_F(Sample, TheSamplesFollowTheInferredLengths) {
    StoreDeal(1, Plain);
    Start(South, "3N  ");
    Give("C2 ");  // West's notrump lead promises three clubs
    Give("CT ");  // dummy
    // East, to play third, sees its own hand and the dummy; West holds three clubs or more,
    // the two still in the trick.
    int kept = 0;
    const int n = 200;
    for (int i = 0; i < n; ++i) {
        DealSample();
        ASSERT_EQ(Fault(), "");
        if (Engine.Sample.Position.Length[Clubs][West] >= 3) ++kept;
    }
    EXPECT_GE(kept, n * 9 / 10);
}

TEST_F(Sample, ASampleFeedsTheSearchWhichAnswersWithALegalCard) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        StoreShuffledDeal(1, seed * 31337);
        Start(static_cast<int>(seed % 4), seed == 2 ? "3N  " : "4H  ");
        std::mt19937 rng(seed);
        for (int i = 0; i < 52; ++i) {
            const EngineState& e = Engine;
            DealSample();
            SearchPosition sample = e.Sample.Position;
            MarkFinessePatterns(sample);
            ExchangeTen(sample);
            const int kind = e.Contract.Trump() == NoTrump ? DepthNotrump : DepthSuit;
            SearchInput in;
            MakeSearchInput(sample, e.Depth[kind][e.Trick.TricksLeft][e.Trick.Position], in);
            SearchOutput out;
            SearchBest(in, out);
            const std::vector<CardName> legal = LegalCards();
            const CardName best =
                MakeCardName(out.Best.Suit, RealRankOf(e.UnplayedMask[out.Best.Suit], out.Best.Rank), true);
            ASSERT_NE(std::find(legal.begin(), legal.end(), best), legal.end()) << "deal " << seed << " card " << i;
            ASSERT_EQ(Give(legal[rng() % legal.size()].str().c_str()).Status, PlayAccepted);
        }
    }
}

// Deals the hands given (absolute, [suit][seat]) into the dealer as one attempt would.
void LoadLayout(const RankMask hands[4][4]) {
    for (int s = 0; s < 4; ++s) {
        DealState.HandCount[s] = 0;
        for (int u = 0; u < 4; ++u)
            for (int r = 0; r < 13; ++r)
                if (hands[u][s] & (1u << r)) DealState.Hand[s][DealState.HandCount[s]++] = MakeCardCode(u, r);
    }
    EvaluateHands();
}

TEST_F(Sample, APartnersSignalWeighsAgainstLayoutsThatContradictIt) {
    StoreDeal(1, EastVoid);
    Start(South, "3N  ");
    Give("C2 ");
    Give("C7 ");
    Give("H2 ");  // East discards its lowest heart: no interest
    Give("C4 ");  // North wins
    Give("S2 ");
    Give("S9 ");
    Give("S6 ");
    ASSERT_EQ(Engine.Trick.SeatToPlay(), West);
    DealSample();  // fills the restrictions of West's view

    RankMask real[4][4];
    for (int u = 0; u < 4; ++u)
        for (int s = 0; s < 4; ++s) real[u][s] = Holding(u, s);
    LoadLayout(real);
    const int truth = SamplePenalty();

    // East with A-K-9-2 of hearts would have had a high card to spare for the signal.
    RankMask swapped[4][4];
    std::memcpy(swapped, real, sizeof swapped);
    swapped[Hearts][East] = static_cast<RankMask>((real[Hearts][East] & ~(1u << RankQueen)) | (1u << 5));
    swapped[Hearts][South] = static_cast<RankMask>((real[Hearts][South] & ~(1u << 5)) | (1u << RankQueen));
    LoadLayout(swapped);
    EXPECT_EQ(SamplePenalty() - truth, 2);

    // Without signals in use nothing is read from the discard.
    Signals.SignalsInUse = 0;
    EXPECT_EQ(SamplePenalty(), truth);
}

}  // namespace
