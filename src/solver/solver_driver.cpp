/*
 * Runs the automatic solver on a MainState: a position CheckSolvable rejects is refused and a
 * solved cube is returned as it is. Otherwise the solve state is reset and the four stages run in
 * order.
 */
#include "solver/solver_driver.h"

#include "solver/centre_stage.h"
#include "solver/edge_pairing_stage.h"
#include "solver/first_two_layers_stage.h"
#include "solver/last_layer_stage.h"
#include "solver/solvable_check.h"

namespace vx {

void BeginSolve(MainState& st) {
    st.MoveRecord.clear();
    st.RunFlag = kTrue;
    st.Solving = kTrue;
    st.TimerRunning = kTrue;
    st.MoveCount = 0;
    st.AbortRequested = kFalse;
}

SolveOutcome RunSolverStages(MainState& st, ExecutorHooks& hooks, SolverHost& host) {
    SolveCentres(st, hooks, host);
    PairEdges(st, hooks, host);
    SolveFirstTwoLayers(st, hooks, host);
    SolveLastLayer(st, hooks, host);
    // The final cube alone decides the outcome: a solved cube counts as Solved even when an abort
    // was requested.
    if (IsSolved(st.CubeState)) return SolveOutcome::Solved;
    return st.AbortRequested == kTrue || hooks.Stopping() ? SolveOutcome::Aborted : SolveOutcome::Failed;
}

SolveOutcome SolveCube(MainState& st, ExecutorHooks& hooks, SolverHost& host) {
    // The check comes first: six uniform faces in impossible colours are no solved cube.
    if (CheckSolvable(st.CubeState) != PositionFault::None) return SolveOutcome::Refused;
    if (IsSolved(st.CubeState)) return SolveOutcome::Solved;
    BeginSolve(st);
    const SolveOutcome outcome = RunSolverStages(st, hooks, host);
    // Cleared whenever the stages ran, whatever the outcome; RunFlag and TimerRunning stay as
    // BeginSolve set them.
    st.Solving = kFalse;
    return outcome;
}

}  // namespace vx
