// What the play tells about the hands a player cannot see: length and point bounds, exclusions
// of single cards, and the records of leads and signals that the sample penalty reads.
#include <algorithm>

#include "engine/engine.h"
#include "engine/engine_state.h"

namespace tw {

namespace {

void SetAll(LengthBounds& b, std::uint8_t min, std::uint8_t max) {
    for (int u = 0; u < 4; ++u)
        for (int s = 0; s < 4; ++s) {
            b.Min[u][s] = min;
            b.Max[u][s] = max;
        }
}

// Marks seat as not holding the card (real rank) of suit. Only a defender who plays by the
// conventions shows this, so only when signals are in use.
void Exclude(int suit, int rank, int seat) {
    if (!Signals.SignalsInUse || rank > 12) return;
    std::uint8_t& byte = Engine.History.Card[CardIndex(suit, rank)];
    byte = static_cast<std::uint8_t>(byte | HistoryExcluded(seat));
}

// Relative ranks of the cards of `suit` that other seats have played to the current trick.
unsigned OthersInTrick(int suit, int seat) {
    unsigned m = 0;
    for (int s = 0; s < 4; ++s) {
        const TrickCard& c = Engine.Trick.Cards[s];
        if (s != seat && c.Suit == suit) m |= 1u << c.Rank;
    }
    return m;
}

// The next lower outstanding card below relative rank rel (cards of the open trick are no
// longer outstanding); -1 when there is none.
int NextLowerOutstanding(int suit, int rel, unsigned inTrick) {
    for (int r = rel + 1; r < Engine.Pos.CardsOut[suit]; ++r)
        if (!(inTrick & (1u << r))) return r;
    return -1;
}

// Cards still outstanding above relative rank rel.
int OutstandingAbove(int rel, unsigned inTrick) { return rel - __builtin_popcount(inTrick & ((1u << rel) - 1)); }

bool TrickHasSuit(int suit) {
    for (const TrickCard& c : Engine.Trick.Cards)
        if (c.Suit == suit) return true;
    return false;
}

bool TrickHasCard(int suit, int rel) {
    for (const TrickCard& c : Engine.Trick.Cards)
        if (c.Suit == suit && c.Rank == rel) return true;
    return false;
}

// A seat that shows out of a suit held, as dealt, exactly the cards it has played of it.
void ShowOut(int suit, int seat) {
    Knowledge& k = Engine.Know;
    const std::uint8_t n = Engine.History.PlayedCount[suit][seat];
    for (LengthBounds* b : {&k.Shown, &k.Inferred, &k.Outer}) {
        b->Min[suit][seat] = n;
        b->Max[suit][seat] = n;
    }
}

}  // namespace

Knowledge OpenKnowledge() {
    Knowledge k{};
    SetAll(k.Shown, 0, 13);
    SetAll(k.Inferred, 0, 13);
    SetAll(k.Outer, 0, 13);
    for (int s = 0; s < 4; ++s) {
        k.HcpMin[s] = 0;
        k.HcpMax[s] = 40;
        k.HcpExtraMin[0][s] = k.HcpExtraMin[1][s] = 0;
        k.HcpOuterMin[s] = 0;
        k.HcpOuterMax[s] = 40;
        k.DistMin[s] = 0;
        k.DistMax[s] = 40;
    }
    return k;
}

void SeedContractKnowledge(int dummyHcp, const int dummyLength[4]) {
    EngineState& e = Engine;
    if (!e.Contract.Set) return;
    Knowledge& k = e.Know;
    const int decl = e.Contract.Declarer;
    const auto clip = [](int v, int hi) { return static_cast<std::uint8_t>(std::clamp(v, 0, hi)); };

    // The declaring side holds at least 21 of the 40 points.
    const std::uint8_t points = clip(21 - dummyHcp, 40);
    k.HcpMin[decl] = k.HcpExtraMin[0][decl] = k.HcpExtraMin[1][decl] = points;

    const int trump = e.Contract.Trump();
    if (trump != NoTrump) {
        // A suit contract is taken to be played in a fit of eight or more.
        const std::uint8_t len = clip(8 - dummyLength[trump], 13);
        k.Shown.Min[trump][decl] = k.Inferred.Min[trump][decl] = k.Outer.Min[trump][decl] = len;
    } else {
        // Notrump is taken to deny an eight-card fit in a major.
        for (int u : {Hearts, Spades}) {
            const std::uint8_t len = clip(8 - dummyLength[u], 13);
            k.Shown.Max[u][decl] = k.Inferred.Max[u][decl] = k.Outer.Max[u][decl] = len;
        }
    }
    e.KnowAtStart = k;
}

InferredLengths GetInferredLengths() {
    InferredLengths b;
    for (int u = 0; u < 4; ++u)
        for (int s = 0; s < 4; ++s) {
            b.Min[u][s] = Engine.Know.Inferred.Min[u][s];
            b.Max[u][s] = Engine.Know.Inferred.Max[u][s];
        }
    return b;
}

void SetInferredLengths(const InferredLengths& b) {
    for (Knowledge* k : {&Engine.Know, &Engine.KnowAtStart})
        for (int u = 0; u < 4; ++u)
            for (int s = 0; s < 4; ++s) {
                k->Inferred.Min[u][s] = std::min<std::uint8_t>(b.Min[u][s], 13);
                k->Inferred.Max[u][s] = std::min<std::uint8_t>(b.Max[u][s], 13);
            }
}

void UpdateKnowledge(int seat, int suit, int rel) {
    EngineState& e = Engine;
    Knowledge& k = e.Know;
    const PlayHistory& h = e.History;
    const TrickState& t = e.Trick;
    const ContractState& c = e.Contract;

    const int pos = t.Position;  // this card's place in the trick
    const int leader = t.Leader;
    const int led = pos == 0 ? suit : t.Cards[leader].Suit;
    const int trump = c.Trump();
    const int dummy = c.Dummy;
    const bool defender = !c.IsDeclaringSide(seat);
    const bool person = Signals.PersonSeat[seat] != 0;
    const RankMask unplayed = e.UnplayedMask[suit];
    const int rank = RealRankOf(unplayed, rel);
    const int out = e.Pos.CardsOut[suit];
    const bool firstOfSuit = h.PlayedCount[suit][seat] == 1;
    const bool trick1 = t.TricksLeft == 12;
    const unsigned inTrick = OthersInTrick(suit, seat);

    // Step 1. Lengths shown by the play: at least the cards played, exactly them after a
    // show-out (which also overrules any inference about the suit).
    k.Shown.Min[suit][seat] = std::max(k.Shown.Min[suit][seat], h.PlayedCount[suit][seat]);
    if (suit != led) ShowOut(led, seat);

    // Step 2. A defender's opening lead in notrump comes from length when partner has not
    // shown length of its own.
    if (pos == 0 && trick1 && defender && trump == NoTrump && k.Inferred.Min[suit][Partner(seat)] < 4) {
        k.Inferred.Min[suit][seat] = std::max<std::uint8_t>(k.Inferred.Min[suit][seat], 3);
        k.Outer.Min[suit][seat] = std::max<std::uint8_t>(k.Outer.Min[suit][seat], 3);
    }

    // Step 3. A defender's lead.
    if (pos == 0 && defender) {
        // The top of a sequence is led, so the next higher card is elsewhere. Exceptions: the
        // king is led from ace-king (only the opening lead with "ace from ace-king" leads the
        // ace), so a card just below the ace denies it only then; a defender who led the
        // second-ranking card before may be continuing from that holding; and a person's
        // lead of the second-ranking card proves nothing.
        if (rel >= 1) {
            const int above = RealRankOf(unplayed, rel - 1);
            const bool aceFromAK = trick1 && Signals.LeadFromAK == 1;
            const bool exempt = (above == RankAce && (k.LedSecond[suit][seat] || !aceFromAK)) || (rel == 1 && person);
            if (above <= RankTen && !exempt) Exclude(suit, above, seat);
        }
        if (rel == 1) k.LedSecond[suit][seat] = 1;

        // The lead records.
        int seatsPlayed = 0;
        for (int s = 0; s < 4; ++s) {
            const int before = h.PlayedCount[suit][s] - (s == seat ? 1 : 0);  // this lead not counted
            if (before > 0) ++seatsPlayed;
        }
        const bool aceToJackOut = (unplayed & 0xF) == 0xF;
        const bool belowInDummy = rel + 1 < 13 && (e.Pos.Mask[suit][dummy] & (1u << (rel + 1)));
        const bool fresh = out >= 10 && firstOfSuit;
        const bool shownLead = trick1 || !belowInDummy;
        bool record = false;
        if (rel <= 1 && (out >= 11 || (out >= 10 && aceToJackOut && seatsPlayed <= 2)) && shownLead)
            record = true;  // one of the top two cards
        else if (rel >= 2 && rel <= 5 && aceToJackOut && out >= 10 && seatsPlayed <= 2 && shownLead && !person)
            record = true;  // a lower card of an honour sequence while the top honours are out
        else if (fresh && k.Lead[suit].Seat == NoSeat && !person)
            record = true;  // the first lead of a fresh suit, for the small-card conventions
        if (record) {
            LeadRecord& r = k.Lead[suit];
            r.Seat = static_cast<std::uint8_t>(seat);
            r.RelRank = static_cast<std::uint8_t>(rel);
            r.Rank = static_cast<std::uint8_t>(rank);
            r.Trick = static_cast<std::uint8_t>(t.TrickNumber());
            r.Person = person;
            r.FreshSuit = fresh;
            r.UnplayedAtLead = unplayed;
        }
    }

    // Step 4. A defender trying to win the trick plays the lowest of touching cards, so the
    // next lower card is not with it.
    bool triesToWin = false;
    if (defender && pos > 0 && suit == led) {
        if (pos == 2) {
            const TrickCard lead = t.Cards[leader];
            const TrickCard second = t.Cards[PlaySeat[leader][1]];
            const bool secondRuffed = second.Suit != led && second.Suit == trump;
            const bool aboveSecond = second.Suit != led || rel < second.Rank;
            triesToWin = !secondRuffed && rel < lead.Rank && aboveSecond;
            if (triesToWin && (!person || rank <= RankTen)) {
                const int below = NextLowerOutstanding(suit, rel, inTrick);
                if (below >= 0) Exclude(suit, RealRankOf(unplayed, below), seat);
            }
        } else if (!person && OutstandingAbove(rel, inTrick) <= 1) {
            triesToWin = true;
            const int below = NextLowerOutstanding(suit, rel, inTrick);
            if (below >= 0) Exclude(suit, RealRankOf(unplayed, below), seat);
        }
    }

    // Step 5. A defender's first card of a side suit with ten or more out, as a discard or as
    // the third seat not trying to win, is a signal; a person is not assumed to signal.
    if (defender && pos > 0 && suit != trump) {
        const bool discard = suit != led;
        const bool thirdSignal = pos == 2 && !discard && !triesToWin;
        if ((discard || thirdSignal) && out >= 10 && firstOfSuit && !person && k.Signal[suit].Seat == NoSeat) {
            std::uint8_t flags = 0;
            if (thirdSignal) {
                const int leadRank = t.Cards[leader].Rank;
                if (leadRank <= 2) flags |= SignalAfterTopThree;
                if (leadRank == 1 && (e.Pos.Mask[suit][dummy] & 1u)) flags |= SignalAfterSecondTopInDummy;
                if (leadRank <= 1 && trick1) flags |= SignalAfterTopTwoTrick1;
                if (leadRank == 0 && !(trick1 && Signals.LeadFromAK == 1)) flags |= SignalAfterTopCard;
            }
            k.Signal[suit] = SignalRecord{static_cast<std::uint8_t>(seat), static_cast<std::uint8_t>(rank), flags};
        }
        if (discard && k.FirstDiscard[seat].Suit == NoSuit)
            k.FirstDiscard[seat] = DiscardRecord{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rank)};
    }

