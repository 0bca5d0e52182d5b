// Two adjustments of a sample for the declaring side, which would otherwise profit from the
// search's sight of every card: the two-way finesse marks and the ten exchange.
#include "engine/engine_state.h"

namespace tw {

namespace {

// Holdings around a missing key card, (one partner, the other), bit k = relative rank k. Each
// level is matched on the top ranks only: 7, 6 and 5 ranks.
struct FinessePair {
    RankMask A, B;
};
constexpr FinessePair Level3Pairs[4] = {{0x24, 0x48}, {0x28, 0x44}, {0x08, 0x64}, {0x04, 0x68}};
constexpr FinessePair Level2Pairs[4] = {{0x12, 0x24}, {0x14, 0x22}, {0x04, 0x32}, {0x02, 0x34}};
constexpr FinessePair Level1Pairs[4] = {{0x09, 0x12}, {0x0A, 0x11}, {0x02, 0x19}, {0x01, 0x1A}};

bool Matches(const FinessePair (&pairs)[4], RankMask top, RankMask a, RankMask b) {
    a &= top;
    b &= top;
    for (const FinessePair& p : pairs)
        if ((a == p.A && b == p.B) || (a == p.B && b == p.A)) return true;
    return false;
}

// The seat a sample is built for: the declarer decides for the dummy.
int ViewerSeat() {
    const int seat = Engine.Trick.SeatToPlay();
    return seat == Engine.Contract.Dummy ? Engine.Contract.Declarer : seat;
}

}  // namespace

void ResetFinesseMemory() {
    for (auto& s : Engine.Decision.FinesseSeat) s = NoSeat;
}

void MarkFinessePatterns(const SearchPosition& sample) {
    EngineState& e = Engine;
    DecisionState& dec = e.Decision;
    dec.FinesseChangeWord = 0;
    for (auto& p : dec.Patterns) p = FinessePattern{};
    const int P = ViewerSeat();
    if (!e.Contract.IsDeclaringSide(P)) return;

    const int Q = Partner(P), o1 = P ^ 2, o2 = P ^ 3;
    const int trump = e.Contract.Trump(), led = e.Trick.LedSuit();
    for (int u = 0; u < 4; ++u) {
        if (u == trump || u == led) continue;
        const int lp = sample.Length[u][P], lq = sample.Length[u][Q];
        const int l1 = sample.Length[u][o1], l2 = sample.Length[u][o2];
        if (lp < 2 || lq < 2 || lp + lq < 5 || l1 < 1 || l2 < 1) continue;

        const RankMask a = sample.Mask[u][P], b = sample.Mask[u][Q];
        const int level = Matches(Level3Pairs, 0x7F, a, b)   ? 3
                          : Matches(Level2Pairs, 0x3F, a, b) ? 2
                          : Matches(Level1Pairs, 0x1F, a, b) ? 1
                                                             : 0;
        // It is a guess only when the opponents hold length and a middle card (the third to
        // fifth ranking) that either of them may hold.
        const RankMask middle = 0x1C;
        const bool k1 = sample.Mask[u][o1] & middle, k2 = sample.Mask[u][o2] & middle;
        if (level == 0 || l1 + l2 < 4 || !(k1 || k2)) continue;

        FinessePattern& pat = dec.Patterns[u];
        pat.Level = static_cast<std::uint8_t>(level);
        pat.PartnershipLength = static_cast<std::uint8_t>(lp + lq);
        pat.OpponentLength = static_cast<std::uint8_t>(l1 + l2);
        const int keySeat = k1 && k2 ? (P ^ 3) : k1 ? o1 : o2;
        std::uint8_t& remembered = dec.FinesseSeat[u];
        pat.Changed = remembered != NoSeat && remembered != keySeat;
        remembered = static_cast<std::uint8_t>(keySeat);
        if (pat.Changed) dec.FinesseChangeWord |= 1u << u;
    }
}

bool ExchangeTen(SearchPosition& sample) {
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    if (t.Position != 2 || !e.Contract.IsDeclaringSide(t.SeatToPlay())) return false;

    const int leader = t.Leader, second = PlaySeat[leader][1], third = PlaySeat[leader][2],
              fourth = PlaySeat[leader][3];
    const int u = t.Cards[leader].Suit;
    const TrickCard lead = t.Cards[leader], follow = t.Cards[second];
    if (follow.Suit != u || lead.Rank < 5 || follow.Rank < 5) return false;
    // With the sixth-ranking card already played, the seventh stands in for it.
    const int sixth = (lead.Rank == 5 || follow.Rank == 5) ? 6 : 5;

    const RankMask* m = sample.Mask[u];
    const std::uint8_t* n = sample.Length[u];
    const auto has = [&](int seat, int rank) { return (m[seat] & (1u << rank)) != 0; };
    const bool secondDoubletonTen = n[second] == 2 && has(second, 4);
    const bool fourthGuarded = has(fourth, 2) && n[fourth] >= 3;
    const bool topsSplit = (has(leader, 0) && has(third, 1)) || (has(leader, 1) && has(third, 0));
    const bool thirdTenace = has(third, 3) && has(third, sixth);
    if (!secondDoubletonTen || !fourthGuarded || n[leader] < 3 || n[third] < 3 || !topsSplit || !thirdTenace)
        return false;

    // The ten-equivalent goes to the fourth seat, whose lowest card comes back in its place.
    const int lowest = 31 - __builtin_clz(m[fourth]);
    sample.Mask[u][second] = static_cast<RankMask>((m[second] & ~(1u << 4)) | (1u << lowest));
    sample.Mask[u][fourth] = static_cast<RankMask>((m[fourth] & ~(1u << lowest)) | (1u << 4));
    return true;
}

}  // namespace tw
