// The command-line tool with both notations: reading, refusing, printing, and usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string_view>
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
    EXPECT_NE(vorlix.out.find("record: U-R-U+R+\nwca: R U R' U'\nfacelets: "), std::string::npos) << vorlix.out;
    // Layers and rotations come back in the words of the cubing world, oldest first.
    const CliRun wide = RunCli("apply --notation wca \"3Rw 2R' 2-3Uw2 y\"");
    EXPECT_NE(wide.out.find("record: X+uw2r-L+Z+\nwca: x L 2R' 2-3Uw2 y\nfacelets: "), std::string::npos) << wide.out;
    // Lower case: two layers unless --lowercase slice takes it for the inner layer alone.
    EXPECT_NE(RunCli("apply --notation wca r").out.find("wca: Rw\n"), std::string::npos);
    EXPECT_NE(RunCli("apply --notation wca --lowercase slice \"r u'\"").out.find("wca: 2R 2U'\n"), std::string::npos);
    EXPECT_EQ(RunCli("apply --lowercase wide --notation wca r").out, RunCli("apply --notation wca Rw").out);
    const CliRun empty = RunCli("apply \"  \"");
    EXPECT_NE(empty.out.find("record: \nwca: \nfacelets: "), std::string::npos) << empty.out;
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

// Every refused argument, option value, formula, facelet string or file: exactly one line on
// stderr that names what was refused and why, nothing on stdout, and the documented status
// (2 for a usage error or an unreadable formula, 1 for a position or file that cannot be used).
// A value that holds a line end is written escaped, so the line stays one line.
TEST(CliNotation, EveryRefusalIsOneLineWithItsStatus) {
    struct Case {
        const char* args;
        int status;
        const char* line;  // the whole line without "vorlix444-cli: " and the line end
    };
    const std::string help = " (see vorlix444-cli --help)";
    for (const auto& c : std::vector<Case>{
             {"", 2, "no command given (see vorlix444-cli --help)"},
             {"frobnicate", 2, "unknown command frobnicate (see vorlix444-cli --help)"},
             {"--frob", 2, "unknown option --frob (see vorlix444-cli --help)"},
             {"\"$(printf 'fro\\nb')\"", 2, "unknown command fro\\nb (see vorlix444-cli --help)"},
             {"apply", 2, "apply needs a FORMULA (see vorlix444-cli --help)"},
             {"apply R+ U+", 2, "apply takes one FORMULA (quote a formula with blanks) (see vorlix444-cli --help)"},
             {"apply --frob R+", 2, "unknown option --frob (see vorlix444-cli --help)"},
             {"apply --notation", 2, "--notation needs vorlix or wca (see vorlix444-cli --help)"},
             {"apply --notation sign R", 2, "--notation needs vorlix or wca, not \"sign\" (see vorlix444-cli --help)"},
             {"apply --notation \"$(printf 'w\\nca')\" R", 2,
              "--notation needs vorlix or wca, not \"w\\nca\" (see vorlix444-cli --help)"},
             {"apply --notation wca --notation wca R", 2, "--notation given twice (see vorlix444-cli --help)"},
             {"apply --lowercase", 2, "--lowercase needs wide or slice (see vorlix444-cli --help)"},
             {"apply --lowercase sign r", 2, "--lowercase needs wide or slice, not \"sign\" (see vorlix444-cli --help)"},
             {"apply --lowercase wide --lowercase slice r", 2, "--lowercase given twice (see vorlix444-cli --help)"},
             {"apply R+Q+", 2, "character 3, \"Q+\": "},
             {"apply \"$(printf 'R+\\nQ+')\"", 2, "character 4, \"Q+\": "},
             {"solve --state", 2, "--state needs a FILE (see vorlix444-cli --help)"},
             {"solve --state a --state b", 2, "--state given twice (see vorlix444-cli --help)"},
             {"solve --facelets", 2, "--facelets needs a STRING (see vorlix444-cli --help)"},
             {"solve --state a --facelets b", 2, "--state and --facelets exclude each other (see vorlix444-cli --help)"},
             {"solve --frob", 2, "unknown option --frob (see vorlix444-cli --help)"},
             {"solve R+ U+", 2, "solve takes one FORMULA (quote a formula with blanks) (see vorlix444-cli --help)"},
             {"solve --state /nonexistent/C44Jotai.tmp", 1, "cannot read /nonexistent/C44Jotai.tmp"},
             {"solve --state \"$(printf '/nonexistent/a\\nb')\"", 1, "cannot read /nonexistent/a\\nb"},
             {"solve --facelets UUUU", 1, "the position cannot be solved: a facelet string has 96 letters, this one 4"},
             {"solve --facelets R+U-F2", 1,
              "the position cannot be solved: a facelet string has 96 letters, this one 6; this looks like a formula: "
              "give it as FORMULA, not with --facelets"},
             {"bench --count", 2, "--count needs a number (see vorlix444-cli --help)"},
             {"bench --count 0", 2, "--count needs a positive number, not \"0\" (see vorlix444-cli --help)"},
             {"bench --count x", 2, "--count needs a positive number, not \"x\" (see vorlix444-cli --help)"},
             {"bench --count -3", 2, "--count needs a positive number, not \"-3\" (see vorlix444-cli --help)"},
             {"bench --seed -1", 2, "--seed needs a number from 0 to 18446744073709551615, not \"-1\" (see vorlix444-cli --help)"},
             {"bench extra", 2, "bench takes no argument \"extra\" (see vorlix444-cli --help)"},
             {"bench --notation wca --frob 1", 2, "unknown option --frob (see vorlix444-cli --help)"},
             {"bench --random-state", 2, "--random-state goes with --short (see vorlix444-cli --help)"},
             {"scramble", 2, "scramble needs --random-state (the only kind of scramble it makes) (see vorlix444-cli --help)"},
             {"scramble --random-state --seed", 2, "--seed needs a number (see vorlix444-cli --help)"},
             {"scramble --random-state --seed x", 2,
              "--seed needs a number from 0 to 18446744073709551615, not \"x\" (see vorlix444-cli --help)"},
             {"scramble --random-state --frob", 2, "unknown option --frob (see vorlix444-cli --help)"},
             {"scramble --random-state extra", 2, "scramble takes no argument \"extra\" (see vorlix444-cli --help)"},
         }) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(Lines(r.err), 1) << c.args << "\n" << r.err;
        const std::string line = "vorlix444-cli: " + std::string(c.line);
        // A line that ends in the text given is compared whole; the others (a formula's reason,
        // a file's system error) by their start.
        if (std::string_view(c.line).ends_with(help) || (c.status == 1 && std::string_view(c.line).starts_with("the position")))
            EXPECT_EQ(r.err, line + "\n") << c.args;
        else
            EXPECT_TRUE(r.err.starts_with(line)) << c.args << "\n" << r.err;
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
