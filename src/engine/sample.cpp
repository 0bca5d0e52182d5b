// Sample deals of the unseen cards: the knowledge turned into the dealer's restrictions, the
// dealing attempts, and the penalty of a layout that strays from what the play has shown.
#include <algorithm>

#include "deal/dealer.h"
#include "engine/engine.h"
#include "engine/engine_state.h"

namespace tw {

namespace {

constexpr int NoPenaltyYet = 4095;

int Distance(int x, int min, int max) { return x < min ? min - x : x > max ? x - max : 0; }
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
int Count(unsigned m) { return __builtin_popcount(m); }

// The random generator's high word; some rules hold only in the samples whose bits say so.
unsigned HighWord() { return DealRandom.Word[1]; }
bool RandomBit(int bit) { return (HighWord() >> bit) & 1u; }

bool SameSide(int a, int b) { return Partnership(a) == Partnership(b); }

// The restrictions of one seat that the dealer may not touch: everything open.
void OpenLimits(DealRestrictions& lim) {
    for (int s = 0; s < 4; ++s) {
        lim.HcpMin[s] = 0;
        lim.HcpMax[s] = 40;
        lim.DistMin[s] = 0;
        lim.DistMax[s] = 40;
        lim.TotalMin[s] = 0;
        lim.TotalMax[s] = 60;
        for (int u = 0; u < 4; ++u) {
            lim.LengthMin[u][s] = 0;
            lim.LengthMax[u][s] = 13;
            lim.HonourMin[u][s] = 0;
            lim.HonourMax[u][s] = 5;
        }
    }
    lim.NSHcpMin = 0;
    lim.NSHcpMax = 40;
    lim.NSDistMin = 0;
    lim.NSDistMax = 30;
    lim.NSTotalMin = 0;
    lim.NSTotalMax = 60;
    for (int u = 0; u < 4; ++u) {
        lim.NSLengthMin[u] = 0;
        lim.NSLengthMax[u] = 13;
        lim.NSHonourMin[u] = 0;
        lim.NSHonourMax[u] = 5;
    }
}

// Steps 2 to 7 of a sample: the restrictions on the cards still to be dealt, the known cards
// and the voids, for viewer P (who sees V besides its own hand).
void BuildRestrictions(int P, int V) {
    EngineState& e = Engine;
    const Knowledge& k = e.Know;
    SampleState& smp = e.Sample;
    DealerState& d = DealState;
    const ContractState& c = e.Contract;
    const TrickState& t = e.Trick;
    const int trump = c.Trump();
    const unsigned hw = HighWord();
    const bool openingLead = t.TricksLeft == 12 && t.Position == 0;

    // Step 2. Lengths: the inferred bounds, loosened by one for the other side (its cards
    // prove less about its hands), held between the shown bounds and the outer limits.
    for (int s = 0; s < 4; ++s) {
        const int slack = SameSide(s, P) ? 0 : 1;
        for (int u = 0; u < 4; ++u) {
            const int inferredMin = k.Inferred.Min[u][s], shownMin = k.Shown.Min[u][s];
            int min = inferredMin;
            if (inferredMin >= 2)
                min = inferredMin >= shownMin ? inferredMin - slack : std::max(inferredMin, shownMin - slack);
            const int outerMin = k.Outer.Min[u][s];
            min = std::max(min, outerMin >= 7 ? outerMin - 1 : outerMin);

            const int inferredMax = k.Inferred.Max[u][s], shownMax = k.Shown.Max[u][s];
            int max = inferredMax;
            if (inferredMax > 1)
                max = inferredMax <= shownMax ? inferredMax + slack : std::min(inferredMax, shownMax + slack);
            max = std::min({max, static_cast<int>(k.Outer.Max[u][s]), 13});

            // The declarer's trumps: a side of at most seven trumps is unlikely, and late in
            // the play a declarer more often keeps trumps than not.
            if (s == c.Declarer && u == trump && !openingLead) {
                const int dummyTrumps = Count(e.Dealt[trump][c.Dummy]);
                if (min < inferredMin && min + 1 + dummyTrumps <= 7)
                    ++min;
                else if (((hw >> 10) & 3u) != 0 && shownMin > min)
                    ++min;
                if (((hw >> 6) & 3u) == 0 && t.TricksLeft <= 5) ++min;
                min = std::min(min, max);  // a nudge, never beyond what the play allows
            }
            smp.LengthMin[u][s] = Byte(std::min(min, 13));
            smp.LengthMax[u][s] = Byte(max);
        }
    }

    // Step 3. Points, with two points of slack each way.
    for (int s = 0; s < 4; ++s) {
        const int m1 = std::max<int>(k.HcpExtraMin[0][s], k.HcpExtraMin[1][s] / 2);
        const int m2 = std::max(k.HcpMin[s] - 2, 0);
        int min = m1 >= m2 ? std::max(m1 - 2, 0) : std::min(m1, std::max(m2 - 2, 0));
        int max = k.HcpMax[s] + 2;
        smp.TotalMin[s] = Byte(std::max(k.HcpExtraMin[1][s] - 2, 0));
        smp.TotalMax[s] = Byte(std::min(k.DistMax[s] + 1, k.HcpMax[s] + 6) + 2);
        min = std::max<int>(min, k.HcpOuterMin[s]);
        max = std::min<int>(max, k.HcpOuterMax[s]);
        smp.HcpMin[s] = Byte(min);
        smp.HcpMax[s] = Byte(std::min(max, 40));
        smp.HcpKnownMin[s] = k.HcpMin[s];
    }

    // Step 4. After pruning the decision looks wider: partner's hand aside, every bound gives
    // a little, and only the exclusions about the partner stay.
    const bool widen = e.Decision.WeightFlag == 0;
    if (widen) {
        for (int s = 0; s < 4; ++s) {
            if (s != Partner(P))
                for (int u = 0; u < 4; ++u) {
                    smp.LengthMin[u][s] = Byte(smp.LengthMin[u][s] - 1);
                    smp.LengthMax[u][s] = Byte(std::min(smp.LengthMax[u][s] + 1, 13));
                }
            smp.HcpMin[s] = Byte(smp.HcpMin[s] - 2);
            smp.HcpMax[s] = Byte(std::min(smp.HcpMax[s] + 2, 40));
            smp.TotalMin[s] = Byte(smp.TotalMin[s] - 4);
            smp.TotalMax[s] = Byte(std::min(smp.TotalMax[s] + 2, 40));
        }
    }

    // Step 5. Known cards: the cards of completed tricks with their players, the cards of the
    // open trick and every other card with a known holder at that holder, the viewer's hand and
    // the dummy where they are, and the exclusions.
    const std::uint8_t keepExcluded = widen ? HistoryExcluded(Partner(P)) : 0x78;
    for (int card = 0; card < 52; ++card) {
        const std::uint8_t byte = e.History.Card[card];
        const int u = card / 13, r = card % 13;
        std::uint8_t known = byte & keepExcluded;
        if (!(e.UnplayedMask[u] & (1u << r)))
            known = static_cast<std::uint8_t>(KnownPlayedBit | (byte & KnownSeatBits));
        else if (byte & HistorySeatSet)
            known |= byte & (KnownHolderBit | KnownSeatBits);
        d.KnownCards[card] = known;
    }
    // The viewer knows both hands it sees card by card: an inferred holder among them that
    // does not hold the card is wrong (it would take the place of a card the hand does hold).
    for (int card = 0; card < 52; ++card) {
        std::uint8_t& known = d.KnownCards[card];
        const int holder = known & KnownSeatBits, u = card / 13;
        if ((known & (KnownPlayedBit | KnownHolderBit)) != KnownHolderBit || (holder != P && holder != V)) continue;
        if (!(ToAbsolute(e.Pos.Mask[u][holder], e.UnplayedMask[u]) & (1u << (card % 13))))
            known = static_cast<std::uint8_t>((known & 0x78) | KnownExcludedBit(holder));
    }
    for (int seat : {P, V}) {
        if (seat == NoSeat) continue;
        for (int u = 0; u < 4; ++u) {
            const RankMask held = ToAbsolute(e.Pos.Mask[u][seat], e.UnplayedMask[u]);
            for (unsigned m = held; m; m &= m - 1) {
                std::uint8_t& known = d.KnownCards[u * 13 + __builtin_ctz(m)];
                known = static_cast<std::uint8_t>((known & 0x78) | KnownHolderBit | seat);
            }
        }
    }
    for (int u = 0; u < 4; ++u)
        for (int s = 0; s < 4; ++s) d.VoidFlags[u][s] = e.History.VoidFlags[u][s];
    // The declaring side reads its key-card records: the fourth seat that played low is taken
    // not to hold the top card (after the second-ranking card only in half of the samples, as
    // a defender may duck).
    if (c.IsDeclaringSide(P) && !widen) {
        for (int u = 0; u < 4; ++u) {
            const KeyCardRecord& key = k.KeyCard[u];
            if (key.Seat == NoSeat || !(e.UnplayedMask[u] & (1u << key.Card))) continue;
            if (key.ThirdRank == 1 && !((hw >> (8 + u)) & 1u)) continue;
            d.KnownCards[u * 13 + key.Card] |= KnownExcludedBit(key.Seat);
        }
    }

    // Step 6. The bounds are on the hands as dealt; the dealer deals what is left of them.
    for (int s = 0; s < 4; ++s) {
        int playedPoints = 0;
        for (int u = 0; u < 4; ++u) {
            const RankMask played = smp.PlayedAbs[u][s];
            const int n = Count(played);
            smp.LengthMin[u][s] = Byte(smp.LengthMin[u][s] - n);
            // A maximum the play has overrun says nothing any more.
            smp.LengthMax[u][s] = smp.LengthMax[u][s] < n ? 12 : Byte(smp.LengthMax[u][s] - n);
            for (int r = RankAce; r <= RankJack; ++r)
                if (played & (1u << r)) playedPoints += RankHcp(r);
        }
        smp.HcpMin[s] = Byte(smp.HcpMin[s] - playedPoints);
        smp.HcpMax[s] = Byte(smp.HcpMax[s] - playedPoints);
        smp.TotalMin[s] = Byte(smp.TotalMin[s] - playedPoints);
        smp.TotalMax[s] = Byte(smp.TotalMax[s] - playedPoints);
        smp.HcpKnownMin[s] = Byte(smp.HcpKnownMin[s] - playedPoints);
    }

    // Step 7. The dealer's limits: the unseen hands only; in mode 1 every minimum one lower so
    // that the steering leaves room, in mode 2 as they stand.
    DealRestrictions& lim = d.Limits;
    OpenLimits(lim);
    const int lower = smp.Mode == 1 ? 1 : 0;
    for (int s = 0; s < 4; ++s) {
        if (s == P || s == V) continue;
        for (int u = 0; u < 4; ++u) {
            lim.LengthMin[u][s] = Byte(smp.LengthMin[u][s] - lower);
            lim.LengthMax[u][s] = smp.LengthMax[u][s];
        }
        lim.HcpMin[s] = Byte(smp.HcpMin[s] - lower);
        lim.HcpMax[s] = smp.HcpMax[s];
        lim.DistMin[s] = k.DistMin[s];
        lim.DistMax[s] = k.DistMax[s];
        lim.TotalMin[s] = Byte(smp.TotalMin[s] - lower);
        lim.TotalMax[s] = smp.TotalMax[s];
    }
    d.HandSize = t.TricksLeft + 1;
    d.KingQueenSuit = 4;
    d.LeadSeat = 4;
    d.LeadSuit = 4;
    d.LeadMode = 0;
}

// ---- Lead and signal terms of the penalty --------------------------------------------------

bool Protected(RankMask h) {
    const int n = Count(h);
    return (h & 1u) || ((h & 2u) && n >= 2) || ((h & 4u) && n >= 3) || ((h & 8u) && n >= 4);
}

// An honour led from four or more cards in notrump shows a three-card sequence: the leader
// holds three cards at or above the nine (the eight after a lead of the fourth-ranking card,
// the seven after the fifth).
int HonourLeadLength(const LeadRecord& r, RankMask h) {
    if (r.RelRank > 4 || Count(h) < 4) return 0;
    const int lowest = r.RelRank <= 2 ? 5 : r.RelRank + 3;
    return Count(h & ((1u << (lowest + 1)) - 1)) < 3 ? 2 : 0;
}

// The conventions of a fresh-suit lead of the top cards: the king from ace-king (the ace on
// the opening lead when the ace is led from ace-king), the king from ace-king doubleton then.
bool HonourLeadFails(const LeadRecord& r, RankMask h) {
    const RankMask then = ToRelative(h & r.UnplayedAtLead, r.UnplayedAtLead);
    const int n = Count(then);
    const bool aceFirst = r.Trick == 1 && Signals.LeadFromAK == 1;
    const bool holdsTop = then & 1u, holdsSecond = then & 2u, holdsThird = then & 4u;
    if (r.RelRank == 0) {
        if (!aceFirst) return holdsSecond && n >= 3;  // from A-K-x the king is led
        if (holdsSecond) return n == 2;               // A-K doubleton: the king
        return RandomBit(12);                         // an ace led without the king: seldom
    }
    if (r.RelRank == 1) {
        if (holdsTop) return aceFirst && n >= 3;  // A-K-x led the ace
        if (holdsThird || n <= 2) return false;   // K-Q, or a doubleton
        return RandomBit(13);                     // the king from K-x-x: seldom
    }
    return false;
}

// A small card led to a fresh suit: the highest of a doubleton (at trick 1 also from an honour
// doubleton) and the highest from a suit without any of the top five cards.
bool SmallLeadFails(const LeadRecord& r, RankMask h) {
    if (r.RelRank < 5) return false;
    const RankMask then = ToRelative(h & r.UnplayedAtLead, r.UnplayedAtLead);
    if (then == 0) return false;
    const int n = Count(then);
    const bool honour = then & 0x1Fu;
    const int highest = __builtin_ctz(then);
    if (n <= 2) return !(honour && r.Trick > 1) && r.RelRank != highest;
    return !honour && r.RelRank != highest;
}

// The signal of partner S in a side suit against S's holding as dealt (two per failure).
bool SignalFails(const SignalRecord& sig, RankMask h, bool suitContract) {
    const int r = sig.Rank;
    const bool topThree = sig.Flags & SignalAfterTopThree;
    const bool secondTopInDummy = sig.Flags & SignalAfterSecondTopInDummy;
    const bool topTwoTrick1 = sig.Flags & SignalAfterTopTwoTrick1;
    const bool topCard = sig.Flags & SignalAfterTopCard;
    const bool ace = h & 1u, king = h & 2u, queen = h & 4u, jack = h & 8u, ten = h & 16u;
    const int top = Count(h & 7u);
    int below = 0, above = 0, smallAbove = 0;
    for (int x = RankJack; x < 13; ++x) {
        if (!(h & (1u << x))) continue;
        if (x >= r)
            ++below;
        else
            ++above;
        if (x >= 7 && x < r) ++smallAbove;
    }
    if (below >= 2) {
        // S kept a lower card: interest, which a small card above the signal denies.
        if (smallAbove) return true;
        if (ace || king) return false;
        if (queen) return topCard || !topThree || (r == RankQueen && !jack);
        if (jack && secondTopInDummy) return false;
        const int n = below + above;
        if (n == 3) return !(jack && ten);
        if (n == 2) return !((jack != ten) || (suitContract && topThree && above == 0));
        return true;
    }
    // S played its lowest card: no interest.
    if (suitContract && topTwoTrick1 && top == 0 && Count(h & 0x1FF8u) == 2) return true;  // a doubleton goes high-low
    if (Count(h & 0x1FE0u) <= 1) return false;
    if (top >= 2) return true;
    if (top == 1) return ace || (king && topCard) || (!topCard && topThree);
    return jack && secondTopInDummy;
}

// The stopper term of one suit the defenders have shown long: the declaring side should hold
// a protected honour.
int StopperPenalty(int u, const RankMask dealt[4][4]) {
    const EngineState& e = Engine;
    const int decl = e.Contract.Declarer, dummy = e.Contract.Dummy;
    const RankMask D = dealt[u][decl], M = dealt[u][dummy];
    // A king with one small card is a stopper only once the lead through it is over.
    if ((D & 2u) && Count(D) == 2 && !(D & 0xDu) && e.Trick.TrickNumber() == 2 && !(M & 5u) &&
        e.Pos.CardsOut[u] <= 10 && (e.UnplayedMask[u] & 1u))
        return 1;
    return Protected(D) || Protected(M) ? 0 : 1;
}

// The declaring side's early led suits in notrump are its long or strong suits.
int DeclarerSuitPenalty(int u, const RankMask dealt[4][4]) {
    const EngineState& e = Engine;
    const int decl = e.Contract.Declarer, dummy = e.Contract.Dummy;
    const RankMask D = dealt[u][decl], M = dealt[u][dummy], both = D | M;
    const int T = Count(D) + Count(M), longer = std::max(Count(D), Count(M));
    const bool aceKing = (both & 3u) == 3u;
    const int toTen = Count(both & 0x1Fu), toJack = Count(both & 0xFu);
    if (T >= 9 || longer >= 7) return 0;
    if (T == 8 || longer == 6) return toTen == 0 ? 1 : 0;
    if (T == 7 || longer == 5) return std::max(2 - toTen, 0);
    if (T >= 5 || longer == 4) return aceKing ? 0 : std::max(3 - toTen, 0);
    if (T == 3) return aceKing ? 0 : 2;
    if (T < 3) return 2;
    // T = 4, two and two or three and one.
    const int declNow = DealState.Stats.Length[u][decl], dummyNow = e.Pos.Length[u][dummy];
    if (aceKing || declNow + dummyNow == 0) return 0;
    if (declNow == dummyNow) return 2;
    return std::max(3 - toJack, 0);
}

int LeadAndSignalPenalty() {
    const EngineState& e = Engine;
    const Knowledge& k = e.Know;
    const SampleState& smp = e.Sample;
    const DealerState& d = DealState;
    const int P = smp.Viewer;
    const int trump = e.Contract.Trump();
    const bool defenderToPlay = !e.Contract.IsDeclaringSide(P);
    const bool notrump = trump == NoTrump;

    // Every hand as dealt in this sample: held plus played in completed tricks.
    RankMask dealt[4][4];
    for (int u = 0; u < 4; ++u)
        for (int s = 0; s < 4; ++s) dealt[u][s] = smp.PlayedAbs[u][s];
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < d.HandCount[s]; ++i)
            dealt[CodeSuit(d.Hand[s][i])][s] |= static_cast<RankMask>(1u << CodeRank(d.Hand[s][i]));

