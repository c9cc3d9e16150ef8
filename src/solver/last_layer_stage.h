// The last solver stage: the top layer's permutation, then its orientation, and the finish.
#pragma once

#include "formula/executor.h"
#include "solver/solver_host.h"

namespace vx {

// With the first two layers solved and yellow up: places the top corners and edges (the single
// exchanges of two edges are the 4x4x4's permutation parity), twists the corners, flips the edges
// (a single flipped edge is its orientation parity), then stops the stop-watch, shows the solved
// message, turns the cube white side up ("Y2X+") and restores the label "手動モード".
// Polls an abort at its start, before the edges, before the corner twists and before the flips.
void SolveLastLayer(MainState& st, ExecutorHooks& hooks, SolverHost& host);

}  // namespace vx
