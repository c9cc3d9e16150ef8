// The subcommands of vorlix444-cli. Each returns the exit status; 2 means a usage error.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vx::cli {

using Args = std::vector<std::string_view>;

struct Command {
    std::string_view name;
    int (*run)(const Args& args);
};

const std::vector<Command>& Commands();

// apply FORMULA: the cube after FORMULA (completed as typed text is) from the solved cube:
// six face lines, "record: ", then "facelets: " and the facelet string.
int Apply(const Args& args);

// solve [--state FILE | --facelets STRING] [FORMULA]: every formula the solver runs, then
// "moves: N solved: yes|no". A refused start position: the English reason, status 1.
int Solve(const Args& args);

// bench [--count N] [--seed S]: solves N scrambles of 25 random turns and prints the figures.
int Bench(const Args& args);

}  // namespace vx::cli
