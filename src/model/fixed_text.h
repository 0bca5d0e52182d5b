// Short fixed-capacity texts that carry the game data (card names, contracts, suit texts).
// Padding with spaces is significant, so a FixedText always holds exactly N characters.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

template <std::size_t N>
struct FixedText {
    char c[N];

    constexpr FixedText() { std::fill(c, c + N, ' '); }
    // Takes the first N characters of s and pads the rest with spaces.
    constexpr FixedText(std::string_view s) {
        std::size_t n = std::min(N, s.size());
        std::copy(s.begin(), s.begin() + n, c);
        std::fill(c + n, c + N, ' ');
    }
    constexpr FixedText(const char* s) : FixedText(std::string_view(s)) {}

    constexpr char& operator[](std::size_t i) { return c[i]; }
    constexpr char operator[](std::size_t i) const { return c[i]; }
    static constexpr std::size_t size() { return N; }
    constexpr std::string_view view() const { return std::string_view(c, N); }
    std::string str() const { return std::string(c, N); }
    constexpr bool IsBlank() const { return std::all_of(c, c + N, [](char x) { return x == ' '; }); }

    friend constexpr bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
    friend constexpr bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
    friend constexpr bool operator==(const FixedText& a, const char* b) { return a.view() == std::string_view(b); }
};

}  // namespace tw
