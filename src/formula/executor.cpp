#include "formula/executor.h"

#include <string>

#include "formula/chars.h"
#include "model/turns.h"

namespace vx {

void ApplyQuarterTurn(MainState& st, std::string_view layer, std::string_view direction) {
    if (layer == "X" || layer == "Y" || layer == "Z")
        RotateCube(st.Snapshot, st.CubeState, st.PieceTables, layer, direction);
    else
        TurnLayer(st.Snapshot, st.CubeState, st.PieceTables, layer, direction);
}

void Shikiset(MainState& st, ExecutorHooks& hooks, std::string_view formula) {
    if (formula.empty()) return;
    const std::string_view text = TrimBlanks(formula);
    std::string echo;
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
        echo.append(token);
        echo.push_back(' ');
        st.MoveRecord.insert(0, token);
        if (hooks.Stopping()) return;
    }
    if (st.Scrambling == kFalse) hooks.Listin(echo);
}

}  // namespace vx
