// What the engine learns from the cards played, on small constructed plays.
#include "play_fixture.h"

using namespace tw;
using namespace tw::testing;

namespace {

// Spades.hearts.diamonds.clubs for North, South, East, West.
constexpr std::array<const char*, 4> Plain = {"AKQ2.543.432.QJT", "876.JT9.AKQ5.654", "JT9.AKQ2.876.987",
                                              "543.876.JT9.AK32"};
// East is void in clubs.
constexpr std::array<const char*, 4> EastVoid = {"AKQ2.543.-.QJT987", "876.JT9.AKQ5.654", "JT9.AKQ2.876432.-",
                                                 "543.876.JT9.AK32"};
// North (the dummy of South) holds the king of diamonds alone.
constexpr std::array<const char*, 4> SingletonKing = {"AKQ2.543.K.QJT98", "876.JT9.AQ54.432", "JT9.AKQ2.876.765",
                                                      "543.876.JT932.AK"};

class Knowledge : public EngineTest {};

TEST_F(Knowledge, ANotrumpOpeningLeadPromisesThreeCardsUnlessPartnerIsLong) {
    StoreDeal(1, Plain);
    for (int partnerMin : {0, 3, 4}) {
        Start(South, "3N  ");
        InferredLengths b = GetInferredLengths();
        b.Min[Clubs][East] = static_cast<std::uint8_t>(partnerMin);
        SetInferredLengths(b);
        ASSERT_EQ(Give("C2 ").Status, PlayAccepted);  // West leads from A-K-3-2
        const int expected = partnerMin < 4 ? 3 : 0;
        EXPECT_EQ(Engine.Know.Inferred.Min[Clubs][West], expected) << partnerMin;
        EXPECT_EQ(Engine.Know.Outer.Min[Clubs][West], expected);
    }
    // In a suit contract the lead shows nothing about length.
    Start(South, "4S  ");
    Give("C2 ");
    EXPECT_EQ(Engine.Know.Inferred.Min[Clubs][West], 0);
}

TEST_F(Knowledge, ALeadFromASequenceDeniesTheNextHigherCard) {
    StoreDeal(1, Plain);
    struct Case {
        const char* lead;
        int suit, higher;  // the next higher outstanding card
        int signals, leadFromAK;
        bool excluded;
    };
    const Case cases[] = {
        {"DJ ", Diamonds, RankQueen, 1, 0, true},   // J from J-T-9: not the queen
        {"DJ ", Diamonds, RankQueen, 0, 0, false},  // without signals nothing is read
        {"S3 ", Spades, 10, 1, 0, false},           // the four is below the ten: no sequence read
        {"CK ", Clubs, RankAce, 1, 0, false},       // the king is led from ace-king
        {"CK ", Clubs, RankAce, 1, 1, true},        // with the ace led from ace-king, K denies A
    };
    for (const Case& c : cases) {
        Signals.SignalsInUse = static_cast<std::uint8_t>(c.signals);
        Signals.LeadFromAK = static_cast<std::uint8_t>(c.leadFromAK);
        Start(South, "3N  ");
        ASSERT_EQ(Give(c.lead).Status, PlayAccepted);
        EXPECT_EQ(Excluded(c.suit, c.higher, West), c.excluded) << c.lead;
        for (int s : {North, South, East}) EXPECT_FALSE(Excluded(c.suit, c.higher, s));
    }
}

TEST_F(Knowledge, AThirdHandDefenderTryingToWinDeniesTheNextLowerCard) {
    StoreDeal(1, Plain);
    Start(South, "3N  ");
    Give("S3 ");                             // West leads
    Give("S2 ");                             // dummy plays low
    Give("S9 ");                             // East plays the nine over both: the lowest of J-T-9
    EXPECT_TRUE(Excluded(Spades, 6, East));  // the eight
    EXPECT_FALSE(Excluded(Spades, 6, South));

    // A person is read only for a ten or higher.
    Signals.PersonSeat[East] = 1;
    Start(South, "3N  ");
    Give("S3 ");
    Give("S2 ");
    Give("S9 ");
    EXPECT_FALSE(Excluded(Spades, 6, East));
}

TEST_F(Knowledge, AFirstDiscardIsRecordedAsASignal) {
    StoreDeal(1, EastVoid);
    Start(South, "3N  ");
    Give("C2 ");  // West leads
    Give("C7 ");
    Give("H2 ");  // East shows out with its lowest heart
    const SignalRecord& sig = Engine.Know.Signal[Hearts];
    EXPECT_EQ(sig.Seat, East);
    EXPECT_EQ(sig.Rank, 12);
    EXPECT_EQ(sig.Flags, 0);
    EXPECT_EQ(Engine.Know.FirstDiscard[East].Suit, Hearts);
    EXPECT_EQ(Engine.Know.FirstDiscard[East].Rank, 12);
    // East held exactly the clubs it played: none.
    EXPECT_EQ(Engine.Know.Shown.Max[Clubs][East], 0);
    EXPECT_EQ(Engine.Know.Inferred.Max[Clubs][East], 0);

    // A person's discard is no signal.
    Signals.PersonSeat[East] = 1;
    Start(South, "3N  ");
    Give("C2 ");
    Give("C7 ");
    Give("H2 ");
    EXPECT_EQ(Engine.Know.Signal[Hearts].Seat, NoSeat);
}

TEST_F(Knowledge, TheDummysSingletonSecondCardPlacesTheTopCardWithTheDeclarer) {
    StoreDeal(1, SingletonKing);
    Start(South, "4S  ");
    Give("DJ ");  // West leads
    Give("DK ");  // the dummy's singleton king
    Give("D6 ");
    EXPECT_EQ(Engine.History.Card[CardIndex(Diamonds, RankAce)], 0);  // only at the end of the trick
    Give("D4 ");                                                      // the declarer plays low, nobody ruffed
    EXPECT_EQ(Engine.History.Card[CardIndex(Diamonds, RankAce)] & 7, HistorySeatSet | South);

    // In notrump the dummy's trumps do not come into it.
    Start(South, "3N  ");
    Give("DJ ");
    Give("DK ");
    Give("D6 ");
    Give("D4 ");
    EXPECT_EQ(Engine.History.Card[CardIndex(Diamonds, RankAce)] & 7, 0);
}

TEST_F(Knowledge, TheContractSeedsTheDeclarersHand) {
    StoreDeal(1, Plain);
    const int dummyLength[4] = {3, 3, 3, 4};  // North: clubs, diamonds, hearts, spades
    Start(South, "4S  ");
    SeedContractKnowledge(11, dummyLength);
    const auto& k = Engine.Know;
    EXPECT_EQ(k.HcpMin[South], 10);
    EXPECT_EQ(k.HcpExtraMin[0][South], 10);
    EXPECT_EQ(k.HcpExtraMin[1][South], 10);
    EXPECT_EQ(k.Shown.Min[Spades][South], 4);
    EXPECT_EQ(k.Inferred.Min[Spades][South], 4);
    EXPECT_EQ(k.Outer.Min[Spades][South], 4);
    EXPECT_TRUE(Engine.KnowAtStart == Engine.Know);

    Start(South, "3N  ");
    SeedContractKnowledge(25, dummyLength);
    EXPECT_EQ(Engine.Know.HcpMin[South], 0);
    EXPECT_EQ(Engine.Know.Inferred.Max[Hearts][South], 5);
    EXPECT_EQ(Engine.Know.Inferred.Max[Spades][South], 4);
    EXPECT_EQ(Engine.Know.Inferred.Max[Clubs][South], 13);
    // InitPlay goes back to the knowledge as seeded.
    Give("C2 ");
    int leader = -1;
    InitPlay(leader);
    EXPECT_TRUE(Engine.KnowAtStart == Engine.Know);
    EXPECT_EQ(Engine.Know.Inferred.Max[Spades][South], 4);
}

}  // namespace
