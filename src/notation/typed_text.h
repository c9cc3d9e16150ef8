// Typed text with its look-alike characters replaced by ASCII, keeping where each came from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

// Text as a person typed it, read character by character: full-width letters, digits and signs
// (Ｒ＋, ２, （) become their ASCII forms, typographic minus signs and dashes become "-",
// typographic apostrophes and primes become "'", the ideographic and no-break spaces a blank.
// Every other character is kept as it is. Each byte of the result remembers the character of
// the original it came from, so a refusal can name what was typed and where (found again by
// reading the original once more: only a refusal needs it).
class TypedText {
public:
    explicit TypedText(std::string_view typed);

    const std::string& Text() const { return text_; }
    // The 1-based character number in the original text of the character at byte `pos` of Text().
    std::size_t CharacterNumber(std::size_t pos) const;
    // The original text of the characters behind Text()[begin, end).
    std::string Original(std::size_t begin, std::size_t end) const;

private:
    struct Origin {
        std::size_t number = 0;  // character number, from 1
        std::size_t begin = 0;   // its bytes in the original
        std::size_t end = 0;
    };
    // The original character behind byte `pos` of text_ (pos < text_.size()).
    Origin OriginOf(std::size_t pos) const;

    std::string_view typed_;
    std::string text_;
};

// Blanks that separate moves: space, tab, line ends.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace vx
