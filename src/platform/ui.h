// Message boxes and modal questions reach the user through this narrow interface: the Qt side
// shows real dialogs, tests answer from a script.
#pragma once

#include <string>
#include <vector>

namespace tw {

enum class BoxKind { Error = 0, Information = 1, Question = 2, Warning = 3 };
enum class BoxButtons { Ok, OkCancel, YesNo, RetryCancel };
enum class BoxResult { Ok, Cancel, Yes, No, Retry };

class Ui {
public:
    virtual ~Ui() = default;
    // Shows a modal message box; returns the button chosen.
    virtual BoxResult MessageBox(const std::string& text, const std::string& caption, BoxKind kind,
                                 BoxButtons buttons) = 0;

    // The questions and windows of the game flow. The defaults answer without a window.
    // "Choose Contract": the contract picked (level digit, letter, two spaces), or "" when none
    // can be asked.
    virtual std::string ChooseContract() { return {}; }
    // The "Contract" window shown when the computer declares.
    virtual void ShowContract(const std::string& /*contract*/, int /*declarer*/) {}
    // "Select Deal": the position 1..n of the chosen deal (boardNumbers by position, selected
    // preset), 0 on Cancel.
    virtual int SelectDeal(const std::vector<int>& /*boardNumbers*/, int /*selected*/) { return 0; }
    // The welcome window, shown modally at start-up.
    virtual void ShowWelcome() {}
    // The computer declarer claims (claimState 1) or concedes (2) the remaining tricks: true
    // when the user accepts. The default asks with a question box.
    virtual bool ConfirmClaim(int claimState);
    // The restricted-deal dialogs (with their "Advanced..." dialog) for a practice session or a
    // team match: true when the user pressed OK and the restrictions, the number of deals, the
    // attempt limit and the seed are set; false on Cancel (nothing changed).
    virtual bool RestrictDeals(bool /*teamMatch*/) { return false; }
    // Opens the closed-room play viewer on deal position 1..32 (the viewer reports a record it
    // cannot read itself and then stays closed).
    virtual void ShowClosedRoomPlay(int /*position*/) {}
    // "View Closed Room Play", the chooser: the position 1..n of the deal chosen; 0 on Cancel or
    // when OK found no deal checked. By position: the board numbers and whether the closed room
    // has played the deal (only those can be chosen); checked is the position checked at first,
    // 0 for none.
    virtual int ChooseClosedRoomDeal(const std::vector<int>& /*boardNumbers*/, const std::vector<bool>& /*enabled*/,
                                     int /*checked*/) {
        return 0;
    }
    // Before the closed-room play of a deal the user has not played: true to show it.
    // showEachTime is the box's tick, as shown and as the user left it. The default asks with a
    // question box.
    virtual bool ConfirmClosedRoomPlay(bool& showEachTime);
    // The wait for the previous auto player to end, shown (true) or closed; its "Force to
    // Continue" button calls ForceContinueClick.
    virtual void ShowAutoPlayerWait(bool /*shown*/) {}
    // The dealer's box while restricted deals are made: opened before the first deal, given the
    // status lines ("O" or "X" per deal made, deals 1-16 and 17-32) after each deal, closed at
    // the end.
    virtual void DealProgressOpen() {}
    virtual void DealProgressUpdate(const std::string& /*line1*/, const std::string& /*line2*/) {}
    virtual void DealProgressClose() {}
    // Some deal missed its restrictions: the status lines are shown until OK. The default shows
    // them in an information box.
    virtual void ShowDealsNotSatisfied(const std::string& line1, const std::string& line2);
    // The state changed and must be seen now (before a question or a long computation).
    virtual void UpdateView() {}
};

// The interface in use (a default one that writes to stderr until another is set).
Ui& CurrentUi();
void SetUi(Ui* ui);

// The captions of error, information, question and warning boxes (terms 10 to 13).
void SetBoxCaptions(const std::string& error, const std::string& information, const std::string& question,
                    const std::string& warning);
const std::string& BoxCaption(BoxKind kind);

// A message box with the caption of its kind.
BoxResult ShowBox(BoxKind kind, const std::string& text, BoxButtons buttons = BoxButtons::Ok);

}  // namespace tw
