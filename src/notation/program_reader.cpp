// The program's own notation as a person types it: tokens back to back or between blanks,
// each completed with "+" when typed without a direction, and each checked.
#include <algorithm>
#include <array>
#include <string_view>

#include "formula/chars.h"
#include "notation/notation.h"
#include "notation/typed_text.h"

namespace vx {

namespace {

// Every layer of the program: 21 layer tokens and the three rotations.
constexpr std::array<std::string_view, 24> kLayers{
    "U",  "D",  "F",  "B",  "R",  "L",  "u",  "d",  "f",  "b",  "r", "l",
    "Uw", "Dw", "Fw", "Bw", "Rw", "Lw", "uw", "rw", "fw", "X",  "Y", "Z",
};

bool IsLayer(std::string_view s) { return std::find(kLayers.begin(), kLayers.end(), s) != kLayers.end(); }
bool IsDirection(char c) { return c == '+' || c == '-' || c == '2'; }

}  // namespace

Reading ReadProgramNotation(std::string_view typed) {
    const TypedText typedText(typed);
    const std::string& text = typedText.Text();
    Reading r;
    std::size_t p = 0;
    while (p < text.size()) {
        if (IsBlank(text[p])) {
            ++p;
            continue;
        }
        // Within a run of characters a token is a layer letter, perhaps "w", perhaps a direction.
        const std::size_t start = p;
        p += CharLength(text, p);
        if (p < text.size() && text[p] == 'w') ++p;
        const std::string_view layer(text.data() + start, p - start);
        char direction = '+';
        if (p < text.size() && IsDirection(text[p])) direction = text[p++];
        if (!IsLayer(layer)) {
            r.tokens.clear();
            r.refusal = Refusal{RefusalKind::NotAToken, typedText.CharacterNumber(start), typedText.Original(start, p)};
            return r;
        }
        std::string token(layer);
        token.push_back(direction);
        r.tokens.push_back(std::move(token));
        if (r.tokens.size() > kMaxTypedTurns) {
            r.tokens.clear();
            r.refusal = Refusal{RefusalKind::TooLong, typedText.CharacterNumber(start), typedText.Original(start, p)};
            return r;
        }
    }
    return r;
}

}  // namespace vx
