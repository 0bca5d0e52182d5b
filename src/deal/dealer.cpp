#include "deal/dealer.h"
#include "deal/dealer_detail.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstring>
#include <ctime>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tw {

namespace detail {
bool ScalarSeatChoice = false;
}  // namespace detail

namespace {

constexpr DealRestrictions MakeDefaultRestrictions() {
    DealRestrictions r{};
    for (int s = 0; s < 4; ++s) {
        r.HcpMin[s] = 0, r.HcpMax[s] = 37;
        r.DistMin[s] = 0, r.DistMax[s] = 15;
        r.TotalMin[s] = 0, r.TotalMax[s] = 37;
        for (int u = 0; u < 4; ++u) {
            r.LengthMin[u][s] = 0, r.LengthMax[u][s] = 13;
            r.HonourMin[u][s] = 0, r.HonourMax[u][s] = 5;
        }
    }
    r.NSHcpMin = 0, r.NSHcpMax = 40;
    r.NSDistMin = 0, r.NSDistMax = 30;
    r.NSTotalMin = 0, r.NSTotalMax = 60;
    for (int u = 0; u < 4; ++u) {
        r.NSLengthMin[u] = 0, r.NSLengthMax[u] = 13;
        r.NSHonourMin[u] = 0, r.NSHonourMax[u] = 5;
    }
    return r;
}

// Seats in the order the seat choice scores them; ties go to the later one.
constexpr int ChoiceOrder[4] = {West, East, South, North};

// Distance of x from the interval lo..hi.
constexpr int Distance(int x, int lo, int hi) { return x < lo ? lo - x : x > hi ? x - hi : 0; }

// The card list before sorting: two of spades, two of hearts, ... ace of clubs.
constexpr CardCode InitialCardList(int p) { return MakeCardCode(3 - p % 4, 12 - p / 4); }

struct CardListTable {
    CardCode c[52];
    constexpr CardListTable() : c{} {
        for (int p = 0; p < 52; ++p) c[p] = InitialCardList(p);
    }
};
constexpr CardListTable FreshCardList;

inline int CardIndexOf(CardCode c) { return CodeSuit(c) * 13 + CodeRank(c); }

// Seat s takes a card of suit u and value v: its needed and allowed points and lengths drop
// (never below 0), and their sums with them.
inline void ChargeSeat(DealerState& d, int s, int u, int v) {
    if (v) {
        const int need = std::max(d.HcpNeed[s] - v, 0);
        const int allow = std::max(d.HcpAllow[s] - v, 0);
        d.HcpNeedSum -= d.HcpNeed[s] - need;
        d.HcpAllowSum -= d.HcpAllow[s] - allow;
        d.HcpNeed[s] = need;
        d.HcpAllow[s] = allow;
    }
    if (d.LengthNeed[u][s] > 0) --d.LengthNeed[u][s], --d.LengthNeedSum[u];
    if (d.LengthAllow[u][s] > 0) --d.LengthAllow[u][s], --d.LengthAllowSum[u];
}

// Puts the card at list position p on seat s (nothing when the seat is full).
[[gnu::always_inline]] inline void Place(DealerState& d, int p, int s) {
    if (d.HandCount[s] >= d.HandSize) return;
    const CardCode c = d.CardList[p];
    const int u = CodeSuit(c), v = CodeHcp(c);
    d.Hand[s][d.HandCount[s]++] = c & ~CardPlacedBit;
    d.CardList[p] = c | CardPlacedBit;
    d.PointsLeft -= v;
    --d.SuitLeft[u];
    ChargeSeat(d, s, u, v);
}

// How much each seat wants a card of suit u and value v: 0 impossible, 1 undesirable,
// 2 wanted, 3 urgent; the first rule that applies decides. The rules are applied from the
// last to the first, each overriding, so that no branch depends on the random deal.
[[gnu::noinline]] void SeatClasses(const DealerState& d, int u, int v, std::uint8_t known, int (&cls)[4]) {
    const int n = d.HandSize, left = d.PointsLeft, suitLeft = d.SuitLeft[u];
    const bool suitCrowded = d.LengthNeedSum[u] + 1 > suitLeft;
    for (int s = 0; s < 4; ++s) {
        const int held = d.HandCount[s];
        const int lengthNeed = d.LengthNeed[u][s];
        const int seatNeed = d.LengthNeed[0][s] + d.LengthNeed[1][s] + d.LengthNeed[2][s] + d.LengthNeed[3][s];
        int c = seatNeed + 1 + held > n ? 1 : 2;
        c = suitCrowded ? 1 : c;
        c = lengthNeed >= 1 ? 2 : c;
        c = lengthNeed + 1 > suitLeft ? 3 : c;
        c = d.LengthAllow[u][s] == 0 ? 1 : c;
        if (v > 0) {
            const int need = d.HcpNeed[s];
            c = need < v && d.HcpNeedSum - need + v > left ? 1 : c;
            c = need + v > left ? 3 : c;
            c = v > d.HcpAllow[s] ? 1 : c;
        }
        c = known & KnownExcludedBit(s) ? 1 : c;
        c = held >= n || d.VoidFlags[u][s] ? 0 : c;
        cls[s] = c;
    }
}

// Moves the i-th card of seat t's hand to seat s (which has room). The card stays placed; only
// the receiving seat's counters change, as this happens only to rescue a strained attempt.
void MoveCard(DealerState& d, int t, int i, int s) {
    const CardCode c = d.Hand[t][i];
    for (int k = i + 1; k < d.HandCount[t]; ++k) d.Hand[t][k - 1] = d.Hand[t][k];
    --d.HandCount[t];
    d.Hand[s][d.HandCount[s]++] = c;
    ChargeSeat(d, s, CodeSuit(c), CodeHcp(c));
}

// No seat qualified for the card at list position p: the first seat (West, East, South, North)
// with room that may hold its suit takes it. When only seats void in the suit have room, room
// is made along a chain of seats: a full seat that may hold the suit passes one of its cards
// (never one it is known to hold) to a seat that may hold that card, which passes one on in
// turn, until a seat with room is reached (a search over the four seats). A seat known to be
// void gets the suit only when no such chain exists, that is when the inputs contradict each
// other.
[[gnu::noinline]] void ForcePlace(DealerState& d, int p) {
    const int u = CodeSuit(d.CardList[p]);
    for (int s : ChoiceOrder)
        if (d.HandCount[s] < d.HandSize && !d.VoidFlags[u][s]) {
            Place(d, p, s);
            return;
        }

    int from[4] = {-1, -1, -1, -1};  // the seat that passes a card to this one
    CardCode passed[4] = {};         // and the card
    bool seen[4] = {};
    int queue[4], head = 0, tail = 0;
    for (int s : ChoiceOrder)
        if (!d.VoidFlags[u][s]) queue[tail++] = s, seen[s] = true;
    int end = -1;
    while (head < tail && end < 0) {
        int t = queue[head++];
        for (int i = 0; i < d.HandCount[t] && end < 0; ++i) {
            CardCode c = d.Hand[t][i];
            if (d.KnownCards[CardIndexOf(c)] & KnownHolderBit) continue;
            for (int s : ChoiceOrder) {
                if (seen[s] || d.VoidFlags[CodeSuit(c)][s]) continue;
                seen[s] = true, from[s] = t, passed[s] = c;
                if (d.HandCount[s] < d.HandSize) {
                    end = s;
                    break;
                }
                queue[tail++] = s;
            }
        }
    }
    if (end >= 0) {
        int cur = end;
        for (; from[cur] >= 0; cur = from[cur]) {
            int t = from[cur];
            int i = 0;
            while (d.Hand[t][i] != passed[cur]) ++i;
            MoveCard(d, t, i, cur);
        }
        Place(d, p, cur);
        return;
    }
    for (int s : ChoiceOrder)
        if (d.HandCount[s] < d.HandSize) {
            Place(d, p, s);
            return;
        }
}

}  // namespace

