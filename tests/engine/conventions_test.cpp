// The lead and signal conventions: the card the simulation chose, and the card of the same suit
// a player shows instead.
#include <gtest/gtest.h>

#include <string>

#include "engine/decision.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "play_fixture.h"

namespace tw::testing {
namespace {

// Stores a deal in which the hands given are fixed ("spades.hearts.diamonds.clubs", nullptr
// for a hand to fill) and the other cards go round the open hands in turn.
void StoreDealFilled(const std::array<const char*, 4>& hands) {
    RankMask taken[4] = {};
    std::array<std::string, 4> text;
    for (int s = 0; s < 4; ++s) {
        if (!hands[s]) continue;
        text[s] = hands[s];
        int suit = Spades;
        for (const char* p = hands[s]; *p; ++p) {
            if (*p == '.') {
                --suit;
                continue;
            }
            for (int r = 0; r < 13; ++r)
                if (RankChars[r] == *p) taken[suit] = static_cast<RankMask>(taken[suit] | (1u << r));
        }
    }
    RankMask filled[4][4] = {};  // [seat][suit]
    int count[4] = {};
    int seat = 0;
    for (int u = 3; u >= 0; --u)
        for (int r = 0; r < 13; ++r) {
            if (taken[u] & (1u << r)) continue;
            while (hands[seat] || count[seat] == 13) seat = (seat + 1) % 4;
            filled[seat][u] = static_cast<RankMask>(filled[seat][u] | (1u << r));
            ++count[seat];
            seat = (seat + 1) % 4;
        }
    for (int s = 0; s < 4; ++s) {
        if (hands[s]) continue;
        for (int u = 3; u >= 0; --u) {
            for (int r = 0; r < 13; ++r)
                if (filled[s][u] & (1u << r)) text[s] += RankChars[r];
            if (u > 0) text[s] += '.';
        }
    }
    StoreDeal(1, {text[0].c_str(), text[1].c_str(), text[2].c_str(), text[3].c_str()});
}

class Conventions : public EngineTest {
protected:
    // The card the seat to play shows when the simulation chose `chosen` ("H7 ").
    std::string Shown(const char* chosen) {
        const int suit = SuitFromLetter(chosen[0]);
        int rank = 0;
        for (int r = 0; r < 13; ++r)
            if (RankChars[r] == chosen[1]) rank = r;
        const TrickCard c{static_cast<std::uint8_t>(suit),
                          static_cast<std::uint8_t>(RelativeRankOf(Engine.UnplayedMask[suit], rank))};
        const TrickCard out = ApplyConventions(c);
        return MakeCardName(out.Suit, RealRankOf(Engine.UnplayedMask[out.Suit], out.Rank), true).str();
    }
};

// Opening leads of West against South's contract: a fresh suit in every case.
struct LeadCase {
    const char* Name;
    const char* West;
    const char* Contract;
    int LeadFromAK;
    const char* Chosen;
    const char* Led;
};

const LeadCase LeadCases[] = {
    {"K-x-x: the lowest", "T9.K73.QJ42.8765", "4S  ", 0, "H7 ", "H3 "},
    {"K-x-x-x-x: the fourth highest", "T9.K9753.QJ4.876", "4S  ", 0, "H3 ", "H5 "},
    {"K-x-x-x-x in notrump, the king chosen: the fourth highest", "T9.K9753.QJ4.876", "3N  ", 0, "HK ", "H5 "},
    {"9-8-7: the nine", "T9.987.QJ42.8765", "4S  ", 0, "H7 ", "H9 "},
    {"K-x: the king", "T98.K3.QJ42.8765", "4S  ", 0, "H3 ", "HK "},
    {"K-Q-J-x, the queen chosen: the king", "T9.KQJ4.QJ4.8765", "4S  ", 0, "HQ ", "HK "},
    {"A-K-x: the king", "T9.AK4.QJ42.8765", "4S  ", 0, "HA ", "HK "},
    {"A-K-x with the ace from ace-king: the ace", "T9.AK4.QJ42.8765", "4S  ", 1, "HK ", "HA "},
    {"A-K-x in notrump, the ace chosen: the king", "T9.AK4.QJ42.8765", "3N  ", 0, "HA ", "HK "},
    {"A-K-x in notrump, the small card chosen: the lowest", "T9.AK4.QJ42.8765", "3N  ", 0, "H4 ", "H4 "},
};

TEST_F(Conventions, OpeningLeads) {
    for (const LeadCase& c : LeadCases) {
        StoreDealFilled({nullptr, nullptr, nullptr, c.West});
        Start(South, c.Contract);
        Signals.LeadFromAK = static_cast<std::uint8_t>(c.LeadFromAK);
        EXPECT_EQ(Shown(c.Chosen), c.Led) << c.Name;
    }
}

// East discards at trick 1 from K-7-3 of hearts while the dummy (North) plays second: with the
// dummy's ace over West's hearts the king is worth keeping alive, so East shows interest.
TEST_F(Conventions, DiscardShowsInterestWhenTheDummyAheadHoldsTheAce) {
    for (const bool dummyAce : {true, false}) {
        StoreDealFilled({dummyAce ? "K4.AJ5.A43.AQJ32" : "K4.QJ5.A43.AQJ32", nullptr, "QJ852.K73.K9876.-", nullptr});
        Start(South, "3N  ");
        Give(MakeCardName(Clubs, 31 - __builtin_clz(Holding(Clubs, West)), true).str().c_str());
        Give("C2 ");
        EXPECT_EQ(Shown("H3 "), dummyAce ? "H7 " : "H3 ") << dummyAce;
    }
}

// West leads the king at trick 1; East with 8-3 and trumps plays high-low in a suit contract.
TEST_F(Conventions, DoubletonUnderPartnersKing) {
    for (const char* contract : {"4S  ", "3N  "}) {
        StoreDealFilled({"AKQ4.T97.654.T87", nullptr, "76.83.AKQJ9.QJ32", "985.KQJ4.T87.AK9"});
        Start(South, contract);
        Give("HK ");
        Give("H7 ");
        EXPECT_EQ(Shown("H3 "), contract[1] == 'S' ? "H8 " : "H3 ") << contract;
    }
}

// The declarer, second to a heart from East with all thirteen out, hides its length with the
// six from 6-4-2 (relative rank eight).
TEST_F(Conventions, DeclarerPlaysTheMiddleCard) {
    StoreDealFilled({nullptr, "AQ5.642.AKJ5.K43", "KJ.AKQJ.Q876.A52", "T9876.T9.T9.QJ76"});
    Start(South, "3N  ");
    for (const char* c : {"CQ ", "C8 ", "CA ", "C3 "}) ASSERT_EQ(Give(c).Status, PlayAccepted) << c;
    ASSERT_EQ(Give("HA ").Status, PlayAccepted);  // East won the club and leads a heart
    EXPECT_EQ(Shown("H4 "), "H6 ");
    EXPECT_EQ(Shown("H2 "), "H6 ");
    EXPECT_EQ(Shown("H6 "), "H6 ");
}

// Within a sequence the dummy plays its top card and a defender following its lowest.
TEST_F(Conventions, SequencesByRole) {
    StoreDealFilled({nullptr, "AQ5.642.AKJ5.K43", "KJ.AKQJ.Q876.A52", "T9876.T9.T9.QJ76"});
    Start(South, "3N  ");
    Give("CQ ");
    EXPECT_EQ(Shown("C8 "), "CT ");  // the dummy holds T-9-8
    for (const char* c : {"C8 ", "CA ", "C3 ", "HA ", "H2 "}) ASSERT_EQ(Give(c).Status, PlayAccepted) << c;
    EXPECT_EQ(Shown("HT "), "H9 ");  // West holds T-9 behind partner's ace
}

// West leads against 3N, the dummy (North) plays second and East third: a card on the table
// between two of East's cards breaks its sequence for this trick.
struct TrickCase {
    const char* Name;
    const char* Before[2];  // West's lead and the dummy's card
    const char* Chosen;
    const char* Shown;
};

const TrickCase SequenceCases[] = {
    {"A-Q-J-8 over the king: the ace, not the jack", {"S2 ", "SK "}, "SA ", "SA "},
    {"A-Q-7 after the ten and the king: the ace, not the queen", {"HT ", "HK "}, "HA ", "HA "},
    {"A-Q-J-8 over a small card: the lowest of Q-J", {"S2 ", "S3 "}, "SQ ", "SJ "},
};

TEST_F(Conventions, ACardOfTheTrickBreaksTheSequence) {
    for (const TrickCase& c : SequenceCases) {
        StoreDealFilled({"K43.K54.AK3.J432", nullptr, "AQJ8.AQ7.QJ2.Q65", "T952.T98.T98.T98"});
        Start(South, "3N  ");
        for (const char* card : c.Before) ASSERT_EQ(Give(card).Status, PlayAccepted) << c.Name;
        EXPECT_EQ(Shown(c.Chosen), c.Shown) << c.Name;
    }
}

}  // namespace
}  // namespace tw::testing
