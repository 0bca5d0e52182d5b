/*
 * Connects the program's Ui calls to the main form's dialogs and starts the program. FormsUi
 * forwards each request to a dialog of Main. While Main is null it falls back to the wrapped Ui or
 * to a default answer. RunTarnwick sets Main once the form exists and clears it after the event
 * loop ends.
 */
#include "flow/tarnwick_app_qt.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>

#include "deal/Unitcnd1.h"
#include "deal/Unitdeal.h"
#include "flow/UnitCont.h"
#include "flow/UnitMain.h"
#include "flow/UnitTarg.h"
#include "flow/Unitdcls.h"
#include "flow/Unitsbrd.h"
#include "flow/game_flow.h"
#include "flow/pictures_qt.h"
#include "flow/startup.h"
#include "info/UnitOinf.h"
#include "model/game.h"
#include "model/terms.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/platform_qt.h"
#include "teammatch/UnitAnim.h"
#include "teammatch/UnitCinf.h"
#include "teammatch/Unitintr.h"
#include "teammatch/Unitscrm.h"

namespace tw {

BoxResult FormsUi::MessageBox(const std::string& text, const std::string& caption, BoxKind kind, BoxButtons buttons) {
    // The table is drawn first so that the box appears over its current state.
    if (Main) Main->Render();
    return base_->MessageBox(text, caption, kind, buttons);
}

std::string FormsUi::ChooseContract() {
    if (!Main) return {};
    // The dialog is placed from the main window's position and the auction button's scaled
    // position.
    return Main->DilgTarg->Choose(Main->pos(), Main->Scaled(Main->AuctionStartBtn->pos()));
}

void FormsUi::ShowContract(const std::string& contract, int declarer) {
    if (Main)
        Main->DilgCont->ShowFor(contract, declarer, Main->TableSize() == TableLarge, Main->pos(),
                                Main->Scaled(Main->AuctionStartBtn->pos()));
}

int FormsUi::SelectDeal(const std::vector<int>& boardNumbers, int selected) {
    return Main ? Main->DilgSbrd->Select(boardNumbers, selected) : 0;
}

void FormsUi::ShowWelcome() {
    TDilgOinf welcome;
    if (!welcome.LoadTexts()) return;  // the start-up reports the missing language file
    welcome.FormShow();
    welcome.exec();
}

bool FormsUi::ConfirmClaim(int claimState) {
    if (!Main) return Ui::ConfirmClaim(claimState);
    Main->Render();
    return Main->DilgDcls->Ask(claimState, Main->ClaimQuestionPos());
}

int FormsUi::ChooseClosedRoomDeal(const std::vector<int>& boardNumbers, const std::vector<bool>& enabled, int checked) {
    if (!Main) return 0;
    Main->Render();
    return Main->DilgScrm->Choose(boardNumbers, enabled, checked, Main->pos() + QPoint(70, 70));
}

bool FormsUi::ConfirmClosedRoomPlay(bool& showEachTime) {
    return Main ? Main->DilgCinf->Ask(showEachTime) : Ui::ConfirmClosedRoomPlay(showEachTime);
}

void FormsUi::ShowAutoPlayerWait(bool shown) {
    if (!Main) return;
    Main->Render();
    if (shown)
        Main->DilgIntr->ShowWait();
    else
        Main->DilgIntr->CloseWait();
}

bool FormsUi::RestrictDeals(bool /*teamMatch*/) { return Main && Main->DilgCnd1->Ask(); }

void FormsUi::ShowClosedRoomPlay(int position) {
    if (Main) Main->FormAnim->ShowDeal(position);
}

namespace {
// The dealer's box is drawn while the dealing holds the thread: what is pending runs once,
// user input aside, with every command refused.
void ShowNow(QWidget* w) {
    w->repaint();
    // The previous value is restored rather than set to false, so a caller that was already busy
    // stays busy.
    const bool busy = Game.BusyFlag;
    Game.BusyFlag = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Game.BusyFlag = busy;
}
}  // namespace

void FormsUi::DealProgressOpen() {
    if (!Main) return;
    // Any box left over from an earlier deal is replaced.
    delete progress_;
    progress_ = new TDilgDeal(false, Main);
    progress_->show();
    ShowNow(progress_);
}

void FormsUi::DealProgressUpdate(const std::string& line1, const std::string& line2) {
    if (!progress_) return;
    progress_->SetLines(line1, line2);
    ShowNow(progress_);
}

void FormsUi::DealProgressClose() { delete progress_; }

void FormsUi::ShowDealsNotSatisfied(const std::string& line1, const std::string& line2) {
    // Without the main form, the base Ui shows the message.
    if (!Main) return Ui::ShowDealsNotSatisfied(line1, line2);
    TDilgDeal box(true, Main);
    box.SetLines(line1, line2);
    box.exec();
}

void FormsUi::UpdateView() {
    if (Main) Main->Render();
}

TarnwickRun RunTarnwick(const std::string& programFolder, Ui* ui, bool runLoop) {
    TarnwickRun run;
    InstallQtPlatform();
    static FormsUi* forms = nullptr;
    // The FormsUi is made only once and wraps whichever Ui is current at that first call; each
    // later run only resets its form.
    if (!forms) forms = new FormsUi(&CurrentUi());
    forms->Main = nullptr;
    SetUi(ui ? ui : forms);
    // The program folder is set here, before the icon below is looked up in DataFolder.
    SetProgramFolder(programFolder);
    QApplication::setWindowIcon(QIcon(QString::fromStdString(DataFolder() + "tarnwick.png")));

    // Exit codes: 1 when the language file or a picture fails to load, 8 when the screen is too
    // small.
    if (!StartProgram(programFolder)) {
        run.ExitCode = 1;
        return run;
    }

    QApplication::setApplicationName("Lumen Tarnwick");
    QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    // For a 1280 x 1024 desktop the class is 2, so the size is 2 unless ScreenSizeMax is lower.
    const int size = TableSizeFor(ScreenSizeClass(desk.width(), desk.height()), Opt.ScreenSizeMax);
    if (size == TableSmall) {
        ShowBox(BoxKind::Error, "Screen size is too small.");
        run.ExitCode = 8;
        return run;
    }

    // The pictures are part of the program: without them there is no table to show.
    const std::string missing = LoadTablePictures(Pictures(), CardFolder(), size);
    if (!missing.empty()) {
        ShowBox(BoxKind::Error, Term(32) + "\n" + missing);
        run.ExitCode = 1;
        return run;
    }

    run.Form = std::make_unique<TFormMain>(size, TableScaleFor(desk.width(), desk.height(), size));
    // Main is set before SetInitialState runs, so any Ui call made from it reaches the form's
    // dialogs.
    forms->Main = run.Form.get();
    SetMessageBoxOwner(run.Form.get());
    SetInitialState(size);
    run.Form->Render();
    run.Form->show();
    if (runLoop) {
        run.ExitCode = QApplication::exec();
        // Once the loop returns, Main is cleared so later Ui calls take their fallbacks. Without
        // runLoop, the form is returned already shown and no loop has run.
        forms->Main = nullptr;
    }
    return run;
}

}  // namespace tw
