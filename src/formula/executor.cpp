#include "formula/executor.h"

#include <array>
#include <string>

#include "formula/chars.h"
#include "model/turns.h"

namespace vx {

namespace {

// The echo of one formula: the tokens, each followed by a blank. It stays on the stack unless the
// formula is unusually long, so the many short formulas of a solve allocate nothing.
class EchoText {
public:
    void Append(std::string_view token) {
        if (!large_.empty() || size_ + token.size() + 1 > small_.size()) {
            if (large_.empty()) large_.assign(small_.data(), size_);
            large_.append(token);
            large_.push_back(' ');
            return;
        }
        token.copy(small_.data() + size_, token.size());
        size_ += token.size();
        small_[size_++] = ' ';
    }
    std::string_view View() const { return large_.empty() ? std::string_view(small_.data(), size_) : large_; }

private:
    std::array<char, 240> small_;
    std::size_t size_ = 0;
    std::string large_;
};

}  // namespace

void ApplyQuarterTurn(MainState& st, std::string_view layer, std::string_view direction) {
    // The lookup knows the layer tokens and the rotations X, Y, Z alike; anything else turns nothing.
    if (const QuarterTurn* t = FindTurn(layer, direction)) ApplyTurn(*t, st.Snapshot, st.CubeState, st.PieceTables);
}

void Shikiset(MainState& st, ExecutorHooks& hooks, std::string_view formula) {
    // A closing window or an abort that has begun turns nothing more, not even a first token.
    if (formula.empty() || hooks.Stopping()) return;
    const std::string_view text = TrimBlanks(formula);
    EchoText echo;
    std::size_t p = 0;
    while (p < text.size()) {
        // c1, c2, c3: the characters at p, p+1, p+2 (empty past the end).
        const std::string_view c1 = CharAt(text, p);
        const std::string_view c2 = CharAt(text, p + c1.size());
        const std::string_view c3 = CharAt(text, p + c1.size() + c2.size());
        std::string_view layer, direction, token;
        if (c2 == "w") {
            layer = text.substr(p, c1.size() + 1);
            direction = c3;
            token = text.substr(p, c1.size() + 1 + c3.size());
        } else {
            layer = c1;
            direction = c2;
            token = text.substr(p, c1.size() + c2.size());
        }
        p += token.size();

        const bool rotation = c1 == "X" || c1 == "Y" || c1 == "Z";
        const bool half = direction == "2";
        const std::string_view turnDirection = half ? std::string_view("+") : direction;
        for (int q = 0; q < (half ? 2 : 1); ++q) {
            if (st.AnimationEnabled != 0) hooks.AnimateTurn(layer, direction);
            ApplyQuarterTurn(st, layer, turnDirection);
            hooks.RedrawAfterTurn();
        }
        if ((st.Solving == kTrue || st.TimerRunning == kTrue) && !rotation) {
            // The counter is 16-bit: it stops at its top instead of wrapping negative.
            if (st.MoveCount < kMaxMoveCount) ++st.MoveCount;
            hooks.ShowMoveCount(st.MoveCount);
        }
        echo.Append(token);
        st.MoveRecord.insert(0, token);
        if (hooks.Stopping()) return;
    }
    if (st.Scrambling == kFalse) hooks.Listin(echo.View());
}

}  // namespace vx
