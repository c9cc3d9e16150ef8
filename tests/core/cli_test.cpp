/*
 * Runs the command-line tool whole. It checks apply's full printout for a two-turn formula, and
 * the exit statuses for a missing, incomplete or unknown command and for --help.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "cli_run.h"

using vx::test::RunCli;
using Result = vx::test::CliRun;

TEST(Cli, ApplyPrintsFacesAndRecord) {
    const Result r = RunCli("apply RU");
    EXPECT_EQ(r.status, 0);
    // The record lists turns newest first, so RU gives U+R+, while the wca line keeps the typed
    // order.
    EXPECT_EQ(r.out,
              "U: WWWWWWWWWWWWRRRR\n"
              "F: BYYYBRRRBRRRBRRR\n"
              "R: OBBBOBBBOBBBWBBB\n"
              "B: GOOOGOOOGOOOGWWW\n"
              "L: YGGGRGGGRGGGRGGG\n"
              "D: OYYYOYYYOYYYOYYY\n"
              "record: U+R+\n"
              "wca: R U\n"
              "facelets: UUUUUUUUUUUUFFFFUBBBRRRRRRRRRRRRRRRRFFFDFFFDFFFDDDDBDDDBDDDBDDDBFFFDLLLLLLLLLLLLLLLLUBBBUBBBUBBB\n"
              "counts: obtm 2 stm 2 etm 2\n");
}

TEST(Cli, UsageErrorsAndHelp) {
    EXPECT_EQ(RunCli("").status, 2);
    EXPECT_EQ(RunCli("apply").status, 2);
    EXPECT_EQ(RunCli("frobnicate").status, 2);
    const Result h = RunCli("--help");
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("vorlix444-cli apply FORMULA"), std::string::npos);
}
