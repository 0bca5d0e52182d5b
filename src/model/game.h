// The game's shared state: the session's deals and records, the deal on the table and the
// options. Plain data with the lifetime of the program, owned by the game flow.
#pragma once

#include <cstdint>
#include <string>

#include "model/cards.h"
#include "model/types.h"

namespace tw {

// One suit holding as a 16-bit mask. Absolute form: bit i = rank index i (bit 0 ace ...
// bit 12 two), 0x1FFF the whole suit. The engine also keeps a relative form during play.
using RankMask = std::uint16_t;
constexpr RankMask FullSuit = 0x1FFF;

// Vulnerability codes of a stored deal.
enum Vulnerability : int { VulNone = 0, VulNS = 1, VulEW = 2, VulBoth = 3 };

// The session's deals: up to 32 deals of 16 rank masks [seat][suit], dealer, vulnerability.
struct SessionDealStore {
    RankMask Hands[MaxDeals][4][4];
    std::uint8_t Dealer[MaxDeals];
    std::uint8_t Vulnerability[MaxDeals];
    std::uint8_t NumberOfDeals;
};
// Written by the dealer and the hand-file reader, read by the engine when it loads a deal.
extern SessionDealStore SessionDeals;

// Per-deal session records, parallel arrays indexed by deal position - 1.
struct DealRecord {
    int BoardNo[MaxDeals];
    ContractText Contract[MaxDeals];
    int Declarer[MaxDeals];  // DeclarerCode: 4 not played, 5 passed out
    int Result[MaxDeals];    // tricks - 6 when made, -undertricks when down
    int Score[MaxDeals];     // North-South's view
    // Closed-room counterparts (team match); a declarer of 4 means no result yet.
    ContractText ClosedContract[MaxDeals];
    int ClosedDeclarer[MaxDeals];
    int ClosedResult[MaxDeals];
    int ClosedScore[MaxDeals];
    // Used by the hand-file writer: selected for saving, and its second per-deal value.
    int SaveSelected[MaxDeals];
    int SaveValue[MaxDeals];
};

// Column order of the play record: South, West, North, East (ViewTable row South).
constexpr int PlayRecordColumnOfSeat(int seat) { return ViewTable[South][seat]; }

// One trick of the play record: the cards of South, West, North, East and " " + the winner's
// letter ("  " while the trick is open).
struct PlayRecordRow {
    CardName Card[4];
    FixedText<2> Winner;
    friend bool operator==(const PlayRecordRow&, const PlayRecordRow&) = default;
};

struct PlayRecord {
    PlayRecordRow Trick[TrickCount];
    friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
};

// The play records of every deal of the session, indexed by deal position - 1.
struct SessionPlayRecords {
    PlayRecord Deal[MaxDeals];
};

enum GamePhaseValue : int { PhaseIdle = -1, PhaseSessionReady = 0, PhaseContract = 1, PhasePlay = 2 };
enum PlayerModeValue : int { ModeNone = 0, ModeNormal = 1, ModeMulti = 3 };
enum NextToActValue : int { ComputerToAct = 0, UserToAct = 1, PlayOver = 4 };

// Options read from the settings file (and the language/notation choice).
struct Options {
    int SymbolNo = 10;
    int Language = 1;
    int YourSeat = South;
    int PlayerMode = ModeNormal;
    int ControlFlags[4] = {0, 1, 0, 0};
    int HandDisplayMode = 0;
    int ShowHCPMode = 0;
    int PlayLevel = 2;
    int T10 = 1;  // the "T-10" key: 1 writes the ten as "T", anything else as "10"
    std::string CardFaceType;
    std::string CardBackType = "1";
    int ScreenSizeMax = 2;
    int TrustSignals = 0;
    int LeadFromAK = 0;
    int ShowInfo = 1;

    bool TenAsT() const { return T10 == 1; }
};

// The state of the session and of the deal on the table.
struct GameState {
    // Session (the deals themselves are in SessionDeals)
    DealRecord Records{};
    SessionPlayRecords PlayRecords{};
    int DealPosition = 0;   // 1..32 during a deal, 0 before the first
    int NumberOfDeals = 0;  // 1..32 in a session

    // The deal on the table
    int GamePhase = PhaseIdle;
    Hands TableHands{};
    Hands DealtHands{};
    PlayRecord Play{};
    int Dealer = North;
    int Hcp[4] = {};
    int DistPoints[4] = {};
    int SuitLength[4][4] = {};  // [seat][suit]
    int Declarer = DeclarerNotDecided;
    int Dummy = NoDummy;
    ContractText Contract = NoContract;
    int TrickNo = 1;   // 1..13, 14 after the last trick
    int TrickPos = 1;  // 1..4, 5 after the fourth card until the trick is gathered
    int SeatToPlay = North;
    int Leader = North;
    int TricksDeclarer = 0;
    int TricksNS = 0;
    int TricksEW = 0;
    CardName CurrentCard{};
    int NextToAct = ComputerToAct;
    int ReplayMode = 0;  // 0 normal, 1 re-run after Undo, 2 re-run after Hint
    int ReplayStopTrick = 0;
    int ReplayStopPos = 0;
    int ClaimState = 0;  // 0 none, 1 claim, 2 concession
    int ClaimCount = 0;
    int ConcedeCount = 0;
    bool WaitingEndOfTrick = false;
    bool BusyFlag = false;
};

extern GameState Game;
extern Options Opt;

// Starts a new session's records: declarers 4 in both rooms, results and scores 0, contracts
// blank, play records blank.
void ResetDealRecords(GameState& g);

// A play record with every card cell three spaces and every winner cell two spaces.
PlayRecord BlankPlayRecord();

// Makes ControlFlags agree with PlayerMode: in normal mode only YourSeat is set.
void RecomputeControlFlags(Options& o);

// Whether the user plays a seat: the dummy is played by whoever plays the declarer.
bool UserPlaysSeat(const Options& o, int seat, int declarer);

}  // namespace tw
