/*
 * Turns the lines of text files into code points so that fixed columns can be cut by character.
 * ReadTextLine yields lines, and DecodeColumns or ExpandedColumns turns one into a ColumnText.
 * ColumnsOf cuts a column range, and EncodeColumns writes it back as UTF-8 with any invalid bytes
 * restored. The parse helpers read numbers from the cut fields.
 */
#include "model/text_lines.h"

#include <algorithm>

#include "model/utf8.h"

namespace tw {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

bool ReadTextLine(std::istream& in, std::string& line, bool& first) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    if (!buf) return false;
    bool any = false;
    for (;;) {
        // Bytes are read straight from the buffer. Bytes past MaxLineBytes are still consumed up
        // to the newline, so the next call starts on the next line.
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            break;
        }
        any = true;
        if (c == '\n') break;
        if (line.size() < MaxLineBytes) line.push_back(static_cast<char>(c));
    }
    // The flag any tells a last line without LF, or an empty line, apart from the end of the
    // stream.
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
        first = false;
        DropUtf8Bom(line);
    }
    return true;
}

ColumnText DecodeColumns(std::string_view s) {
    ColumnText t;
    t.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        // The narrowed second-byte ranges reject overlong forms (E0, F0), UTF-16 surrogates (ED)
        // and code points above U+10FFFF (F4).
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b < 0x80) {
            len = 1, cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        }
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            if (!IsContinuation(c) || (k == 1 && (c < lo || c > hi))) ok = false;
            cp = cp << 6 | (c & 0x3F);
        }
        // An invalid lead (80..C1, F5..FF), a bad continuation or a cut-off sequence escapes only
        // the lead byte, as 0xDC80..0xDCFF, and decoding resumes after it; a lone final C3 becomes
        // U+DCC3.
        if (!ok) {
            t.push_back(0xDC00 + b);
            ++i;
            continue;
        }
        t.push_back(cp);
        i += len;
    }
    return t;
}

std::string EncodeColumns(const ColumnText& t) {
    std::string s;
    s.reserve(t.size());
    for (char32_t cp : t) {
        // Valid decoding never yields these surrogates, so a value in this range can only be an
        // escaped byte.
        if (cp >= 0xDC80 && cp <= 0xDCFF) {
            s.push_back(static_cast<char>(cp - 0xDC00));
        } else if (cp < 0x80) {
            s.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            s.push_back(static_cast<char>(0xC0 | cp >> 6));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | cp >> 12));
            s.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | cp >> 18));
            s.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return s;
}

ColumnText ExpandedColumns(std::string_view line) {
    constexpr std::size_t MaxColumns = 255;
    const ColumnText in = DecodeColumns(line);
    ColumnText out;
    out.reserve(std::min(in.size() + 8, MaxColumns));
    for (char32_t cp : in) {
        if (out.size() >= MaxColumns) break;
        if (cp == U'\t') {
            // A tab gives at least one blank, then blanks up to the next multiple of 8. In "ab\tc"
            // the c lands in column 9, and a tab at column 9 fills columns 9 to 16.
            do out.push_back(U' ');
            while (out.size() % 8 != 0 && out.size() < MaxColumns);
        } else {
            out.push_back(cp);
        }
    }
    return out;
}

std::string ColumnsOf(const ColumnText& line, std::size_t from, std::size_t to) {
    ColumnText part;
    // Example: the line "AB" with from 2 and to 4 gives "B" and two blanks; a to below from gives
    // an empty string.
    for (std::size_t c = from; c <= to; ++c) part.push_back(c - 1 < line.size() ? line[c - 1] : U' ');
    return EncodeColumns(part);
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool ParseSmallInt(std::string_view s, int& value) {
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    // Six digits keep the value within int, at most 999999. A lone "-" fails, and so does a
    // leading "+".
    if (s.empty() || s.size() > 6) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = negative ? -v : v;
    return true;
}

bool ParseIntIgnoringBlanks(std::string_view s, int& value) {
    std::string packed;
    for (char c : s)
        if (c != ' ') packed.push_back(c);
    // Only spaces are removed: "- 1 2" gives -12, while a tab still fails.
    return ParseSmallInt(packed, value);
}

}  // namespace tw
