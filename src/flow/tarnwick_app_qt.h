// The main program's start, window creation and message loop.
#pragma once

#include <memory>
#include <string>

#include "platform/ui.h"

class TFormMain;

namespace tw {

// The questions and windows of the game flow shown with the real dialogs of the table.
class FormsUi : public Ui {
public:
    // Message boxes go to base (the platform's boxes).
    explicit FormsUi(Ui* base) : base_(base) {}
    TFormMain* Main = nullptr;

    BoxResult MessageBox(const std::string& text, const std::string& caption, BoxKind kind,
                         BoxButtons buttons) override;
    std::string ChooseContract() override;
    void ShowContract(const std::string& contract, int declarer) override;
    int SelectDeal(const std::vector<int>& boardNumbers, int selected) override;
    void ShowWelcome() override;
    bool ConfirmClaim(int claimState) override;
    int ChooseClosedRoomDeal(const std::vector<int>& boardNumbers, const std::vector<bool>& enabled,
                             int checked) override;
    bool ConfirmClosedRoomPlay(bool& showEachTime) override;
    void ShowAutoPlayerWait(bool shown) override;
    void UpdateView() override;

private:
    Ui* base_;
};

struct TarnwickRun {
    int ExitCode = 0;
    std::unique_ptr<TFormMain> Form;  // null when the program ends without a window
};

// Starts the program from programFolder: welcome window, settings, language file, main window,
// pictures, initial state. With runLoop the message loop runs until the main window closes. A
// null ui shows the real dialogs (FormsUi).
TarnwickRun RunTarnwick(const std::string& programFolder, Ui* ui, bool runLoop);

}  // namespace tw
