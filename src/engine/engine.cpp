// The engine's entry operations: loading a deal, setting the contract, starting the play and
// playing cards, and the level settings.
#include "engine/engine.h"

#include <algorithm>
#include <cstring>

#include "deal/dealer.h"
#include "engine/decision.h"
#include "engine/engine_state.h"
#include "engine/search.h"
#include "engine/tables.h"

namespace tw {

namespace {

// Effort of each play level (the same values serve both sides).
// Level 4 takes its sample counts from the position (ExactSampleCount) and searches nothing of
// its own; its row gives the attempts and the end-game threshold of the tie rules.
constexpr EngineLevelParams LevelParamsTable[4] = {
    // threshold, leads NT/suit, end game, middle game by depth 1..3, node budgets NT/suit/end,
    // attempts, level, exact
    {5, 480, 320, 160, {0, 160, 0, 0}, 200, 130, 390, 50, 1, 0},
    {6, 480, 320, 160, {0, 0, 160, 0}, 1000, 650, 2400, 112, 2, 0},
    {7, 480, 320, 160, {0, 0, 160, 160}, 3000, 1950, 7200, 194, 3, 0},
    {7, 0, 0, 0, {0, 0, 0, 0}, 0, 0, 0, 194, 4, 1},
};

// Search depth in tricks by TricksLeft (index 0..12) at positions 1..3 of the trick. At and
// below a level's end-game threshold it is TricksLeft + 1: the rest of the deal.
constexpr std::uint8_t DepthByTricksLeft[4][13] = {
    {1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 1, 1},
    {1, 2, 3, 4, 5, 6, 7, 2, 2, 2, 2, 2, 2},
    {1, 2, 3, 4, 5, 6, 7, 8, 3, 3, 3, 3, 3},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},  // level 4: the solver sees to the end
};
// The opening lead searches one trick less deep at levels 2 and 3.
constexpr std::uint8_t OpeningLeadDepth[4] = {1, 1, 2, 13};

static_assert([] {
    for (int l = 0; l < 4; ++l)
        for (int t = 0; t <= LevelParamsTable[l].EndgameThreshold; ++t)
            if (DepthByTricksLeft[l][t] != t + 1) return false;
    return true;
}());

EngineState InitialEngine() {
    EngineState e;
    e.Level = LevelParamsTable[1];
    for (auto& kind : e.Depth)
        for (int t = 0; t < 13; ++t)
            for (int p = 0; p < 4; ++p) kind[t][p] = DepthByTricksLeft[1][t];
    e.Depth[DepthSuit][12][0] = e.Depth[DepthNotrump][12][0] = OpeningLeadDepth[1];
    e.Know = e.KnowAtStart = OpenKnowledge();
    return e;
}

void ClearAllTables() {
    ClearMiddleGameTables();
    ClearEndgameTables();
    ClearEstimatorDealTables();
}

// The dealt holdings as the position of a fresh play: every card unplayed.
void CopyDealtPosition() {
    EnginePosition& p = Engine.Pos;
    for (int u = 0; u < 4; ++u) {
        RankMask all = 0;
        for (int s = 0; s < 4; ++s) {
            p.Mask[u][s] = Engine.Dealt[u][s];
            p.Length[u][s] = static_cast<std::uint8_t>(__builtin_popcount(Engine.Dealt[u][s]));
            all |= Engine.Dealt[u][s];
        }
        p.CardsOut[u] = static_cast<std::uint8_t>(__builtin_popcount(all));
        Engine.UnplayedMask[u] = FullSuit;
    }
}

// Doubling from the last two characters of a contract text: "  ", "X " or "XX"; -1 otherwise.
int DoublingOf(const ContractText& c) {
    if (c[2] == ' ' && c[3] == ' ') return 0;
    if (c[2] == 'X' && c[3] == ' ') return 1;
    if (c[2] == 'X' && c[3] == 'X') return 2;
    return -1;
}

// Reads a given card text: suit letter, rank character, then a space (or "0" after "1").
// Without a suit letter the text is a rank of the led suit (ledSuit 15: no card led yet, so
// the text is refused). Returns false when the text names no card.
bool ReadGivenCard(const CardName& text, int ledSuit, int& suit, int& rank) {
    int i = 1;
    suit = SuitFromLetter(text[0]);
    if (suit < 0 || suit > 3) {
        if (ledSuit == NoCardSuit) return false;
        suit = ledSuit;
        i = 0;
    }
    const char c = text[i];
    const char next = text[i + 1];
    if (c == '1') {
        rank = RankTen;
        return next == '0';
    }
    rank = -1;
    for (int r = 0; r < 13; ++r)
        if (RankChars[r] == c) rank = r;
    return rank >= 0 && next == ' ';
}

// The holdings as they stand on the table: the cards played to the current trick are gone.
void WriteTableHands(Hands& out) {
    RankMask masks[4][4];
    for (int u = 0; u < 4; ++u)
        for (int s = 0; s < 4; ++s) masks[u][s] = Engine.Pos.Mask[u][s];
    for (int s = 0; s < 4; ++s) {
        const TrickCard& c = Engine.Trick.Cards[s];
        if (c.Suit != NoCardSuit) masks[c.Suit][s] = static_cast<RankMask>(masks[c.Suit][s] & ~(1u << c.Rank));
    }
    MasksToHandTexts(masks, Engine.UnplayedMask, Signals.TenAsT == 1, out);
}

// Applies an accepted card of `seat`, already stored in the trick: history, knowledge, and
// the end of the trick when it is the fourth card. Returns the next seat to play; winner is
// set when the trick is complete.
int ApplyCard(int seat, int suit, int relRank, int& winner) {
    EngineState& e = Engine;
    TrickState& t = e.Trick;
    PlayHistory& h = e.History;
    const int rank = RealRankOf(e.UnplayedMask[suit], relRank);

    // Step 1. The opening lead of the deal.
    if (t.TricksLeft == 12 && t.Position == 0) {
        h.OpeningLeadSuit = static_cast<std::uint8_t>(suit);
        h.OpeningLeadSeat = static_cast<std::uint8_t>(seat);
    }

    // Step 2. The play history: who played the card, how many of the suit, and how.
    std::uint8_t& byte = h.Card[CardIndex(suit, rank)];
    byte = static_cast<std::uint8_t>((byte & ~(HistorySeatSet | HistorySeatBits)) | HistorySeatSet | seat);
    ++h.PlayedCount[suit][seat];
    const int led = t.LedSuit();
    h.HowPlayed[suit][seat] = t.Position == 0 ? PlayedLed : suit == led ? PlayedFollowed : PlayedDiscarded;
    h.Sequence[h.Count++] = PlayedCard{static_cast<std::uint8_t>(seat), static_cast<std::uint8_t>(suit),
                                       static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(relRank)};

    // Step 3. What the card tells about the unseen hands.
    UpdateKnowledge(seat, suit, relRank);

    // Step 4. Next seat, or the end of the trick.
    if (++t.Position < 4) return t.SeatToPlay();

    // The real ranks go before ApplyTrick renumbers the holdings.
    int realRank[4];
    for (int s = 0; s < 4; ++s) realRank[s] = RealRankOf(e.UnplayedMask[t.Cards[s].Suit], t.Cards[s].Rank);
    winner = ApplyTrick(e.Pos, t.Leader, t.Cards, e.Contract.Trump());
    for (int s = 0; s < 4; ++s)
        e.UnplayedMask[t.Cards[s].Suit] = static_cast<RankMask>(e.UnplayedMask[t.Cards[s].Suit] & ~(1u << realRank[s]));
    t.Leader = static_cast<std::int8_t>(winner);
    t.LastWinner = static_cast<std::int8_t>(winner);
    t.Position = 0;
    for (auto& c : t.Cards) c = TrickCard{};
    if (e.Contract.IsDeclaringSide(winner)) ++t.TricksDeclarer;
    if (--t.TricksLeft < 0) e.PlayActive = false;  // the thirteenth trick is over
    return winner;
}

}  // namespace

