// The main program's start, window creation and message loop.
#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include "platform/ui.h"

class TDilgDeal;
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
    bool RestrictDeals(bool teamMatch) override;
    void ShowClosedRoomPlay(int position) override;
    void DealProgressOpen() override;
    void DealProgressUpdate(const std::string& line1, const std::string& line2) override;
    void DealProgressClose() override;
    void ShowDealsNotSatisfied(const std::string& line1, const std::string& line2) override;
    void UpdateView() override;

private:
    Ui* base_;
    QPointer<TDilgDeal> progress_;  // the dealer's box while it deals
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