// The places in which a Shell sort with the gaps 13, 4 and 1 leaves the entries. Each pass of
// a gap g is a stable insertion sort of every chain of places g apart, and the last pass sorts
// the whole list; so an entry's final place is the number of smaller keys plus, among equal
// keys, the number of those that stood before it after the pass of gap 4. After a pass of gap
// g an entry stands at its chain plus g times the number of its chain's entries that come
// before it (a smaller key, or an equal one standing earlier).
void detail::SortPlaces(const std::int16_t (&key)[56], std::uint8_t (&place)[52]) {
    alignas(16) std::int16_t rank[56];  // the number of smaller keys
#if defined(__SSE2__)
    // Lane i of acc[v] counts the keys below key[8v + i], one broadcast key at a time.
    // (Unrolled, so that keys and counts stay in registers.)
    __m128i vk[7], acc[7];
#pragma GCC unroll 7
    for (int v = 0; v < 7; ++v) {
        vk[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(key + 8 * v));
        acc[v] = _mm_setzero_si128();
    }
    for (int j = 0; j < 52; ++j) {
        const __m128i kj = _mm_shuffle_epi32(_mm_shufflelo_epi16(_mm_cvtsi32_si128(key[j]), 0), 0);
#pragma GCC unroll 7
        for (int v = 0; v < 7; ++v) acc[v] = _mm_sub_epi16(acc[v], _mm_cmpgt_epi16(vk[v], kj));
    }
#pragma GCC unroll 7
    for (int v = 0; v < 7; ++v) _mm_store_si128(reinterpret_cast<__m128i*>(rank + 8 * v), acc[v]);
#else
    for (int i = 0; i < 52; ++i) {
        int r = 0;
        for (int j = 0; j < 52; ++j) r += key[j] < key[i];
        rank[i] = static_cast<std::int16_t>(r);
    }
#endif
    // Equal keys share a rank.
    std::uint64_t used = 0, shared = 0;
    for (int i = 0; i < 52; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << rank[i];
        shared |= used & bit;
        used |= bit;
        place[i] = static_cast<std::uint8_t>(rank[i]);
    }
    if (!shared) return;

    // (Counted without branches: the keys are random.)
    auto before = [&](int j, int i, const int* at) {
        return static_cast<int>(key[j] < key[i]) |
               (static_cast<int>(key[j] == key[i]) & static_cast<int>(at[j] < at[i]));
    };
    int at0[52], at13[52], at4[52];
    for (int i = 0; i < 52; ++i) at0[i] = i;
    for (int i = 0; i < 52; ++i) {
        int n = 0;
        for (int j = i % 13; j < 52; j += 13) n += before(j, i, at0);
        at13[i] = i % 13 + 13 * n;
    }
    auto tied = [&](int i) { return (shared >> rank[i]) & 1; };
    for (int i = 0; i < 52; ++i) {
        if (!tied(i)) continue;
        int n = 0;
        for (int j = 0; j < 52; ++j) n += static_cast<int>((at13[j] & 3) == (at13[i] & 3)) & before(j, i, at13);
        at4[i] = (at13[i] & 3) + 4 * n;
    }
    for (int i = 0; i < 52; ++i)
        if (tied(i))
            for (int j = 0; j < 52; ++j)
                if (tied(j) && key[j] == key[i] && at4[j] < at4[i]) ++place[i];
}

namespace {

// The number of bits set in each 16-bit field of x (without a processor instruction, which the
// baseline x86-64 lacks).
constexpr std::uint64_t FieldBitCounts(std::uint64_t x) {
    x -= x >> 1 & 0x5555555555555555;
    x = (x & 0x3333333333333333) + (x >> 2 & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return (x + (x >> 8)) & 0x00FF00FF00FF00FF;
}

// Whether nothing is needed any more (always so without restrictions): then of the seat
// rules only room, voids, exclusions and what a seat may still take can apply.
inline bool NothingNeeded(const DealerState& d) {
    return d.HcpNeedSum == 0 && (d.LengthNeedSum[0] | d.LengthNeedSum[1] | d.LengthNeedSum[2] | d.LengthNeedSum[3]) == 0;
}

void PlacementPassUnrestricted(DealerState& d);

#if defined(__SSE2__)
// The placement passes with the four seats in the lanes of vectors (North, South, East, West):
// the same rules and scores as ChooseSeat below. The per-seat counters stay in registers (the
// lengths by suit on the stack) for the whole pass; DealerState gets them back at the end and
// around the rare calls of the plain routines.
inline __m128i Load4(const int* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store4(int* p, __m128i x) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), x); }

