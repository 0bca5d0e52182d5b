// The trick estimate. Per suit it reads the runs of the two partnerships (cached per deal in the
// suit tables), then counts each side's sure, likely and trump tricks. In a suit contract it
// values several plans for the side on lead against several replies of the other side and
// picks the best plan against the best reply.
//
// Sure tricks are proven lower bounds of what the side takes against any defence:
//   - the side on lead cashes one suit in a row from the hand on lead (CashCount), capped in a
//     side suit by the shortest opponent holding trumps, who could ruff after that;
//   - a side takes at least the tricks the other side cannot win: the other side wins a trick
//     either with a card of the led suit (at most its longer holding of each suit) or with a
//     trump (at most its trumps).
// Likely tricks are a judgment (top and length winners, double-dummy finesses, ruffs), never
// below the sure tricks; the two sides' likely tricks together never exceed the tricks left.
#include "engine/estimate.h"

#include <algorithm>
#include <cstring>

#include "engine/search.h"
#include "engine/tables.h"

namespace tw {

namespace {

int Count(unsigned m) { return __builtin_popcount(m); }
// Highest card of a holding (lowest relative rank); 16 for none.
int TopRank(unsigned m) { return m ? __builtin_ctz(m) : 16; }
// Lowest card of a holding (highest relative rank).
int LowRank(unsigned m) { return 31 - __builtin_clz(m); }
unsigned DropLowest(unsigned m) { return m ? (m & ~(1u << LowRank(m))) : 0; }

constexpr int Opp1(int seat) { return NextSeat(seat); }
constexpr int Opp2(int seat) { return Partner(NextSeat(seat)); }

// ---- Cash count: a small memoised search over the partnership's choices -------------------

struct CashMemo {
    std::uint32_t Key[1024];
    std::uint8_t Value[1024];
    std::uint32_t Stamp[1024];
    std::uint32_t Current = 0;
};
CashMemo cashMemo;

// x leads, y follows; opponents follow with their lowest card and keep their high ones.
// A trick is sure when the partnership's higher card beats every card the opponents still hold.
int CashFrom(unsigned x, unsigned y, unsigned o1, unsigned o2) {
    if (!x) return 0;
    const std::uint32_t key = x | (y << 13) | (1u << 26);
    const unsigned slot = (x * 2654435761u ^ y * 40503u) & 1023;
    if (cashMemo.Stamp[slot] == cashMemo.Current && cashMemo.Key[slot] == key) return cashMemo.Value[slot];

    const int oppTop = TopRank(o1 | o2);
    const int roundsLeft = std::max(Count(x), Count(y));
    const int xs[2] = {TopRank(x), LowRank(x)};
    const int ys[2] = {y ? TopRank(y) : 16, y ? LowRank(y) : 16};
    int best = 0;
    for (int i = 0; i < 2 && best < roundsLeft; ++i)
        for (int j = 0; j < 2 && best < roundsLeft; ++j) {
            const int cx = xs[i], cy = ys[j];
            if (std::min(cx, cy) >= oppTop) continue;  // an opponent might win it
            const unsigned nx = x & ~(1u << cx);
            const unsigned ny = y ? (y & ~(1u << cy)) : 0;
            const unsigned n1 = DropLowest(o1), n2 = DropLowest(o2);
            const int v = 1 + (cy < cx ? CashFrom(ny, nx, n1, n2) : CashFrom(nx, ny, n1, n2));
            best = std::max(best, v);
        }
    cashMemo.Stamp[slot] = cashMemo.Current;
    cashMemo.Key[slot] = key;
    cashMemo.Value[slot] = static_cast<std::uint8_t>(best);
    return best;
}

// ---- What one suit holds for each partnership ---------------------------------------------

struct SuitFacts {
    std::uint8_t Cash[4];     // by seat on lead
    std::uint8_t Winners[2];  // by partnership, finesses resolved by the actual layout
    std::uint8_t Finesse[2];  // 1 when Winners counts a finesse that works in this layout
    std::uint8_t Bonus[2];
    std::uint8_t TopRun[4];  // by seat: its cards from the top of the suit down, unbroken
    std::uint8_t Reach[2];   // by partnership: the long hand whose length Winners counts
                             // beyond what either hand cashes in a row (4 = none)
};

// The seat holding relative rank r, or 4.
int HolderOf(const RankMask m[4], int r) {
    for (int seat = 0; seat < 4; ++seat)
        if ((m[seat] >> r) & 1) return seat;
    return 4;
}

// Likely winners of partnership side in one suit. The finesse position is one missing
// honour between the side's cards: it scores when the honour sits in front of (to the right of)
// the hand holding the card just below it.
void CountWinners(const RankMask m[4], int out, int side, SuitFacts& f) {
    const int x1 = 2 * side, x2 = x1 + 1;
    const int a = std::max(Count(m[x1]), Count(m[x2]));
    const int o = std::max(Count(m[x1 ^ 2]), Count(m[x1 ^ 3]));
    f.Winners[side] = 0;
    f.Finesse[side] = 0;
    f.Bonus[side] = 0;
    f.Reach[side] = 4;
    if (a == 0) return;
    const SuitRuns runs = RunSplit(static_cast<RankMask>(m[x1] | m[x2]), out);
    int winners = 0;
    if (runs.OwnFirst) {
        const int r = runs.Own[0];
        if (r >= o) {
            winners = a;  // the top run draws the opponents' cards: every card of the long hand
            // A blocked suit needs an entry to the long hand for the rest.
            if (a > std::max(f.Cash[x1], f.Cash[x2]))
                f.Reach[side] = static_cast<std::uint8_t>(Count(m[x1]) >= Count(m[x2]) ? x1 : x2);
        } else {
            winners = std::min(r, a);
            if (runs.Opp[0] == 1 && runs.Own[1] > 0) {
                const int honour = runs.OwnEnd[0];
                const int below = HolderOf(m, honour + 1);
                const bool works = NextSeat(HolderOf(m, honour)) == below;
                const int both = runs.Own[0] + runs.Own[1];
                if (works) {
                    winners = both >= o ? a : std::min(both, a);
                    f.Finesse[side] = 1;
                } else {
                    winners = std::max(winners, std::min(both, a - 1));
                }
            } else if (runs.Own[1] > 0) {
                // Lose the opponents' run, then the second run stands.
                winners += std::max(0, std::min<int>(runs.Own[1], a - r - runs.Opp[0]));
            }
        }
    } else {
        const int lost = runs.Opp[0];
        winners = std::max(0, std::min<int>(runs.Own[0], a - lost));
        if (lost == 1 && runs.Own[0] == 1 && winners > 0) {
            // A lone honour below the top card scores only when led up to with the top card
            // in front of it.
            const int ours = HolderOf(m, 1);
            if (NextSeat(HolderOf(m, 0)) == ours)
                f.Finesse[side] = 1;
            else
                --winners;
        }
    }
    f.Winners[side] = static_cast<std::uint8_t>(winners);
    // A long suit that is not yet established may give a trick on a good split.
    if (a >= 4 && winners < a && o <= 3) f.Bonus[side] = 1;
}

SuitFacts ComputeSuit(const RankMask m[4], int out) {
    SuitFacts f{};
    for (int seat = 0; seat < 4; ++seat) {
        ++cashMemo.Current;
        f.Cash[seat] = static_cast<std::uint8_t>(CashFrom(m[seat], m[Partner(seat)], m[Opp1(seat)], m[Opp2(seat)]));
        f.TopRun[seat] = static_cast<std::uint8_t>(__builtin_ctz(~static_cast<unsigned>(m[seat])));
    }
    CountWinners(m, out, 0, f);
    CountWinners(m, out, 1, f);
    return f;
}

// Suit facts through the deal-long suit tables (key: the four masks).
SuitFacts SuitOf(const SearchPosition& pos, int suit, bool useTables) {
    const RankMask* m = pos.Mask[suit];
    if (!useTables) return ComputeSuit(m, pos.CardsOut[suit]);
    std::uint64_t packed = 0;
    std::memcpy(&packed, m, sizeof packed);
    const std::uint16_t index = FoldKey(static_cast<std::uint32_t>(packed ^ (packed >> 29) ^ (packed >> 43)));
    for (int t = 0; t < 2; ++t) {
        const EstimatorSuitEntry& e = EstimatorSuitTable(t)[index];
        if (std::memcmp(e.Masks, m, sizeof e.Masks) == 0) {
            SuitFacts f{};
            std::memcpy(f.Cash, e.Cash, 4);
            std::memcpy(f.Winners, e.Winners, 2);
            std::memcpy(f.Finesse, e.Finesse, 2);
            std::memcpy(f.Bonus, e.Bonus, 2);
            std::memcpy(f.TopRun, e.TopRun, 4);
            std::memcpy(f.Reach, e.Reach, 2);
            return f;
        }
    }
    const SuitFacts f = ComputeSuit(m, pos.CardsOut[suit]);
    EstimatorSuitEntry& first = EstimatorSuitTable(0)[index];
    if (first.Masks[3] != EmptyMarker) EstimatorSuitTable(1)[index] = first;
    std::memset(&first, 0, sizeof first);
    std::memcpy(first.Masks, m, sizeof first.Masks);
    std::memcpy(first.Cash, f.Cash, 4);
    std::memcpy(first.Winners, f.Winners, 2);
    std::memcpy(first.Finesse, f.Finesse, 2);
    std::memcpy(first.Bonus, f.Bonus, 2);
    std::memcpy(first.TopRun, f.TopRun, 4);
    std::memcpy(first.Reach, f.Reach, 2);
    return f;
}

// ---- Plans --------------------------------------------------------------------------------

// Plans of the side on lead.
enum LeadPlan : int { PlanPlain = 0, PlanRuffShort = 1, PlanCrossRuff = 2 };
// Replies of the other side.
enum Reply : int { ReplyPassive = 0, ReplyRuff = 1, ReplyTrumpLead = 2 };

struct SideView {
    int hand[2];        // the two seats; for the side on lead hand[0] is on lead
    int win[4];         // likely winners per suit
    int finesse;        // working finesses counted in win
    int bonus;          // long suits a good split may establish
    int trumps;         // trumps held by the side
    int longT, shortT;  // seats with more / fewer trumps
    int ruffShort;      // side-suit losers of the long-trump hand the short-trump hand can ruff
    int ruffLong;       // the reverse, for a crossruff
};

struct Situation {
    int n;  // tricks left
    int trump;
    int sureL, sureO;
    SideView side[2];  // 0 = on lead, 1 = the other side
    int len[4][4];     // [suit][seat]
};

// Ruffs that hand `ruffer` can take in side suits where it is shorter than `other`, limited
// to the other hand's losers there and to the ruffer's trumps.
int RuffsBy(const Situation& s, const SideView& v, int ruffer, int other) {
    int ruffs = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == s.trump) continue;
        const int longer = s.len[suit][other] - s.len[suit][ruffer];
        const int losers = s.len[suit][other] - std::min(v.win[suit], s.len[suit][other]);
        ruffs += std::max(0, std::min(longer, losers));
    }
    return std::min(ruffs, s.len[s.trump][ruffer]);
}