    int pen = 0;
    // The lead records of the other seats, spades first.
    if (defenderToPlay || e.Decision.WeightFlag) {
        for (int u = 3; u >= 0; --u) {
            const LeadRecord& r = k.Lead[u];
            if (r.Seat == NoSeat || r.Seat == P) continue;
            const RankMask h = dealt[u][r.Seat];
            if (notrump && defenderToPlay && u == e.History.OpeningLeadSuit && k.Inferred.Min[u][Partner(r.Seat)] < 4)
                pen += HonourLeadLength(r, h);
            if (!r.Person && r.FreshSuit && (HonourLeadFails(r, h) || SmallLeadFails(r, h))) pen += 2;
        }
    }
    if (!defenderToPlay) return pen;

    const int partner = Partner(P);
    if (notrump) {
        for (int u = 0; u < 4; ++u) {
            const int d1 = NextSeat(e.Contract.Declarer), d2 = Partner(d1);
            const int a = k.Shown.Min[u][d1], b = k.Shown.Min[u][d2];
            if (std::max(a, b) >= 5 || a + b >= 8) pen += StopperPenalty(u, dealt);
        }
        // Partner's opening lead from three cards is less likely than from four.
        const int lu = e.History.OpeningLeadSuit;
        if (e.History.OpeningLeadSeat == partner && k.Inferred.Min[lu][partner] == 3 && Count(dealt[lu][partner]) < 4 &&
            ((HighWord() >> 8) & 3u) != 0)
            pen += 2;
        for (int i = 0; i < k.DeclarerSuitCount; ++i) pen += DeclarerSuitPenalty(k.DeclarerSuits[i], dealt);
    }
    for (int u = 0; u < 4; ++u) {
        const SignalRecord& sig = k.Signal[u];
        if (u != trump && sig.Seat == partner && SignalFails(sig, dealt[u][partner], !notrump)) pen += 2;
    }
    return pen;
}

}  // namespace

