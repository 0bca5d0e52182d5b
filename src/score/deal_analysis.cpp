/*
 * Feeds a session deal to the double-dummy solver. AnalyseTable checks that the hands form one
 * full pack, then solves the trick table and the par. AnalysePlay replays the recorded play from
 * the opening lead and asks the solver what each card cost; it stops at the first card that does
 * not fit the deal. Every solver call holds one recursive mutex. Helpers build the input from the
 * session, test whether the deal on the table is finished, count played cards and write the par
 * contracts.
 */
#include "score/deal_analysis.h"

#include <bit>
#include <string>

#include "flow/game_flow.h"
#include "model/cards.h"
#include "score/score.h"

namespace tw {

namespace {

// The seat whose card wins a finished trick.
int TrickWinner(const DdPosition& p, int lastSuit, int lastRank, int trump) {
    // The trick is rebuilt clockwise from the leader: three cards from the position and the fourth
    // from the arguments.
    int seats[4], suits[4], ranks[4];
    int seat = p.Leader;
    for (int k = 0; k < 4; ++k) {
        seats[k] = seat;
        suits[k] = k < 3 ? p.TrickSuit[k] : lastSuit;
        ranks[k] = k < 3 ? p.TrickRank[k] : lastRank;
        seat = NextSeat(seat);
    }
    int best = 0;
    for (int k = 1; k < 4; ++k) {
        const bool ruffs = suits[k] == trump && suits[best] != trump;
        // A lower rank number is the higher card. Only a trump or a card of the suit winning so
        // far can take the lead, so a discard of another suit never wins.
        const bool higher = suits[k] == suits[best] && ranks[k] < ranks[best];
        if (ruffs || higher) best = k;
    }
    return seats[best];
}

// A seat holding the led suit must follow, so only those cards count; otherwise its whole hand
// counts.
int LegalCardCount(const DdPosition& p, int seat) {
    if (p.TrickCount > 0 && p.Hands[p.TrickSuit[0]][seat] != 0) return std::popcount(p.Hands[p.TrickSuit[0]][seat]);
    int n = 0;
    for (int u = 0; u < 4; ++u) n += std::popcount(p.Hands[u][seat]);
    return n;
}

}  // namespace

// Recursive, so a thread that already holds the lock may take it again.
std::recursive_mutex& SolverLock() {
    static std::recursive_mutex lock;
    return lock;
}

bool AnalyseTable(const DealAnalysisInput& in, DealAnalysis& out) {
    out.TableSolved = false;
    // The solver's hands are indexed [suit][seat], the input's [seat][suit].
    RankMask hands[4][4];
    for (int s = 0; s < 4; ++s) {
        int cards = 0;
        for (int u = 0; u < 4; ++u) {
            hands[u][s] = in.Hands[s][u] & FullSuit;
            cards += std::popcount(hands[u][s]);
        }
        if (cards != 13) return false;
    }
    for (int u = 0; u < 4; ++u)
        if ((hands[u][0] | hands[u][1] | hands[u][2] | hands[u][3]) != FullSuit) return false;
    std::lock_guard guard(SolverLock());
    if (!SolveTable(hands, out.Table)) return false;
    if (!SolvePar(out.Table, in.Dealer & 3, in.Vulnerability & 3, out.Par)) return false;
    // Set only when both the table and the par are solved.
    out.TableSolved = true;
    return true;
}

bool AnalysePlay(const DealAnalysisInput& in, DealAnalysis& out, const std::function<bool()>& stop) {
    out.CardsSolved = 0;
    for (auto& row : out.Lost)
        for (int& c : row) c = NoCost;
    int level = 0, trump = NoTrump;
    // A missing declarer or an unreadable contract leaves every cost at NoCost and still counts as
    // done.
    if (in.Declarer < 0 || in.Declarer > 3 || !ParseContract(in.Contract, level, trump)) return true;

    DdPosition p;
    p.Trump = trump;
    // The opening lead comes from the seat after the declarer.
    p.Leader = NextSeat(in.Declarer);
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) p.Hands[u][s] = in.Hands[s][u] & FullSuit;

