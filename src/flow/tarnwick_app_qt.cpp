#include "flow/tarnwick_app_qt.h"

#include <QApplication>
#include <QScreen>

#include "flow/UnitMain.h"
#include "flow/startup.h"
#include "model/game.h"
#include "platform/platform_qt.h"
#include "platform/ui.h"

namespace tw {

TarnwickRun RunTarnwick(const std::string& programFolder, Ui* ui, bool runLoop) {
    TarnwickRun run;
    InstallQtPlatform();
    if (ui) SetUi(ui);

    if (!StartProgram(programFolder)) {
        run.ExitCode = 1;
        return run;
    }

    QApplication::setApplicationName("Lumen Tarnwick");
    QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    int size = TableSizeFor(ScreenSizeClass(desk.width(), desk.height()), Opt.ScreenSizeMax);
    if (size == TableSmall) {
        ShowBox(BoxKind::Error, "Screen size is too small.");
        run.ExitCode = 8;
        return run;
    }

    run.Form = std::make_unique<TFormMain>(size);
    run.Form->show();
    Startup.ProgramClosing = false;
    if (runLoop) run.ExitCode = QApplication::exec();
    return run;
}

}  // namespace tw