int SamplePenalty() {
    const EngineState& e = Engine;
    const SampleState& smp = e.Sample;
    const HandStats& st = DealState.Stats;
    const int P = smp.Viewer, V = smp.Visible;
    int pen = 0;

    // The unseen hands against the length, point and total-point restrictions.
    for (int s = 0; s < 4; ++s) {
        if (s == P || s == V) continue;
        for (int u = 0; u < 4; ++u) pen += 2 * Distance(st.Length[u][s], smp.LengthMin[u][s], smp.LengthMax[u][s]);
        const int hcp = st.Hcp[s];
        int min = smp.HcpMin[s];
        // A flat hand is held closer to the known point minimum.
        if (st.DistPoints[s] == 0) {
            const int over = smp.HcpKnownMin[s] - min;
            min += over >= 4 ? 2 : over >= 2 ? 1 : 0;
        }
        pen += Distance(hcp, min, smp.HcpMax[s]);
        pen += Distance(hcp + st.DistPoints[s], smp.TotalMin[s], smp.TotalMax[s]) / 2;
    }

    // A defender expects the declaring side to hold seven trumps or more.
    const ContractState& c = e.Contract;
    const int trump = c.Trump();
    if (trump != NoTrump && !c.IsDeclaringSide(P)) {
        const int declTrumps = st.DealtLength[trump][c.Declarer];
        if (declTrumps < e.Know.Inferred.Min[trump][c.Declarer] && declTrumps + Count(e.Dealt[trump][c.Dummy]) < 7)
            pen += 2;
    }

    if (Signals.SignalsInUse) pen += LeadAndSignalPenalty();
    return pen;
}

