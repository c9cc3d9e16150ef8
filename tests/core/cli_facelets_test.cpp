// The command-line tool and facelet strings: apply prints one, solve starts from one, and a
// start position that is refused gets the check's reason; a FIFO is never waited on.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "cli_run.h"

using vx::test::RunCli;

namespace {

std::string FaceletsLine(const std::string& out) {
    const auto at = out.find("facelets: ");
    if (at == std::string::npos) return {};
    return out.substr(at + 10, out.find('\n', at) - at - 10);
}

}  // namespace

TEST(CliFacelets, ApplyPrintsTheStringAndSolveStartsFromIt) {
    const std::string facelets = FaceletsLine(RunCli("apply R+u-F2b+").out);
    ASSERT_EQ(facelets.size(), 96u);
    // The same position from its string and from its formula is solved by the same formulas.
    const auto fromString = RunCli("solve --facelets " + facelets);
    const auto fromFormula = RunCli("solve R+u-F2b+");
    EXPECT_EQ(fromString.status, 0);
    EXPECT_EQ(fromString.err, "");
    EXPECT_EQ(fromString.out, fromFormula.out);
    // A formula after the string turns from the string's position.
    EXPECT_EQ(RunCli("solve --facelets " + FaceletsLine(RunCli("apply R+").out) + " R-").out, "moves: 0 solved: yes\n");
}

TEST(CliFacelets, MalformedStringsAndImpossiblePositionsEndWithTheReason) {
    const std::string solved = FaceletsLine(RunCli("apply U+U-").out);
    std::string twoWhites = solved;
    std::swap(twoWhites[35], twoWhites[1]);  // F1 and U2
    struct Case {
        std::string arg;
        std::string err;
    };
    const Case cases[] = {
        {solved.substr(2), "vorlix444-cli: the position cannot be solved: a facelet string has 96 letters, this one 94\n"},
        {"X" + solved.substr(1),
         "vorlix444-cli: the position cannot be solved: letter 1 of the facelet string, 'X', is not a face letter (U R "
         "F D L B)\n"},
        {twoWhites,
         "vorlix444-cli: the position cannot be solved: the up-front-right corner (up white, front white, right blue) "
         "shows one colour twice; no corner has those colours\n"},
    };
    for (const Case& c : cases) {
        const auto r = RunCli("solve --facelets '" + c.arg + "'");
        EXPECT_EQ(r.status, 1) << c.arg;
        EXPECT_EQ(r.out, "") << c.arg;
        EXPECT_EQ(r.err, c.err) << c.arg;
    }
    for (const char* usage : {"solve --facelets", "solve --facelets a --state b", "solve --state a --facelets b"})
        EXPECT_EQ(RunCli(usage).status, 2) << usage;
}

TEST(CliFacelets, AFifoGivenAsStateEndsAtOnceWithAnError) {
    const auto fifo = std::filesystem::temp_directory_path() / ("vx_cli_fifo_" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto r = RunCli("solve --state " + fifo.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vorlix444-cli: cannot read " + fifo.string() + ": not a regular file\n");
    std::filesystem::remove(fifo);
}
