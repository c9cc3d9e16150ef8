// solve --steps: the stage solver's solution step by step, as text or as one JSON object.
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/cli_study.h"
#include "notation/metrics.h"
#include "notation/printer.h"
#include "solver/solve_steps.h"

namespace vx::cli {

namespace {

// StepName casts a SolveStep to its index here. The entries must therefore follow the order of the
// SolveStep values, kSolveStepCount of them.
constexpr std::array<std::string_view, kSolveStepCount> kStepNames{
    "white centres",
    "yellow centres",
    "red centres",
    "blue centres",
    "orange and green centres",
    "edge pairing",
    "cross",
    "first-layer corners",
    "middle layer",
    "last-layer corner permutation",
    "last-layer edge permutation",
    "PLL parity",
    "last-layer corner orientation",
    "last-layer edge orientation",
    "OLL parity",
    "final rotation",
};

// A JSON string: the names and moves are plain ASCII, yet quotes and backslashes are escaped anyway.
std::string JsonString(std::string_view s) {
    // Only '"' and '\\' get a backslash; every other byte is copied as it is.
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string JsonCounts(const MoveCounts& c) {
    return "\"obtm\":" + std::to_string(c.obtm) + ",\"stm\":" + std::to_string(c.stm) + ",\"etm\":" + std::to_string(c.etm);
}

// With WCA notation each token is converted by StandardToken; in every other notation the
// program's token is kept.
std::string MoveText(std::string_view token, Notation notation) {
    return notation == Notation::Wca ? StandardToken(token) : std::string(token);
}

}  // namespace

std::string_view StepName(SolveStep step) { return kStepNames[static_cast<std::size_t>(step)]; }

// Each step's counts are the sum of CountFormula over its formulas, and these are added into the
// total. In JSON, a step's formulas are split into one flat list of tokens.
int PrintSteps(const std::vector<PrintedStep>& steps, Notation notation, bool json, bool solved, std::optional<int> moves) {
    MoveCounts total;
    std::string out = json ? "{\"stages\":[" : "";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const PrintedStep& step = steps[k];
        MoveCounts counts;
        for (const std::string& f : step.formulas) counts += CountFormula(f);
        total += counts;
        if (json) {
            if (k > 0) out += ',';
            out += "{\"name\":" + JsonString(step.name) + ",\"moves\":[";
            // Commas separate tokens across all of a step's formulas, not only within one.
            bool first = true;
            for (const std::string& f : step.formulas)
                for (std::string_view t : SplitFormula(f)) {
                    if (!first) out += ',';
                    first = false;
                    out += JsonString(MoveText(t, notation));
                }
            out += "]," + JsonCounts(counts) + "}";
        } else {
            // The text form gives the step's counts, then each formula on its own line indented
            // two spaces.
            out += step.name + ": " + CountsText(counts) + "\n";
            for (const std::string& f : step.formulas)
                out += "  " + (notation == Notation::Wca ? PrintFormula(f, notation) : f) + "\n";
        }
    }
    if (json) {
        out += "]," + JsonCounts(total) + ",\"solved\":" + (solved ? "true" : "false") + "}\n";
    } else {
        out += "total: " + CountsText(total) + "\n";
        // A caller giving no count gets the STM total here. SolveStepsAndPrint gives none, so its
        // line shows the STM total.
        out += "moves: " + std::to_string(moves.value_or(total.stm)) + " solved: " + (solved ? "yes" : "no") + "\n";
    }
    std::fputs(out.c_str(), stdout);
    // The status depends only on `solved`, never on the steps or counts.
    return solved ? 0 : 1;
}

int SolveStepsAndPrint(const Cube& position, Notation notation, bool json) {
    const StagedSolution solution = SolveInSteps(position);
    std::vector<PrintedStep> steps;
    // Each step's enum is turned into its English name; its formulas are copied as they stand.
    for (const SolutionStep& step : solution.steps) steps.push_back({std::string(StepName(step.step)), step.formulas});
    return PrintSteps(steps, notation, json, solution.outcome == SolveOutcome::Solved);
}

}  // namespace vx::cli