// The largest lane in every lane, for values from -1 to 32767 (compared as 16-bit halves).
inline __m128i LaneMax(__m128i x) {
    x = _mm_max_epi16(x, _mm_shuffle_epi32(x, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_max_epi16(x, _mm_shuffle_epi32(x, _MM_SHUFFLE(2, 3, 0, 1)));
}

// The sum of the four lanes.
inline int LaneSum(__m128i x) {
    x = _mm_add_epi32(x, _mm_shuffle_epi32(x, _MM_SHUFFLE(1, 0, 3, 2)));
    x = _mm_add_epi32(x, _mm_shuffle_epi32(x, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(x);
}

// Lanes of values from -32768 to 32767 below 0 become 0.
inline __m128i FloorZero(__m128i x) { return _mm_max_epi16(x, _mm_setzero_si128()); }

// c with the lanes of mask m set to k.
inline __m128i Blend(__m128i m, int k, __m128i c) {
    return _mm_or_si128(_mm_and_si128(m, _mm_set1_epi32(k)), _mm_andnot_si128(m, c));
}

// The lanes of the seats void in suit u.
inline __m128i VoidLanes(const DealerState& d, int u) {
    std::uint32_t voids;
    std::memcpy(&voids, d.VoidFlags[u], sizeof voids);
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(voids));
    return _mm_cmpgt_epi32(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero), zero);
}

// SeatClasses on the lanes: every rule, from the last to the first, each overriding.
[[gnu::noinline]] __m128i SeatClassesLanes(const DealerState& d, __m128i held, __m128i hcpNeed, __m128i hcpAllow,
                                           const __m128i (&lengthNeed)[4], __m128i lengthAllow, int u, int v,
                                           std::uint8_t known) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi32(1);
    const int left = d.PointsLeft, suitLeft = d.SuitLeft[u];
    const __m128i need = lengthNeed[u];
    const __m128i seatNeed = _mm_add_epi32(_mm_add_epi32(lengthNeed[0], lengthNeed[1]),
                                           _mm_add_epi32(lengthNeed[2], lengthNeed[3]));
    __m128i c = Blend(_mm_cmpgt_epi32(_mm_add_epi32(_mm_add_epi32(seatNeed, one), held), _mm_set1_epi32(d.HandSize)),
                      1, _mm_set1_epi32(2));
    if (LaneSum(need) + 1 > suitLeft) c = one;
    c = Blend(_mm_cmpgt_epi32(need, zero), 2, c);
    c = Blend(_mm_cmpgt_epi32(_mm_add_epi32(need, one), _mm_set1_epi32(suitLeft)), 3, c);
    c = Blend(_mm_cmpeq_epi32(lengthAllow, zero), 1, c);
    if (v > 0) {
        const __m128i value = _mm_set1_epi32(v);
        const __m128i others = _mm_sub_epi32(_mm_set1_epi32(LaneSum(hcpNeed) + v), hcpNeed);
        c = Blend(_mm_and_si128(_mm_cmplt_epi32(hcpNeed, value), _mm_cmpgt_epi32(others, _mm_set1_epi32(left))), 1, c);
        c = Blend(_mm_cmpgt_epi32(_mm_add_epi32(hcpNeed, value), _mm_set1_epi32(left)), 3, c);
        c = Blend(_mm_cmpgt_epi32(value, hcpAllow), 1, c);
    }
    const __m128i excluded = _mm_and_si128(_mm_set1_epi32(known), _mm_setr_epi32(8, 16, 32, 64));
    c = Blend(_mm_cmpgt_epi32(excluded, zero), 1, c);
    const __m128i impossible = _mm_or_si128(_mm_cmpgt_epi32(held, _mm_set1_epi32(d.HandSize - 1)), VoidLanes(d, u));
    return _mm_andnot_si128(impossible, c);
}

void PlacementPassesLanes(DealerState& d, const std::uint8_t (&possible)[52], bool anyLimited, bool voidsOrExclusions) {
    const __m128i zero = _mm_setzero_si128();
    __m128i held, hcpNeed, hcpAllow;
    __m128i lengthNeed[4], lengthAllow[4];  // by suit
    int count[4];                           // the same as held, for the placement of the cards
    bool needs;                             // some seat still needs points or cards of a suit

    auto anyNeeds = [&]() __attribute__((always_inline)) {
        const __m128i all = _mm_or_si128(_mm_or_si128(hcpNeed, _mm_or_si128(lengthNeed[0], lengthNeed[1])),
                                         _mm_or_si128(lengthNeed[2], lengthNeed[3]));
        return _mm_movemask_epi8(_mm_cmpeq_epi32(all, zero)) != 0xFFFF;
    };
    auto load = [&]() __attribute__((always_inline)) {
        held = Load4(d.HandCount);
        hcpNeed = Load4(d.HcpNeed);
        hcpAllow = Load4(d.HcpAllow);
        for (int u = 0; u < 4; ++u) {
            lengthNeed[u] = Load4(d.LengthNeed[u]);
            lengthAllow[u] = Load4(d.LengthAllow[u]);
        }
        std::memcpy(count, d.HandCount, sizeof count);
        needs = anyNeeds();
    };
    auto store = [&]() __attribute__((always_inline)) {
        Store4(d.HandCount, held);
        Store4(d.HcpNeed, hcpNeed);
        Store4(d.HcpAllow, hcpAllow);
        d.HcpNeedSum = LaneSum(hcpNeed);
        d.HcpAllowSum = LaneSum(hcpAllow);
        for (int u = 0; u < 4; ++u) {
            Store4(d.LengthNeed[u], lengthNeed[u]);
            Store4(d.LengthAllow[u], lengthAllow[u]);
            d.LengthNeedSum[u] = LaneSum(lengthNeed[u]);
            d.LengthAllowSum[u] = LaneSum(lengthAllow[u]);
        }
    };
    // Places the card at list position p on seat s, whose lane is all ones in lane (the room
    // was checked by the choice).
    auto place = [&](int p, int s, __m128i lane) __attribute__((always_inline)) {
        const CardCode c = d.CardList[p];
        const int u = CodeSuit(c), v = CodeHcp(c);
        const __m128i one = _mm_srli_epi32(lane, 31);
        d.Hand[s][count[s]++] = c & ~CardPlacedBit;
        d.CardList[p] = c | CardPlacedBit;
        held = _mm_add_epi32(held, one);
        d.PointsLeft -= v;
        if (v) {
            const __m128i value = _mm_and_si128(lane, _mm_set1_epi32(v));
            hcpNeed = FloorZero(_mm_sub_epi32(hcpNeed, value));
            hcpAllow = FloorZero(_mm_sub_epi32(hcpAllow, value));
        }
        --d.SuitLeft[u];
        lengthNeed[u] = FloorZero(_mm_sub_epi32(lengthNeed[u], one));
        lengthAllow[u] = FloorZero(_mm_sub_epi32(lengthAllow[u], one));
        if (needs) needs = anyNeeds();  // needs only fall
    };
    auto choose = [&](int p) __attribute__((always_inline)) {
        const CardCode c = d.CardList[p];
        const int u = CodeSuit(c), v = CodeHcp(c);
        const std::uint8_t known = d.KnownCards[CardIndexOf(c)];

        // The seats' classes (0 impossible, 1 undesirable, 2 wanted, 3 urgent).
        __m128i cls;
        if (!needs) {
            // Nothing is needed any more (always so without restrictions): of the rules only
            // room, voids, exclusions and what a seat may still take can apply.
            __m128i ok = _mm_cmpgt_epi32(_mm_set1_epi32(d.HandSize), held);
            __m128i undesirable = _mm_cmpgt_epi32(_mm_set1_epi32(v), hcpAllow);
            undesirable = _mm_or_si128(undesirable, _mm_cmpeq_epi32(lengthAllow[u], zero));
            if (voidsOrExclusions) {
                ok = _mm_andnot_si128(VoidLanes(d, u), ok);
                const __m128i excluded = _mm_and_si128(_mm_set1_epi32(known), _mm_setr_epi32(8, 16, 32, 64));
                undesirable = _mm_or_si128(undesirable, _mm_cmpgt_epi32(excluded, zero));
            }
            cls = _mm_and_si128(ok, _mm_sub_epi32(_mm_set1_epi32(2), _mm_and_si128(undesirable, _mm_set1_epi32(1))));
        } else {
            cls = SeatClassesLanes(d, held, hcpNeed, hcpAllow, lengthNeed, lengthAllow[u], u, v, known);
        }
        const __m128i topLanes = LaneMax(cls);
        const int top = _mm_cvtsi128_si32(topLanes);
        if (top == 0) {
            d.StrainCount += 8;
            store();
            ForcePlace(d, p);
            load();
            return;
        }
        if (top == 1) d.StrainCount += 2;

        // The scores of the seats of that class.
        const unsigned w = d.R[d.NextWord];
        if (d.NextWord < 103) ++d.NextWord;  // at most 52 choices: never runs out
        const int q = static_cast<int>(static_cast<unsigned>(d.SuitLeft[u]) >> 2);
        const int h = static_cast<int>(static_cast<unsigned>(d.PointsLeft) >> 2) + 3;
        // (w >> s) & 15 in lane s: w << (3 - s) in 16 bits, then >> 3.
        const __m128i words = _mm_shufflelo_epi16(_mm_cvtsi32_si128(static_cast<int>(w)), 0);
        __m128i bits = _mm_mullo_epi16(words, _mm_setr_epi16(8, 4, 2, 1, 0, 0, 0, 0));
        bits = _mm_unpacklo_epi16(_mm_and_si128(_mm_srli_epi16(bits, 3), _mm_set1_epi16(15)), zero);
        const __m128i moreNeeded = _mm_cmpgt_epi32(lengthNeed[u], _mm_set1_epi32(q));
        const __m128i littleAllowed = _mm_cmplt_epi32(lengthAllow[u], _mm_set1_epi32(q + 1));
        const __m128i lengthTerm =
            _mm_or_si128(_mm_and_si128(moreNeeded, _mm_set1_epi32(4)),
                         _mm_andnot_si128(moreNeeded, _mm_and_si128(littleAllowed, _mm_set1_epi32(-4))));
        const __m128i pointsNeeded = _mm_cmpgt_epi32(hcpNeed, _mm_set1_epi32(h));
        const __m128i fewPoints = _mm_cmplt_epi32(hcpAllow, _mm_set1_epi32(h - 3));
        const __m128i pointsTerm =
            _mm_or_si128(_mm_and_si128(pointsNeeded, _mm_set1_epi32(2)),
                         _mm_andnot_si128(pointsNeeded, _mm_and_si128(fewPoints, _mm_set1_epi32(-2))));
        const __m128i score =
            _mm_add_epi32(_mm_add_epi32(bits, _mm_set1_epi32(16)), _mm_add_epi32(lengthTerm, pointsTerm));
        // Ties go to the later seat of the order West, East, South, North: its place k in that
        // order breaks them.
        __m128i keyed = _mm_or_si128(_mm_slli_epi32(score, 2), _mm_setr_epi32(3, 2, 1, 0));
        const __m128i chosen = _mm_cmpeq_epi32(cls, topLanes);
        keyed = _mm_or_si128(_mm_and_si128(chosen, keyed), _mm_andnot_si128(chosen, _mm_set1_epi32(-1)));
        const __m128i best = LaneMax(keyed);
        place(p, ChoiceOrder[_mm_cvtsi128_si32(best) & 3], _mm_cmpeq_epi32(keyed, best));
    };

    load();
    // Cards with two possible seats, then three, then all the rest (pass 0).
    for (int pass : {2, 3, 0}) {
        if (pass && !anyLimited) continue;
        for (int p = 51; p >= 0; --p) {
            if (!needs && !voidsOrExclusions) {
                // Nothing is needed any more and no card is known: the plain pass takes over.
                store();
                PlacementPassUnrestricted(d);
                return;
            }
            if (!(d.CardList[p] & CardPlacedBit) && (pass == 0 || possible[p] == pass)) choose(p);
        }
    }
    store();
}
#endif

// Chooses the seat for the card at list position p and places it there.
void ChooseSeat(DealerState& d, int p) {
    CardCode c = d.CardList[p];
    int u = CodeSuit(c);
    int v = CodeHcp(c);
    std::uint8_t known = d.KnownCards[CardIndexOf(c)];

    int cls[4];
    if (NothingNeeded(d)) {
        for (int s = 0; s < 4; ++s) {
            int c = v > d.HcpAllow[s] || d.LengthAllow[u][s] == 0 || (known & KnownExcludedBit(s)) ? 1 : 2;
            cls[s] = d.HandCount[s] >= d.HandSize || d.VoidFlags[u][s] ? 0 : c;
        }
    } else {
        SeatClasses(d, u, v, known, cls);
    }
    const int top = std::max(std::max(cls[0], cls[1]), std::max(cls[2], cls[3]));
    if (top == 0) {
        d.StrainCount += 8;
        ForcePlace(d, p);
        return;
    }
    if (top == 1) d.StrainCount += 2;

    unsigned w = d.R[d.NextWord];
    if (d.NextWord < 103) ++d.NextWord;  // at most 52 choices: never runs out
    const int q = d.SuitLeft[u] / 4;
    const int h = d.PointsLeft / 4 + 3;
    // Best score, ties to the later seat of the order: the largest (score + 16) * 4 + k.
    int best = -1;
    for (int k = 0; k < 4; ++k) {
        const int s = ChoiceOrder[k];
        int score = static_cast<int>((w >> s) & 15) + 16;
        score += d.LengthNeed[u][s] > q ? 4 : d.LengthAllow[u][s] < q + 1 ? -4 : 0;
        score += d.HcpNeed[s] > h ? 2 : d.HcpAllow[s] < h - 3 ? -2 : 0;
        const int keyed = cls[s] == top ? score * 4 + k : -1;
        best = keyed > best ? keyed : best;
    }
    Place(d, p, ChoiceOrder[best & 3]);
}

// The seat a card goes to when every seat with room is "wanted" and no score term applies: the
// largest (w >> s & 15) * 4 + k over the seats with room (bit s of room), k the seat's place in
// the order West, East, South, North. The scores read only the low seven bits of w.
struct PlainChoiceTable {
    std::uint8_t seat[128][16];
    constexpr PlainChoiceTable() : seat{} {
        for (int w = 0; w < 128; ++w)
            for (int room = 1; room < 16; ++room) {
                int best = -1;
                for (int k = 0; k < 4; ++k) {
                    const int s = ChoiceOrder[k];
                    const int keyed = ((w >> s) & 15) * 4 + k;
                    if ((room >> s & 1) && keyed > best) best = keyed;
                }
                seat[w][room] = static_cast<std::uint8_t>(ChoiceOrder[best & 3]);
            }
    }
};
constexpr PlainChoiceTable PlainChoice;

// The placement pass when no card is known, no seat is void and nothing is needed (always so
// without restrictions). A seat that may still take 10 points and 4 cards of the card's suit
// is then "wanted" and scored by its random bits alone: a card is worth at most 4 points, and
// the score's terms look at most 10 points (a quarter of the deck's) and 4 cards (a quarter
// of a suit, plus one) ahead. While every seat with room is so, the table above gives the seat;
// otherwise the full rules do.
void PlacementPassUnrestricted(DealerState& d) {
    constexpr int PointsAhead = 10, CardsAhead = 4;
    static constexpr std::uint8_t HcpOfRank[16] = {4, 3, 2, 1};  // without a branch on the rank
    // The counters live in locals for the pass (the byte stores of the placed cards would
    // otherwise make the compiler reload DealerState's after each card); DealerState gets them
    // back at the end and around the rare cards for the full rules.
    const int handSize = d.HandSize;
    int count[4], pointsAllowed[4], cardsAllowed[4][4], suitLeft[4];
    int pointsLeft, next;
    unsigned room, tight;  // bit s: seat s has room; bit 4u + s: seat s may take fewer than 4
                           // cards of suit u, bit 16 + s: fewer than 10 points
    auto load = [&]() __attribute__((always_inline)) {
        room = tight = 0;
        pointsLeft = d.PointsLeft;
        next = d.NextWord;
        for (int s = 0; s < 4; ++s) {
            count[s] = d.HandCount[s];
            pointsAllowed[s] = d.HcpAllow[s];
            suitLeft[s] = d.SuitLeft[s];
            if (count[s] < handSize) room |= 1u << s;
            if (pointsAllowed[s] < PointsAhead) tight |= 1u << (16 + s);
            for (int u = 0; u < 4; ++u) {
                cardsAllowed[u][s] = d.LengthAllow[u][s];
                if (cardsAllowed[u][s] < CardsAhead) tight |= 1u << (4 * u + s);
            }
        }
    };
    // Back to DealerState, with the sums the full rules keep (the needs stay 0 here).
    auto store = [&]() __attribute__((always_inline)) {
        d.PointsLeft = pointsLeft;
        d.NextWord = next;
        d.HcpAllowSum = 0;
        for (int s = 0; s < 4; ++s) {
            d.HandCount[s] = count[s];
            d.HcpAllow[s] = pointsAllowed[s];
            d.SuitLeft[s] = suitLeft[s];
            d.HcpAllowSum += pointsAllowed[s];
        }
        for (int u = 0; u < 4; ++u) {
            d.LengthAllowSum[u] = 0;
            for (int s = 0; s < 4; ++s) d.LengthAllowSum[u] += d.LengthAllow[u][s] = cardsAllowed[u][s];
        }
    };
    load();
    for (int p = 51; p >= 0; --p) {
        const CardCode c = d.CardList[p];
        if (c & CardPlacedBit) continue;
        const int u = CodeSuit(c), v = HcpOfRank[CodeRank(c)];
        if (!room || ((tight >> 4 * u | tight >> 16) & room & 15)) {
            store();
            ChooseSeat(d, p);
            load();
            continue;
        }
        const unsigned w = d.R[next];
        if (next < 103) ++next;
        const int s = PlainChoice.seat[w & 127][room];
        // The seat has room and at least 10 points and 4 cards of the suit to go: nothing floors.
        d.Hand[s][count[s]] = c;
        d.CardList[p] = c | CardPlacedBit;
        pointsLeft -= v;
        --suitLeft[u];
        pointsAllowed[s] -= v;
        --cardsAllowed[u][s];
        if (++count[s] >= handSize) room &= ~(1u << s);
        if (cardsAllowed[u][s] < CardsAhead) tight |= 1u << (4 * u + s);
        if (pointsAllowed[s] < PointsAhead) tight |= 1u << (16 + s);
    }
    store();
}

}  // namespace

