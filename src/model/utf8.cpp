#include "model/utf8.h"

namespace tw {

bool DropUtf8Bom(std::string& firstLine) {
    if (firstLine.compare(0, Utf8Bom.size(), Utf8Bom) != 0) return false;
    firstLine.erase(0, Utf8Bom.size());
    return true;
}

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of code point n (or the size when the text is shorter).
std::size_t OffsetOf(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (i < s.size() && n > 0) {
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
        --n;
    }
    return i;
}
}  // namespace

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string Utf8Mid(std::string_view s, std::size_t from, std::size_t count) {
    std::size_t a = OffsetOf(s, from);
    std::string_view rest = s.substr(a);
    if (count == std::string::npos) return std::string(rest);
    return std::string(rest.substr(0, OffsetOf(rest, count)));
}

std::string Utf8PadRight(std::string_view s, std::size_t width) {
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

}  // namespace tw
