/*
 * Picks the table size and scale from the desktop and runs the start-up reads before any window
 * exists. StartupState records whether the language file failed to load.
 */
#include "flow/startup.h"

#include <algorithm>

#include "model/game.h"
#include "model/settings.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace tw {

StartupState Startup;

int ScreenSizeClass(int width, int height) {
    if (width >= 1023 && height >= 767) return TableLarge;
    if (width >= 799 && height >= 599) return TableMiddle;
    return TableSmall;
}

int TableSizeFor(int screenClass, int screenSizeMax) {
    if (screenClass >= TableLarge && screenSizeMax >= TableLarge) return TableLarge;
    if (screenClass >= TableMiddle && screenSizeMax >= TableMiddle) return TableMiddle;
    return TableSmall;
}

double TableScaleFor(int width, int height, int tableSize) {
    if (tableSize != TableLarge) return 1.0;
    // Steps of 0.05, counted in whole steps so that 1920 x 1080 gives exactly 1.4.
    const int steps = std::min(width * 20 / 1024, height * 20 / 768);
    return steps >= 26 ? steps / 20.0 : 1.0;
}

bool StartProgram(const std::string& programFolder) {
    Startup = StartupState{};
    Game.BusyFlag = false;
    SetProgramFolder(programFolder);
    // The language settings are read before the welcome window so that it can use them; the full
    // settings are read after it.
    ReadLanguageSettings(Opt);
    CurrentUi().ShowWelcome();
    ReadSettings(Opt);
    ResetTerms();
    Startup.TermsFailed = LoadTerms(Opt.Language) != TermsOk;
    ApplyBoxCaptionsFromTerms();
    return !Startup.TermsFailed;
}

}  // namespace tw
