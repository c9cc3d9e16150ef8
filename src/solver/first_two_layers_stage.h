// The third solver stage: the white layer (cross, then corners) and the middle layer, as on a 3x3x3.
#pragma once

#include "formula/executor.h"
#include "solver/solver_host.h"

namespace vx {

// On a cube with complete centres and paired edges: turns white up and red right, builds the
// white cross and corners, then turns the cube over and inserts the four middle edges. Ends
// yellow up, orange front, blue right. Polls an abort only at its start, before the corners and
// after turning the cube over.
void SolveFirstTwoLayers(MainState& st, ExecutorHooks& hooks, SolverHost& host);

}  // namespace vx
