// Character stepping over UTF-8 text: formulas are read character by character, not byte by byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace vx {

// Length in bytes of the character starting at byte `pos` (0 at or past the end).
// A malformed or truncated sequence counts as a one-byte character, so reading never
// runs past the end of the text.
inline std::size_t CharLength(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return 0;
    const auto b = static_cast<unsigned char>(s[pos]);
    std::size_t n = 1;
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF)
        n = 3;
    else if (b >= 0xF0 && b <= 0xF4)
        n = 4;
    if (pos + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[pos + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// The character at byte `pos` as a view (empty at or past the end).
inline std::string_view CharAt(std::string_view s, std::size_t pos) { return s.substr(pos < s.size() ? pos : s.size(), CharLength(s, pos)); }

// The text without leading and trailing space characters.
inline std::string_view TrimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace vx
