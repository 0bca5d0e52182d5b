// The language file's texts (TermsTable) and its four font slots.
//
// Language file grammar, one line at a time (columns count characters, from 1):
//   "*..."                   comment
//   "FONTnNAME=<name>"       n = 1..4, the value from column 11 (up to 200 characters)
//   "FONTnSIZE=<d[d]>"       one or two digits; selects size mode
//   "FONTnHEIG=<d[d]>"       one or two digits; selects height mode
//   "FONTnBOLD=YES" / "NO"
//   "<number> ... <text>"    a term: 1-3 digits, then a space in column 2, 3 or 4 (or the end
//                            of the line); the text is column 11 on, at most 100 characters
// Empty lines are skipped; a term line whose number does not parse or lies outside 0..999 is
// skipped; a size or height that does not parse fails the load.
#pragma once

#include <array>
#include <string>

namespace tw {

constexpr int TermCount = 1000;
constexpr const char* UnsetTerm = "#####";

struct FontSlot {
    std::string Name;
    int Size = 10;
    int Height = 13;
    bool Bold = false;
    bool UseHeight = false;  // height mode (a HEIG line) instead of size mode
};

extern std::array<std::string, TermCount> TermsTable;
extern std::array<FontSlot, 5> FontSlots;  // slots 1..4; index 0 unused

// The text of term n ("#####" when unset or out of range).
const std::string& Term(int n);

// A term's text with value in place of its "%1" (after a blank when the text has none).
std::string WithArgument(std::string text, const std::string& value);

// All terms to "#####" and the font slots to their defaults.
void ResetTerms();

enum TermsStatus : int { TermsOk = 0, TermsCannotOpen = 1, TermsFontSizeError = 2 };

// Reads ProgramFolder + "terms" + suffix + ".TXT" for the language into TermsTable and the font
// slots. On failure shows the error box and returns the status (0 on success).
int LoadTerms(int language);

// The same from an explicit path, without a box; the error text (if any) goes to message.
int LoadTermsFile(const std::string& path, const std::string& suffix, std::string& message);

// Copies terms 10 to 13 as the captions of error, information, question and warning boxes.
void ApplyBoxCaptionsFromTerms();

}  // namespace tw
