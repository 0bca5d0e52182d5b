// twauto: the auto player, which tarnwick starts to play the closed room of a team match.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "autoplayer/UnitAuto.h"
#include "engine/dds_solver.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/platform_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Closed Room");
    tw::InstallQtPlatform();
    tw::SetProgramFolder(tw::ExecutableFolder());
    QApplication::setWindowIcon(QIcon(QString::fromStdString(tw::DataFolder() + "tarnwick.png")));
    // QApplication has taken its own options out of argv.
    const std::vector<std::string> args(argv + 1, argv + argc);
    int rc = 0;
    {
        TForm1 form(args);
        form.ShowAtStart();
        rc = app.exec();
    }
    if (tw::SolverLoadedLate()) {
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
