// Printed records as lines of text in the fixed-pitch font of the language file (slot 4), the
// way a line printer's text output would print them; the Qt side draws them on a QPrinter.
#pragma once

#include <string>
#include <vector>

namespace tw {

// The name print jobs begin with (followed by two blanks and the document's title).
constexpr const char* ProgramName = "Lumen Tarnwick";

// A run of one line. Title runs use font slot 1 at 13 points bold, every other run the body
// font. A strike-out run of blanks prints as a horizontal rule as wide as the blanks.
struct PrintSegment {
    std::string Text;
    bool TitleFont = false;
    bool StrikeOut = false;
};

struct PrintLine {
    bool NewPage = false;  // a form feed before the line
    std::vector<PrintSegment> Segments;
};

struct PrintDocument {
    std::string JobName;
    int BodyPoints = 10;
    bool BodyBold = false;
    std::vector<PrintLine> Lines;

    // Appends a line of body text (empty for an empty line).
    void Text(const std::string& text);
    // Appends the indent and width blanks struck out: a rule.
    void Rule(const std::string& indent, int width);
    // Appends the indent, the title in the title font, 12 blanks and the date and time.
    void TitleLine(const std::string& indent, const std::string& title, const std::string& dateTime);
};

// The document as plain text, one line each (ended by "\n"), a form feed "\f" before each new
// page and rules as "-" in place of their blanks.
std::string PrintDocumentText(const PrintDocument& doc);

}  // namespace tw
