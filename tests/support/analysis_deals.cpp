/*
 * Builds the hand-worked deals of the analysis tests. SetHand turns each suit's text into a rank
 * mask in a seat's hand, and SetTrick writes a trick's cards into the play record, moving from the
 * leader with NextSeat. ThirteenTricks and Finesse fill a DealAnalysisInput with four hands, a
 * contract, a declarer and a blank play record, and PlayFinesseToTheEnd writes the finesse deal's
 * thirteen tricks.
 */
#include "support/analysis_deals.h"

#include <gtest/gtest.h>

#include <string>

#include "model/cards.h"

using namespace tw;

namespace twtest {

void SetHand(DealAnalysisInput& in, int seat, const char* spades, const char* hearts, const char* diamonds,
             const char* clubs) {
    // The hand stores clubs at index 0 up to spades at 3, the reverse of the parameters' order.
    const char* suits[4] = {clubs, diamonds, hearts, spades};
    for (int u = 0; u < 4; ++u) {
        unsigned mask = 0;
        // EXPECT rather than ASSERT, so a suit text that MaskFromSuitText rejects fails the test
        // but the other suits are still set.
        EXPECT_TRUE(MaskFromSuitText(suits[u], mask)) << suits[u];
        in.Hands[seat][u] = static_cast<RankMask>(mask);
    }
}

void SetTrick(PlayRecord& record, int trick, int leader, std::initializer_list<const char*> cards, int winner) {
    int seat = leader;
    for (const char* c : cards) {
        // The record's columns are kept by seat, not by order of play, so each card lands in the
        // column of the seat that played it.
        record.Trick[trick].Card[PlayRecordColumnOfSeat(seat)] = CardName(c);
        seat = NextSeat(seat);
    }
    // A winner of -1 leaves the cell as it was; otherwise it is a space and the seat's letter,
    // such as " N".
    if (winner >= 0) record.Trick[trick].Winner = FixedText<2>(std::string(" ") + SeatLetters[winner]);
}

DealAnalysisInput ThirteenTricks() {
    DealAnalysisInput in;
    SetHand(in, North, "AKQJT98", "AKQ", "AKQ", "-");
    SetHand(in, South, "-", "-", "-", "AKQJT98765432");
    SetHand(in, East, "765", "JT9876", "JT98", "-");
    SetHand(in, West, "432", "5432", "765432", "-");
    in.Contract = ContractText("7N  ");
    in.Declarer = North;
    in.Play = BlankPlayRecord();
    return in;
}

DealAnalysisInput Finesse() {
    DealAnalysisInput in;
    SetHand(in, North, "K5", "AKQJT9", "AKQJT", "-");
    SetHand(in, South, "JT9876", "-", "9", "AKQJT9");
    SetHand(in, East, "AQ", "32", "32", "8765432");
    SetHand(in, West, "432", "87654", "87654", "-");
    in.Contract = ContractText("1N  ");
    in.Declarer = South;
    in.Play = BlankPlayRecord();
    return in;
}

void PlayFinesseToTheEnd(PlayRecord& r, const char* eastAtTrick12) {
    SetTrick(r, 0, West, {"H8", "HA", "H2", "C9"}, North);
    SetTrick(r, 1, North, {"HK", "H3", "CT", "H7"}, North);
    SetTrick(r, 2, North, {"HQ", "C8", "CJ", "H6"}, North);
    SetTrick(r, 3, North, {"HJ", "C7", "CQ", "H5"}, North);
    SetTrick(r, 4, North, {"HT", "C6", "CK", "H4"}, North);
    SetTrick(r, 5, North, {"H9", "C5", "CA", "S4"}, North);
    SetTrick(r, 6, North, {"DA", "D2", "D9", "D8"}, North);
    SetTrick(r, 7, North, {"DK", "D3", "S6", "D7"}, North);
    SetTrick(r, 8, North, {"DQ", "C4", "S7", "D6"}, North);
    SetTrick(r, 9, North, {"DJ", "C3", "S8", "D5"}, North);
    SetTrick(r, 10, North, {"DT", "C2", "S9", "D4"}, North);
    // When East plays the ace at trick 12, its last card is the queen and North's king wins trick
    // 13; otherwise East keeps the ace and wins it.
    const bool ace = std::string(eastAtTrick12) == "SA";
    // Trick index 11 is the twelfth trick, where North leads the spade five.
    SetTrick(r, 11, North, {"S5", eastAtTrick12, "ST", "S2"}, East);
    SetTrick(r, 12, East, {ace ? "SQ" : "SA", "SJ", "S3", "SK"}, ace ? North : East);
}

}  // namespace twtest
