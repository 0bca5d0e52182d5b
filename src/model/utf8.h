// Fixed columns count characters (code points), not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

// The byte-order mark some editors put at the start of a UTF-8 file.
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Removes a byte-order mark from the start of a file's first line; true when there was one.
bool DropUtf8Bom(std::string& firstLine);

// Number of code points in a UTF-8 text.
std::size_t Utf8Length(std::string_view s);

// The code points [from, from + count) of a UTF-8 text (clipped to its end).
std::string Utf8Mid(std::string_view s, std::size_t from, std::size_t count = std::string::npos);

// The text padded with spaces (or cut) to exactly width code points.
std::string Utf8PadRight(std::string_view s, std::size_t width);

// The text right-aligned in width code points (never cut).
std::string Utf8PadLeft(std::string_view s, std::size_t width);

// Texts laid out for the eye (saved score sheets, printed records) count display columns: an East
// Asian wide or full-width character takes two columns of a fixed-pitch font, any other one.
int CodePointColumns(char32_t c);
std::size_t DisplayWidth(std::string_view s);
// The text cut or padded with blanks to exactly width display columns (a wide character that
// would cross the edge is left out and its place filled with blanks).
std::string PadToDisplayWidth(std::string_view s, std::size_t width);

}  // namespace tw
