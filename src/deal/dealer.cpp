#include "deal/dealer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/engine.h"

namespace tw {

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

// Puts the card at list position p on seat s (nothing when the seat is full).
inline void Place(DealerState& d, int p, int s) {
    if (d.HandCount[s] >= d.HandSize) return;
    CardCode c = d.CardList[p];
    int u = CodeSuit(c);
    int v = CodeHcp(c);
    d.Hand[s][d.HandCount[s]++] = c & ~CardPlacedBit;
    d.CardList[p] = c | CardPlacedBit;
    d.PointsLeft -= v;
    if (v) {
        int need = std::max(d.HcpNeed[s] - v, 0);
        int allow = std::max(d.HcpAllow[s] - v, 0);
        d.HcpNeedSum -= d.HcpNeed[s] - need;
        d.HcpAllowSum -= d.HcpAllow[s] - allow;
        d.HcpNeed[s] = need;
        d.HcpAllow[s] = allow;
    }
    --d.SuitLeft[u];
    if (d.LengthNeed[u][s] > 0) --d.LengthNeed[u][s], --d.LengthNeedSum[u];
    if (d.LengthAllow[u][s] > 0) --d.LengthAllow[u][s], --d.LengthAllowSum[u];
}

// How much seat s wants a card of suit u and value v: 0 impossible, 1 undesirable, 2 wanted,
// 3 urgent.
inline int SeatClass(const DealerState& d, int s, int u, int v, std::uint8_t known) {
    if (d.HandCount[s] >= d.HandSize || d.VoidFlags[u][s]) return 0;
    if (known & KnownExcludedBit(s)) return 1;
    if (v > 0) {
        if (v > d.HcpAllow[s]) return 1;
        if (d.HcpNeed[s] + v > d.PointsLeft) return 3;
        if (d.HcpNeed[s] < v && d.HcpNeedSum - d.HcpNeed[s] + v > d.PointsLeft) return 1;
    }
    if (d.LengthAllow[u][s] == 0) return 1;
    if (d.LengthNeed[u][s] + 1 > d.SuitLeft[u]) return 3;
    if (d.LengthNeed[u][s] >= 1) return 2;
    if (d.LengthNeedSum[u] + 1 > d.SuitLeft[u]) return 1;
    int seatNeed = d.LengthNeed[0][s] + d.LengthNeed[1][s] + d.LengthNeed[2][s] + d.LengthNeed[3][s];
    if (seatNeed + 1 + d.HandCount[s] > d.HandSize) return 1;
    return 2;
}

// Moves the i-th card of seat t's hand to seat s (which has room). The card stays placed; only
// the receiving seat's counters change, as this happens only to rescue a strained attempt.
void MoveCard(DealerState& d, int t, int i, int s) {
    CardCode c = d.Hand[t][i];
    for (int k = i + 1; k < d.HandCount[t]; ++k) d.Hand[t][k - 1] = d.Hand[t][k];
    --d.HandCount[t];
    d.Hand[s][d.HandCount[s]++] = c;
    int u = CodeSuit(c), v = CodeHcp(c);
    if (v) {
        int need = std::max(d.HcpNeed[s] - v, 0);
        int allow = std::max(d.HcpAllow[s] - v, 0);
        d.HcpNeedSum -= d.HcpNeed[s] - need;
        d.HcpAllowSum -= d.HcpAllow[s] - allow;
        d.HcpNeed[s] = need;
        d.HcpAllow[s] = allow;
    }
    if (d.LengthNeed[u][s] > 0) --d.LengthNeed[u][s], --d.LengthNeedSum[u];
    if (d.LengthAllow[u][s] > 0) --d.LengthAllow[u][s], --d.LengthAllowSum[u];
}

// No seat qualified for the card at list position p: the first seat (West, East, South, North)
// with room that may hold its suit takes it. When only seats void in the suit have room, room
// is made along a chain of seats: a full seat that may hold the suit passes one of its cards
// (never one it is known to hold) to a seat that may hold that card, which passes one on in
// turn, until a seat with room is reached (a search over the four seats). A seat known to be
// void gets the suit only when no such chain exists, that is when the inputs contradict each
// other.
void ForcePlace(DealerState& d, int p) {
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

// Chooses the seat for the card at list position p and places it there.
void ChooseSeat(DealerState& d, int p) {
    CardCode c = d.CardList[p];
    int u = CodeSuit(c);
    int v = CodeHcp(c);
    std::uint8_t known = d.KnownCards[CardIndexOf(c)];

    int cls[4];
    int top = 0;
    for (int s = 0; s < 4; ++s) {
        cls[s] = SeatClass(d, s, u, v, known);
        top = std::max(top, cls[s]);
    }
    if (top == 0) {
        d.StrainCount += 8;
        ForcePlace(d, p);
        return;
    }
    if (top == 1) d.StrainCount += 2;

    unsigned w = d.R[d.NextWord];
    if (d.NextWord < 103) ++d.NextWord;  // at most 52 choices: never runs out
    int q = d.SuitLeft[u] / 4;
    int h = d.PointsLeft / 4 + 3;
    int best = -1000, bestSeat = North;
    for (int s : ChoiceOrder) {
        if (cls[s] != top) continue;
        int score = static_cast<int>((w >> s) & 15);
        if (d.LengthNeed[u][s] > q)
            score += 4;
        else if (d.LengthAllow[u][s] < q + 1)
            score -= 4;
        if (d.HcpNeed[s] > h)
            score += 2;
        else if (d.HcpAllow[s] < h - 3)
            score -= 2;
        if (score >= best) best = score, bestSeat = s;
    }
    Place(d, p, bestSeat);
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
    std::uint32_t x = DealRandom.Value();
    d.R[0] = static_cast<std::uint16_t>(x >> 16);
    for (int k = 1; k < 104; ++k) {
        x = x * DealRandomMultiplier + 1;
        d.R[k] = static_cast<std::uint16_t>(x >> 16);
    }
    DealRandom.Set(x * DealRandomMultiplier + 1);
    d.NextWord = 52;

    // Step 2. Played cards leave the deal; cards with a known holder go to it.
    // Step 3. A card that only one seat may hold goes to that seat.
    // The number of seats that may hold each card is kept for the placement passes.
    std::uint8_t possible[52];
    bool anyLimited = false;
    for (int p = 51; p >= 0; --p) {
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
    std::int16_t key[52];
    for (int p = 0; p < 52; ++p) {
        unsigned k = d.R[p];
        if (p < 36 || (k & 0xFF) > static_cast<unsigned>(threshold))
            k |= 0x8000;
        else
            k &= 0x7FFF;
        key[p] = static_cast<std::int16_t>(k);
    }

    // Step 5. Shell sort of the card list by its keys (signed), gaps 13, 4, 1. Each card
    // carries the possible-seat count along.
    for (int g : {13, 4, 1}) {
        for (int i = g; i < 52; ++i) {
            std::int16_t k = key[i];
            CardCode c = d.CardList[i];
            std::uint8_t m = possible[i];
            int j = i;
            while (j >= g && key[j - g] > k) {
                key[j] = key[j - g];
                d.CardList[j] = d.CardList[j - g];
                possible[j] = possible[j - g];
                j -= g;
            }
            key[j] = k;
            d.CardList[j] = c;
            possible[j] = m;
        }
    }

    // Step 6. Placement passes from the top of the list: cards with two possible seats, then
    // three, then all the rest.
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

    // Lengths, honours, points, aces and kings of the cards held.
    RankMask held[4][4] = {};  // [suit][seat], absolute
    for (int s = 0; s < 4; ++s) {
        int hcp = 0;
        for (int i = 0; i < d.HandCount[s]; ++i) {
            CardCode c = d.Hand[s][i];
            int u = CodeSuit(c), r = CodeRank(c);
            held[u][s] |= static_cast<RankMask>(1u << r);
            ++st.Length[u][s];
            if (r <= RankTen) ++st.Honours[u][s];
            hcp += RankHcp(r);
            if (r == RankAce) ++st.Aces[s];
            if (r == RankKing) ++st.Kings[s];
            if (u == kqSuit) {
                if (r == RankKing) st.HasKing[s] = 1;
                if (r == RankQueen) st.HasQueen[s] = 1;
            }
        }
        st.Hcp[s] = static_cast<std::uint8_t>(hcp);
    }

    // The hands as dealt: a seat holding fewer than 13 cards gets its played cards back.
    std::memcpy(st.DealtLength, st.Length, sizeof st.DealtLength);
    for (int card = 0; card < 52; ++card) {
        std::uint8_t known = d.KnownCards[card];
        if (!(known & KnownPlayedBit)) continue;
        int s = known & KnownSeatBits;
        if (d.HandCount[s] < 13) ++st.DealtLength[card / 13][s];
    }

    for (int s = 0; s < 4; ++s) {
        // A singleton king, queen or jack (as dealt) counts one point less.
        int voids = 0, singles = 0, doubles = 0;
        for (int u = 0; u < 4; ++u) {
            int len = st.DealtLength[u][s];
            if (len == 0) ++voids;
            if (len == 1) {
                ++singles;
                if (st.Length[u][s] == 1 && (held[u][s] & 0x000E)) {
                    --st.Hcp[s];
                    ++st.SingletonDeductions[s];
                }
            }
            if (len == 2) ++doubles;
        }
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
            int rel = __builtin_popcount(unplayed[u] & ((1u << r) - 1));
            d.SuitMasks[u][s] |= static_cast<RankMask>(1u << rel);
        }
}

int RestrictionPenalty() {
    const DealerState& d = DealState;
    const HandStats& st = d.Stats;
    const DealRestrictions& lim = d.Limits;
    int penalty = 0;
    for (int s = 0; s < 4; ++s) {
        for (int u = 0; u < 4; ++u) {
            penalty += 2 * Distance(st.Length[u][s], lim.LengthMin[u][s], lim.LengthMax[u][s]);
            penalty += Distance(st.Honours[u][s], lim.HonourMin[u][s], lim.HonourMax[u][s]);
        }
        penalty += Distance(st.Hcp[s], lim.HcpMin[s], lim.HcpMax[s]);
        penalty += Distance(st.DistPoints[s], lim.DistMin[s], lim.DistMax[s]);
        penalty += Distance(st.Hcp[s] + st.DistPoints[s], lim.TotalMin[s], lim.TotalMax[s]);
    }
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
