// tarnwick: the interactive game.
#include <QApplication>

#include "flow/UnitMain.h"
#include "flow/tarnwick_app_qt.h"
#include "platform/platform.h"

// The application object comes first, since widgets need it, and it outlives the returned window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return tw::RunTarnwick(tw::ExecutableFolder(), nullptr, true).ExitCode;
}