void DealSample() {
    EngineState& e = Engine;
    SampleState& smp = e.Sample;
    DealerState& d = DealState;
    const ContractState& c = e.Contract;
    const TrickState& t = e.Trick;

    // Step 1. The viewer P (the declarer decides for the dummy) and the other hand it sees.
    int P = t.SeatToPlay();
    if (P == c.Dummy) P = c.Declarer;
    // Level 4 plays fair: the opening leader has not seen the dummy.
    const bool dummySeen = !(t.TricksLeft == 12 && t.Position == 0) || (Signals.DummyKnown && !e.Level.Exact);
    smp.Viewer = static_cast<std::uint8_t>(P);
    smp.Visible = dummySeen ? static_cast<std::uint8_t>(c.Dummy) : NoSeat;
    smp.Attempts = 0;

    // The cards of completed tricks, by the seat that played them.
    for (int u = 0; u < 4; ++u)
        for (int s = 0; s < 4; ++s) smp.PlayedAbs[u][s] = 0;
    for (int card = 0; card < 52; ++card) {
        const int u = card / 13, r = card % 13;
        if (!(e.UnplayedMask[u] & (1u << r)))
            smp.PlayedAbs[u][e.History.Card[card] & HistorySeatBits] |= static_cast<RankMask>(1u << r);
    }

    // Step 8. Attempts: a layout without penalty ends the search; otherwise the best of mode 1
    // and then of mode 2 is kept.
    int best = NoPenaltyYet;
    RankMask bestMasks[4][4] = {};
    const int limit = std::max(e.Level.DealAttempts, 1);
    for (int mode = 1; mode <= 2 && best > 0; ++mode) {
        smp.Mode = static_cast<std::uint8_t>(mode);
        BuildRestrictions(P, smp.Visible);
        for (int attempt = 0; attempt < limit; ++attempt) {
            ++smp.Attempts;
            DealOneAttempt();
            EvaluateHands();
            BuildSuitMasks();
            // A person's singleton honour counts in full.
            for (int s = 0; s < 4; ++s)
                if (Signals.PersonSeat[s])
                    d.Stats.Hcp[s] = static_cast<std::uint8_t>(d.Stats.Hcp[s] + d.Stats.SingletonDeductions[s]);
            const int pen = SamplePenalty();
            if (pen < best) {
                best = pen;
                std::copy(&d.SuitMasks[0][0], &d.SuitMasks[0][0] + 16, &bestMasks[0][0]);
            }
            if (pen == 0) break;
        }
    }

    // Step 9. The chosen layout as the search's position.
    SearchPosition& p = smp.Position;
    for (int u = 0; u < 4; ++u) {
        p.CardsOut[u] = e.Pos.CardsOut[u];
        for (int s = 0; s < 4; ++s) {
            p.Mask[u][s] = bestMasks[u][s];
            p.Length[u][s] = static_cast<std::uint8_t>(Count(bestMasks[u][s]));
        }
    }
    smp.Penalty = best;
}

void MakeSearchInput(const SearchPosition& sample, int depth, SearchInput& in) {
    const EngineState& e = Engine;
    in.Position = sample;
    in.Leader = e.Trick.Leader;
    in.PositionInTrick = e.Trick.Position;
    for (int s = 0; s < 4; ++s) in.TrickCards[s] = e.Trick.Cards[s];
    in.TricksLeft = e.Trick.TricksLeft;
    in.Trump = e.Contract.Trump();
    in.Declarer = e.Contract.Declarer;
    in.Dummy = e.Contract.Dummy;
    in.ContractLevel = e.Contract.Level;
    in.Depth = depth;
    in.EndgameThreshold = e.Level.EndgameThreshold;
    for (int u = 0; u < 4; ++u)
        for (int s = 0; s < 4; ++s) in.VoidFlags[u][s] = e.History.VoidFlags[u][s];
    for (int u = 0; u < 4; ++u) in.Patterns[u] = e.Decision.Patterns[u];
    in.FinesseChangeWord = e.Decision.FinesseChangeWord;
    in.RootExcluded = 0;
}

}  // namespace tw