// Side-suit winners of side `by` that the other side `against` may ruff: beyond the shortest
// holding of an opposing hand that has trumps.
int RuffableWinners(const Situation& s, int by, int against) {
    const SideView& v = s.side[by];
    const SideView& w = s.side[against];
    int total = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == s.trump) continue;
        int shortest = 14;
        for (int seat : w.hand)
            if (s.len[s.trump][seat] > 0) shortest = std::min(shortest, s.len[suit][seat]);
        if (shortest < 14) total += std::max(0, v.win[suit] - shortest);
    }
    return std::min(total, w.trumps);
}

int SideSum(const Situation& s, const SideView& v) {
    int total = 0;
    for (int suit = 0; suit < 4; ++suit)
        if (suit != s.trump) total += v.win[suit];
    return total;
}

// Sure counts on both halves, the likely counts capped to the tricks left, trump tricks no
// more than the likely ones.
TrickResult Finish(const Situation& s, int likelyL, int trumpL, int likelyO, int trumpO) {
    likelyL = std::min(std::max(likelyL, 0), s.n);
    likelyO = std::min(std::max(likelyO, 0), s.n);
    int excess = likelyL + likelyO - s.n;
    if (excess > 0) {
        // Both sides cannot take the same trick; the side on lead gets its tricks first.
        const int fromO = std::min(excess, std::max(0, likelyO - s.sureO));
        likelyO -= fromO;
        excess -= fromO;
        likelyL -= std::min(excess, std::max(0, likelyL - s.sureL));
    }
    likelyL = std::max(likelyL, s.sureL);
    likelyO = std::max(likelyO, s.sureO);
    TrickResult r;
    r.A.Sure = static_cast<std::uint8_t>(s.sureL);
    r.A.Likely = static_cast<std::uint8_t>(likelyL);
    r.A.Trump = static_cast<std::uint8_t>(std::clamp(trumpL, 0, likelyL));
    r.A.Flags = static_cast<std::uint8_t>(std::min(s.side[0].bonus, 3) | (std::min(s.side[0].finesse, 3) << 2));
    r.B.Sure = static_cast<std::uint8_t>(s.sureO);
    r.B.Likely = static_cast<std::uint8_t>(likelyO);
    r.B.Trump = static_cast<std::uint8_t>(std::clamp(trumpO, 0, likelyO));
    r.B.Flags = static_cast<std::uint8_t>(std::min(s.side[1].bonus, 3) | (std::min(s.side[1].finesse, 3) << 2));
    return r;
}

