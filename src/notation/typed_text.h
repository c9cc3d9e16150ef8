// Typed text with its look-alike characters replaced by ASCII, keeping where each came from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Text as a person typed it, read character by character: full-width letters, digits and signs
// (Ｒ＋, ２, （) become their ASCII forms, typographic minus signs and dashes become "-",
// typographic apostrophes and primes become "'", the ideographic and no-break spaces a blank.
// Every other character is kept as it is. Each byte of the result remembers the character of
// the original it came from, so a refusal can name what was typed and where.
class TypedText {
public:
    explicit TypedText(std::string_view typed);

    const std::string& Text() const { return text_; }
    // The 1-based character number in the original text of the character at byte `pos` of Text().
    std::size_t CharacterNumber(std::size_t pos) const;
    // The original text of the characters behind Text()[begin, end).
    std::string Original(std::size_t begin, std::size_t end) const;

private:
    std::string_view typed_;
    std::string text_;
    // Per byte of text_: the character number, and the byte range of that character in typed_.
    std::vector<std::size_t> charNumber_;
    std::vector<std::size_t> origBegin_;
    std::vector<std::size_t> origEnd_;
};

// Blanks that separate moves: space, tab, line ends.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace vx
