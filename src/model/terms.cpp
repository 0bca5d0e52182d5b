/*
 * Keeps the language file's terms and its font slots in global tables. ResetTerms fills the terms
 * with "#####" and the slots with the default fonts. LoadTermsFile overwrites only what the file
 * lists, so any entry the file omits keeps its earlier value. After parsing, font sizes are
 * rescaled to the screen resolution. LoadTerms finds the file for a language and shows an error
 * box when the load fails.
 */
#include "model/terms.h"

#include <cmath>
#include <fstream>

#include "model/notation.h"
#include "model/utf8.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace tw {

std::array<std::string, TermCount> TermsTable;
std::array<FontSlot, 5> FontSlots;

namespace {
const std::string Unset = UnsetTerm;

const FontSlot DefaultSlots[5] = {
    {},
    {"Times New Roman", 13, 17, true, false},
    {"Arial", 10, 13, false, false},
    {"MS Sans Serif", 10, 13, true, false},
    {"Courier New", 11, 15, true, false},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One or two digits and nothing else.
bool ParseSmallNumber(const std::string& s, int& value) {
    // Example: "7" and "07" give 7, while "", "123", " 7" and "7a" fail.
    if (s.empty() || s.size() > 2 || !IsDigit(s[0]) || (s.size() == 2 && !IsDigit(s[1]))) return false;
    value = std::stoi(s);
    return true;
}

// The term number of a line: 1-3 digits followed by a space or the end of the line.
bool ParseTermNumber(const std::string& line, int& n) {
    std::size_t i = 0;
    while (i < line.size() && i < 4 && IsDigit(line[i])) ++i;
    if (i == 0 || i > 3) return false;
    if (i < line.size() && line[i] != ' ') return false;
    n = std::stoi(line.substr(0, i));
    return n >= 0 && n < TermCount;
}

// Handles a "FONTn....=" line. Returns false when its size or height does not parse.
bool ApplyFontLine(const std::string& line, int slot, const std::string& key) {
    std::string value = Utf8Mid(line, 10);
    FontSlot& f = FontSlots[slot];
    if (key == "NAME") {
        f.Name = Utf8Mid(value, 0, 200);
    } else if (key == "SIZE" || key == "HEIG") {
        int v = 0;
        if (!ParseSmallNumber(value, v)) return false;
        // SIZE and HEIG each switch the slot's mode, so whichever of them comes last in the file
        // decides the mode.
        if (key == "SIZE") {
            f.Size = v;
            f.UseHeight = false;
        } else {
            f.Height = v;
            f.UseHeight = true;
        }
    } else if (key == "BOLD") {
        // Any other BOLD value leaves the slot's setting as it was.
        if (value == "YES") f.Bold = true;
        else if (value == "NO") f.Bold = false;
    }
    return true;
}

// Whether a line starts with one of the ten-character font keys; gives slot and key.
bool IsFontLine(const std::string& line, int& slot, std::string& key) {
    // Example: "FONT4SIZE=" matches. "FONT5NAME=" fails here and, having no leading digits, is
    // then skipped as a term line.
    if (line.size() < 10 || line.compare(0, 4, "FONT") != 0 || line[9] != '=') return false;
    if (line[4] < '1' || line[4] > '4') return false;
    key = line.substr(5, 4);
    if (key != "NAME" && key != "SIZE" && key != "HEIG" && key != "BOLD") return false;
    slot = line[4] - '0';
    return true;
}
}  // namespace

const std::string& Term(int n) {
    // An out-of-range number gets a reference to the shared unset text, which stays valid.
    if (n < 0 || n >= TermCount) return Unset;
    return TermsTable[n];
}

std::string WithArgument(std::string text, const std::string& value) {
    // Only the first "%1" is replaced: "Deal %1" with "3" gives "Deal 3", and "Deal" with "3" also
    // gives "Deal 3".
    const std::size_t at = text.find("%1");
    if (at == std::string::npos)
        text += " " + value;
    else
        text.replace(at, 2, value);
    return text;
}

void ResetTerms() {
    TermsTable.fill(Unset);
    for (int i = 0; i < 5; ++i) FontSlots[i] = DefaultSlots[i];
}

int LoadTermsFile(const std::string& path, const std::string& suffix, std::string& message) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        message = "Could not open the file.\nterms" + suffix;
        return TermsCannotOpen;
    }
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        // The CR of a CR LF line is dropped before the byte-order-mark check, which applies to the
        // first line only.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) DropUtf8Bom(line);
        first = false;
        if (line.empty() || line[0] == '*') continue;
        int slot = 0;
        std::string key;
        if (IsFontLine(line, slot, key)) {
            if (!ApplyFontLine(line, slot, key)) {
                message = "Font size error.\nterms" + suffix;
                return TermsFontSizeError;
            }
            continue;
        }
        int n = 0;
        if (!ParseTermNumber(line, n)) continue;
        TermsTable[n] = Utf8Mid(line, 10, 100);
    }

    // Sizes were given for a 96-dpi screen.
    const int ppi = ScreenPixelsPerInch();
    for (int i = 1; i <= 4; ++i) {
        FontSlot& f = FontSlots[i];
        // Example: size 10 at 120 pixels per inch gives round(8.01) = 8. Heights are not rescaled,
        // and a resolution of 0 or less counts as 96.
        f.Size = static_cast<int>(std::lround(f.Size * 96.1 / (ppi > 0 ? ppi : 96)));
        if (f.Name == "メイリオ" && !FontInstalled(f.Name)) {
            f.Name = "ＭＳ Ｐゴシック";
            // The substitute font is drawn smaller: size 13 becomes round(10.14) = 10.
            f.Size = static_cast<int>(std::lround(f.Size * 0.78));
            f.Height = static_cast<int>(std::lround(f.Height * 0.78));
        }
    }
    message.clear();
    return TermsOk;
}

int LoadTerms(int language) {
    const std::string suffix = LanguageSuffix(language);
    const std::string path = FindFileNoCase(DataFolder(), "terms" + suffix + ".TXT");
    std::string message;
    int status = LoadTermsFile(path, suffix, message);
    // The box text is fixed English, because the file that would supply the terms is what failed
    // to load.
    if (status != TermsOk) CurrentUi().MessageBox(message, "Error", BoxKind::Error, BoxButtons::Ok);
    return status;
}

void ApplyBoxCaptionsFromTerms() { SetBoxCaptions(Term(10), Term(11), Term(12), Term(13)); }

}  // namespace tw
