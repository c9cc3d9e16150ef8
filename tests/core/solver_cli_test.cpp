// The command-line tool's solve and bench: output, refusals and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "cli_run.h"
#include "model/cube.h"

namespace {

using vx::test::CliRun;
using vx::test::RunCli;

// The process id in the name keeps two test processes from sharing a file; process 4321 with name
// "swap" gives vx_solver_cli_4321_swap in the temp directory.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("vx_solver_cli_" + std::to_string(::getpid()) + "_" + name);
}

// The block of the reference runs for one scramble: its formulas and the closing line.
std::string GoldenOutput(const std::string& scramble) {
    std::ifstream in(std::string(VX_TEST_DATA) + "/solver-golden.txt");
    std::string line, out;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line == "scramble: " + scramble) {
            inside = true;
        } else if (inside && line.starts_with("moves: ")) {
            return out + line + " solved: yes\n";
        } else if (inside) {
            out += line + "\n";
        }
    }
    // No matching scramble, or no moves line after it, yields an empty string, which makes the
    // caller's comparison fail for any printed output.
    return {};
}

// A saved-state file of the solved cube with `change` applied to its stickers.
std::string WriteState(const std::string& name, void (*change)(vx::Cube&)) {
    vx::Cube c = vx::SolvedCube();
    change(c);
    const auto path = TempPath(name);
    // Binary mode stops any newline translation, so the carriage returns written below reach the
    // file unchanged.
    std::ofstream out(path, std::ios::binary);
    using enum vx::Face;
    // Sixteen cells for each of the six faces, in this order, one per line with a leading space,
    // make the first 96 lines.
    for (vx::Face f : {U, R, F, L, B, D})
        for (int cell = 1; cell <= 16; ++cell) out << ' ' << c(f, cell) << "\r\n";
    // The 56 letter lines after the stickers come from the reset tables, not from the changed
    // cube.
    const vx::LetterTables t = vx::ResetLetterTables();
    for (std::size_t i = 1; i <= 24; ++i) out << t.CentreLetters[i] << "\r\n";
    for (std::size_t i = 1; i <= 24; ++i) out << t.EdgeLetters[i] << "\r\n";
    for (std::size_t i = 1; i <= 8; ++i) out << t.CornerLetters[i] << "\r\n";
    return path.string();
}

}  // namespace

TEST(CliSolve, PrintsEveryFormulaAsTheReferenceRunsAndTheMoveCount) {
    for (const std::string scramble : {"l+U+", "R+U-"}) {
        const CliRun r = RunCli("solve " + scramble);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, GoldenOutput(scramble)) << scramble;
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliSolve, SolvedCubeNeedsNoMoves) {
    const CliRun r = RunCli("solve");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "moves: 0 solved: yes\n");
    EXPECT_EQ(RunCli("solve R+R-").out, "moves: 0 solved: yes\n");
}

TEST(CliSolve, StateFileIsSolvedAndTheFormulaAppliedOnTopOfIt) {
    // Exchanging one U and one F centre sticker gives a position this cube allows, so the tool
    // must solve it rather than refuse it.
    const std::string twisted = WriteState("swap", [](vx::Cube& c) { std::swap(c(vx::Face::U, 6), c(vx::Face::F, 11)); });
    const CliRun r = RunCli("solve --state " + twisted + " R+u2");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.ends_with(" solved: yes\n")) << r.out;
    std::filesystem::remove(twisted);
}

TEST(CliSolve, ImpossiblePositionsAreRefusedOnOneLine) {
    // Swapping the two stickers of one wing flips it in place, which the solvability check
    // refuses; the second file ends after a single sticker line.
    const std::string flipped = WriteState("flip", [](vx::Cube& c) { std::swap(c(vx::Face::U, 14), c(vx::Face::F, 9)); });
    const std::string shortFile = TempPath("short").string();
    std::ofstream(shortFile) << " 16777215\r\n";
    for (const std::string& file : {flipped, shortFile}) {
        const CliRun r = RunCli("solve --state " + file);
        EXPECT_EQ(r.status, 1) << file;
        EXPECT_EQ(r.out, "") << file;
        EXPECT_TRUE(r.err.starts_with("vorlix444-cli: the position cannot be solved")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // A file that does not exist also ends with status 1 and one stderr line, though the wording
    // is not checked.
    const CliRun missing = RunCli("solve --state " + TempPath("missing").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);
    std::filesystem::remove(flipped);
    std::filesystem::remove(shortFile);
}

TEST(CliBench, FourLinesForASeededRun) {
    const CliRun r = RunCli("bench --count 40 --seed 7");
    EXPECT_EQ(r.status, 0);
    const std::regex shape(
        "seed: 7\nsolved: 40/40\nmoves: min [0-9]+ median [0-9]+ mean [0-9]+\\.[0-9] max [0-9]+\n"
        "solves per second: [0-9]+\n");
    EXPECT_TRUE(std::regex_match(r.out, shape)) << r.out;
    // The same seed draws the same scrambles.
    const CliRun again = RunCli("bench --seed 7 --count 40");
    // Everything before the rate line must match between runs with the options in a different
    // order; the rate depends on timing.
    EXPECT_EQ(r.out.substr(0, r.out.find("solves per second")), again.out.substr(0, again.out.find("solves per second")));
}