// One plan of the side on lead against one reply; empty when the pair does not apply.
TrickResult PlanValue(const Situation& s, int plan, int reply) {
    const SideView& l = s.side[0];
    const SideView& o = s.side[1];
    // Plans that need trumps in both hands of the side on lead.
    if (plan != PlanPlain && (l.shortT < 0 || s.len[s.trump][l.shortT] == 0)) return TrickResult::None();
    if (plan == PlanRuffShort && l.ruffShort == 0) return TrickResult::None();
    if (plan == PlanCrossRuff && (l.ruffShort == 0 || l.ruffLong == 0)) return TrickResult::None();
    // Replies that need trumps on the other side.
    if (reply != ReplyPassive && o.trumps == 0) return TrickResult::None();
    // Drawing trumps first takes away the other side's ruffs.
    const bool drawn = plan == PlanPlain && l.trumps > o.trumps;
    if (reply == ReplyRuff && drawn) return TrickResult::None();
    // Leading trumps only matters against ruffs.
    if (reply == ReplyTrumpLead && plan == PlanPlain) return TrickResult::None();

    const int trumpWinL = l.win[s.trump];
    const int trumpWinO = o.win[s.trump];
    int sideL = SideSum(s, l);
    int sideO = SideSum(s, o);
    int ruffsL = 0;
    if (plan == PlanRuffShort) ruffsL = l.ruffShort;
    if (plan == PlanCrossRuff) ruffsL = std::min(l.trumps, l.ruffShort + l.ruffLong);
    int trumpsL = plan == PlanCrossRuff ? ruffsL : trumpWinL + ruffsL;
    int trumpsO = trumpWinO;

    if (reply == ReplyRuff) {
        const int ruffs = RuffableWinners(s, 0, 1);
        sideL -= ruffs;
        trumpsO += ruffs;
    }
    if (reply == ReplyTrumpLead) {
        // Each round of trumps the defence leads takes one trump from a ruffing hand.
        const int cut = std::min(ruffsL, plan == PlanCrossRuff ? 2 * o.trumps : o.trumps);
        ruffsL -= cut;
        trumpsL -= cut;
    }
    // The side on lead with trumps left over may ruff the other side's winners.
    if (l.trumps > o.trumps && plan == PlanPlain) sideO -= RuffableWinners(s, 1, 0);

    const int likelyL = trumpsL + sideL;
    const int likelyO = trumpsO + std::max(sideO, 0);
    return Finish(s, likelyL, trumpsL, likelyO, trumpsO);
}

