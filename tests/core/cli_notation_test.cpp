// The command-line tool with both notations: reading, refusing, printing, and usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "notation/notation.h"

using vx::test::CliRun;
using vx::test::RunCli;

namespace {

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(CliNotation, ApplyReadsEitherNotationAndPrintsTheRecordInStandardNotation) {
    const CliRun vorlix = RunCli("apply \"R+ U+ R- U-\"");
    const CliRun wca = RunCli("apply --notation wca \"R U R' U'\"");
    const CliRun after = RunCli("apply \"(R U R' U')\" --notation wca");
    const CliRun packed = RunCli("apply --notation vorlix R+U+R-U-");
    for (const CliRun* r : {&vorlix, &wca, &after, &packed}) {
        EXPECT_EQ(r->status, 0) << r->err;
        EXPECT_EQ(r->err, "");
        EXPECT_EQ(r->out, vorlix.out);
    }
    EXPECT_TRUE(vorlix.out.ends_with("record: U-R-U+R+\nwca: R U R' U'\n")) << vorlix.out;
    // Layers and rotations come back in the words of the cubing world, oldest first.
    const CliRun wide = RunCli("apply --notation wca \"3Rw 2R' 2-3Uw2 y\"");
    EXPECT_TRUE(wide.out.ends_with("record: X+uw2r-L+Z+\nwca: x L 2R' 2-3Uw2 y\n")) << wide.out;
    const CliRun empty = RunCli("apply \"  \"");
    EXPECT_TRUE(empty.out.ends_with("record: \nwca: \n")) << empty.out;
}

TEST(CliNotation, RefusedFormulasGiveOneLineAndStatusTwoAndTurnNothing) {
    struct Case {
        const char* args;
        const char* err;
    };
    for (const auto& c : std::vector<Case>{
             {"apply \"R U R' U'\"", "vorlix444-cli: character 6, \"'\": "},
             {"apply 2R", "vorlix444-cli: character 1, \"2\": "},
             {"apply --notation wca M", "vorlix444-cli: character 1, \"M\": a 4x4x4 has no single middle layer"},
             {"apply --notation wca \"R 4Rw\"", "vorlix444-cli: character 3, \"4Rw\": all four layers are the whole cube"},
             {"solve \"R+ Q+\"", "vorlix444-cli: character 4, \"Q+\": "},
             {"solve --notation wca RU", "vorlix444-cli: character 1, \"RU\": moves must be separated by blanks"},
         }) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
        EXPECT_EQ(Lines(r.err), 1) << r.err;
    }
}

TEST(CliNotation, SolveCompletesAndChecksItsFormulaAsApplyDoes) {
    // RU used to solve the solved cube, "R+ U-" used to drop the U-.
    EXPECT_EQ(RunCli("solve RU").out, RunCli("solve R+U+").out);
    EXPECT_EQ(RunCli("solve \"R+ U-\"").out, RunCli("solve R+U-").out);
    EXPECT_NE(RunCli("solve RU").out, "moves: 0 solved: yes\n");
    // In standard notation the scramble is read so and every formula of the solver printed so;
    // read back, the printed formulas are the solver's own.
    const CliRun vorlix = RunCli("solve R+U-");
    const CliRun wca = RunCli("solve --notation wca \"R U'\"");
    EXPECT_EQ(wca.status, 0);
    std::istringstream a(vorlix.out), b(wca.out);
    std::string la, lb;
    int lines = 0;
    while (std::getline(a, la) && std::getline(b, lb)) {
        ++lines;
        if (la.starts_with("moves: ")) {
            EXPECT_EQ(la, lb);
            continue;
        }
        const vx::Reading back = vx::ReadStandardNotation(lb);
        ASSERT_TRUE(back.ok()) << lb;
        EXPECT_EQ(back.Formula(), la) << lb;
    }
    EXPECT_EQ(lines, Lines(vorlix.out));
    EXPECT_EQ(Lines(wca.out), Lines(vorlix.out));
}

TEST(CliNotation, UsageErrorsSayWhatWasWrongBeforeTheUsage) {
    struct Case {
        const char* args;
        const char* first;
    };
    for (const auto& c : std::vector<Case>{
             {"", "no command given"},
             {"frobnicate", "unknown command frobnicate"},
             {"--frob", "unknown option --frob"},
             {"apply", "apply needs a FORMULA"},
             {"apply R+ U+", "apply takes one FORMULA (quote a formula with blanks)"},
             {"apply --frob R+", "unknown option --frob"},
             {"apply --notation", "--notation needs vorlix or wca"},
             {"apply --notation sign R", "--notation needs vorlix or wca, not \"sign\""},
             {"apply --notation wca --notation wca R", "--notation given twice"},
             {"solve --state", "--state needs a FILE"},
             {"solve --state a --state b", "--state given twice"},
             {"solve --frob", "unknown option --frob"},
             {"solve R+ U+", "solve takes one FORMULA (quote a formula with blanks)"},
             {"bench --count", "--count needs a number"},
             {"bench --count 0", "--count needs a positive number, not \"0\""},
             {"bench --count x", "--count needs a positive number, not \"x\""},
             {"bench --count -3", "--count needs a positive number, not \"-3\""},
             {"bench --seed -1", "--seed needs a number from 0 to 18446744073709551615, not \"-1\""},
             {"bench extra", "bench takes no argument \"extra\""},
             {"bench --notation wca --frob 1", "unknown option --frob"},
         }) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_TRUE(r.err.starts_with("vorlix444-cli: " + std::string(c.first) + "\nusage:\n")) << c.args << "\n" << r.err;
    }
}

TEST(CliNotation, VersionAndHelp) {
    const CliRun v = RunCli("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_TRUE(v.out.starts_with("vorlix444-cli ")) << v.out;
    EXPECT_EQ(Lines(v.out), 1);
    const CliRun h = RunCli("--help");
    EXPECT_EQ(h.status, 0);
    for (const char* part : {"--notation vorlix|wca", "face lines", "U F R B L D", "column by column", "wca: "})
        EXPECT_NE(h.out.find(part), std::string::npos) << part;
    // The bench takes the notation like the other two.
    EXPECT_EQ(RunCli("bench --notation wca --count 3 --seed 1").status, 0);
}
