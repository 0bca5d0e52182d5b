/*
 * Holds the fixed notation sets: the symbols, seat names and pass word for each card notation. It
 * also maps language numbers to their language-file suffix and to their default notation. Notation
 * guards the index, so any symbol number outside the table falls back to the first set.
 */
#include "model/notation.h"

#include <array>

namespace tw {

namespace {
// Several sets reuse the English texts; the texts of the seat names are padded with spaces to
// eight characters.
#define ENGLISH_SYMBOLS {"C ", "D ", "H ", "S ", "N "}, {"A", "K", "Q", "J", "T"}, \
    {"North   ", "South   ", "East    ", "West    "}, {"N", "S", "E", "W"}, {"NS", "EW"}
// Fills the last four entries with "*" texts of the same widths as a real set.
#define PLACEHOLDER {"* ", "* ", "* ", "* ", "* "}, {"*", "*", "*", "*", "*"}, \
    {"*       ", "*       ", "*       ", "*       "}, {"*", "*", "*", "*"}, {"**", "**"}, "*    ", ""

const std::array<NotationSet, NotationCount> Sets = {{
    {"English", ENGLISH_SYMBOLS, "Pass ", ""},
    {"French", {"T ", "K ", "C ", "P ", "SA"}, {"A", "R", "D", "V", "X"},
     {"Nord    ", "Sud     ", "Est     ", "Ouest   "}, {"N", "S", "E", "O"}, {"NS", "EO"}, "Passe", "_fr"},
    {"German", {"T ", "K ", "C ", "P ", "SA"}, {"A", "K", "D", "B", "Z"},
     {"Nord    ", "Süd     ", "Ost     ", "West    "}, {"N", "S", "O", "W"}, {"NS", "OW"}, "Passe", "_ge"},
    {"Dutch", {"K ", "R ", "H ", "S ", "SA"}, {"A", "H", "V", "B", "T"},
     {"Noord   ", "Zuid    ", "Oost    ", "West    "}, {"N", "Z", "O", "W"}, {"NZ", "OW"}, "Pas  ", "_du"},
    {"Italian", {"F ", "Q ", "C ", "P ", "SA"}, {"A", "K", "Q", "J", "D"},
     {"Nord    ", "Sud     ", "Est     ", "Ovest   "}, {"N", "S", "E", "O"}, {"NS", "EO"}, "Passo", "_it"},
    {"Spanish", {"T ", "D ", "C ", "P ", "ST"}, {"A", "K", "Q", "J", "D"},
     {"Norte   ", "Sur     ", "Este    ", "Oeste   "}, {"N", "S", "E", "O"}, {"NS", "EO"}, "Paso ", "_sp"},
    {"Danish", {"K ", "R ", "H ", "S ", "ut"}, {"E", "K", "D", "B", "T"},
     {"Nord    ", "Syd     ", "Øst     ", "Vest    "}, {"N", "S", "Ø", "V"}, {"NS", "ØV"}, "pas  ", "_dk"},
    {"Swedish", {"K ", "R ", "H ", "S ", "NT"}, {"E", "K", "D", "J", "T"},
     {"Nord    ", "Syd     ", "Öst     ", "Väst    "}, {"N", "S", "Ö", "V"}, {"NS", "ÖV"}, "Pass ", "_se"},
    {"Simplified Chinese", ENGLISH_SYMBOLS, "Pass ", ""},
    {"Traditional Chinese", ENGLISH_SYMBOLS, "Pass ", ""},
    {"Japanese", ENGLISH_SYMBOLS, "Pass ", ""},
    {"*", PLACEHOLDER},
    {"*", PLACEHOLDER},
    {"*", PLACEHOLDER},
    {"*", PLACEHOLDER},
}};
#undef ENGLISH_SYMBOLS
#undef PLACEHOLDER
}  // namespace

const NotationSet& Notation(int symbolNo) {
    // A negative or too large symbol number gives set 0 rather than failing.
    if (symbolNo < 0 || symbolNo >= NotationCount) return Sets[0];
    return Sets[symbolNo];
}

std::string LanguageSuffix(int language) {
    switch (language) {
        case 0: return "_en";
        case 1: return "_jp";
        case 2: return "_fr";
        case 3: return "_sc";
        case 4: return "_tc";
        case 5: return "_sp";
        case LanguageUserDefined: return "_ud";
        // Any language number without a case, other than LanguageUserDefined, gets the suffix "_
        // ".
        default: return "_  ";
    }
}

// Returns indices into Sets: language 2 (suffix "_fr") gives set 1, French; language 1 gives set
// 10, Japanese; unknown languages give -1.
int NotationOfLanguage(int language) {
    switch (language) {
        case 0: return 0;
        case 1: return 10;
        case 2: return 1;
        case 3: return 8;
        case 4: return 9;
        case 5: return 5;
        default: return -1;
    }
}

// Strips only the trailing padding, so "North   " becomes "North".
std::string SeatNameTrimmed(int symbolNo, int seat) {
    std::string s = Notation(symbolNo).SeatName[seat];
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace tw