// Whether `seat` can be reached outside `suit`: it holds the top card of another suit of which
// its partner holds a card to lead, or it can ruff a suit its partner leads.
bool HasEntry(const Situation& s, const SuitFacts facts[4], int seat, int suit) {
    const int partner = Partner(seat);
    for (int t = 0; t < 4; ++t) {
        if (t == suit || s.len[t][partner] == 0) continue;
        if (facts[t].TopRun[seat] > 0) return true;
        if (s.trump < 4 && t != s.trump && s.len[t][seat] == 0 && s.len[s.trump][seat] > 0) return true;
    }
    return false;
}

void BuildSituation(const SearchPosition& pos, int n, int leader, int trump, Situation& s, bool useTables) {
    s.n = n;
    s.trump = trump;
    for (int suit = 0; suit < 4; ++suit)
        for (int seat = 0; seat < 4; ++seat) s.len[suit][seat] = pos.Length[suit][seat];
    SuitFacts facts[4];
    for (int suit = 0; suit < 4; ++suit) facts[suit] = SuitOf(pos, suit, useTables);

    const int hands[2][2] = {{leader, Partner(leader)}, {Opp1(leader), Opp2(leader)}};
    for (int k = 0; k < 2; ++k) {
        SideView& v = s.side[k];
        v.hand[0] = hands[k][0];
        v.hand[1] = hands[k][1];
        const int partnership = Partnership(v.hand[0]);
        v.finesse = v.bonus = 0;
        for (int suit = 0; suit < 4; ++suit) {
            v.win[suit] = facts[suit].Winners[partnership];
            v.finesse += facts[suit].Finesse[partnership];
            v.bonus += facts[suit].Bonus[partnership];
            // Length in a blocked suit counts only with an entry to the long hand.
            const int reach = facts[suit].Reach[partnership];
            if (reach != 4 && !HasEntry(s, facts, reach, suit)) {
                const int cash = std::max(facts[suit].Cash[reach], facts[suit].Cash[Partner(reach)]);
                v.win[suit] = std::min(v.win[suit], cash);
            }
        }
        v.trumps = 0;
        v.longT = v.shortT = -1;
        v.ruffShort = v.ruffLong = 0;
        if (trump < 4) {
            const int t0 = s.len[trump][v.hand[0]], t1 = s.len[trump][v.hand[1]];
            v.trumps = t0 + t1;
            v.longT = t0 >= t1 ? v.hand[0] : v.hand[1];
            v.shortT = v.longT == v.hand[0] ? v.hand[1] : v.hand[0];
            v.ruffShort = RuffsBy(s, v, v.shortT, v.longT);
            v.ruffLong = RuffsBy(s, v, v.longT, v.shortT);
        }
    }

    // Sure tricks (see the top of the file).
    int upper[2] = {0, 0};  // most tricks each side can win
    for (int k = 0; k < 2; ++k)
        for (int suit = 0; suit < 4; ++suit) {
            const int a = s.len[suit][hands[k][0]], b = s.len[suit][hands[k][1]];
            upper[k] += (suit == trump) ? a + b : std::max(a, b);
        }
    const int o1 = hands[1][0], o2 = hands[1][1];
    int cash = 0;
    for (int suit = 0; suit < 4; ++suit) {
        int limit = 13;
        if (trump < 4 && suit != trump) {
            if (s.len[trump][o1] > 0) limit = std::min(limit, s.len[suit][o1]);
            if (s.len[trump][o2] > 0) limit = std::min(limit, s.len[suit][o2]);
        }
        cash = std::max(cash, std::min<int>(facts[suit].Cash[leader], limit));
    }
    // Against a side that cannot ruff, the hand on lead first cashes its own top cards in every
    // suit but one (it keeps the lead), then runs the last suit with the partner's help. The
    // partner must have cards of the first suits to spare, or it would discard from the last.
    if (trump >= 4 || s.len[trump][o1] + s.len[trump][o2] == 0) {
        const int partner = hands[0][1];
        for (int last = 0; last < 4; ++last) {
            int own = 0, spare = 0;
            for (int suit = 0; suit < 4; ++suit) {
                if (suit == last) continue;
                own += facts[suit].TopRun[leader];
                spare += s.len[suit][partner];
            }
            if (own <= spare) cash = std::max(cash, own + facts[last].Cash[leader]);
        }
    }
    s.sureL = std::min(n, std::max(cash, n - upper[1]));
    s.sureO = std::max(0, n - upper[0]);
}

