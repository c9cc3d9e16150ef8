// Standard notation as the cubing world writes it, read by recursive descent into block moves
// and then into the program's tokens. Grammar (blanks are spaces, tabs, line ends, // comments):
//   sequence  := blanks? (unit (blanks unit)*)? blanks?
//   unit      := move | "(" sequence ")" repeat | "[" sequence ("," | ":") sequence "]" repeat
//   repeat    := digits? "'"?
//   move      := (number ("-" number)?)? family "w"? digits? "'"?
//   family    := U D F B R L | u d f b r l | x y z | m e s      (M E S are refused)
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "formula/chars.h"
#include "notation/block_move.h"
#include "notation/notation.h"
#include "notation/typed_text.h"

namespace vx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsFace(char c) { return std::string_view("UDFBRL").find(c) != std::string_view::npos; }
bool IsStructural(char c) { return c == '(' || c == ')' || c == '[' || c == ']' || c == ',' || c == ':'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

class StandardReader {
public:
    StandardReader(std::string_view typed, Lowercase lowercase) : typed_(typed), s_(typed_.Text()), lowercase_(lowercase) {}

    Reading Read() {
        Reading r;
        std::vector<BlockMove> moves;
        if (Sequence(moves, 0) && p_ < s_.size()) Fail(RefusalKind::Unexpected, p_, p_ + 1);
        if (refusal_) {
            r.refusal = std::move(refusal_);
            return r;
        }
        r.lowercaseRead = lowercaseRead_;
        r.tokens.reserve(moves.size());
        for (const BlockMove& m : moves) AppendTokens(m, r.tokens);
        // The limit holds for the turns as the program runs them: a three-layer turn is two.
        if (r.tokens.size() > kMaxTypedTurns) {
            r.tokens.clear();
            Fail(RefusalKind::TooLong, 0, std::max<std::size_t>(WordEnd(0), std::min<std::size_t>(1, s_.size())));
            r.refusal = std::move(refusal_);
        }
        return r;
    }

private:
    bool Fail(RefusalKind kind, std::size_t begin, std::size_t end) {
        if (!refusal_) refusal_ = Refusal{kind, typed_.CharacterNumber(begin), typed_.Original(begin, end)};
        return false;
    }

    bool AtEnd() const { return p_ >= s_.size(); }
    char Peek(std::size_t ahead = 0) const { return p_ + ahead < s_.size() ? s_[p_ + ahead] : '\0'; }

    // The end of the word that starts at `pos`: up to a blank, a bracket, a separator, a comment
    // or the end.
    std::size_t WordEnd(std::size_t pos) const {
        while (pos < s_.size() && !IsBlank(s_[pos]) && !IsStructural(s_[pos]) &&
               !(s_[pos] == '/' && pos + 1 < s_.size() && s_[pos + 1] == '/'))
            pos += CharLength(s_, pos);
        return pos;
    }

    // Skips blanks and comments; true if there were any.
    bool SkipBlanks() {
        const std::size_t start = p_;
        while (!AtEnd()) {
            if (IsBlank(Peek())) {
                ++p_;
            } else if (Peek() == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n') ++p_;
            } else {
                break;
            }
        }
        return p_ > start;
    }

    // A number of up to nine digits (more saturate, so a long run of digits cannot overflow).
    int Number() {
        long long v = 0;
        while (!AtEnd() && IsDigit(Peek())) {
            v = v * 10 + (Peek() - '0');
            if (v > 1'000'000'000) v = 1'000'000'000;
            ++p_;
        }
        return static_cast<int>(v);
    }

    // Units up to the end of the text or a closing bracket or separator (left for the caller).
    bool Sequence(std::vector<BlockMove>& out, int depth) {
        bool first = true;
        std::size_t previous = p_;  // where the last unit started
        while (true) {
            const bool blank = SkipBlanks();
            if (AtEnd()) return true;
            const char c = Peek();
            if (c == ')' || c == ']' || c == ',' || c == ':') return true;
            if (!first && !blank) {
                // Something glued to the unit before it: a second move, or signs that are no part of one.
                const bool startsUnit = c == '(' || c == '[' || IsDigit(c) || IsLetter(c);
                return Fail(startsUnit ? RefusalKind::MissingBlank : RefusalKind::UnknownMove, previous, WordEnd(p_ + 1));
            }
            previous = p_;
            if (!Unit(out, depth)) return false;
            first = false;
        }
    }

    bool Unit(std::vector<BlockMove>& out, int depth) {
        const std::size_t start = p_;
        const char c = Peek();
        if (c != '(' && c != '[') return Move(out);
        if (depth >= kMaxNesting) return Fail(RefusalKind::TooDeep, start, start + 1);
        ++p_;
        std::vector<BlockMove> body;
        if (c == '(') {
            if (!Sequence(body, depth + 1)) return false;
            if (AtEnd()) return Fail(RefusalKind::Unclosed, start, start + 1);
            if (Peek() != ')') return Fail(RefusalKind::Unexpected, p_, p_ + 1);
            ++p_;
        } else {
            std::vector<BlockMove> a, b;
            if (!Sequence(a, depth + 1)) return false;
            if (AtEnd()) return Fail(RefusalKind::Unclosed, start, start + 1);
            const char sep = Peek();
            if (sep == ']') return Fail(RefusalKind::BracketWithoutSeparator, start, p_ + 1);
            if (sep == ')') return Fail(RefusalKind::Unexpected, p_, p_ + 1);
            ++p_;
            if (!Sequence(b, depth + 1)) return false;
            if (AtEnd()) return Fail(RefusalKind::Unclosed, start, start + 1);
            if (Peek() != ']') return Fail(RefusalKind::Unexpected, p_, p_ + 1);
            ++p_;
            if (a.size() + b.size() > kMaxTypedTurns) return Fail(RefusalKind::TooLong, start, p_);
            // [A, B] is A B A' B'; [A: B] is A B A'.
            body = a;
            body.insert(body.end(), b.begin(), b.end());
            for (auto it = a.rbegin(); it != a.rend(); ++it) body.push_back(Inverse(*it));
            if (sep == ',')
                for (auto it = b.rbegin(); it != b.rend(); ++it) body.push_back(Inverse(*it));
        }
        const std::size_t suffix = p_;
        int times = 1;
        if (IsDigit(Peek())) times = Number();
        const bool inverse = Peek() == '\'';
        if (inverse) ++p_;
        if (times < 1 || IsDigit(Peek()) || Peek() == '\'') return Fail(RefusalKind::BadAmount, suffix, WordEnd(suffix));
        if (body.size() * static_cast<std::size_t>(times) + out.size() > kMaxTypedTurns)
            return Fail(RefusalKind::TooLong, start, p_);
        // An empty group repeated any number of times is nothing (and must not loop that often).
        for (int t = 0; t < times && !body.empty(); ++t) {
            if (inverse)
                for (auto it = body.rbegin(); it != body.rend(); ++it) out.push_back(Inverse(*it));
            else
                out.insert(out.end(), body.begin(), body.end());
        }
        return true;
    }

    bool Move(std::vector<BlockMove>& out) {
        const std::size_t start = p_;
        int outer = 0, inner = 0;  // 0: no layer number written
        bool range = false;
        if (IsDigit(Peek())) {
            outer = inner = Number();
            if (Peek() == '-' && IsDigit(Peek(1))) {
                ++p_;
                inner = Number();
                range = true;
            }
        }
        const bool numbered = p_ > start;
        const char family = Peek();
        if (AtEnd() || !IsLetter(family))
            return Fail(RefusalKind::UnknownMove, start, std::max(WordEnd(start), start + CharLength(s_, start)));
        ++p_;
        const bool wide = Peek() == 'w' && IsFace(family);
        if (wide) ++p_;
        // The amount: digits, then perhaps a prime ("2'"); a prime before digits ("R'2") is refused.
        const std::size_t amountAt = p_;
        int amount = 1;
        if (IsDigit(Peek())) amount = Number();
        const bool prime = Peek() == '\'';
        if (prime) ++p_;
        const std::size_t end = p_;
        const std::size_t word = WordEnd(end);
        // Letters glued on ("Rx", "RU") are a missing blank; other signs ("R+", "R''") spoil the move.
        if (word > end && !IsLetter(Peek()) && Peek() != '(')
            return Fail(amountAt < end || IsDigit(Peek()) || Peek() == '\'' ? RefusalKind::BadAmount : RefusalKind::UnknownMove,
                        start, word);

        BlockMove m;
        if (family == 'M' || family == 'E' || family == 'S') return Fail(RefusalKind::SliceMove, start, end);
        if (family == 'x' || family == 'y' || family == 'z' || family == 'm' || family == 'e' || family == 's') {
            if (numbered) return Fail(RefusalKind::NumberNotAllowed, start, end);
            static constexpr std::string_view kFamilies = "xyzmes";
            static constexpr std::string_view kFaces = "RUFLDF";
            m.face = kFaces[kFamilies.find(family)];
            const bool rotation = family == 'x' || family == 'y' || family == 'z';
            m.outer = rotation ? 1 : 2;
            m.inner = rotation ? 4 : 3;
        } else if (IsFace(family) && !wide) {
            // An outer face letter: that layer alone, or the n-th layer counted from it.
            if (range) return Fail(RefusalKind::LayerRange, start, end);
            if (numbered && (outer < 1 || outer > 4)) return Fail(RefusalKind::NoSuchLayer, start, end);
            m.face = family;
            m.outer = m.inner = static_cast<std::uint8_t>(numbered ? outer : 1);
        } else if (wide || (family >= 'a' && IsFace(Upper(family)))) {
            // A block from the face: Rw and r are two layers, 3Rw three, 2-3Rw the layers 2 to 3.
            m.face = wide ? family : Upper(family);
            if (!numbered && !wide) {
                // r: the two outer layers, or (the older reading) the inner layer alone.
                lowercaseRead_ = true;
                outer = lowercase_ == Lowercase::Slice ? 2 : 1;
                inner = 2;
            } else if (!numbered) {
                outer = 1;
                inner = 2;
            } else if (!range) {
                outer = 1;
            }
            if (outer < 1 || inner > 4 || inner < 1) return Fail(RefusalKind::NoSuchLayer, start, end);
            if (outer > inner) return Fail(RefusalKind::LayerRange, start, end);
            if (outer == 1 && inner == 4) return Fail(RefusalKind::WholeCube, start, end);
            m.outer = static_cast<std::uint8_t>(outer);
            m.inner = static_cast<std::uint8_t>(inner);
        } else {
            return Fail(RefusalKind::UnknownMove, start, std::max(word, end));
        }
        if (amount < 1 || amount > 2) return Fail(RefusalKind::BadAmount, start, end);
        m.amount = static_cast<std::int8_t>(amount == 2 ? 2 : (prime ? -1 : 1));
        if (out.size() >= kMaxTypedTurns) return Fail(RefusalKind::TooLong, start, end);
        out.push_back(m);
        return true;
    }

    const TypedText typed_;
    const std::string& s_;
    std::size_t p_ = 0;
    std::optional<Refusal> refusal_;
    const Lowercase lowercase_;
    bool lowercaseRead_ = false;
};

}  // namespace

Reading ReadStandardNotation(std::string_view typed, Lowercase lowercase) {
    return StandardReader(typed, lowercase).Read();
}

}  // namespace vx
