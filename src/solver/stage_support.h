// Small helpers shared by the solver's stages: the stage label, counts as text, edge pairs, the poll.
#pragma once

#include <string>
#include <string_view>

#include "formula/executor.h"
#include "model/main_state.h"
#include "solver/solver_host.h"

namespace vx {

// A number as the program writes it: one leading blank before a non-negative number, the minus
// sign before a negative one, no decimals (7 reads " 7").
inline std::string NumberText(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The stage label shows StageText alone, or StageText immediately followed by StepText.
inline void ShowStageText(const MainState& st, SolverHost& host) { host.SetStageCaption(st.StageText); }
inline void ShowStageAndStep(const MainState& st, SolverHost& host) { host.SetStageCaption(st.StageText + st.StepText); }

// True when an EdgeLetters entry holds the two letters of `pair`, in either order.
inline bool SamePair(const std::string& entry, std::string_view pair) {
    return entry.size() == 2 &&
           ((entry[0] == pair[0] && entry[1] == pair[1]) || (entry[0] == pair[1] && entry[1] == pair[0]));
}

// The stages' poll: the abort button, or a window that is closing (its executor hooks then
// report Stopping), ends the running stage and makes the later ones return at once.
inline bool AbortAsked(const MainState& st, const ExecutorHooks& hooks) {
    return st.AbortRequested == kTrue || hooks.Stopping();
}

}  // namespace vx