DealRandomState DealRandom;
DealRestrictions CurrentRestrictions = MakeDefaultRestrictions();
DealerState DealState{};
std::uint8_t DealStatus[MaxDeals] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                     2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

DealRestrictions DefaultRestrictions() { return MakeDefaultRestrictions(); }

void SeedDealRandom(std::int32_t seedHigh, std::int32_t seedLow) {
    DealRandom.Word[0] = static_cast<std::uint16_t>(seedHigh);
    DealRandom.Word[1] = static_cast<std::uint16_t>(seedLow);
}

std::uint16_t NextDealRandom() {
    std::uint32_t x = DealRandom.Value() * DealRandomMultiplier + 1;
    DealRandom.Set(x);
    return static_cast<std::uint16_t>(x >> 16);
}

void DealOneAttempt() {
    DealerState& d = DealState;
    const DealRestrictions& lim = d.Limits;

    // Step 1. Reset the working data and the counters.
    std::memcpy(d.CardList, FreshCardList.c, sizeof d.CardList);
    d.PointsLeft = 40;
    d.StrainCount = 0;
    d.HcpNeedSum = d.HcpAllowSum = 0;
    for (int s = 0; s < 4; ++s) {
        d.HandCount[s] = 0;
        d.HcpNeed[s] = lim.HcpMin[s];
        d.HcpAllow[s] = lim.HcpMax[s];
        d.HcpNeedSum += d.HcpNeed[s];
        d.HcpAllowSum += d.HcpAllow[s];
    }
    for (int u = 0; u < 4; ++u) {
        d.SuitLeft[u] = 13;
        d.LengthNeedSum[u] = d.LengthAllowSum[u] = 0;
        for (int s = 0; s < 4; ++s) {
            d.LengthNeed[u][s] = lim.LengthMin[u][s];
            d.LengthAllow[u][s] = lim.LengthMax[u][s];
            d.LengthNeedSum[u] += d.LengthNeed[u][s];
            d.LengthAllowSum[u] += d.LengthAllow[u][s];
        }
    }
    // The 104 steps run as four interleaved sequences (X[k+4] = A4 * X[k] + C4), which gives
    // the same numbers as stepping one at a time.
    constexpr std::uint32_t A = DealRandomMultiplier, A2 = A * A, A3 = A2 * A, A4 = A3 * A;
    constexpr std::uint32_t C4 = A3 + A2 + A + 1;
    std::uint32_t x0 = DealRandom.Value();
    std::uint32_t x1 = x0 * A + 1, x2 = x0 * A2 + A + 1, x3 = x0 * A3 + A2 + A + 1;
    for (int k = 0; k < 104; k += 4) {
        d.R[k] = static_cast<std::uint16_t>(x0 >> 16);
        d.R[k + 1] = static_cast<std::uint16_t>(x1 >> 16);
        d.R[k + 2] = static_cast<std::uint16_t>(x2 >> 16);
        d.R[k + 3] = static_cast<std::uint16_t>(x3 >> 16);
        x0 = x0 * A4 + C4, x1 = x1 * A4 + C4, x2 = x2 * A4 + C4, x3 = x3 * A4 + C4;
    }
    DealRandom.Set(x0);  // the state after the 104th step
    d.NextWord = 52;

    // Step 2. Played cards leave the deal; cards with a known holder go to it.
    // Step 3. A card that only one seat may hold goes to that seat.
    // The number of seats that may hold each card is kept for the placement passes.
    std::uint8_t possible[52];
    bool anyLimited = false;
    std::uint8_t anyKnown = 0;
    for (std::uint8_t k : d.KnownCards) anyKnown |= k;
    for (int u = 0; u < 4; ++u)
        for (int s = 0; s < 4; ++s) anyKnown |= d.VoidFlags[u][s];
    if (!anyKnown) std::memset(possible, 4, sizeof possible);
    for (int p = 51; p >= 0 && anyKnown; --p) {
        CardCode c = d.CardList[p];
        int u = CodeSuit(c);
        std::uint8_t known = d.KnownCards[CardIndexOf(c)];
        int count = 0;
        for (int s = 0; s < 4; ++s)
            if (!d.VoidFlags[u][s] && !(known & KnownExcludedBit(s))) ++count;
        possible[p] = static_cast<std::uint8_t>(count);
        if (count != 4) anyLimited = true;
        if (known & KnownPlayedBit) {
            d.CardList[p] = c | CardPlacedBit;
            d.PointsLeft -= CodeHcp(c);
            --d.SuitLeft[u];
        } else if (known & KnownHolderBit) {
            int s = known & KnownSeatBits;
            if (!d.VoidFlags[u][s]) Place(d, p, s);
        }
    }
    if (anyLimited) {
        for (int p = 51; p >= 0; --p) {
            if ((d.CardList[p] & CardPlacedBit) || possible[p] != 1) continue;
            int u = CodeSuit(d.CardList[p]);
            std::uint8_t known = d.KnownCards[CardIndexOf(d.CardList[p])];
            for (int s = 0; s < 4; ++s)
                if (!d.VoidFlags[u][s] && !(known & KnownExcludedBit(s))) {
                    Place(d, p, s);
                    break;
                }
        }
    }

    // Step 4. Sort keys: honours (list positions 36..51) whose low byte is at most the
    // threshold get bit 15 cleared and so sort last, to be placed first.
    const int need4 = 4 * d.HcpNeedSum, left = d.PointsLeft;
    const int threshold = need4 < left ? 0 : need4 < 2 * left ? 85 : need4 < 3 * left ? 170 : 255;
    alignas(16) std::int16_t key[56];
#if defined(__SSE2__)
    {
        const __m128i high = _mm_set1_epi16(static_cast<short>(0x8000)), low15 = _mm_set1_epi16(0x7FFF);
        const __m128i lowByte = _mm_set1_epi16(0xFF), limit = _mm_set1_epi16(static_cast<short>(threshold));
        for (int v = 0; v < 7; ++v) {
            const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d.R + 8 * v));
            __m128i set = _mm_cmpgt_epi16(_mm_and_si128(k, lowByte), limit);
            if (v < 4) set = _mm_set1_epi16(-1);                                  // positions 0..31
            if (v == 4) set = _mm_or_si128(set, _mm_setr_epi16(-1, -1, -1, -1, 0, 0, 0, 0));  // 32..35
            _mm_store_si128(reinterpret_cast<__m128i*>(key + 8 * v),
                            _mm_or_si128(_mm_and_si128(k, low15), _mm_and_si128(set, high)));
        }
    }
