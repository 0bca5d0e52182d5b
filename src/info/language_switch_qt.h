// Changing the language and the notation while the program runs.
#pragma once

namespace tw {

// Makes language and symbolNo the ones in use: reads the language file and, with a table of
// tableSize (2 large, 1 middle; 0 before the table exists), the pictures of the notation; then
// every window takes the new texts at once and the settings file keeps the choice. A language
// file or a picture that cannot be read is reported in the language in use and changes nothing
// (false).
bool SwitchLanguage(int language, int symbolNo, int tableSize);

}  // namespace tw
