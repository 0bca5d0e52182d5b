/*
 * Measures, cuts and pads UTF-8 text in two units: code points, counted by skipping continuation
 * bytes, and display columns, found by decoding each code point and asking CodePointColumns for
 * its width. Utf8Mid turns code-point positions into byte offsets through OffsetOf, and the
 * code-point padding helpers build on Utf8Mid and Utf8Length. DisplayWidth and PadToDisplayWidth
 * share the NextCodePoint decoder.
 */
#include "model/utf8.h"

namespace tw {

bool DropUtf8Bom(std::string& firstLine) {
    // compare gives nonzero when the line is shorter than the mark, so an empty or short line is
    // left unchanged and false is returned.
    if (firstLine.compare(0, Utf8Bom.size(), Utf8Bom) != 0) return false;
    firstLine.erase(0, Utf8Bom.size());
    return true;
}

namespace {
// A byte of the form 10xxxxxx continues a multi-byte sequence; any other byte starts a code point.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of code point n (or the size when the text is shorter).
std::size_t OffsetOf(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (i < s.size() && n > 0) {
        // Each step passes one lead byte and every continuation byte after it: for "aé" (bytes 61
        // C3 A9) and n = 2 the offset is 3.
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
        --n;
    }
    return i;
}
}  // namespace

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    // Only lead bytes are counted, so "é" as C3 A9 counts once.
    for (char c : s)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string Utf8Mid(std::string_view s, std::size_t from, std::size_t count) {
    std::size_t a = OffsetOf(s, from);
    std::string_view rest = s.substr(a);
    // With npos everything from the start point is kept; otherwise count is turned into a byte
    // length within the remainder, so "héllo" with from 1 and count 2 gives the bytes of "él".
    if (count == std::string::npos) return std::string(rest);
    return std::string(rest.substr(0, OffsetOf(rest, count)));
}

std::string Utf8PadRight(std::string_view s, std::size_t width) {
    // Cutting first means a longer text is truncated to width code points before any spaces are
    // added.
    std::string r = Utf8Mid(s, 0, width);
    std::size_t n = Utf8Length(r);
    if (n < width) r.append(width - n, ' ');
    return r;
}

std::string Utf8PadLeft(std::string_view s, std::size_t width) {
    std::size_t n = Utf8Length(s);
    std::string r;
    if (n < width) r.append(width - n, ' ');
    r += s;
    return r;
}

namespace {
// The code point starting at byte i, and the byte after it. A byte that does not start a valid
// sequence counts as one character of its own.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    // The lead byte's top bits give the number of continuation bytes expected: 0xC3 gives 1, 0xE4
    // gives 2, 0xF0 gives 3.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : extra == 1 ? (b & 0x1F) : b;
    // Folding stops at the end of the text or at a byte that is not a continuation, which the next
    // call then reads as a character of its own.
    while (extra-- > 0 && i < s.size() && IsContinuation(static_cast<unsigned char>(s[i])))
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}
}  // namespace

int CodePointColumns(char32_t c) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
                      (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

std::size_t DisplayWidth(std::string_view s) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < s.size();) width += CodePointColumns(NextCodePoint(s, i));
    return width;
}

std::string PadToDisplayWidth(std::string_view s, std::size_t width) {
    std::string r;
    std::size_t used = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const std::size_t w = CodePointColumns(NextCodePoint(s, i));
        // With width 2 and "a" followed by a wide character, 1 + 2 > 2 ends the loop, so "a" and
        // one blank are returned.
        if (used + w > width) break;
        r.append(s.substr(start, i - start));
        used += w;
    }
    // used stays at or below width, so the rest is blanks, none when the text filled the width
    // exactly.
    r.append(width - used, ' ');
    return r;
}

}  // namespace tw
