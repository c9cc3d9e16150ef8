/*
 * Splits the back-to-back token string of a formula or move record and writes each token in VORLIX
 * or standard notation. SplitFormula and StandardToken do the work. PrintFormula, PrintRecord and
 * PrintHistoryLine differ only in the order or the words they hand to PrintTokens, which joins the
 * results with single blanks.
 */
#include "notation/printer.h"

#include <algorithm>
#include <array>

#include "formula/chars.h"

namespace vx {

namespace {

// One row per program layer, mapping its name without a direction to the standard form that comes
// before any prime or 2.
struct StandardName {
    std::string_view layer;
    std::string_view standard;
};

// Inner slices are the second layer from their face; the middle pairs the layers 2-3 turned like
// u, r, f; the rotations X, Y, Z turn like U, F, R, which the cubing world calls y, z, x.
constexpr std::array<StandardName, 24> kStandardNames{{
    {"U", "U"},      {"D", "D"},      {"F", "F"},      {"B", "B"},  {"R", "R"},  {"L", "L"},
    {"u", "2U"},     {"d", "2D"},     {"f", "2F"},     {"b", "2B"}, {"r", "2R"}, {"l", "2L"},
    {"Uw", "Uw"},    {"Dw", "Dw"},    {"Fw", "Fw"},    {"Bw", "Bw"}, {"Rw", "Rw"}, {"Lw", "Lw"},
    {"uw", "2-3Uw"}, {"rw", "2-3Rw"}, {"fw", "2-3Fw"}, {"X", "y"},  {"Y", "z"},  {"Z", "x"},
}};

}  // namespace

std::vector<std::string_view> SplitFormula(std::string_view formula) {
    const std::string_view text = TrimBlanks(formula);
    std::vector<std::string_view> tokens;
    std::size_t p = 0;
    while (p < text.size()) {
        // A token is one character, then "w" if the next character is exactly that, then one more
        // character taken as the direction whatever it is; nothing is validated here.
        const std::size_t c1 = CharLength(text, p);
        std::size_t n = c1;
        if (CharAt(text, p + n) == "w") ++n;
        n += CharLength(text, p + n);
        tokens.push_back(text.substr(p, n));
        p += n;
    }
    return tokens;
}

std::string StandardToken(std::string_view token) {
    // A one-character token has no layer before its direction and is returned unchanged.
    if (token.size() < 2) return std::string(token);
    const std::string_view layer = token.substr(0, token.size() - 1);
    const char direction = token.back();
    const auto it = std::find_if(kStandardNames.begin(), kStandardNames.end(),
                                 [&](const StandardName& n) { return n.layer == layer; });
    // An unknown layer and an unknown direction both leave the token as written, the header's rule
    // for tokens the program has no turn for.
    if (it == kStandardNames.end() || (direction != '+' && direction != '-' && direction != '2'))
        return std::string(token);
    std::string out(it->standard);
    // '+' adds nothing: u- becomes "2U'", X+ becomes "y", and r2 becomes "2R2".
    if (direction == '-') out.push_back('\'');
    if (direction == '2') out.push_back('2');
    return out;
}

namespace {
// Tokens separated by blanks, each in `notation`.
std::string PrintTokens(const std::vector<std::string_view>& tokens, Notation notation) {
    std::string out;
    for (std::string_view t : tokens) {
        if (!out.empty()) out.push_back(' ');
        if (notation == Notation::Wca)
            out += StandardToken(t);
        else
            out += t;
    }
    return out;
}
}  // namespace

std::string PrintFormula(std::string_view formula, Notation notation) {
    return PrintTokens(SplitFormula(formula), notation);
}

std::string PrintRecord(std::string_view moveRecord, Notation notation) {
    std::vector<std::string_view> tokens = SplitFormula(moveRecord);
    std::reverse(tokens.begin(), tokens.end());  // the record is newest first
    return PrintTokens(tokens, notation);
}

std::string PrintHistoryLine(std::string_view line, Notation notation) {
    // VORLIX lines are already program tokens with blanks, so they are returned untouched.
    if (notation == Notation::Vorlix) return std::string(line);
    std::string out;
    std::size_t p = 0;
    while (p < line.size()) {
        // Splits on single spaces. An empty word between two spaces prints nothing, but each space
        // is kept, so "R+U- X+ " becomes "R U' y " with its trailing blank.
        const std::size_t word = line.find(' ', p);
        const std::size_t end = word == std::string_view::npos ? line.size() : word;
        if (end > p) out += PrintFormula(line.substr(p, end - p), notation);
        if (end < line.size()) out.push_back(' ');
        p = end + 1;
    }
    return out;
}

}  // namespace vx
