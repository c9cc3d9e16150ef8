// The three buttons that change the cube outside the solver: scramble, undo, reset.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "formula/command_host.h"
#include "formula/executor.h"

namespace vx {

// A source of uniform values in [0, 1).
using UniformSource = std::function<double()>;

// A fresh generator seeded from the clock; the scramble button takes a new one each time.
UniformSource ClockSeededUniform();

inline constexpr int kScrambleLength = 25;

// One scramble token from two draws: the layer letter number is the integer part of
// 12r + 1 over U F R B L D u f r l d b, the direction number that of 3r + 1 over + - 2.
// A draw outside [0, 1) is held to the nearest letter or direction.
std::string ScrambleToken(double layerDraw, double directionDraw);

// Scramble (cmdRND): 25 tokens, each run as a formula of its own while Scrambling, so
// there is no animation, wait or history; then the stop-watch is stopped and cleared, the
// history emptied, and count and record set to empty.
void Scramble(MainState& st, ExecutorHooks& hooks, CommandHost& host, const UniformSource& uniform);

// The token that undoes the newest one in `record`, and how many bytes of the record it
// takes back. "R+" -> "R-" (2), "uw+" -> "uw-" (3), "X+" -> "X-" (2), "(R+..." -> "(R-)" (4
// characters); "+" and "-" swap, "2" stays, any other direction has the empty inverse.
// A record shorter than the token takes back what there is.
struct UndoStep {
    std::string token;
    std::size_t length = 0;
};
UndoStep InverseOfNewest(std::string_view record);

// Undo (cmdModosi): runs the inverse of the newest recorded token like any turn (animated,
// counted while timing, echoed), then removes that token from the record, so the undo
// itself leaves no trace and repeated undos walk back. An empty record does nothing.
// The token taken back goes onto RedoTokens.
void Undo(MainState& st, ExecutorHooks& hooks);

// Redo: runs again the token the newest undo took back, as a turn of its own (recorded, so
// undo can take it back once more). Nothing to redo does nothing.
void Redo(MainState& st, ExecutorHooks& hooks);

// Reset (cmdHYOUJI): stops and clears the stop-watch, empties the history and the record,
// and redraws the solved cube. MoveCount is kept: the next counted turn goes on from it.
void Reset(MainState& st, CommandHost& host);

}  // namespace vx
