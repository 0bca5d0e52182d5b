// Reading text files line by line in fixed columns (hand files, exchange files). Columns count characters (code
// points); a byte that is not part of valid UTF-8 counts as one column of its own.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace tw {

// A line as characters. An invalid byte b is held as 0xDC00 + b and written back unchanged.
using ColumnText = std::u32string;

// A line longer than this many bytes holds more than 255 characters; the rest is not kept.
constexpr std::size_t MaxLineBytes = 4 * 255;

// Reads the next line (without CR LF or LF, at most MaxLineBytes bytes kept). A UTF-8
// byte-order mark at the start of the first line is dropped. Returns false at the end of the
// stream.
bool ReadTextLine(std::istream& in, std::string& line, bool& first);

ColumnText DecodeColumns(std::string_view s);
std::string EncodeColumns(const ColumnText& t);

// The line tab-expanded (a tab moves to the next column 8k + 1), cut to 255 characters.
ColumnText ExpandedColumns(std::string_view line);

// Columns from..to (1-based, inclusive) of a line, as UTF-8; columns past the end are blanks.
std::string ColumnsOf(const ColumnText& line, std::size_t from, std::size_t to);

// The text without leading and trailing blanks.
std::string_view TrimBlanks(std::string_view s);

// A decimal integer with an optional minus sign and at most six digits, nothing else.
bool ParseSmallInt(std::string_view s, int& value);

// s with its blanks removed, read as ParseSmallInt.
bool ParseIntIgnoringBlanks(std::string_view s, int& value);

}  // namespace tw
