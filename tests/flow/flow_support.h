// Deals written as text and a scripted user for the game flow's tests.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "flow/game_flow.h"
#include "flow/startup.h"
#include "model/cards.h"
#include "model/game.h"
#include "model/terms.h"
#include "platform/ui.h"
#include "support/temp_dir.h"

namespace twtest {

// A hand as "spades.hearts.diamonds.clubs", ranks high to low ("AKT2.-.QJ5.9876").
inline tw::RankMask SuitMask(const std::string& hand, int suit) {
    std::string part;
    int index = 0;
    for (char c : hand + ".") {
        if (c == '.') {
            if (3 - index == suit) break;
            part.clear();
            ++index;
            continue;
        }
        part += c;
    }
    unsigned mask = 0;
    tw::MaskFromSuitText(part, mask);
    return static_cast<tw::RankMask>(mask);
}

// A deal as four hands North, South, East, West.
struct DealText {
    const char* Seat[4];
};

inline tw::Hands HandsOf(const DealText& d) {
    tw::Hands h;
    for (int seat = 0; seat < 4; ++seat)
        for (int suit = 0; suit < 4; ++suit)
            h.seat[seat].suit[suit] = tw::SuitTextFromMask(SuitMask(d.Seat[seat], suit), true);
    return h;
}

// Puts a deal at session position (1-based) of the engine's deal store.
inline void StoreDeal(int position, const DealText& d, int dealer) {
    for (int seat = 0; seat < 4; ++seat)
        for (int suit = 0; suit < 4; ++suit)
            tw::SessionDeals.Hands[position - 1][seat][suit] = SuitMask(d.Seat[seat], suit);
    tw::SessionDeals.Dealer[position - 1] = static_cast<std::uint8_t>(dealer);
    tw::SessionDeals.Vulnerability[position - 1] = 0;
}

// Answers the flow's questions from a script and records what it was shown.
struct ScriptedUi : tw::Ui {
    std::deque<tw::BoxResult> Answers;        // Yes/No questions
    std::deque<std::string> Contracts;        // "Choose Contract"
    std::deque<int> Selections;               // "Select Deal"
    std::vector<std::string> Boxes;           // texts of every box shown
    std::vector<std::string> ContractsShown;  // "Contract" windows: contract + declarer letter
    int ContractDialogs = 0;
    std::deque<bool> ClaimAnswers;  // the computer's claims and concessions
    std::vector<int> ClaimsAsked;   // their claim states, in order

    tw::BoxResult MessageBox(const std::string& text, const std::string&, tw::BoxKind,
                             tw::BoxButtons buttons) override {
        Boxes.push_back(text);
        if (buttons == tw::BoxButtons::Ok) return tw::BoxResult::Ok;
        if (Answers.empty()) return tw::BoxResult::No;
        tw::BoxResult r = Answers.front();
        Answers.pop_front();
        return r;
    }
    std::string ChooseContract() override {
        ++ContractDialogs;
        if (Contracts.empty()) return {};
        std::string c = Contracts.front();
        Contracts.pop_front();
        return c;
    }
    void ShowContract(const std::string& contract, int declarer) override {
        ContractsShown.push_back(contract + tw::SeatLetters[declarer]);
    }
    bool ConfirmClaim(int claimState) override {
        ClaimsAsked.push_back(claimState);
        if (ClaimAnswers.empty()) return false;
        const bool yes = ClaimAnswers.front();
        ClaimAnswers.pop_front();
        return yes;
    }
    int SelectDeal(const std::vector<int>&, int) override {
        if (Selections.empty()) return 0;
        int p = Selections.front();
        Selections.pop_front();
        return p;
    }
};

// A card the seat to play may play: the highest of the led suit, else the highest of the first
// suit it holds in the order spades, hearts, diamonds, clubs.
inline int LegalCard() {
    const tw::HandText& h = tw::Game.TableHands.seat[tw::Game.SeatToPlay];
    for (int pass = 0; pass < 2; ++pass)
        for (int s : {tw::Flow.LedSuit, int(tw::Spades), int(tw::Hearts), int(tw::Diamonds), int(tw::Clubs)}) {
            if (pass == 0 && (tw::Game.TrickPos == 1 || s != tw::Flow.LedSuit)) continue;
            unsigned mask = 0;
            tw::MaskFromSuitText(h.suit[s].view(), mask);
            for (int r = 0; r < 13; ++r)
                if (mask & (1u << r)) return tw::CardIndex(s, r);
        }
    return -1;
}

// One move as the window would make it: a timer tick, a click at the end of a trick, the
// Continue button, or the user's card (LegalCard). False when nothing can move.
inline bool Step() {
    using namespace tw;
    if (Flow.TimerArmed) {
        TimerTick();
    } else if (Game.WaitingEndOfTrick) {
        TableClick();
    } else if (Flow.View.ContinueBtn) {
        ContinueClick();
    } else if (Game.GamePhase == PhasePlay && Game.NextToAct == UserToAct) {
        CardClick(LegalCard());
    } else {
        return false;
    }
    return true;
}

// Steps until done() holds; false when the play stops first.
template <class Done>
bool StepUntil(Done done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (!Step()) return done();
    }
    return done();
}

// A program folder with the English language file and the given settings lines.
class ProgramFolderFixture {
public:
    explicit ProgramFolderFixture(const std::string& settings = "") {
        std::filesystem::copy_file(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", dir_.path() + "terms_en.TXT");
        dir_.Write("TW.INI", "[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\n" + settings);
        tw::SetUi(&ui_);
        tw::StartProgram(dir_.path());
        tw::SetInitialState(2);
    }
    ~ProgramFolderFixture() { tw::SetUi(nullptr); }
    ScriptedUi& ui() { return ui_; }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    ScriptedUi ui_;
};

// A runnable tree in dir: bin/ (the program folder) with the English language file and the given
// settings lines, and card/ pointing at the pictures the build drew. Returns the program folder.
// "How to Play a Card" stays away unless the settings ask for it with their own ShowInfo.
inline std::string MakeRunTree(const TempDir& dir, const std::string& settings = "", bool pictures = true) {
    namespace fs = std::filesystem;
    const std::string bin = dir.path() + "bin/";
    fs::create_directories(bin);
    fs::create_directories(dir.path() + "MyHands");
    fs::copy_file(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", bin + "terms_en.TXT");
    const std::string showInfo = settings.find("ShowInfo=") == std::string::npos ? "ShowInfo=0\r\n" : "";
    dir.Write("bin/TW.INI", "[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\n" + showInfo + settings);
    if (pictures) fs::create_directory_symlink(std::string(TW_RUN_DIR) + "/card", dir.path() + "card");
    return bin;
}

}  // namespace twtest
