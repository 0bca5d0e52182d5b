// The lead and signal conventions of the "Signals" dialog. The simulation picks the suit and
// roughly the height of a card; partners read each other's cards only when they follow fixed
// rules, so the chosen card may give way to another card of the same suit: honour leads and
// small-card leads, the lowest of a sequence, attitude signals, count on a return lead, and a
// declarer that hides its spot cards.
//
// Ranks here are relative ranks of the suit at the start of the trick: 0 is the highest card
// not played in an earlier trick.
#include <algorithm>
#include <initializer_list>

#include "deal/dealer.h"
#include "engine/decision.h"
#include "engine/engine.h"
#include "engine/engine_state.h"

namespace tw {

namespace {

constexpr int NoRank = -1;

// Everything the rules read about the card to play.
struct View {
    int Seat, Suit, Chosen;
    int Position, Leader, Led;
    unsigned Held;  // the player's holding in the suit
    int Length;
    int Out;           // cards of the suit still out
    bool Defender, IsDeclarer, IsDummy;
    bool OpeningLead;  // trick 1, first card
    bool Trick1;
    int Trump;
    bool Notrump;
    int Partner, Dummy;
    bool AceFromAK;  // the opening lead from ace-king is the ace

    bool Has(int r) const { return r >= 0 && r < 13 && ((Held >> r) & 1u); }
    int Highest() const { return __builtin_ctz(Held); }
    int Lowest() const { return 31 - __builtin_clz(Held); }
    // The k-th highest card (1-based); the lowest when there are fewer.
    int Kth(int k) const {
        unsigned m = Held;
        for (int i = 1; i < k && (m & (m - 1)); ++i) m &= m - 1;
        return __builtin_ctz(m);
    }
    // Whether the holding among ranks 0..n is exactly the given ranks.
    bool Among(int n, std::initializer_list<int> ranks) const {
        unsigned want = 0;
        for (int r : ranks) want |= 1u << r;
        return (Held & ((2u << n) - 1)) == want;
    }
    int CountAmong(int n) const { return __builtin_popcount(Held & ((2u << n) - 1)); }
    bool HonourHeld() const { return (Held & 0x1Fu) != 0; }  // a card among ranks 0..4
};

// A sequence: touching cards of the player. Cards of earlier tricks no longer count in the
// ranks; a card of this trick between two of the player's breaks the sequence, since the higher
// one may beat it where the lower one cannot.
struct Sequence {
    int Top, Bottom, Count;
};
Sequence SequenceOf(const View& v, int r) {
    Sequence s{r, r, 1};
    for (int x = r - 1; x >= 0 && v.Has(x); --x) s.Top = x, ++s.Count;
    for (int x = r + 1; x < 13 && v.Has(x); ++x) s.Bottom = x, ++s.Count;
    return s;
}
// The k-th card (0-based) of the sequence from its top.
int SequenceCard(const View& v, const Sequence& s, int k) {
    for (int x = s.Top; x <= s.Bottom; ++x)
        if (v.Has(x) && k-- == 0) return x;
    return s.Bottom;
}
// A card of the sequence drawn from the random generator as the decision left it.
int RandomCard(const View& v, const Sequence& s) {
    const int k = (DealRandom.Word[1] >> 8) % s.Count;
    return SequenceCard(v, s, k);
}

View MakeView(const TrickCard& chosen) {
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    const ContractState& c = e.Contract;
    View v{};
    v.Seat = t.SeatToPlay();
    v.Suit = chosen.Suit;
    v.Chosen = chosen.Rank;
    v.Position = t.Position;
    v.Leader = t.Leader;
    v.Led = t.Position == 0 ? chosen.Suit : t.LedSuit();
    v.Held = e.Pos.Mask[v.Suit][v.Seat];
    v.Length = e.Pos.Length[v.Suit][v.Seat];
    v.Out = e.Pos.CardsOut[v.Suit];
    v.Defender = !c.IsDeclaringSide(v.Seat);
    v.IsDeclarer = v.Seat == c.Declarer;
    v.IsDummy = v.Seat == c.Dummy;
    v.Trick1 = t.TricksLeft == 12;
    v.OpeningLead = v.Trick1 && t.Position == 0;
    v.Trump = c.Trump();
    v.Notrump = v.Trump == NoTrump;
    v.Partner = Partner(v.Seat);
    v.Dummy = c.Dummy;
    v.AceFromAK = Signals.LeadFromAK == 1;
    return v;
}

// ---- Leads ---------------------------------------------------------------------------------

// Ace-king: the king, or the ace on the opening lead when the ace is led from ace-king.
int AceKingLead(const View& v) { return v.OpeningLead && v.AceFromAK ? 0 : 1; }

// The lead table, first match on the holding among ranks 0..Max.
struct TableRow {
    unsigned Pattern;
    int Max;
    int Lead;  // a rank, or NoRank for the ace-king rule
};
constexpr TableRow LeadTable[] = {
    {0b111, 2, NoRank},     // A K Q
    {0b1011, 3, NoRank},    // A K J
    {0b110011, 5, NoRank},  // A K T 9
    {0b1110, 3, 1},         // K Q J
    {0b1101, 3, 2},         // A Q J
    {0b11001, 4, 3},        // A J T
    {0b10110, 4, 1},        // K Q T
    {0b11010, 4, 3},        // K J T
    {0b11100, 4, 2},        // Q J T
    {0b110101, 5, 4},       // A Q T 9
    {0b110001, 5, 4},       // A T 9
    {0b110010, 5, 4},       // K T 9
    {0b110100, 5, 4},       // Q T 9
    {0b101100, 5, 2},       // Q J 9
    {0b111000, 5, 3},       // J T 9
    {0b1011000, 6, 3},      // J T 8
    {0b1110000, 6, 4},      // T 9 8
    {0b1100001, 6, 5},      // A 9 8
    {0b1100010, 6, 5},      // K 9 8
    {0b1100100, 6, 5},      // Q 9 8
    {0b1101000, 6, 5},      // J 9 8
    {0b10110000, 7, 4},     // T 9 7
};

int TableLead(const View& v, int card) {
    // An ace without the king stands where it was chosen (not on a notrump opening lead).
    if (card == 0 && (v.Held & 3u) != 3u && (!v.Notrump || !v.OpeningLead)) return card;
    for (const TableRow& row : LeadTable) {
        if ((v.Held & ((2u << row.Max) - 1)) != row.Pattern) continue;
        return row.Lead == NoRank ? AceKingLead(v) : row.Lead;
    }
    return card;
}

// Five-card holdings from which the fourth highest is led in notrump.
bool FourthFromFive(const View& v) {
    return v.Among(6, {2, 3, 5}) || v.Among(7, {0, 4, 5}) || v.Among(7, {1, 4, 5}) || v.Among(7, {2, 4, 5}) ||
           v.Among(7, {3, 4, 6}) || v.Among(7, {0, 5, 6}) || v.Among(7, {1, 5, 6}) || v.Among(7, {2, 5, 6}) ||
           v.Among(7, {3, 5, 6}) || v.Among(8, {4, 5, 6}) || v.Among(8, {4, 5, 7});
}

int OwnPoints(int seat) {
    const EngineState& e = Engine;
    int points = 0;
    for (int u = 0; u < 4; ++u) {
        const RankMask held = ToAbsolute(e.Pos.Mask[u][seat], e.UnplayedMask[u]);
        for (int r = RankAce; r <= RankJack; ++r)
            if (held & (1u << r)) points += RankHcp(r);
    }
    return points;
}

// The opening lead in notrump: the fourth highest from length, unless an honour sequence
// is worth leading.
int NotrumpOpeningLead(const View& v, int card) {
    const Knowledge& k = Engine.Know;
    const int level = Engine.Contract.Level;
    const int L = v.Length;
    const int partnerMin = k.Inferred.Min[v.Suit][v.Partner];
    if (level == 7 && v.Has(0)) return card;
    if (L == 6 && level <= 4) {
        const bool weakLong =
            k.Inferred.Min[v.Suit][v.Seat] >= 4 && OwnPoints(v.Seat) <= 10 && v.Has(0) && v.Has(1) && !v.Has(2);
        const bool broken = partnerMin < 3 && (v.Among(4, {1, 2}) || v.Among(5, {2, 3}) || v.Among(6, {3, 4}));
        return weakLong || broken ? v.Kth(4) : TableLead(v, card);
    }
    if ((L == 4 || L == 5) && partnerMin < 4) {
        const bool fourth = (L == 5 && (v.Among(5, {0, 1, 4}) || v.Among(5, {0, 1, 5}))) || v.Among(5, {0, 2, 5}) ||
                            v.Among(5, {0, 2, 4}) || v.Among(5, {0, 3, 5}) || v.Among(5, {1, 3, 5}) ||
                            v.CountAmong(5) <= 2;
        const bool sequence = v.Among(6, {0, 5, 6}) || v.Among(6, {1, 5, 6}) || v.Among(6, {2, 5, 6}) ||
                              v.Among(6, {3, 5, 6}) || v.Among(6, {3, 4, 6}) || v.Among(6, {4, 5, 6}) ||
                              ((v.Held >> 4) & 0xFu) == 0b1011u ||
                              (level >= 6 && (v.Among(2, {0, 1}) || v.Among(2, {0, 1, 2}) || v.Among(2, {1, 2})));
        if (fourth && !sequence) return v.Kth(4);
    }
    if (L == 5 && FourthFromFive(v)) return v.Kth(4);
    return TableLead(v, card);
}

// Honour leads: a defender's lead in a suit in which it holds one of the top five cards.
int HonourLead(const View& v, int card) {
    if (!v.OpeningLead) {
        const EnginePosition& p = Engine.Pos;
        const bool dummySingleHonour = p.Length[v.Suit][v.Dummy] == 1 && (p.Mask[v.Suit][v.Dummy] & 0xFu);
        if (dummySingleHonour || card >= 6) return card;
    }
    if (v.Length == 2) return v.OpeningLead && v.AceFromAK && v.Held == 3u ? 1 : v.Highest();
    if (v.OpeningLead && !v.Notrump) {
        if ((v.Held & 3u) == 3u) return AceKingLead(v);
        if (v.Has(0)) return v.Suit != v.Trump ? 0 : card;
        if (v.Has(1) && v.Has(2)) return 1;
        return TableLead(v, card);
    }
    if (v.OpeningLead) return NotrumpOpeningLead(v, card);
    if (v.Notrump && v.Length == 5 && FourthFromFive(v)) return card;
    return TableLead(v, card);
}

// Rule 3: a card of a sequence, by role.
int SequencePlay(const View& v, int card, bool& inSequence) {
    const Sequence s = SequenceOf(v, card);
    inSequence = s.Count >= 2;
    if (!inSequence) return card;
    if (v.IsDeclarer) return RandomCard(v, s);  // the declarer hides which card it holds
    if (v.IsDummy) return s.Top;
    if ((v.Position == 1 || v.Position == 3) && v.Length == 2 && (s.Top == 2 || s.Top == 3)) return RandomCard(v, s);
    return s.Bottom;
}

// A defender's lead: fresh suits first, then honour leads, else the sequence rule.
int DefenderLead(const View& v) {
    const PlayHistory& h = Engine.History;
    int card = v.Chosen;
    const bool played = h.PlayedCount[v.Suit][v.Seat] > 0;
    const bool fresh = v.Out >= 10 && (!played || (v.Out >= 11 && card == 0));
    bool honours = v.HonourHeld();
    if (fresh) {
        if (card <= 4) {
            // The top of an honour sequence; from ace-king the king (or the ace).
            const Sequence s = SequenceOf(v, card);
            card = s.Top == 0 && s.Count >= 2 ? AceKingLead(v) : s.Top;
        } else {
            // A small card: the doubleton honour after trick 1 stays low; else fourth highest
            // from an honour and four or more, lowest from an honour and two small, the
            // highest of a doubleton or from small cards only.
            if (!v.Trick1 && v.Length == 2 && honours) return card;
            if (honours && v.Length >= 4)
                card = v.Kth(4);
            else if (honours && v.Length == 3)
                card = v.Lowest();
            else
                card = v.Highest();
            honours = honours && v.Suit != v.Trump;
        }
        return honours ? HonourLead(v, card) : card;
    }
    if (honours) return HonourLead(v, card);
    bool inSequence = false;
    return SequencePlay(v, card, inSequence);
}

// Rule 4: in notrump the opening leader's partner returns the suit of the lead with count:
// the higher of two, the third highest of three or more.
bool ReturnLead(const View& v, int& card) {
    const PlayHistory& h = Engine.History;
    if (!Signals.SignalsInUse || !v.Notrump || !v.Defender) return false;
    const int leader = h.OpeningLeadSeat;
    if (leader == NoSeat || v.Seat != Partner(leader) || v.Suit != h.OpeningLeadSuit) return false;
    if (h.PlayedCount[v.Suit][v.Seat] != 1 || h.PlayedCount[v.Suit][leader] != 1) return false;
    if (v.Length == 2)
        card = v.Highest();
    else if (v.Length >= 3 && v.Chosen >= 4)
        card = v.Kth(3);
    else
        card = v.Chosen;
    return true;
}

// ---- Attitude signals ----------------------------------------------------------------------

bool AttitudeApplies(const View& v) {
    if (!Signals.SignalsInUse || !v.Defender || v.Position == 0 || v.Suit == v.Trump) return false;
    if (Engine.History.PlayedCount[v.Suit][v.Seat] != 0 || v.Out < 10 || v.Chosen != v.Lowest()) return false;
    const bool discard = v.Suit != v.Led;
    const bool thirdOnPartner = v.Position == 2 && !discard && v.Leader == v.Partner;
    return discard || thirdOnPartner;
}

enum class Attitude { Interest, None, DoubletonCheck };

// The high card of a doubleton under partner's lead (suit contract, holding trumps).
int DoubletonCheck(const View& v, int partnerRank, bool secondTop) {
    const EnginePosition& p = Engine.Pos;
    if (v.Notrump || p.Length[v.Trump][v.Seat] == 0 || v.Length != 2) return v.Chosen;
    const int hi = v.Highest(), lo = v.Lowest();
    const bool hiMid = hi == 2 || hi == 3, loMid = lo == 2 || lo == 3;
    if (hiMid == loMid) return hi;
    const unsigned dummy = p.Mask[v.Suit][v.Dummy];
    const bool keep = secondTop || (p.Length[v.Suit][v.Dummy] >= 5 && !v.Has(3)) || (dummy & 1u) ||
                      (partnerRank == 0 && !(v.Trick1 && v.AceFromAK));
    return keep ? v.Chosen : hi;
}

// Steps 1 to 3 of an interest signal: H, the highest of the six smallest cards, or the
// nine, the eight or the ten-equivalent when they say more.
int InterestCard(const View& v, int H, int P, bool discard, bool partnerWins, bool dummySecond, int dummyLen,
                 unsigned dummy) {
    const unsigned X = v.Held & 0xFu;
    // Step 1: a discard, or partner winning cheaply, keeps H.
    if (H != v.Chosen && (discard || (partnerWins && P >= 6))) return H;
    // Step 2.
    if (v.Has(6)) return 6;
    if (partnerWins && P >= 5) return H;
    if (v.Has(5)) {
        const int n = v.Length;
        if (n <= 2 || (n == 3 && !(!discard && P == 3))) return 5;
        if (v.Notrump && !discard && (P == 3 || P == 4) && Engine.Know.Inferred.Min[v.Suit][v.Seat] >= 3 &&
            v.CountAmong(4) < 3)
            return H;
        if (!v.HonourHeld() || (v.Has(4) && X != 0) || X == 0b11u || X == 0b111u || X == 0b1011u || X == 0b1101u ||
            X == 0b1110u || X == 0b1111u)
            return 5;
        if (discard) return H;
        if (X == 0b101u || X == 0b110u || X == 0b1001u || X == 0b1010u || X == 0b1100u) return 5;
        if (P >= 2 || !(X & 0b101u)) return H;
        if (!v.Notrump) return 5;
        return dummySecond && (dummyLen <= 3 || !(dummy & 0b11000u)) ? 5 : H;
    }
    // Step 3: without the two middle spot cards, a suit contract shows the ten-equivalent.
    if (!v.Notrump && v.Has(4) && (v.Has(3) || v.Has(2) || (v.Has(0) && v.Has(1)))) return 4;
    return H;
}

int AttitudeSignal(const View& v) {
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    const EnginePosition& p = e.Pos;
    const bool discard = v.Suit != v.Led;
    const int P = discard ? 13 : t.Cards[v.Partner].Rank;
    const TrickCard second = t.Cards[PlaySeat[v.Leader][1]];
    const bool secondTop = second.Suit == v.Suit && second.Rank == 0;
    int dummyPos = 0;
    for (int k = 0; k < 4; ++k)
        if (PlaySeat[v.Leader][k] == v.Dummy) dummyPos = k;
    const unsigned dummy = p.Mask[v.Suit][v.Dummy];
    const int dummyLen = p.Length[v.Suit][v.Dummy];
    const bool openingAce = v.Trick1 && v.AceFromAK;

    // Interest, none, or the doubleton check.
    Attitude a = Attitude::None;
    if (discard) {
        const bool kingOverAce =
            v.Has(1) && !v.Has(0) && !v.Has(2) && ((dummyPos == 1 && (dummy & 1u)) || (dummyPos == 3 && !(dummy & 1u)));
        if (v.Has(0) || (v.Has(1) && v.Has(2)) || kingOverAce) a = Attitude::Interest;
    } else if (v.Has(0) || (v.Has(1) && v.Has(2))) {
        a = Attitude::Interest;
    } else if (P <= 1) {
        if (P == 0 && v.Has(1)) {
            a = Attitude::Interest;
        } else if (P == 0 && !openingAce) {
            a = Attitude::DoubletonCheck;
        } else if (v.Length == 2) {  // the king led, or the ace from ace-king
            a = Attitude::DoubletonCheck;
        } else if (v.Has(2) || (v.Has(3) && ((openingAce && P == 1) || (dummy & 1u)))) {
            a = Attitude::Interest;
        } else if (v.Trick1 && !(dummy & 4u) &&
                   ((dummyLen == 3 && v.Length >= 5 && v.Has(3)) ||
                    (dummyLen == 4 && v.Length >= 4 && v.Has(3) && (v.Has(4) || v.Has(5))))) {
            a = Attitude::Interest;
        } else {
            a = Attitude::DoubletonCheck;
        }
    } else if (P == 2) {
        if (v.Has(1)) a = Attitude::Interest;
    } else if (v.Has(1) && secondTop) {
        a = Attitude::Interest;
    }
    if (a == Attitude::None) return v.Chosen;  // a low card shows disinterest
    if (a == Attitude::DoubletonCheck) return DoubletonCheck(v, P, secondTop);

    // Interest: a relatively high small card. The top of the lowest card's sequence when it
    // is a middle card; else H, the highest card among the smallest six, refined below.
    const int T = SequenceOf(v, v.Chosen).Top;
    if (T >= 3 && T <= 5) return T;
    if (T <= 2) return v.Chosen;
    const unsigned small = v.Held & 0x1F80u;
    if (!small) return v.Chosen;
    const bool partnerWins = !discard && (second.Suit == v.Suit ? P < second.Rank : second.Suit != v.Trump);
    int H = InterestCard(v, __builtin_ctz(small), P, discard, partnerWins, dummyPos == 1, dummyLen, dummy);
    // Step 4: the top of H's run of spot cards.
    if (H == 7 && v.Has(6)) H = 6;
    if (H == 6 && v.Has(5)) H = 5;
    return H;
}

// ---- The declarer's middle card ------------------------------------------------------------

// Following in a long side suit, the declarer plays a middle spot card instead of its lowest,
// so that the defenders cannot read its length from the card.
int MiddleCard(const View& v, int card, bool inSequence) {
    const EngineState& e = Engine;
    if (!v.IsDeclarer || v.Position == 0 || v.Suit != v.Led || v.Suit == v.Trump || v.Out < 11) return card;
    if (!inSequence && e.History.PlayedCount[v.Suit][v.Seat] != 0) return card;
    const int m = (v.Out + 1) / 2 + 1;
    if (card < m) return card;
    if (v.Position == 3) {
        bool higher = false;
        for (int s = 0; s < 4; ++s) {
            const TrickCard& c = e.Trick.Cards[s];
            if (s == v.Seat || c.Suit == NoCardSuit) continue;
            if ((c.Suit == v.Suit && c.Rank < card) || (c.Suit == v.Trump && v.Trump != NoTrump)) higher = true;
        }
        if (!higher) return card;
    }
    for (int r = m; r < 13; ++r)
        if (v.Has(r)) return r;
    return card;
}

}  // namespace

TrickCard ApplyConventions(TrickCard chosen) {
    if (chosen.Suit > 3) return chosen;
    const View v = MakeView(chosen);
    if (!v.Has(v.Chosen)) return chosen;

    int card = v.Chosen;
    if (v.Defender && v.Position == 0) {
        if (!ReturnLead(v, card)) card = DefenderLead(v);
    } else if (AttitudeApplies(v)) {
        card = AttitudeSignal(v);
    } else {
        bool inSequence = false;
        card = SequencePlay(v, card, inSequence);
        card = MiddleCard(v, card, inSequence);
    }
    if (!v.Has(card)) return chosen;
    return TrickCard{chosen.Suit, static_cast<std::uint8_t>(card)};
}

}  // namespace tw