EngineState Engine = InitialEngine();

bool PlayHistory::operator==(const PlayHistory& o) const {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return same(Card, o.Card) && same(PlayedCount, o.PlayedCount) && same(HowPlayed, o.HowPlayed) &&
           same(VoidFlags, o.VoidFlags) && OpeningLeadSuit == o.OpeningLeadSuit &&
           OpeningLeadSeat == o.OpeningLeadSeat && HaveAfterLead == o.HaveAfterLead &&
           (!HaveAfterLead || same(AfterLead, o.AfterLead)) && Count == o.Count &&
           std::memcmp(Sequence, o.Sequence, Count * sizeof(PlayedCard)) == 0;
}

void ResetEngineRandom() { DealRandom = DealRandomState{}; }

void MasksToHandTexts(const RankMask masks[4][4], const RankMask unplayed[4], bool tenAsT, Hands& out) {
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) {
            SuitText& text = out.seat[s].suit[u];
            text = SuitText{};
            const RankMask held = ToAbsolute(masks[u][s], unplayed[u]);
            std::size_t n = 0;
            if (held == 0) text[n++] = '-';
            for (int r = 0; r < 13; ++r) {
                if (!(held & (1u << r))) continue;
                if (r == RankTen && !tenAsT) {
                    text[n++] = '1';
                    text[n++] = '0';
                } else {
                    text[n++] = RankChars[r];
                }
            }
        }
}

