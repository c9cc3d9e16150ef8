// Small helpers shared by the solver's stages: the stage label and the number text of counts.
#pragma once

#include <string>

#include "formula/executor.h"
#include "formula/main_state.h"
#include "solver/solver_host.h"

namespace vx {

// A number as the program writes it: one leading blank before a non-negative number, the minus
// sign before a negative one, no decimals (7 reads " 7").
inline std::string NumberText(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The stage label shows StageText alone, or StageText immediately followed by StepText.
inline void ShowStageText(const MainState& st, SolverHost& host) { host.SetStageCaption(st.StageText); }
inline void ShowStageAndStep(const MainState& st, SolverHost& host) { host.SetStageCaption(st.StageText + st.StepText); }

// The stages' poll: the abort button, or a window that is closing (its executor hooks then
// report Stopping), ends the running stage and makes the later ones return at once.
inline bool AbortAsked(const MainState& st, const ExecutorHooks& hooks) {
    return st.AbortRequested == kTrue || hooks.Stopping();
}

}  // namespace vx