#else
    for (int p = 0; p < 52; ++p) {
        unsigned k = d.R[p];
        if (p < 36 || (k & 0xFF) > static_cast<unsigned>(threshold))
            k |= 0x8000;
        else
            k &= 0x7FFF;
        key[p] = static_cast<std::int16_t>(k);
    }
#endif
    for (int p = 52; p < 56; ++p) key[p] = INT16_MAX;

    // Step 5. The card list in ascending order of its keys (as signed numbers), as a Shell sort
    // with the gaps 13, 4 and 1 leaves it.
    std::uint8_t place[52];
    detail::SortPlaces(key, place);
    {
        CardCode list[52];
        std::uint8_t seats[52];
        for (int p = 0; p < 52; ++p) {
            list[place[p]] = d.CardList[p];
            seats[place[p]] = possible[p];
        }
        std::memcpy(d.CardList, list, sizeof list);
        std::memcpy(possible, seats, sizeof seats);
    }

    // Step 6. Placement passes from the top of the list: cards with two possible seats, then
    // three, then all the rest.
    if (!anyKnown && NothingNeeded(d) && !detail::ScalarSeatChoice) {
        PlacementPassUnrestricted(d);
        return;
    }
#if defined(__SSE2__)
    if (!detail::ScalarSeatChoice) {
        PlacementPassesLanes(d, possible, anyLimited, anyKnown != 0);
        return;
    }