void FillPlans(const SearchPosition& pos, int n, int leader, int trump, TrickResult plans[18], bool useTables) {
    for (int i = 0; i < 18; ++i) plans[i] = TrickResult::None();
    if (n <= 0) return;
    Situation s;
    BuildSituation(pos, n, leader, trump, s, useTables);
    const bool trumpsHeld = trump < 4 && (s.side[0].trumps + s.side[1].trumps) > 0;
    if (!trumpsHeld) {
        // Notrump, or no trumps left: one count, every card wins in its own suit.
        int sideL = 0, sideO = 0;
        for (int suit = 0; suit < 4; ++suit) {
            sideL += s.side[0].win[suit];
            sideO += s.side[1].win[suit];
        }
        plans[0] = Finish(s, sideL, 0, sideO, 0);
        return;
    }
    // Groups 0..2: the side on lead commits to a plan, the other side picks its reply.
    for (int plan = 0; plan < 3; ++plan)
        for (int reply = 0; reply < 3; ++reply) plans[3 * plan + reply] = PlanValue(s, plan, reply);
    // Records 10..17: the other side commits to a reply (ruff, trump lead, passive), the side
    // on lead answers with the plain or the short-hand ruffing plan. 9, 12 and 15 stay empty.
    const int replies[3] = {ReplyRuff, ReplyTrumpLead, ReplyPassive};
    for (int j = 0; j < 3; ++j) {
        plans[10 + 3 * j] = PlanValue(s, PlanPlain, replies[j]);
        plans[11 + 3 * j] = PlanValue(s, PlanRuffShort, replies[j]);
    }
}

