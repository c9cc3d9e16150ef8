#include "formula/completion.h"

#include "formula/chars.h"

namespace vx {

namespace {
bool IsDirection(std::string_view c) { return c == "+" || c == "-" || c == "2"; }
}  // namespace

std::string CompleteFormula(std::string_view typed) {
    const std::string_view text = TrimBlanks(typed);
    std::string out;
    out.reserve(text.size() * 2);
    std::size_t p = 0;
    while (p < text.size()) {
        // Any character starts a token as its layer letter, a blank inside the text included.
        const std::string_view letter = CharAt(text, p);
        p += letter.size();
        out.append(letter);
        std::string_view next = CharAt(text, p);
        if (next == "w") {
            out.push_back('w');
            p += 1;
            next = CharAt(text, p);
        }
        if (IsDirection(next)) {
            out.append(next);
            p += 1;
        } else {
            out.push_back('+');
        }
    }
    return out;
}

}  // namespace vx
