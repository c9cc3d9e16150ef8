// The second solver stage: joins the 24 edge wings into 12 pairs, always working on U-F.
#pragma once

#include "formula/executor.h"
#include "solver/solver_host.h"

namespace vx {

// Pairs the wings of every edge so the cube can be finished like a 3x3x3. Returns at once on an
// abort seen at the start of the stage or of a pass.
void PairEdges(MainState& st, ExecutorHooks& hooks, SolverHost& host);

// The number of edges k whose two wings carry the same pair (EdgeTwin[2k-1] = 2k).
int CountPairedEdges(const MainState& st);

}  // namespace vx
