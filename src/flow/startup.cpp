#include "flow/startup.h"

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

bool StartProgram(const std::string& programFolder) {
    Startup = StartupState{};
    Game.BusyFlag = false;
    SetProgramFolder(programFolder);
    ReadLanguageSettings(Opt);
    CurrentUi().ShowWelcome();
    ReadSettings(Opt);
    ResetTerms();
    Startup.TermsFailed = LoadTerms(Opt.Language) != TermsOk;
    ApplyBoxCaptionsFromTerms();
    return !Startup.TermsFailed;
}

}  // namespace tw
