// Runs vorlix444-cli with arguments and collects its output and exit status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vx::test {

struct CliRun {
    std::string out;
    std::string err;
    int status = -1;
};

// `env` goes before the program, e.g. "env -u DISPLAY".
inline CliRun RunCli(const std::string& args, const std::string& env = "") {
    const auto errFile =
        std::filesystem::temp_directory_path() / ("vx_cli_" + std::to_string(::getpid()) + "_stderr");
    const std::string cmd = env + (env.empty() ? "" : " ") + std::string(VX_CLI) + " " + args + " 2>" + errFile.string();
    CliRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream e(errFile);
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    std::filesystem::remove(errFile);
    return r;
}

}  // namespace vx::test
