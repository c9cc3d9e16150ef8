// The formula executor through which every turn passes, and the hooks it drives.
#pragma once

#include <string_view>

#include "model/main_state.h"

namespace vx {

// What the executor asks of its host (the window, or a headless tool).
class ExecutorHooks {
public:
    virtual ~ExecutorHooks() = default;
    // Plays the pictures of one quarter turn before the model changes; called only while
    // AnimationEnabled is non-zero. `direction` is the token's own ("+", "-" or "2").
    virtual void AnimateTurn(std::string_view layer, std::string_view direction) = 0;
    // The redraw after a quarter turn. Must copy CubeState into Snapshot (the model's
    // contract) and wait AnimationSpeed unless Scrambling.
    virtual void RedrawAfterTurn() = 0;
    // Shows the move counter (the label reads one blank, then the number).
    virtual void ShowMoveCount(int count) = 0;
    // Hands the echo of one formula to the history list.
    virtual void Listin(std::string_view echo) = 0;
    // True once the host is shutting down: the executor then stops after the current
    // quarter turn instead of running the rest of the formula.
    virtual bool Stopping() const { return false; }
};

// Host without a window: no animation, the snapshot copy as the only redraw, no waits.
class HeadlessHooks : public ExecutorHooks {
public:
    explicit HeadlessHooks(MainState& st) : st_(st) {}
    void AnimateTurn(std::string_view, std::string_view) override {}
    void RedrawAfterTurn() override { st_.Snapshot = st_.CubeState; }
    void ShowMoveCount(int) override {}
    void Listin(std::string_view) override {}

private:
    MainState& st_;
};

inline constexpr int kMaxMoveCount = 32767;

// Runs a formula: tokens back to back ("r+U-r-"), each a layer (one character, or one
// character and "w") and a direction ("+", "-", "2"). Tokens are not validated: an unknown
// one turns nothing but is still animated, redrawn, counted, echoed and recorded.
void Shikiset(MainState& st, ExecutorHooks& hooks, std::string_view formula);

// The one quarter turn of the model for a layer or rotation token part.
void ApplyQuarterTurn(MainState& st, std::string_view layer, std::string_view direction);

}  // namespace vx