TrickResult Combine(const TrickResult r[18], int trump) {
    if (trump >= 4) return r[0];
    const TrickResult a1 = BetterPlan(r[10], r[11], 0);
    const TrickResult a2 = BetterPlan(r[13], r[14], 0);
    const TrickResult a3 = BetterPlan(r[16], r[17], 0);
    const TrickResult b1 = BetterPlan(BetterPlan(r[0], r[1], 1), r[2], 1);
    const TrickResult b2 = BetterPlan(BetterPlan(r[3], r[4], 1), r[5], 1);
    const TrickResult b3 = BetterPlan(BetterPlan(r[6], r[7], 1), r[8], 1);
    const TrickResult c = BetterPlan(BetterPlan(a1, a2, 1), a3, 1);
    return BetterPlan(BetterPlan(b1, b2, 0), BetterPlan(b3, c, 0), 0);
}

TrickResult Estimate(const SearchPosition& pos, int n, int leader, int trump, bool useTables) {
    if (n <= 0) return TrickResult{};
    TrickResult plans[18];
    FillPlans(pos, n, leader, trump, plans, useTables);
    return Combine(plans, trump);
}

// The estimator's value for one next leader through the position tables.
TrickResult EstimateCached(const SearchPosition& pos, int n, int leader, int trump) {
    PositionWords words;
    PositionToWords(pos, words);
    const std::uint16_t index = FoldKey(MixWords(words, static_cast<std::uint32_t>(trump) * 0x9E3779B9u));
    for (int t = 0; t < 2; ++t) {
        EstimatorLongEntry& e = EstimatorLongTable(t)[index];
        if (e.Marker == 0 && e.Trump == trump && std::memcmp(e.Masks, words, sizeof words) == 0) {
            if (!((e.Valid >> leader) & 1)) {
                ++SearchStats.MiddleGameNodes;
                e.Value[leader] = Estimate(pos, n, leader, trump, true);
                e.Valid = static_cast<std::uint8_t>(e.Valid | (1 << leader));
            }
            return e.Value[leader];
        }
    }
    ++SearchStats.MiddleGameNodes;
    const TrickResult value = Estimate(pos, n, leader, trump, true);
    EstimatorLongEntry& first = EstimatorLongTable(0)[index];
    if (first.Marker != EmptyMarker) EstimatorLongTable(1)[index] = first;
    first.Marker = 0;
    first.Trump = static_cast<std::uint8_t>(trump);
    first.Valid = static_cast<std::uint8_t>(1 << leader);
    std::memcpy(first.Masks, words, sizeof words);
    first.Value[leader] = value;
    return value;
}

}  // namespace

SuitRuns RunSplit(RankMask combined, int cardsOut) {
    SuitRuns r;
    int own = 0, opp = 0;
    int k = 0;
    while (k < cardsOut) {
        const bool ours = (combined >> k) & 1;
        const int start = k;
        while (k < cardsOut && ((combined >> k) & 1) == ours) ++k;
        if (start == 0) r.OwnFirst = ours;
        const auto mask = static_cast<RankMask>(((1u << k) - 1) & ~((1u << start) - 1));
        if (ours) {
            if (own == 3) break;
            r.Own[own] = static_cast<std::uint8_t>(k - start);
            r.OwnEnd[own] = static_cast<std::uint8_t>(k);
            r.OwnMask[own++] = mask;
        } else {
            if (opp == 3) break;
            r.Opp[opp] = static_cast<std::uint8_t>(k - start);
            r.OppEnd[opp] = static_cast<std::uint8_t>(k);
            r.OppMask[opp++] = mask;
        }
    }
    return r;
}