    for (int t = 0; t < TrickCount; ++t) {
        int seat = p.Leader;
        p.TrickCount = 0;
        for (int k = 0; k < 4; ++k, seat = NextSeat(seat)) {
            // The play record stores cards by column, not by seat.
            const int column = PlayRecordColumnOfSeat(seat);
            int suit = 0, rank = 0;
            if (!ParseCardName(in.Play.Trick[t].Card[column], suit, rank)) return true;
            const RankMask bit = static_cast<RankMask>(1u << rank);
            const bool held = (p.Hands[suit][seat] & bit) != 0;
            // A card fits if it leads, follows suit, or the seat holds none of the led suit.
            const bool follows = k == 0 || suit == p.TrickSuit[0] || p.Hands[p.TrickSuit[0]][seat] == 0;
            if (!held || !follows) return true;  // a record that does not fit the deal ends here

            int lost = 0;
            // A seat with only one legal card loses nothing by it, so the solver is not asked.
            if (LegalCardCount(p, seat) > 1) {
                // Returning false tells the caller the analysis was dropped, not finished.
                if (stop && stop()) return false;
                DdCards cards;
                {
                    std::lock_guard guard(SolverLock());
                    // The lock covers one solve only, so other users of the solver can run between
                    // cards.
                    if (!SolveCards(p, cards)) return true;
                }
                lost = NoCost;
                for (int i = 0; i < cards.Count; ++i)
                    if (cards.Card[i].Suit == suit && cards.Card[i].Rank == rank) lost = cards.Card[i].Lost;
                // A played card missing from the solver's answer ends the replay.
                if (lost == NoCost) return true;
            }
            out.Lost[t][column] = lost;
            // Costs fill in play order, so cards after an early end keep NoCost.
            ++out.CardsSolved;

            p.Hands[suit][seat] = static_cast<RankMask>(p.Hands[suit][seat] & ~bit);
            if (k < 3) {
                p.TrickSuit[k] = suit;
                p.TrickRank[k] = rank;
                p.TrickCount = k + 1;
            } else {
                // The winner of the trick leads the next one.
                p.Leader = TrickWinner(p, suit, rank, trump);
                p.TrickCount = 0;
            }
        }
    }
    return true;
}

DealAnalysisInput SessionDealInput(int position) {
    DealAnalysisInput in;
    const int i = position - 1;
    // A position outside 1..MaxDeals gives a default input.
    if (i < 0 || i >= MaxDeals) return in;
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) in.Hands[s][u] = SessionDeals.Hands[i][s][u];
    in.Dealer = SessionDeals.Dealer[i] & 3;
    // The vulnerability comes from the flow's scoring language, not from the deal.
    in.Vulnerability = ScoringVulnerability(Flow.ScoringLanguage);
    in.Contract = Game.Records.Contract[i];
    in.Declarer = Game.Records.Declarer[i];
    in.Play = Game.PlayRecords.Deal[i];
    return in;
}

bool DealOnTableFinished() {
    const int i = Game.DealPosition - 1;
    // Finished means the score box shows this deal, the game is in its play phase, the declarer is
    // a real seat, and the play on the table equals the stored record.
    return Flow.LastDealAvailable && i >= 0 && i < MaxDeals && Flow.ScoreBox.Position == Game.DealPosition &&
           Game.GamePhase == PhasePlay && Game.Records.Declarer[i] <= West && Game.Play == Game.PlayRecords.Deal[i];
}

int PlayedCardCount(const PlayRecord& play) {
    int n = 0;
    for (const PlayRecordRow& row : play.Trick)
        for (const CardName& c : row.Card) {
            int suit = 0, rank = 0;
            // Only cards that parse are counted, so empty slots add nothing.
            if (ParseCardName(c, suit, rank)) ++n;
        }
    return n;
}

std::string ParContractsText(const DdPar& par, const std::string (&letters)[5], const std::string (&seatLetters)[4]) {
    std::string text;
    for (int i = 0; i < par.Count; ++i) {
        const DdParContract& c = par.Contract[i];
        // Contracts out of range are skipped, and no comma is added for them.
        if (c.Level < 1 || c.Level > 7 || c.Denomination < 0 || c.Denomination > 4) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(c.Level) + letters[c.Denomination];
        if (c.UnderTricks > 0) text += "X-" + std::to_string(c.UnderTricks);
        if (c.OverTricks > 0) text += "+" + std::to_string(c.OverTricks);
        text += " ";
        // Example: level 4, denomination 3, one overtrick, seats North and South gives the spade
        // letter after 4, then "+1", a space and the two seat letters.
        for (int seat : {North, South, East, West})
            if (c.Seats & (1 << seat)) text += seatLetters[seat];
    }
    return text;
}

}  // namespace tw
