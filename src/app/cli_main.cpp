// vorlix444-cli: the cube model, the executor and the solver from the command line.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_commands.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  vorlix444-cli apply FORMULA\n"
    "      from the solved cube, run FORMULA (completed as the formula box completes it)\n"
    "      and print the six faces and the move record\n"
    "  vorlix444-cli solve [--state FILE] [FORMULA]\n"
    "      solve the position FORMULA (or FILE, a saved state) makes from the solved cube;\n"
    "      print every formula the solver runs, then \"moves: N solved: yes|no\"\n"
    "  vorlix444-cli bench [--count N] [--seed S]\n"
    "      solve N scrambles of 25 random turns and print the statistics\n"
    "  vorlix444-cli solve --short [--time-limit MS] [--state FILE] [FORMULA]\n"
    "      solve with the short solver: print each phase's formula, then \"moves: N solved: yes|no\"\n"
    "      (N counts outer-block turns; rotations count 0)\n"
    "  vorlix444-cli bench --short [--random-state] [--count N] [--seed S] [--time-limit MS]\n"
    "      solve N positions (default 100; random states, or 25 random turns) with the short solver;\n"
    "      print the statistics, the time per position, the table time and the peak memory\n"
    "  vorlix444-cli scramble --random-state [--seed S]\n"
    "      print a scramble that makes a uniformly random position\n"
    "  vorlix444-cli --help\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    int status = 2;
    if (!args.empty()) {
        const std::string_view cmd = args[0];
        args.erase(args.begin());
        for (const auto& c : vx::cli::Commands())
            if (cmd == c.name) status = c.run(args);
    }
    if (status == 2) std::fputs(kUsage, stderr);
    return status;
}
