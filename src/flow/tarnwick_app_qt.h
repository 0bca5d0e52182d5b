// The main program's start, window creation and message loop.
#pragma once

#include <memory>
#include <string>

class TFormMain;

namespace tw {

class Ui;

struct TarnwickRun {
    int ExitCode = 0;
    std::unique_ptr<TFormMain> Form;  // null when the program ends without a window
};

// Starts the program from programFolder: settings, language file, main window. With runLoop the
// message loop runs until the main window closes. A null ui shows real message boxes.
TarnwickRun RunTarnwick(const std::string& programFolder, Ui* ui, bool runLoop);

}  // namespace tw