    // Step 6. The declaring side led, its third seat played the second- or third-ranking card
    // and the fourth seat played lower: the fourth seat is taken not to hold the top card.
    if (pos == 3 && c.IsDeclaringSide(leader) && (led == trump || !TrickHasSuit(trump))) {
        const TrickCard second = t.Cards[PlaySeat[leader][1]];
        const TrickCard third = t.Cards[PlaySeat[leader][2]];
        const bool thirdHigh = third.Suit == led && (third.Rank == 1 || third.Rank == 2);
        const bool secondLower = second.Suit != led || second.Rank > third.Rank;
        if (thirdHigh && secondLower && suit == led && rel > third.Rank && !TrickHasCard(led, 0)) {
            k.KeyCard[led] = KeyCardRecord{static_cast<std::uint8_t>(seat),
                                           static_cast<std::uint8_t>(RealRankOf(e.UnplayedMask[led], 0)), third.Rank};
        }
    }

    // Step 7. Notrump: the first two fresh suits the declaring side leads early.
    if (pos == 0 && !defender && trump == NoTrump && t.TricksLeft >= 8 && out >= 10 && firstOfSuit &&
        k.DeclarerSuitCount < 2 && (k.DeclarerSuitCount == 0 || k.DeclarerSuits[0] != suit)) {
        k.DeclarerSuits[k.DeclarerSuitCount++] = static_cast<std::uint8_t>(suit);
    }

    // Step 8. A suit contract: the dummy followed with its singleton second-ranking card to a
    // side-suit trick that nobody ruffed and the top card did not fall, with trumps left in the
    // dummy: the declarer holds the top card. (A dummy that led its singleton shows nothing.)
    if (pos == 3 && trump != NoTrump && led != trump && leader != dummy && !TrickHasSuit(trump)) {
        const TrickCard d = t.Cards[dummy];
        if (d.Suit == led && d.Rank == 1 && e.Pos.Length[led][dummy] == 1 && !TrickHasCard(led, 0) &&
            e.Pos.Length[trump][dummy] > 0) {
            std::uint8_t& byte = e.History.Card[CardIndex(led, RealRankOf(e.UnplayedMask[led], 0))];
            if (!(byte & HistorySeatSet))
                byte = static_cast<std::uint8_t>((byte & ~HistorySeatBits) | HistorySeatSet | c.Declarer);
        }
    }
}

}  // namespace tw
