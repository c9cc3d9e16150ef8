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
    "      and print the six faces, the move record and the facelet string\n"
    "  vorlix444-cli solve [--state FILE | --facelets STRING] [FORMULA]\n"
    "      solve the position FORMULA makes from the solved cube (or from FILE, a saved\n"
    "      state, or from STRING, 96 facelet letters U R F D L B);\n"
    "      print every formula the solver runs, then \"moves: N solved: yes|no\"\n"
    "  vorlix444-cli bench [--count N] [--seed S]\n"
    "      solve N scrambles of 25 random turns and print the statistics\n"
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
