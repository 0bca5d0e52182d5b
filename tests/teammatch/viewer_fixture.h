// A closed-room record of a deal really played out, for the viewer's tests.
#pragma once

#include <string>

#include "autoplayer/closed_room_fixture.h"
#include "score/score.h"
#include "teammatch/closed_files.h"
#include "teammatch/closed_record.h"

namespace twtest {

// A shuffled deal played out in notrump by South: each seat follows with its highest card of
// the suit led, else throws its lowest card of its longest suit; a leader leads the highest
// card of its longest suit. Leaders[t] is the seat that leads to trick t.
struct PlayedRecord {
    tw::ClosedHandRecordData Data;
    int Leaders[tw::TrickCount + 1] = {};
};

inline PlayedRecord PlayOut(int symbolNo, bool tenAsT, std::uint32_t seed) {
    PlayedRecord p;
    const tw::HandFileDeal deal = ShuffledDeal(seed, 5, tw::East);
    tw::ClosedHandRecordData& d = p.Data;
    d.SymbolNo = symbolNo;
    d.DateTime = "2024/05/06 12:34:56";
    d.BoardNo = 5;
    d.Dealer = tw::East;
    d.Declarer = tw::South;
    d.Contract = "3N  ";
    unsigned masks[4][4];
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) {
            masks[s][u] = deal.Masks[s][u];
            d.Dealt.seat[s].suit[u] = tw::SuitTextFromMask(deal.Masks[s][u], tenAsT);
        }
    d.Play = tw::BlankPlayRecord();
    auto longest = [&](int seat) {
        int best = -1, length = -1;
        for (int u = 3; u >= 0; --u)
            if (__builtin_popcount(masks[seat][u]) > length) best = u, length = __builtin_popcount(masks[seat][u]);
        return best;
    };
    int leader = tw::West, tricksNS = 0;
    for (int t = 0; t < tw::TrickCount; ++t) {
        p.Leaders[t] = leader;
        int led = -1, winner = leader, winnerRank = 99, seat = leader;
        for (int k = 0; k < 4; ++k, seat = tw::NextSeat(seat)) {
            int suit = led >= 0 && masks[seat][led] ? led : longest(seat);
            const bool follow = led < 0 || suit == led;
            const int rank = follow ? __builtin_ctz(masks[seat][suit]) : 31 - __builtin_clz(masks[seat][suit]);
            if (led < 0) led = suit;
            if (suit == led && rank < winnerRank) winner = seat, winnerRank = rank;
            masks[seat][suit] &= ~(1u << rank);
            d.Play.Trick[t].Card[tw::PlayRecordColumnOfSeat(seat)] = tw::MakeCardName(suit, rank, tenAsT);
        }
        d.Play.Trick[t].Winner = tw::FixedText<2>(std::string(" ") + tw::SeatLetters[winner]);
        tricksNS += tw::Partnership(winner) == 0;
        leader = winner;
    }
    p.Leaders[tw::TrickCount] = leader;
    const tw::ScoreBreakdown score = tw::ScoreDeal(d.Contract, d.Declarer, 0, tricksNS);
    d.Result = tw::DealResult(score, tricksNS);
    d.Score = score.Total;
    return p;
}

inline std::string FileText(const tw::ClosedHandRecordData& d) { return "\r\n3N   1  0     0\r\n" + ClosedHandRecordText(d); }

}  // namespace twtest