TrickResult BetterPlan(const TrickResult& x, const TrickResult& y, int side) {
    if (x.Empty()) return y;
    if (y.Empty()) return x;
    // Step 1: per half, the sure difference with the bonus and finesse counts folded in.
    auto adjusted = [](const TrickHalf& h) { return (h.Flags & 3) + 3 - ((h.Flags >> 2) & 3); };
    auto gap = [&](const TrickHalf& hx, const TrickHalf& hy) {
        int d = adjusted(hx) - adjusted(hy);
        if (!(d > 0 && hx.Likely >= hy.Likely)) d = std::max(d - 1, 0);
        return d + hx.Sure - hy.Sure;
    };
    // Step 3: side 1 is side 0 with the halves exchanged.
    const TrickHalf& xa = side == 0 ? x.A : x.B;
    const TrickHalf& xb = side == 0 ? x.B : x.A;
    const TrickHalf& ya = side == 0 ? y.A : y.B;
    const TrickHalf& yb = side == 0 ? y.B : y.A;
    const int ga = gap(xa, ya);
    const int gb = gap(xb, yb);
    // Step 2.
    if (gb < 0 && xa.Likely > ya.Likely) return x;
    if (gb > 0 && xa.Likely < ya.Likely) return y;
    if (ga + yb.Likely > xb.Likely) return x;
    if (ga + yb.Likely < xb.Likely) return y;
    if (ga + yb.Likely - yb.Trump > xb.Likely - xb.Trump) return x;
    if (ga + yb.Likely - yb.Trump < xb.Likely - xb.Trump) return y;
    if (xa.Likely > ya.Likely) return x;
    if (xa.Likely < ya.Likely) return y;
    if (xa.Likely - xa.Trump > ya.Likely - ya.Trump) return x;
    if (xa.Likely - xa.Trump < ya.Likely - ya.Trump) return y;
    if (ga > 0) return x;
    if (ga < 0) return y;
    return gb >= 0 ? y : x;
}

TrickResult EstimateTricks(const SearchPosition& pos, int tricksLeft, int nextLeader, int trump) {
    return Estimate(pos, tricksLeft, nextLeader, trump, false);
}

void EstimatePlans(const SearchPosition& pos, int tricksLeft, int nextLeader, int trump, TrickResult plans[18]) {
    FillPlans(pos, tricksLeft, nextLeader, trump, plans, false);
}

int CashCount(RankMask lead, RankMask partner, RankMask opp1, RankMask opp2) {
    ++cashMemo.Current;
    return CashFrom(lead, partner, opp1, opp2);
}

TrickResult LeafEstimate(const SearchPosition& pos, int tricksLeft, int trickLeader, int winner, int trump,
                         std::uint32_t changeWord, bool useCache) {
    // Step 1.
    if (tricksLeft <= 0) return TrickResult{};
    // Step 2.
    ++SearchStats.EndGameNodes;
    ++SearchStats.LeafCalls;
    // Step 3: the leaf cache.
    PositionWords words;
    std::uint16_t index = 0;
    const auto marker = static_cast<std::uint16_t>(winner | (trickLeader << 8));
    if (useCache) {
        PositionToWords(pos, words);
        index = FoldKey(MixWords(words, changeWord));
        index = static_cast<std::uint16_t>(index ^ (winner << 14) ^ trickLeader ^ trump);
        for (int t = 0; t < 2; ++t) {
            const LeafCacheEntry& e = LeafCacheTable(t)[index];
            if (e.Marker == marker && e.Trump == trump && e.ChangeWord == changeWord &&
                std::memcmp(e.Masks, words, sizeof words) == 0) {
                ++SearchStats.LeafHits;
                return e.Value;
            }
        }
    }
    // Steps 4 and 5: the estimator, relative to the next leader.
    TrickResult value = EstimateCached(pos, tricksLeft, winner, trump);
    // Step 6: turn it to the completed trick's leader.
    if (Partnership(winner) != Partnership(trickLeader)) value = value.Swapped();
    // Step 7.
    if (useCache) {
        LeafCacheEntry& first = LeafCacheTable(0)[index];
        if (first.Marker != EmptyMarker) LeafCacheTable(1)[index] = first;
        first.Marker = marker;
        first.Trump = static_cast<std::uint8_t>(trump);
        first.ChangeWord = changeWord;
        std::memcpy(first.Masks, words, sizeof words);
        first.Value = value;
    }
    return value;
}

}  // namespace tw