#endif
    if (anyLimited) {
        for (int want : {2, 3})
            for (int p = 51; p >= 0; --p)
                if (!(d.CardList[p] & CardPlacedBit) && possible[p] == want) ChooseSeat(d, p);
    }
    for (int p = 51; p >= 0; --p)
        if (!(d.CardList[p] & CardPlacedBit)) ChooseSeat(d, p);
}

void EvaluateHands() {
    DealerState& d = DealState;
    HandStats& st = d.Stats;
    std::memset(&st, 0, sizeof st);
    const int kqSuit = d.KingQueenSuit;

    // Lengths, honours, points, aces and kings of the cards held, from each seat's cards as one
    // word: suit u in bits 16u.., rank r at bit 16u + r.
    unsigned held[4][4];  // [suit][seat], absolute
    // Points of the ace, king, queen and jack bits of a holding.
    static constexpr std::uint8_t TopPoints[16] = {0, 4, 3, 7, 2, 6, 5, 9, 1, 5, 4, 8, 3, 7, 6, 10};
    constexpr std::uint64_t Ones = 0x0001000100010001;
    for (int s = 0; s < 4; ++s) {
        std::uint64_t cards = 0;
        for (int i = 0; i < d.HandCount[s]; ++i)
            cards |= std::uint64_t{1} << (CodeSuit(d.Hand[s][i]) * 16 + CodeRank(d.Hand[s][i]));
        const std::uint64_t lengths = FieldBitCounts(cards), honours = FieldBitCounts(cards & Ones * 0x1F);
        int hcp = 0;
        for (int u = 0; u < 4; ++u) {
            const unsigned m = static_cast<unsigned>(cards >> 16 * u) & 0x1FFF;
            held[u][s] = m;
            st.Length[u][s] = static_cast<std::uint8_t>(lengths >> 16 * u);
            st.Honours[u][s] = static_cast<std::uint8_t>(honours >> 16 * u);
            hcp += TopPoints[m & 0xF];
        }
        st.Hcp[s] = static_cast<std::uint8_t>(hcp);
        st.Aces[s] = static_cast<std::uint8_t>((cards & Ones) * Ones >> 48);
        st.Kings[s] = static_cast<std::uint8_t>((cards >> 1 & Ones) * Ones >> 48);
        if (kqSuit >= 0 && kqSuit < 4) {
            st.HasKing[s] = static_cast<std::uint8_t>((held[kqSuit][s] >> RankKing) & 1);
            st.HasQueen[s] = static_cast<std::uint8_t>((held[kqSuit][s] >> RankQueen) & 1);
        }
    }

    // The hands as dealt: a seat holding fewer than 13 cards gets its played cards back.
    std::memcpy(st.DealtLength, st.Length, sizeof st.DealtLength);
    const bool fewer = d.HandCount[0] < 13 || d.HandCount[1] < 13 || d.HandCount[2] < 13 || d.HandCount[3] < 13;
    for (int card = 0; card < 52 && fewer; ++card) {
        std::uint8_t known = d.KnownCards[card];
        if (!(known & KnownPlayedBit)) continue;
        int s = known & KnownSeatBits;
        if (d.HandCount[s] < 13) ++st.DealtLength[card / 13][s];
    }

    for (int s = 0; s < 4; ++s) {
        // A singleton king, queen or jack (as dealt) counts one point less.
        // (Counted without branches: the shapes are random.)
        int voids = 0, singles = 0, doubles = 0, deductions = 0;
        for (int u = 0; u < 4; ++u) {
            const int len = st.DealtLength[u][s];
            voids += len == 0;
            singles += len == 1;
            doubles += len == 2;
            deductions += len == 1 && st.Length[u][s] == 1 && (held[u][s] & 0x000E) != 0;
        }
        st.Hcp[s] = static_cast<std::uint8_t>(st.Hcp[s] - deductions);
        st.SingletonDeductions[s] = static_cast<std::uint8_t>(deductions);
        int raw = 5 * voids + 3 * singles;
        if (voids || singles || doubles >= 2) raw += doubles;
        st.RawDistribution[s] = static_cast<std::uint8_t>(raw);
        st.DistPoints[s] = static_cast<std::uint8_t>(raw > 0 ? raw - 1 : 0);
    }

    // Lead consistency of seat L's lead of suit S: 2 when L's shape contradicts it.
    const int ls = d.LeadSeat, lu = d.LeadSuit;
    if (ls < 0 || ls > 3 || lu < 0 || lu > 3) return;
    if (lu <= Diamonds && d.LeadMode == 2) return;
    if (d.LeadTable[lu][ls] < 3) return;
    const int n = st.DealtLength[lu][ls];
    int a, b;
    if (n == 4)
        a = b = 4;
    else if (n < 4)
        a = n, b = 4;
    else
        b = n, a = lu <= Diamonds ? n : 13;
    for (int t = 0; t < 4; ++t) {
        int len = st.DealtLength[t][ls];
        bool minor = t <= Diamonds;
        if ((minor && len > a) || (!minor && len > b) || (b >= 5 && t > lu && len >= b)) {
            st.LeadFlag = 2;
            return;
        }
    }
}

