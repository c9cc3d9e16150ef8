// The names and explanations of the stage solver's steps and of the short solver's phases, in the
// chosen language: what the history, the hint and the player call a part of a solution.
#pragma once

#include <QString>
#include <string_view>

#include "solver/solve_step.h"

namespace vx {

// "白のセンター", "エッジのペア", "OLLパリティ", ...
QString StepName(SolveStep step);
// One sentence of what the step achieves.
QString StepExplanation(SolveStep step);

// A phase of the short solver by the name it carries ("センター（一軸）", "3×3×3", ...), and what it does
// (empty for a name it does not know).
QString ShortPhaseName(std::string_view name);
QString ShortPhaseExplanation(std::string_view name);

}  // namespace vx
