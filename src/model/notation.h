// Regional notations (letters and names of suits, honours and seats shown to the user) and
// languages (which language file and help pages are used).
#pragma once

#include <string>

namespace tw {

struct NotationSet {
    const char* Name;            // as on its radio button
    const char* SuitSymbol[5];   // C, D, H, S, NT: two characters each
    const char* Honour[5];       // A, K, Q, J, ten: one character each
    const char* SeatName[4];     // N, S, E, W, padded to eight characters
    const char* SeatLetter[4];   // N, S, E, W
    const char* SideName[2];     // N-S, E-W: two letters
    const char* PassWord;        // five characters
    const char* PictureSuffix;   // honour-card and notrump-bid pictures
};

constexpr int NotationCount = 15;      // 0..10 offered, 11..14 placeholders
constexpr int NotationOffered = 11;

// The notation set of a SymbolNo (out-of-range values give set 0).
const NotationSet& Notation(int symbolNo);

constexpr int LanguageUserDefined = 30;
constexpr int LanguageMax = 30;

// The suffix of the language and help files: "_en", "_jp" ... "_ud"; "_  " for 6..29.
std::string LanguageSuffix(int language);

// The notation a language selects in the language dialog; -1 for the user-defined language.
int NotationOfLanguage(int language);

// A seat's name in a notation without its padding.
std::string SeatNameTrimmed(int symbolNo, int seat);

}  // namespace tw
