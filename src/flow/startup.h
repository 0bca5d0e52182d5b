// The start of the main program up to the creation of its windows.
#pragma once

#include <string>

namespace tw {

// Table sizes: 2 large, 1 middle, 0 small (too small to play).
enum TableSizeValue : int { TableSmall = 0, TableMiddle = 1, TableLarge = 2 };

// The screen-size class of a desktop: 2 from 1023 x 767, 1 from 799 x 599, else 0.
int ScreenSizeClass(int width, int height);

// The table size: the class limited by ScreenSizeMax.
int TableSizeFor(int screenClass, int screenSizeMax);

// The factor the large table is shown at on a desktop of width x height: 1 up to the screens the
// layout was made for, and on a screen at least 30% larger than 1024 x 768 in both directions the
// space it offers, in steps of 0.05. The middle table is never scaled.
double TableScaleFor(int width, int height, int tableSize);

struct StartupState {
    bool ProgramClosing = true;
    bool TermsFailed = false;
};
extern StartupState Startup;

// Folders, the language and notation settings, the welcome window, all settings, the language
// file and the box captions, in that order. Returns false when the language file could not be loaded (its error
// box has been shown) and the program must end without a window.
bool StartProgram(const std::string& programFolder);

}  // namespace tw
