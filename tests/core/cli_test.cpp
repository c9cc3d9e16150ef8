#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Result {
    std::string out;
    int status;
};

Result RunCli(const std::string& args) {
    const std::string cmd = std::string(VX_CLI) + " " + args + " 2>/dev/null";
    Result r{{}, -1};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace

TEST(Cli, ApplyPrintsFacesAndRecord) {
    const Result r = RunCli("apply RU");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "U: WWWWWWWWWWWWRRRR\n"
              "F: BYYYBRRRBRRRBRRR\n"
              "R: OBBBOBBBOBBBWBBB\n"
              "B: GOOOGOOOGOOOGWWW\n"
              "L: YGGGRGGGRGGGRGGG\n"
              "D: OYYYOYYYOYYYOYYY\n"
              "record: U+R+\n");
}

TEST(Cli, UsageErrorsAndHelp) {
    EXPECT_EQ(RunCli("").status, 2);
    EXPECT_EQ(RunCli("apply").status, 2);
    EXPECT_EQ(RunCli("frobnicate").status, 2);
    const Result h = RunCli("--help");
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("vorlix444-cli apply FORMULA"), std::string::npos);
}
