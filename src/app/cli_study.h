// vorlix444-cli's commands for studying a solution: the stage solver's solution step by step, the
// move counts, and pictures of a position.
#pragma once

#include <string_view>

#include "app/cli_commands.h"
#include "model/cube.h"
#include "notation/notation.h"
#include "solver/solve_step.h"

namespace vx::cli {

// The stable English name of a step ("white centres", "edge pairing", "PLL parity").
std::string_view StepName(SolveStep step);

// solve --steps [--json]: the stage solver's solution step by step, each with its formulas in
// `notation` and its counts, then the totals. Status 0 when solved, 1 when not.
int SolveStepsAndPrint(const Cube& position, Notation notation, bool json);

// draw [--state FILE | --facelets S] [FORMULA] --output FILE.png|FILE.svg [--net] [--size PIXELS]
int Draw(const Args& args);

}  // namespace vx::cli
