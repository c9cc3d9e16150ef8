// The solver against reference runs: every formula, in order, for 202 scrambled positions.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "solver/solver_driver.h"
#include "solver_test_support.h"

using namespace vx;

namespace {

// moves stays -1 until a moves line is read, so a run whose block lacks one fails the move-count
// check.
struct GoldenRun {
    std::string scramble;
    std::vector<std::string> formulas;
    int moves = -1;
};

std::vector<GoldenRun> ReadGolden() {
    std::ifstream in(std::string(VX_TEST_DATA) + "/solver-golden.txt");
    std::vector<GoldenRun> runs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.starts_with("scramble: ")) {
            // Ten is the length of "scramble: "; each scramble line starts a new run that later
            // lines fill in.
            runs.push_back({line.substr(10), {}, -1});
        } else if (line.starts_with("moves: ")) {
            runs.back().moves = std::stoi(line.substr(7));
        } else {
            // Any other line is taken as the next formula of the latest run, in file order.
            runs.back().formulas.push_back(line);
        }
    }
    return runs;
}

}  // namespace

TEST(SolverGolden, EveryFormulaInOrderForEveryReferencePosition) {
    const std::vector<GoldenRun> runs = ReadGolden();
    // A missing or unreadable file yields no runs, so this count also catches an absent data file.
    ASSERT_EQ(runs.size(), 202u);
    for (const GoldenRun& run : runs) {
        MainState st;
        st.AnimationEnabled = kFalse;
        test::Scramble(st, run.scramble);
        test::FormulaHooks hooks(st);
        HeadlessSolverHost host;
        ASSERT_EQ(SolveCube(st, hooks, host), SolveOutcome::Solved) << run.scramble;
        // Comparing counts first keeps the index loop in range and reports a run that has too many
        // or too few formulas.
        ASSERT_EQ(hooks.formulas.size(), run.formulas.size()) << run.scramble;
        for (std::size_t i = 0; i < run.formulas.size(); ++i)
            ASSERT_EQ(hooks.formulas[i], run.formulas[i]) << run.scramble << ", formula " << i;
        EXPECT_EQ(st.MoveCount, run.moves) << run.scramble;
    }
}