void BuildSuitMasks() {
    DealerState& d = DealState;
    unsigned unplayed[4];
    for (int u = 0; u < 4; ++u) {
        unplayed[u] = 0;
        for (int r = 0; r < 13; ++r)
            if (!(d.KnownCards[u * 13 + r] & KnownPlayedBit)) unplayed[u] |= 1u << r;
        for (int s = 0; s < 4; ++s) d.SuitMasks[u][s] = 0;
    }
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < d.HandCount[s]; ++i) {
            int u = CodeSuit(d.Hand[s][i]), r = CodeRank(d.Hand[s][i]);
            int rel = static_cast<int>(FieldBitCounts(unplayed[u] & ((1u << r) - 1)));
            d.SuitMasks[u][s] |= static_cast<RankMask>(1u << rel);
        }
}

#if defined(__SSE2__)
namespace {
// The distance of each unsigned byte of x from the interval of lo and hi (below it counts
// first, as in Distance).
inline __m128i DistanceBytes(__m128i x, __m128i lo, __m128i hi) {
    const __m128i below = _mm_subs_epu8(lo, x);
    const __m128i above = _mm_subs_epu8(x, hi);
    return _mm_or_si128(below, _mm_and_si128(above, _mm_cmpeq_epi8(below, _mm_setzero_si128())));
}
inline __m128i Load16(const std::uint8_t (&a)[4][4]) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(a)); }
inline __m128i Load4(const std::uint8_t (&a)[4]) {
    std::uint32_t w;
    std::memcpy(&w, a, sizeof w);
    return _mm_cvtsi32_si128(static_cast<int>(w));
}
// The sum of the unsigned bytes of x.
inline int ByteSum(__m128i x) {
    const __m128i s = _mm_sad_epu8(x, _mm_setzero_si128());
    return _mm_cvtsi128_si32(s) + _mm_extract_epi16(s, 4);
}
}  // namespace
#endif

int RestrictionPenalty() {
    const DealerState& d = DealState;
    const HandStats& st = d.Stats;
    const DealRestrictions& lim = d.Limits;
    int penalty = 0;
#if defined(__SSE2__)
    // The sixteen lengths and honours per suit and seat at once; the seats' points,
    // distribution and total too (each below 128, so their sums fit a byte).
    penalty += 2 * ByteSum(DistanceBytes(Load16(st.Length), Load16(lim.LengthMin), Load16(lim.LengthMax)));
    penalty += ByteSum(DistanceBytes(Load16(st.Honours), Load16(lim.HonourMin), Load16(lim.HonourMax)));
    const __m128i seatHcp = Load4(st.Hcp), seatDist = Load4(st.DistPoints);
    penalty += ByteSum(DistanceBytes(_mm_unpacklo_epi64(_mm_unpacklo_epi32(seatHcp, seatDist),
                                                        _mm_add_epi8(seatHcp, seatDist)),
                                     _mm_unpacklo_epi64(_mm_unpacklo_epi32(Load4(lim.HcpMin), Load4(lim.DistMin)),
                                                        Load4(lim.TotalMin)),
                                     _mm_unpacklo_epi64(_mm_unpacklo_epi32(Load4(lim.HcpMax), Load4(lim.DistMax)),
                                                        Load4(lim.TotalMax))));
#else
    for (int s = 0; s < 4; ++s) {
        for (int u = 0; u < 4; ++u) {
            penalty += 2 * Distance(st.Length[u][s], lim.LengthMin[u][s], lim.LengthMax[u][s]);
            penalty += Distance(st.Honours[u][s], lim.HonourMin[u][s], lim.HonourMax[u][s]);
        }
        penalty += Distance(st.Hcp[s], lim.HcpMin[s], lim.HcpMax[s]);
        penalty += Distance(st.DistPoints[s], lim.DistMin[s], lim.DistMax[s]);
        penalty += Distance(st.Hcp[s] + st.DistPoints[s], lim.TotalMin[s], lim.TotalMax[s]);
    }
#endif
    for (int u = 0; u < 4; ++u) {
        penalty += 2 * Distance(st.Length[u][North] + st.Length[u][South], lim.NSLengthMin[u], lim.NSLengthMax[u]);
        penalty += Distance(st.Honours[u][North] + st.Honours[u][South], lim.NSHonourMin[u], lim.NSHonourMax[u]);
    }
    int hcp = st.Hcp[North] + st.Hcp[South];
    int dist = st.DistPoints[North] + st.DistPoints[South];
    penalty += Distance(hcp, lim.NSHcpMin, lim.NSHcpMax);
    penalty += Distance(dist, lim.NSDistMin, lim.NSDistMax);
    penalty += Distance(hcp + dist, lim.NSTotalMin, lim.NSTotalMax);
    return penalty;
}

