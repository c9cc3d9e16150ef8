// vorlix444-cli's commands for studying a solution: the stage solver's solution step by step, the
// move counts, and pictures of a position.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_commands.h"
#include "model/cube.h"
#include "notation/notation.h"
#include "search/short_solver.h"
#include "solver/solve_step.h"

namespace vx::cli {

// The stable English name of a step ("white centres", "edge pairing", "PLL parity").
std::string_view StepName(SolveStep step);

// solve --steps [--json]: the stage solver's solution step by step, each with its formulas in
// `notation` and its counts, then the totals. Status 0 when solved, 1 when not.
int SolveStepsAndPrint(const Cube& position, Notation notation, bool json);

// solve --short --steps [--json]: the short solver's phases the same way, each under its stable
// English name ("centres on one axis", "3x3x3"). Status 0 when solved, 1 when not or refused.
int SolveShortStepsAndPrint(const Cube& position, const search::ShortOptions& options, Notation notation, bool json);

// One stage of a solution as the two commands above print it: its name and its formulas (the
// program's tokens).
struct PrintedStep {
    std::string name;
    std::vector<std::string> formulas;
};
// Prints the stages (text, or the one JSON object {"stages":[{"name","moves","obtm","stm","etm"}],
// "obtm","stm","etm","solved"}); the text ends with "moves: N" (the solver's own count, the STM total
// when none is given). The status 0 when `solved`, else 1.
int PrintSteps(const std::vector<PrintedStep>& steps, Notation notation, bool json, bool solved,
               std::optional<int> moves = std::nullopt);

// draw [--state FILE | --facelets S] [FORMULA] --output FILE.png|FILE.svg [--net] [--size PIXELS]
int Draw(const Args& args);

}  // namespace vx::cli
