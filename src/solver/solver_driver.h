// The automatic solver as a whole: the four stages in order, and the headless solve around them.
#pragma once

#include "formula/executor.h"
#include "solver/solver_host.h"

namespace vx {

// How a solve ended.
enum class SolveOutcome {
    Solved,   // the cube is solved (also when it was solved before the solve)
    Refused,  // the position is not one turns can reach; nothing was changed
    Aborted,  // AbortRequested (or a closing window) stopped a stage; the cube stays as it was left
    Failed,   // the stages ran to their end without solving the cube
};

// The solve's own state at its start: empty move record, counter 0, RunFlag, Solving and
// TimerRunning set, no abort. (The window adds its stop-watch, the locking of its controls and
// the emptying of the history list.)
void BeginSolve(MainState& st);

// Runs SolveCentres, PairEdges, SolveFirstTwoLayers and SolveLastLayer once each, in this order,
// also after an abort (the later stages then return at once), and tells how it ended.
SolveOutcome RunSolverStages(MainState& st, ExecutorHooks& hooks, SolverHost& host);

// The whole solve without a window: a position that turns cannot reach is refused, a solved cube
// is left alone, otherwise BeginSolve, the stages, and Solving cleared.
SolveOutcome SolveCube(MainState& st, ExecutorHooks& hooks, SolverHost& host);

}  // namespace vx