SeedParts ClockSeedFrom(const DateTimeParts& t) {
    std::uint32_t seed = static_cast<std::uint32_t>(t.Day) + static_cast<std::uint32_t>(t.MSec % 10) * 32u +
                         static_cast<std::uint32_t>(t.Month - 1) * 320u + static_cast<std::uint32_t>(t.Hour) * 3840u +
                         static_cast<std::uint32_t>(t.Sec) * 92160u +
                         static_cast<std::uint32_t>(t.Year % 3) * 5529600u +
                         static_cast<std::uint32_t>(t.Min) * 16588800u;
    SeedParts p;
    p.Whole = seed;
    p.High = static_cast<std::int32_t>(seed >> 15);
    p.Low = static_cast<std::int32_t>(seed & 32767);
    if (p.High == 0) p.High = 4321;
    if (p.Low == 0) p.Low = 8765;
    return p;
}

SeedParts ClockSeed() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t tt = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&tt, &tm);
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return ClockSeedFrom(
        DateTimeParts{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms});
}

SeedParts SeedFromNumber(std::int32_t t) {
    std::uint32_t u = static_cast<std::uint32_t>(t);
    SeedParts p;
    p.Whole = u;
    p.High = static_cast<std::int32_t>(u >> 15);
    p.Low = static_cast<std::int32_t>(u & 32767);
    return p;
}

std::optional<std::int32_t> ParseSeedText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty() || text.size() > 9) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void GenerateDeals(int numberOfDeals, std::int32_t seedHigh, std::int32_t seedLow, std::int32_t attemptLimit,
                   DealProgressHook afterDeal) {
    DealerState& d = DealState;
    const int count = std::clamp(numberOfDeals, 1, MaxDeals);
    const std::int32_t limit = std::max<std::int32_t>(attemptLimit, 1);

    // Step 1. A fresh deal for every attempt, under the session's restrictions.
    SessionDeals.NumberOfDeals = static_cast<std::uint8_t>(count);
    std::fill(std::begin(DealStatus), std::end(DealStatus), DealNotDealt);
    d.Limits = CurrentRestrictions;
    std::memset(d.KnownCards, 0, sizeof d.KnownCards);
    std::memset(d.VoidFlags, 0, sizeof d.VoidFlags);
    std::memset(d.LeadTable, 0, sizeof d.LeadTable);
    d.HandSize = 13;
    d.KingQueenSuit = 4;
    d.LeadSeat = 4;
    d.LeadSuit = 4;
    d.LeadMode = 0;
    SeedDealRandom(seedHigh, seedLow);

    CardCode bestHand[4][13] = {};
    int bestCount[4] = {};
    for (int i = 0; i < count; ++i) {
        // Step 2. Deal until every limit is met or the attempts run out; keep the first of the
        // lowest-penalty deals.
        SessionDeals.Dealer[i] = static_cast<std::uint8_t>(GeneratedDealer(i));
        SessionDeals.Vulnerability[i] = static_cast<std::uint8_t>(GeneratedVulnerability(i));
        int best = 32767;
        std::uint8_t status = DealSatisfied;
        for (std::int32_t attempt = 1;; ++attempt) {
            if (attempt > limit) {
                std::memcpy(d.Hand, bestHand, sizeof bestHand);
                std::memcpy(d.HandCount, bestCount, sizeof bestCount);
                status = DealNotSatisfied;
                break;
            }
            DealOneAttempt();
            EvaluateHands();
            int penalty = RestrictionPenalty();
            if (penalty == 0) {
                status = DealSatisfied;
                break;
            }
            if (penalty < best) {
                best = penalty;
                std::memcpy(bestHand, d.Hand, sizeof bestHand);
                std::memcpy(bestCount, d.HandCount, sizeof bestCount);
                status = DealNotSatisfied;
            }
        }

        // Step 3. Store the chosen deal as [seat][suit].
        EvaluateHands();
        BuildSuitMasks();
        for (int s = 0; s < 4; ++s)
            for (int u = 0; u < 4; ++u) SessionDeals.Hands[i][s][u] = d.SuitMasks[u][s];
        DealStatus[i] = status;

        // Step 4. Let a progress box show the new mark.
        if (afterDeal) afterDeal(i);
    }
}

DealStatusLines StatusLinesOf(const std::uint8_t (&status)[MaxDeals]) {
    DealStatusLines lines;
    for (int i = 0; i < MaxDeals; ++i) {
        if (status[i] == DealNotDealt) continue;
        std::string& line = i < 16 ? lines.Line1 : lines.Line2;
        line += status[i] == DealSatisfied ? 'O' : 'X';
        if (status[i] == DealNotSatisfied) lines.AnyNotSatisfied = true;
    }
    return lines;
}

namespace {
// Deal numbers 1..n, the deal count and no vulnerability for a generated session.
void FinishGeneratedSession(int count) {
    for (int i = 0; i < MaxDeals; ++i) {
        Game.Records.BoardNo[i] = i < count ? i + 1 : 0;
        SessionDeals.Vulnerability[i] = VulNone;
    }
    Game.NumberOfDeals = count;
}
}  // namespace

void AutomaticDeal() {
    constexpr int count = 8;
    CurrentRestrictions = DefaultRestrictions();
    SeedParts seed = ClockSeed();
    GenerateDeals(count, seed.High, seed.Low, 1);
    FinishGeneratedSession(count);
}

DealStatusLines RestrictedDeal(int numberOfDeals, const DealRestrictions& restrictions, SeedParts seed,
                               std::int32_t attemptLimit, DealProgressHook afterDeal) {
    const int count = std::clamp(numberOfDeals, 1, MaxDeals);
    CurrentRestrictions = restrictions;
    GenerateDeals(count, seed.High, seed.Low, attemptLimit, afterDeal);
    FinishGeneratedSession(count);
    return StatusLinesOf(DealStatus);
}

}  // namespace tw