void LoadDeal(int dealNumber, int& vulnerability, int& dealer, Hands& tableHands) {
    // A number outside the store names no deal: nothing changes.
    if (dealNumber < 1 || dealNumber > MaxDeals) return;
    const int i = dealNumber - 1;
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) Engine.Dealt[u][s] = static_cast<RankMask>(SessionDeals.Hands[i][s][u] & FullSuit);
    Engine.DealDealer = SessionDeals.Dealer[i] & 3;
    Engine.DealVulnerability = SessionDeals.Vulnerability[i] & 3;
    vulnerability = Engine.DealVulnerability;
    dealer = Engine.DealDealer;
    const RankMask whole[4] = {FullSuit, FullSuit, FullSuit, FullSuit};
    MasksToHandTexts(Engine.Dealt, whole, Signals.TenAsT == 1, tableHands);
}

void SetContract(int& contractGiven, int& declarer, ContractText& contract, int& playStatus) {
    int level = 0, denomination = 0;
    const int doubling = DoublingOf(contract);
    if (contractGiven != 1 || declarer < 0 || declarer > 3 || !ParseContract(contract, level, denomination) ||
        doubling < 0) {
        playStatus = PlayRejected;
        return;
    }
    ContractState& c = Engine.Contract;
    c.Set = true;
    c.Declarer = static_cast<std::int8_t>(declarer);
    c.Dummy = static_cast<std::int8_t>(Partner(declarer));
    c.OpeningLeader = static_cast<std::int8_t>(OpeningLeaderOf(declarer));
    c.Denomination = static_cast<std::int8_t>(denomination);
    c.Level = static_cast<std::int8_t>(level);
    c.Doubling = static_cast<std::int8_t>(doubling);

    ResetEngineRandom();
    Engine.Know = Engine.KnowAtStart = OpenKnowledge();
    Engine.History = PlayHistory{};
    Engine.Decision = DecisionState{};
    ClearAllTables();
    CopyDealtPosition();
    Engine.Trick = TrickState{};
    Engine.Trick.Leader = c.OpeningLeader;
    Engine.PlayActive = false;
    playStatus = PlayAccepted;
}

void InitPlay(int& openingLeader) {
    if (!Engine.Contract.Set) return;  // no contract to play
    ResetEngineRandom();
    Engine.History = PlayHistory{};
    Engine.Know = Engine.KnowAtStart;
    Engine.Decision = DecisionState{};
    ClearAllTables();
    CopyDealtPosition();
    TrickState& t = Engine.Trick;
    t = TrickState{};
    t.Leader = Engine.Contract.OpeningLeader;
    t.TricksLeft = 12;
    Engine.PlayActive = true;
    openingLeader = t.Leader;
}

