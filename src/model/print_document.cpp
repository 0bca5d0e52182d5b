/*
 * Appends lines to a PrintDocument as lists of segments, whose flags pick the title font or
 * strike-out, and flattens a document to plain text for output without a printer.
 */
#include "model/print_document.h"

namespace tw {

void PrintDocument::Text(const std::string& text) {
    PrintLine line;
    if (!text.empty()) line.Segments.push_back({text});
    Lines.push_back(std::move(line));
}

void PrintDocument::Rule(const std::string& indent, int width) {
    Lines.push_back({false, {{indent}, {std::string(width, ' '), false, true}}});
}

void PrintDocument::TitleLine(const std::string& indent, const std::string& title, const std::string& dateTime) {
    Lines.push_back({false, {{indent}, {title, true}, {std::string(12, ' ') + dateTime}}});
}

std::string PrintDocumentText(const PrintDocument& doc) {
    std::string out;
    for (const PrintLine& line : doc.Lines) {
        if (line.NewPage) out += '\f';
        // A struck-out run of width 5 becomes "-----"; the title flag has no effect on the text.
        for (const PrintSegment& s : line.Segments) out += s.StrikeOut ? std::string(s.Text.size(), '-') : s.Text;
        out += '\n';
    }
    return out;
}

}  // namespace tw
