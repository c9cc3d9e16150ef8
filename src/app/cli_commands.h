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

int Apply(const Args& args);

}  // namespace vx::cli