void PlayCard(Hands& tableHands, CardName& card, int mode, int& seatToPlay, int& trickWinner, int& claimCount,
              int& concedeCount, int& claimFlag, int& playStatus) {
    EngineState& e = Engine;
    TrickState& t = e.Trick;
    // Nothing can be played before InitPlay or after the thirteenth trick.
    if (!e.PlayActive || (mode != ModeChoose && mode != ModeGiven)) {
        playStatus = PlayRejected;
        return;
    }

    // Start of the call: fresh search counters, the tables of the coming search, the random
    // generator, and the position after the opening lead.
    SearchStats = SearchCounters{};
    // The end game clears only the tables this call can reach: a search from here completes
    // its first trick with at most TricksLeft tricks to go.
    if (t.TricksLeft > e.Level.EndgameThreshold)
        ClearMiddleGameTables();
    else
        ClearEndgameTablesUpTo(t.TricksLeft);
    ResetEngineRandom();
    if (t.TricksLeft == 12 && t.Position == 1 && !e.History.HaveAfterLead) {
        e.History.AfterLead = e.Pos;
        e.History.HaveAfterLead = true;
    }
    const int seat = t.SeatToPlay();
    const int led = t.LedSuit();
    int suit = 0, rank = 0, rel = 0;

    if (mode == ModeChoose) {
        // The decision: a card of the seat to play, the trick counts behind it, and for the
        // declaring side whether it claims or concedes.
        const Decision d = ChooseCard();
        TrickCard chosen = d.Card;
        // The engine's own card passes the rules of play like any other: a card the seat does
        // not hold, or a revoke, is a fault of the decision and never reaches the table.
        if (!IsLegalCard(chosen)) {
            ++e.IllegalChoices;
            chosen = LegalReplacement();
        }
        suit = chosen.Suit;
        rel = chosen.Rank;
        rank = RealRankOf(e.UnplayedMask[suit], rel);
        e.Decision.ClaimCount = d.OwnTricks;
        e.Decision.ConcedeCount = d.OtherTricks;
        claimCount = d.OwnTricks;
        concedeCount = d.OtherTricks;
        if (led != NoCardSuit && suit != led) e.History.VoidFlags[led][seat] = 1;
        t.Cards[seat] = TrickCard{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rel)};
        claimFlag = ClaimCheck(d);
    } else {
        // Step 1-2. The card text: suit letter (or none after a lead), rank, blank or "0".
        if (!ReadGivenCard(card, led, suit, rank)) {
            playStatus = PlayRejected;
            return;
        }
        // Step 3. An unplayed card of the seat to play.
        rel = RelativeRankOf(e.UnplayedMask[suit], rank);
        if (!(e.UnplayedMask[suit] & (1u << rank)) || !(e.Pos.Mask[suit][seat] & (1u << rel))) {
            playStatus = PlayRejected;
            return;
        }
        // Step 4. Following suit.
        const bool discard = led != NoCardSuit && suit != led;
        if (discard && e.Pos.Length[led][seat] > 0) {
            playStatus = PlayRejected;
            return;
        }
        // Step 5. Accepted.
        if (discard) e.History.VoidFlags[led][seat] = 1;
        t.Cards[seat] = TrickCard{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rel)};
        claimFlag = NoClaim;
    }
    card = MakeCardName(suit, rank, Signals.TenAsT == 1);
    playStatus = PlayAccepted;

    int winner = -1;
    const bool completesTrick = t.Position == 3;
    const int next = ApplyCard(seat, suit, rel, winner);
    // The table shows the hands without the cards of the open trick; after a complete trick
    // the holdings have lost its four cards already.
    WriteTableHands(tableHands);
    seatToPlay = next;
    if (completesTrick) trickWinner = winner;
}

void SetPlayLevel(int level, int sideFlag) {
    (void)sideFlag;  // both sides use the same values
    const int l = std::clamp(level, 1, 4) - 1;
    Engine.Level = LevelParamsTable[l];
    for (auto& kind : Engine.Depth) {
        for (int t = 0; t < 13; ++t)
            for (int p = 0; p < 4; ++p) kind[t][p] = DepthByTricksLeft[l][t];
        kind[12][0] = OpeningLeadDepth[l];
    }
}

}  // namespace tw
