// ChooseCard: the simulation behind PlayCard mode 1. Every sample deal of the unseen cards is
// searched; each root card collects votes, trick sums and weighted scores in CardStats; weak
// candidates are pruned after a quarter and after half of the samples; the final pick weighs
// the scores against the votes, a few tie rules refine it, and the conventions have the last
// word within the suit.
#include "engine/decision.h"

#include <algorithm>

#include "deal/dealer.h"
#include "engine/dds_solver.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/search.h"
#include "model/game.h"
#include "platform/platform.h"

namespace tw {

namespace {

constexpr int Index(const TrickCard& c) { return c.Suit * 13 + c.Rank; }
constexpr TrickCard CardOf(int index) {
    return TrickCard{static_cast<std::uint8_t>(index / 13), static_cast<std::uint8_t>(index % 13)};
}
std::int16_t Word(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// Level 4's sample counts by the stage of the play.
constexpr int ExactSamplesLead = 20;
constexpr int ExactSamplesEarly = 40;
constexpr int ExactSamplesMiddle = 60;
constexpr int ExactSamplesLate = 80;
// ... and its budget of solver nodes (about a second of a slow machine), spent once it has at
// least a few samples: a full deal can cost the solver a thousand times an ending. The solver's
// node counts depend only on the layouts, so the stop is as deterministic as the samples.
constexpr std::uint64_t ExactNodeBudget = 3'000'000;
constexpr int ExactMinSamples = 8;

// The search's scratch records (large enough to keep off the stack).
SearchInput Input;
SearchOutput Output;

// Search depth of this decision in tricks.
int DecisionDepth() {
    const EngineState& e = Engine;
    const int kind = e.Contract.Trump() == NoTrump ? DepthNotrump : DepthSuit;
    return std::max<int>(e.Depth[kind][e.Trick.TricksLeft][e.Trick.Position], 1);
}

// The search input for a layout (a sample, or the true hands) of the current trick.
void FillInput(const SearchPosition& layout, int depth, bool withPatterns) {
    const EngineState& e = Engine;
    MakeSearchInput(layout, depth, Input);
    if (!withPatterns) {
        for (auto& p : Input.Patterns) p = FinessePattern{};
        Input.FinesseChangeWord = 0;
    }
    Input.RootExcluded = e.Decision.Pruned;
    const int partner = Partner(e.Trick.SeatToPlay());
    for (int u = 0; u < 4; ++u) Input.PartnerMinLength[u] = e.Know.Inferred.Min[u][partner];
}

// Part scores count the made contract less: a game bonus is not at stake.
int PartScoreReduction() {
    const ContractState& c = Engine.Contract;
    if (c.Doubling != 0) return 0;
    if (c.Denomination <= Diamonds) return c.Level < 5 ? 4 : 0;
    if (c.Denomination <= Spades) return c.Level < 4 ? 4 : 0;
    return c.Level < 3 ? 2 : 0;
}

// Outcome of a root card in a sample: 1 the side to play reaches its goal (the contract made,
// or defeated) whatever the rest, 2 it cannot any more, 0 undecided.
int Outcome(bool declaring, int ownSure, int otherSure) {
    const EngineState& e = Engine;
    const int target = 6 + e.Contract.Level;
    const int won = e.Trick.TricksDeclarer;
    const int left = e.Trick.TricksLeft + 1;
    if (declaring) {
        if (won + ownSure >= target) return 1;
        if (won + left - otherSure < target) return 2;
        return 0;
    }
    if (won + left - ownSure < target) return 1;
    if (won + otherSure >= target) return 2;
    return 0;
}

bool BothSidesHoldTrumps(const SearchPosition& p, int trump) {
    const auto& len = p.Length[trump];
    return len[North] + len[South] > 0 && len[East] + len[West] > 0;
}

// Level 4: the samples of a decision, fixed by the position so that the same position always
// gives the same card. Each is solved to the end of the deal, which costs most early on.
int ExactSampleCount() {
    const TrickState& t = Engine.Trick;
    if (t.TricksLeft == 12 && t.Position == 0) return ExactSamplesLead;
    if (t.TricksLeft >= 10) return ExactSamplesEarly;
    if (t.TricksLeft >= 6) return ExactSamplesMiddle;
    return ExactSamplesLate;
}

// The number of samples of this decision.
int SampleCount(int depth) {
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    const ContractState& c = e.Contract;
    const int seat = t.SeatToPlay();
    if (e.Level.Exact) return ExactSampleCount();
    if (t.TricksLeft == 12 && t.Position == 0)
        return c.Trump() == NoTrump ? e.Level.SamplesLeadNotrump : e.Level.SamplesLeadSuit;
    if (seat == c.Dummy && t.Position > 0 && e.Pos.Length[t.LedSuit()][seat] == 1) return 32;
    if (t.TricksLeft <= e.Level.EndgameThreshold) return e.Level.SamplesEndgame;
    return e.Level.SamplesDepth[std::clamp(depth, 1, 3)];
}

// Lets the window system run while a decision is under way; the game flow's commands see
// the busy flag and return at once.
void Pump() {
    const bool was = Game.BusyFlag;
    Game.BusyFlag = true;
    PumpMessages();
    Game.BusyFlag = was;
    ++Engine.Decision.Report.Pumps;
}

// A sample solved exactly, as a search result: every legal card with its tricks (sure and
// likely alike), the best card and the cards equal to it. False when the solver refuses.
bool SolveSample(const SearchPosition& layout, SearchOutput& out) {
    DdCards cards;
    if (!SolveCards(DdPositionOfLayout(layout), cards)) return false;
    SearchStats.SolverNodes += static_cast<std::uint64_t>(cards.Nodes);
    out = SearchOutput{};
    const EngineState& e = Engine;
    const int left = e.Trick.TricksLeft + 1;
    // Cards the decision has pruned are left out, as the search leaves them out at its root.
    TrickCard card[13];
    bool kept[13];
    int most = -1;
    for (int k = 0; k < cards.Count; ++k) {
        const DdCard& c = cards.Card[k];
        card[k] = TrickCard{static_cast<std::uint8_t>(c.Suit),
                            static_cast<std::uint8_t>(RelativeRankOf(e.UnplayedMask[c.Suit], c.Rank))};
        kept[k] = !((e.Decision.Pruned >> Index(card[k])) & 1u);
        if (kept[k]) most = std::max(most, c.Tricks);
    }
    // The solver lists suits from spades down and each suit from its top card: the lowest card
    // of the best ones is taken, and the others are its equal alternatives.
    bool haveBest = false;
    for (int k = cards.Count - 1; k >= 0; --k) {
        if (!kept[k]) continue;
        const int tricks = cards.Card[k].Tricks;
        RootCardResult& r = out.Root[Index(card[k])];
        r.Searched = true;
        r.Own.Sure = r.Own.Likely = static_cast<std::uint8_t>(tricks);
        r.Other.Sure = r.Other.Likely = static_cast<std::uint8_t>(left - tricks);
        if (tricks != most) continue;
        if (!haveBest) {
            haveBest = true;
            out.Best = card[k];
            out.BestResult = TrickResult{r.Own, r.Other};
        } else if (out.AlternativeCount < 9) {
            out.Alternatives[out.AlternativeCount++] = card[k];
        }
    }
    return haveBest;
}

// Everything one decision keeps besides CardStats.
struct Sampling {
    bool Declaring = false;
    int Seat = 0;
    int N = 0;  // planned samples; the samples done once sampling stops
    int Done = 0;
    int TrumpSplit = 0;    // samples in which both sides hold trumps
    bool ExactAll = true;  // every searched card's likely tricks cover the rest of the deal
    bool SureAll = true;   // the same for the sure tricks
    int Reduction = 0;     // part-score reduction of the outcome weights
};

// Step 5 and 6 of a sample: votes, trick sums, scores and outcome weights.
void CountSample(Sampling& s, const SearchOutput& out) {
    EngineState& e = Engine;
    CardStats& st = e.Decision.Stats;
    const TrickState& t = e.Trick;
    const int trump = e.Contract.Trump();
    const int left = t.TricksLeft + 1;

    // Votes: the best card, its equal alternatives, a first-trick finesse of the second seat,
    // and the trump-tie votes of the search.
    const int best = Index(out.Best);
    st.Votes[best] = Word(st.Votes[best] + 4);
    ++st.BestCount[best];
    for (int i = 0; i < out.AlternativeCount; ++i) {
        const int a = Index(out.Alternatives[i]);
        st.Votes[a] = Word(st.Votes[a] + (i < 3 ? 3 : 2));
    }
    if (out.AlternativeCount == 0 && t.Position == 1 && s.Declaring && out.Root[best].FirstTrickFinesse)
        st.Votes[best] = Word(st.Votes[best] + 1);
    for (std::uint64_t m = out.TieVotes; m; m &= m - 1) {
        const int i = __builtin_ctzll(m);
        st.Votes[i] = Word(st.Votes[i] + 1);
    }

    // Trick sums and scores of every searched card.
    const int target = 6 + e.Contract.Level;
    const bool needsAll = target - t.TricksDeclarer == left;
    std::int8_t outcome[52];
    bool undecided = false;
    for (int i = 0; i < 52; ++i) {
        outcome[i] = -1;
        const RootCardResult& r = out.Root[i];
        if (!r.Searched) continue;
        const int s1 = r.Own.Sure, p1 = r.Own.Likely, e1 = r.Own.Trump, b1 = r.Own.Bonus(), f1 = r.Own.Finesses();
        const int s2 = r.Other.Sure, p2 = r.Other.Likely, b2 = r.Other.Bonus(), f2 = r.Other.Finesses();
        ++st.Present[i];
        st.SideTricks[i] = Word(st.SideTricks[i] + p1);
        st.OppTricks[i] = Word(st.OppTricks[i] + p2);
        st.ExtraTricks[i] = Word(st.ExtraTricks[i] + e1);
        if (p1 + p2 <= t.TricksLeft) s.ExactAll = false;
        if (s1 + s2 <= t.TricksLeft) s.SureAll = false;

        // Sure tricks count double, the bonus once more for the side it helps most; a trick
        // that rests on a finesse loses half its worth (the odd half carried to the next sample).
        int good = 2 * s1 + b1 + (s.Declaring ? 0 : b1);
        int half = std::min(f1, p1) + st.GoodCarry[i];
        good -= half / 2;
        st.GoodCarry[i] = static_cast<std::uint8_t>(half & 1);
        int bad = 2 * s2 + b2 + (s.Declaring ? b2 : 0);
        half = std::min(f2, p2) + st.BadCarry[i];
        bad -= half / 2;
        st.BadCarry[i] = static_cast<std::uint8_t>(half & 1);
        if (s.Declaring) bad += std::max(left - s1 - s2 - b2, 0);  // tricks nobody is sure of
        st.Good[i] = Word(st.Good[i] + good);
        st.Bad[i] = Word(st.Bad[i] + bad);

        // A defender's top card of a side suit that wins now, when the declarer needs them all.
        if (!s.Declaring && needsAll && i % 13 == 0 && i / 13 != trump && r.FirstTrickWinner == s.Seat) ++st.Cash[i];

        outcome[i] = static_cast<std::int8_t>(Outcome(s.Declaring, s1, s2));
        if (outcome[i] == 0) undecided = true;
    }

    // Outcome weights: a decided result counts more in a sample where another card is still
    // open, and most once the decision runs on a widened sample.
    const bool weightCleared = e.Decision.WeightFlag == 0;
    for (int i = 0; i < 52; ++i) {
        if (outcome[i] <= 0) continue;
        int w;
        if (outcome[i] == 1) {
            ++st.Made[i];
            if (undecided)
                w = s.Declaring ? 10 - s.Reduction : 3;
            else
                w = (s.Declaring ? 8 - s.Reduction + (s.ExactAll ? 0 : 2) : 5) + (weightCleared ? 6 : 0);
            st.Good[i] = Word(st.Good[i] + w);
        } else {
            ++st.Failed[i];
            if (undecided)
                w = s.Declaring ? 3 : 5;
            else
                w = (s.Declaring ? 8 - s.Reduction + (s.ExactAll ? 0 : 2) : 5) + (weightCleared ? 6 : 0);
            st.Bad[i] = Word(st.Bad[i] + w);
        }
    }
}

// Clears a dropped candidate so that the search no longer tries it.
void Drop(int i) {
    DecisionState& dec = Engine.Decision;
    CardStats& st = dec.Stats;
    st.Votes[i] = st.SideTricks[i] = st.OppTricks[i] = st.ExtraTricks[i] = 0;
    st.Good[i] = st.Bad[i] = st.Present[i] = 0;
    dec.Pruned |= 1ull << i;
}

// The quarter or half check. Returns true when exactly one candidate survives.
bool Prune(bool quarter, int n) {
    DecisionState& dec = Engine.Decision;
    CardStats& st = dec.Stats;

    // Step 1. The most-voted card (the lowest index on a tie) leads; the best good score and
    // how many cards share it with the same bad score.
    int leader = -1, top = -1;
    for (int i = 0; i < 52; ++i) {
        if (st.Present[i] == 0) continue;
        if (leader < 0 || st.Votes[i] > st.Votes[leader]) leader = i;
        if (top < 0 || st.Good[i] > st.Good[top] || (st.Good[i] == st.Good[top] && st.Bad[i] < st.Bad[top])) top = i;
    }
    if (leader < 0) return false;
    int sharing = 0;
    for (int i = 0; i < 52; ++i)
        if (st.Present[i] > 0 && st.Good[i] == st.Good[top] && st.Bad[i] == st.Bad[top]) ++sharing;

    // Step 2.
    dec.WeightFlag = 1;

    // Step 3. A leader whose outcome is already settled in many samples: no pruning, and the
    // samples from here on are widened.
    if (quarter) {
        const int T = (n - n / 16) / 4;
        if ((st.Made[leader] >= T || st.Failed[leader] >= T) && (st.BestCount[leader] >= T || sharing >= 2)) {
            dec.WeightFlag = 0;
            return false;
        }
    }

    // Step 4.
    const int maxVotes = st.Votes[leader];
    const int leaderGood = st.Good[leader], leaderBad = st.Bad[leader];
    int survivors = 0;
    for (int i = 0; i < 52; ++i) {
        if (st.Present[i] == 0) continue;
        bool keep;
        if (st.Votes[i] == 0) {
            keep = false;
        } else if (quarter) {
            keep = st.Votes[i] >= maxVotes / 4 || st.Good[i] > leaderGood || st.Bad[i] < leaderBad;
        } else if (st.Votes[i] < 3 * maxVotes / 8 && st.Good[i] <= leaderGood && st.Bad[i] >= leaderBad) {
            keep = false;
        } else {
            keep = st.Votes[i] + st.Good[i] - leaderGood - st.Bad[i] + leaderBad >= maxVotes / 8;
        }
        if (i == leader) keep = true;  // the leader always stays
        if (keep)
            ++survivors;
        else
            Drop(i);
    }
    // Step 5.
    return survivors == 1;
}

// The final pick over the cards present in at least a quarter of the samples. Returns the
// card index, or -1 when no card qualifies.
int FinalPick(const Sampling& s) {
    EngineState& e = Engine;
    CardStats& st = e.Decision.Stats;
    const TrickState& t = e.Trick;
    const ContractState& c = e.Contract;
    const int n = s.N;
    const bool leading = t.Position == 0;
    const bool suitContract = c.Trump() != NoTrump;
    const bool trumpsSplit = suitContract && s.TrumpSplit >= n / 2;
    const int led = t.LedSuit();
    const bool dummyLast = PlaySeat[t.Leader][3] == c.Dummy;
    int chosen = -1;
    for (int i = 51; i >= 0; --i) {
        const int p = st.Present[i];
        if (p == 0 || p < n / 4) continue;
        // Step 1. A defender's cashing card.
        const int cash = st.Cash[i];
        st.Good[i] = Word(st.Good[i] + (s.ExactAll ? 4 * cash / 3 : 2 * cash));
        const int good = st.Good[i], bad = st.Bad[i], votes = st.Votes[i];
        // Step 2. Trick term.
        int d = st.SideTricks[i] + (leading && !s.ExactAll ? st.ExtraTricks[i] : 0);
        if (s.ExactAll)
            d = 0;
        else
            d = s.Declaring && trumpsSplit ? d / 8 : d / 4;
        // Steps 3 and 4. Base and the bad-score penalty, both per sample present.
        std::int32_t base = static_cast<std::int32_t>(good + d) * n / p;
        int b;
        if (!s.ExactAll && leading && t.TricksLeft < 12 && trumpsSplit)
            b = s.Declaring ? bad / 4 : bad / 2;
        else
            b = (bad / 2 + bad) / 2;
        base -= static_cast<std::int32_t>(b) * n / p;
        // Step 5. Vote term.
        int v;
        const bool following = i / 13 == led;
        if (s.ExactAll)
            v = s.Declaring ? votes / 8 : 3 * votes / 8;
        else if (s.SureAll && s.Declaring && leading)
            v = votes / 4;
        else if (st.BestCount[i] >= 31 * n / 32)
            v = 3 * votes / 2;
        else if (!s.Declaring && following && (t.Position == 3 || (t.Position == 2 && dummyLast)))
            v = 3 * votes / 2;
        else if (s.Declaring && (t.Position == 3 || (t.Position == 1 && !suitContract)))
            v = votes;
        else
            v = s.Declaring ? votes / 2 : 5 * votes / 8;
        // Step 6. The first card met keeps a tie.
        st.Final[i] = base + v;
        if (chosen < 0 || st.Final[i] > st.Final[chosen]) chosen = i;
    }
    return chosen;
}

// Among the cards tied with the chosen one (same good and bad scores) that pass `accept`,
// the one with the most votes; -1 when there is none.
template <typename Accept>
int MostVotedTie(int chosen, Accept accept) {
    const CardStats& st = Engine.Decision.Stats;
    int pick = -1;
    for (int i = 0; i < 52; ++i) {
        if (i == chosen || st.Present[i] == 0 || st.Good[i] != st.Good[chosen] || st.Bad[i] != st.Bad[chosen]) continue;
        if (!accept(i)) continue;
        if (pick < 0 || st.Votes[i] > st.Votes[pick]) pick = i;
    }
    return pick;
}

// The tie rules after the final pick.
int TieRules(const Sampling& s, int chosen) {
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    const EnginePosition& pos = e.Pos;
    const int trump = e.Contract.Trump();
    const bool endgame = t.TricksLeft <= e.Level.EndgameThreshold;
    const int seat = s.Seat, partner = Partner(seat), o1 = seat ^ 2, o2 = seat ^ 3;
    const int u = chosen / 13, rank = chosen % 13;

    // A tenace is better led up to: lead another suit whose top card is the opponents' last
    // card there, or whose second and third cards are ours behind their top card.
    if (s.Declaring && t.Position == 0 && endgame && rank >= 2) {
        const unsigned ours = pos.Mask[u][seat] | pos.Mask[u][partner];
        const int longer = std::max(pos.Length[u][seat], pos.Length[u][partner]);
        const int together = pos.Length[u][seat] + pos.Length[u][partner];
        const int theirs = pos.Length[u][o1] + pos.Length[u][o2];
        const bool aceQueen = (ours & 7u) == 5u && longer >= 2 && together >= 3 && theirs >= 2;
        const bool aceKingJack = (ours & 15u) == 11u && longer >= 3 && together >= 4 && theirs >= 3;
        if (aceQueen || aceKingJack) {
            const int pick = MostVotedTie(chosen, [&](int i) {
                const int v = i / 13;
                if (v == u) return false;
                const unsigned opp = pos.Mask[v][o1] | pos.Mask[v][o2];
                const unsigned own = pos.Mask[v][seat] | pos.Mask[v][partner];
                const int longest = std::max(pos.Length[v][seat], pos.Length[v][partner]);
                return opp == 1u || ((opp & 1u) && (own & 6u) == 6u && longest >= 2);
            });
            if (pick >= 0) return pick;
        }
    }
    // The last trump out is worth keeping while there is play left.
    if (t.TricksLeft >= 3 && trump != NoTrump && u == trump && pos.CardsOut[trump] == 1) {
        const int pick = MostVotedTie(chosen, [&](int i) { return i / 13 != trump; });
        if (pick >= 0) return pick;
    }
    // The declaring side does not throw a winner in the second seat when a small card will do.
    if (s.Declaring && t.Position == 1 && endgame && u != trump && u != t.LedSuit() && rank == 0) {
        const int pick = MostVotedTie(chosen, [&](int i) { return i % 13 != 0 && i / 13 != trump; });
        if (pick >= 0) return pick;
    }
    return chosen;
}

// A legal card of the seat to play (the last resort, never expected): the lowest of the led
// suit, or of the first suit held.
TrickCard FirstLegalCard() {
    const EngineState& e = Engine;
    const int seat = e.Trick.SeatToPlay();
    const int led = e.Trick.LedSuit();
    for (int u = 0; u < 4; ++u) {
        if (led != NoCardSuit && e.Pos.Length[led][seat] > 0 && u != led) continue;
        const unsigned m = e.Pos.Mask[u][seat];
        if (m) return TrickCard{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(31 - __builtin_clz(m))};
    }
    return TrickCard{};
}

Decision CountsOf(const TrickResult& r, const TrickCard& card) {
    Decision d;
    d.Card = card;
    d.OwnTricks = r.A.Likely;
    d.OtherTricks = r.B.Likely;
    d.ExtraTricks = r.A.Trump;
    return d;
}

}  // namespace

bool IsLegalCard(TrickCard card) {
    const EngineState& e = Engine;
    const int seat = e.Trick.SeatToPlay();
    const int led = e.Trick.LedSuit();
    if (card.Suit > 3 || card.Rank > 12 || !(e.Pos.Mask[card.Suit][seat] & (1u << card.Rank))) return false;
    return led == NoCardSuit || card.Suit == led || e.Pos.Length[led][seat] == 0;
}

TrickCard LegalReplacement() {
    const CardStats& st = Engine.Decision.Stats;
    int best = -1;
    for (int i = 0; i < 52; ++i) {
        if (st.Present[i] == 0 || !IsLegalCard(CardOf(i))) continue;
        if (best < 0 || st.Final[i] > st.Final[best]) best = i;
    }
    return best >= 0 ? CardOf(best) : FirstLegalCard();
}

void LastTrickDelay() {
    volatile std::uint32_t x = 1;
    const int outer = Engine.Level.SamplesLeadSuit + 1;
    for (int i = 0; i < outer; ++i)
        for (int j = 0; j < 8001; ++j) x = x * DealRandomMultiplier + 1;
}

Decision ChooseCard() {
    EngineState& e = Engine;
    DecisionState& dec = e.Decision;
    const TrickState& t = e.Trick;
    const ContractState& c = e.Contract;
    DecisionReport& report = dec.Report;
    report = DecisionReport{};

    // Step 1.
    Sampling s;
    s.Seat = t.SeatToPlay();
    s.Declaring = c.IsDeclaringSide(s.Seat);
    const int depth = DecisionDepth();

    // Step 2. The last trick: one card each, nothing to sample. Level 4 does not look at the
    // other hands for the counts.
    if (t.TricksLeft == 0 && e.Level.Exact) {
        LastTrickDelay();
        report.End = SamplingEnd::LastTrick;
        report.Picked = report.Card = FirstLegalCard();
        Decision d;
        d.Card = report.Card;
        return d;
    }
    if (t.TricksLeft == 0) {
        LastTrickDelay();
        dec.Pruned = 0;
        FillInput(e.Pos, 1, false);
        SearchBest(Input, Output);
        report.End = SamplingEnd::LastTrick;
        report.Picked = report.Card = Output.Best;
        return CountsOf(Output.BestResult, Output.Best);
    }

    // Step 3. A defender reports the counts of the true layout (they do not choose the card).
    dec.Pruned = 0;
    Decision result;
    if (!s.Declaring && !e.Level.Exact) {
        FillInput(e.Pos, depth, false);
        SearchBest(Input, Output);
        result = CountsOf(Output.BestResult, Output.Best);
    }

    // Step 4. Same position and knowledge, same samples.
    ResetEngineRandom();
    dec.Stats = CardStats{};
    dec.WeightFlag = 1;
    ResetFinesseMemory();
    s.Reduction = PartScoreReduction();

    if (e.Level.Exact) SolverFreshStart();  // the node budget counts the same on a replay

    // Step 5.
    s.N = std::max(SampleCount(depth), 1);
    report.PlannedSamples = s.N;
    const bool endgame = t.TricksLeft <= e.Level.EndgameThreshold;
    const int trump = c.Trump();
    const std::uint32_t budget = endgame            ? e.Level.NodeBudgetEndgame
                                 : trump == NoTrump ? e.Level.NodeBudgetNotrump
                                                    : e.Level.NodeBudgetSuit;

    // Step 6. The samples, counting down.
    const int pumpEvery = s.N / 16;
    for (int count = s.N - 1; count >= 0; --count) {
        // 6.1 Window messages every sixteenth of the samples.
        if (pumpEvery > 0 && count > 0 && count % pumpEvery == 0 && count / pumpEvery <= 18) Pump();
        // 6.2 A sample and its two adjustments.
        DealSample();
        SearchPosition& layout = e.Sample.Position;
        if (!e.Level.Exact) MarkFinessePatterns(layout);
        ExchangeTen(layout);
        // 6.3
        if (trump != NoTrump && BothSidesHoldTrumps(layout, trump)) ++s.TrumpSplit;
        // 6.4 The search, or at level 4 the exact solution.
        if (e.Level.Exact) {
            if (!SolveSample(layout, Output)) continue;
        } else {
            FillInput(layout, depth, true);
            SearchBest(Input, Output);
        }
        ++s.Done;
        // 6.5 and 6.6
        CountSample(s, Output);
        // 6.7 The node budget of the level. In the end game it counts every search node: the
        // end-game counter sees only the nodes two tricks from the end, a quarter of the work,
        // and would let one decision run for many seconds. There a sample of a long ending can
        // cost a million nodes, so a quarter over the budget stops the sampling even before the
        // twentieth sample: a card must not keep the table waiting for seconds.
        if (e.Level.Exact && SearchStats.SolverNodes > ExactNodeBudget && s.Done >= ExactMinSamples) {
            report.End = SamplingEnd::NodeBudget;
            break;
        }
        const std::uint64_t nodes = endgame ? SearchStats.Nodes : SearchStats.MiddleGameNodes;
        const bool overBudget = nodes / 1024 > budget;
        const bool farOverBudget = endgame && nodes / 1024 > budget + budget / 4;
        if ((s.Done >= 20 && overBudget) || farOverBudget) {
            report.End = SamplingEnd::NodeBudget;
            break;
        }
        // 6.8 The quarter check: a single candidate, or pruning.
        if (count == 3 * s.N / 4) {
            int candidates = 0;
            for (int i = 0; i < 52; ++i) candidates += dec.Stats.Present[i] > 0;
            if (candidates <= 1 || Prune(true, s.N)) {
                report.End = SamplingEnd::Quarter;
                break;
            }
        }
        // 6.9 The half check.
        if (count == s.N / 2 && Prune(false, s.N)) {
            report.End = SamplingEnd::Half;
            break;
        }
    }
    // Whatever stopped the sampling, the statistics cover the samples done.
    s.N = s.Done;
    report.SamplesDone = s.Done;

    // Steps 7 and 8.
    int pick = FinalPick(s);
    if (pick < 0) {
        const TrickCard fallback = FirstLegalCard();
        pick = Index(fallback);
    } else {
        pick = TieRules(s, pick);
    }
    report.Picked = CardOf(pick);
    const TrickCard card = ApplyConventions(CardOf(pick));
    report.Card = card;

    // Step 9. The declaring side (and level 4) reports the chosen card's average tricks over the
    // samples that searched it; a defender the true layout's counts of step 3.
    if (s.Declaring || e.Level.Exact) {
        const CardStats& st = dec.Stats;
        const int p = std::max<int>(st.Present[pick], 1);
        result.OwnTricks = st.SideTricks[pick] / p;
        result.OtherTricks = st.OppTricks[pick] / p;
        result.ExtraTricks = st.ExtraTricks[pick] / p;
    }
    result.Card = card;
    return result;
}

}  // namespace tw
