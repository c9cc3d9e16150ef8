// The command-line tool's read of a solve database (Qt stays inside the store library).
#pragma once

#include <filesystem>
#include <string>

#include "stats/cstimer.h"

namespace vx::store {

// Every session of the database at `path`, opened read-only (nothing is changed or moved). On a
// refusal returns false with the English reason in `error`.
bool ReadDatabaseForCli(const std::filesystem::path& path, stats::TimerLibrary& library, std::string& error);

}  // namespace vx::store
