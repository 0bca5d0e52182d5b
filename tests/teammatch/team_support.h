// A scripted user for the team match, a program folder to play it in, and stand-ins for the
// auto player's process.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "autoplayer/closed_room_fixture.h"
#include "deal/dealer.h"
#include "deal/hand_file.h"
#include "deal/restrict_grid.h"
#include "flow/flow_support.h"
#include "platform/platform.h"
#include "teammatch/closed_files.h"
#include "teammatch/team_match.h"

namespace twtest {

// The flow's questions of a team match, answered from a script.
struct TeamUi : ScriptedUi {
    struct Chooser {
        std::vector<int> BoardNumbers;
        std::vector<bool> Enabled;
        int Checked = 0;
    };
    std::vector<Chooser> Choosers;  // every chooser shown
    std::deque<int> Chosen;         // its answers (0 Cancel); none: OK with the checked deal
    struct Confirm {
        bool Yes;
        bool KeepTick;
    };
    std::deque<Confirm> Confirms;  // the unplayed-deal confirmation; none: No, tick kept
    int ConfirmsAsked = 0;
    std::vector<int> Viewed;      // deals shown in the viewer
    std::vector<bool> WaitShown;  // the wait dialog shown (true) and closed (false)
    bool RestrictOk = false;      // the restriction dialogs: OK with Values, else Cancel
    tw::RestrictDialogValues Values;
    std::vector<bool> RestrictAsked;  // their team-match argument, each time
    std::vector<std::string> Events;  // the dealer's box and the auto player's start, in order

    bool RestrictDeals(bool teamMatch) override {
        RestrictAsked.push_back(teamMatch);
        if (RestrictOk) tw::AcceptRestrictDialog(Values, tw::SeedFromNumber(77));
        return RestrictOk;
    }
    void DealProgressOpen() override { Events.push_back("progress open"); }
    void DealProgressClose() override { Events.push_back("progress close"); }

    int ChooseClosedRoomDeal(const std::vector<int>& boardNumbers, const std::vector<bool>& enabled,
                             int checked) override {
        Choosers.push_back({boardNumbers, enabled, checked});
        if (Chosen.empty()) return checked;
        const int c = Chosen.front();
        Chosen.pop_front();
        return c;
    }
    bool ConfirmClosedRoomPlay(bool& showEachTime) override {
        ++ConfirmsAsked;
        if (Confirms.empty()) return false;
        const Confirm c = Confirms.front();
        Confirms.pop_front();
        showEachTime = c.KeepTick;
        return c.Yes;
    }
    void ShowClosedRoomPlay(int position) override { Viewed.push_back(position); }
    void ShowAutoPlayerWait(bool shown) override { WaitShown.push_back(shown); }
};

// A ResultFile as twauto leaves it after the deal.
inline std::string ResultFileText(const tw::ClosedResult& r) { return "\r\n" + tw::ResultLineText(r) + "\r\n"; }

// A hand file of the deals.
inline std::string HandFileOf(const std::vector<tw::HandFileDeal>& deals) {
    return tw::HandFileText(deals.data(), static_cast<int>(deals.size()), false, true);
}

// n passed-out deals numbered 1..n: each finishes as soon as it starts.
inline std::vector<tw::HandFileDeal> PassedOutDeals(int n) {
    std::vector<tw::HandFileDeal> deals;
    for (int i = 0; i < n; ++i) deals.push_back(SuitPerSeatDeal(i + 1, i % 4, i));
    return deals;
}

// The runnable tree of a team match in a temporary folder: bin/ with the English language file,
// the settings and, when asked, a copy of the twauto the build made. The flow starts there.
class TeamFolder {
public:
    explicit TeamFolder(const std::string& settings = "", bool withTwauto = false) {
        bin_ = MakeRunTree(dir_, settings, false);
        if (withTwauto) std::filesystem::copy_file(std::string(TW_RUN_DIR) + "/bin/twauto", bin_ + "twauto");
        tw::SetUi(&ui);
        tw::StartProgram(bin_);
        tw::SetInitialState(2);
        tw::ResetTeamMatchState();
    }
    ~TeamFolder() {
        tw::EndChildProcess(tw::Team.AutoPlayer);
        tw::SetUi(nullptr);
    }

    // Restarts the flow as a new run of the program in the same folder.
    void Restart() {
        tw::Game = tw::GameState{};
        tw::ResetDealRecords(tw::Game);
        tw::StartProgram(bin_);
        tw::SetInitialState(2);
        tw::ResetTeamMatchState();
    }

    const std::string& bin() const { return bin_; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        return dir_.Write("bin/" + name, bytes);
    }
    std::string Read(const std::string& name) const { return dir_.Read("bin/" + name); }
    bool Exists(const std::string& name) const { return dir_.Exists("bin/" + name); }

    // "Team Match" -> "Load Hand From File..." with these deals.
    bool StartMatch(const std::vector<tw::HandFileDeal>& deals, const std::string& name = "match.hnd") {
        return tw::TeamMatchLoadHandFile(Write(name, HandFileOf(deals)));
    }

    TeamUi ui;

private:
    TempDir dir_;
    std::string bin_;
};

// A process that plays nothing: it runs until the test or EndChildProcess ends it.
struct FakeProcesses {
    struct Process {
        std::string Program;
        std::vector<std::string> Arguments;
        std::string Folder;
        bool Running = true;
        bool Ended = false;  // by EndChildProcess
    };
    static inline std::vector<Process> List;
    static inline bool FailStart = false;
    static inline std::function<void(tw::ChildProcess)> OnStart, OnEnd;

    static void Install() {
        List.clear();
        FailStart = false;
        OnStart = OnEnd = nullptr;
        tw::ChildProcessHooks h;
        h.Start = [](const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder) -> tw::ChildProcess {
            if (FailStart) return 0;
            List.push_back({program, arguments, folder});
            const auto p = static_cast<tw::ChildProcess>(List.size());
            if (OnStart) OnStart(p);
            return p;
        };
        h.Running = [](tw::ChildProcess p) { return List[p - 1].Running; };
        h.End = [](tw::ChildProcess p) {
            if (OnEnd) OnEnd(p);
            List[p - 1].Running = false;
            List[p - 1].Ended = true;
        };
        h.Id = [](tw::ChildProcess p) { return 1000L + p; };
        tw::SetChildProcessHooks(h);
    }
    static void Uninstall() { tw::SetChildProcessHooks({}); }
};

// The message pump as a test sees it: a function run at every pump.
struct PumpScript {
    static inline std::function<void()> OnPump;
    static inline int Pumps = 0;
    static void Install(std::function<void()> f) {
        OnPump = std::move(f);
        Pumps = 0;
        tw::SetPumpMessagesHook([] {
            ++Pumps;
            if (OnPump) OnPump();
        });
    }
    static void Uninstall() {
        OnPump = nullptr;
        tw::SetPumpMessagesHook(nullptr);
    }
};

}  // namespace twtest
