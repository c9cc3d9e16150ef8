// The first solver stage: gathers the four centre stickers of every face, face after face on U.
#pragma once

#include "formula/executor.h"
#include "solver/solver_host.h"

namespace vx {

// Builds the centres of white, yellow, red, blue and orange on U in turn (green is then complete
// on F); leaves U orange, F green, R white, B blue, L yellow, D red. Returns at once on an abort
// seen at the start of a face or of a pass over the four centre cells.
void SolveCentres(MainState& st, ExecutorHooks& hooks, SolverHost& host);

}  // namespace vx
