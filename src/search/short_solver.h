// The short solver: reduction with search (centres, wing classes, pairing, then the 3x3x3 in two
// phases), solutions of about 50 outer-block turns instead of the stage solver's 250.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/cube.h"

namespace vx::search {

// One phase of a solution: its name (shown in the window's stage line and history) and its tokens
// in the program's notation ("R+", "Uw2", "X-"): outer turns, two-layer wide turns and rotations.
struct ShortPhase {
    std::string name;
    std::vector<std::string> tokens;
    std::string Formula() const;  // the tokens back to back ("R+Uw2F-")
};

struct ShortSolution {
    bool solved = false;     // the solution was applied to the position and left every face one colour
    std::string refusal;     // why the position was not searched (impossible position), else empty
    std::vector<ShortPhase> phases;
    int obtm = 0;            // turns that are not rotations (outer-block turn metric)
    bool fromStageSolver = false;  // the time ran out before a search found a whole solution
    // Every token of every phase back to back, as the formula box takes it ("X+R-Uw2").
    std::string Formula() const;
};

struct ShortOptions {
    std::chrono::milliseconds timeLimit{1000};  // bounds the whole search; the best found is kept
    // When the limit passes with no whole solution: how long one quick pass may go on before the
    // stage solver's solution is taken (0: take it at once).
    std::chrono::milliseconds latePass{3000};
    // Threads the search runs on (0: one per processor core, at most four).
    int threads = 0;
};

// True once the tables exist in memory.
bool ShortTablesReady();
// Loads the tables from the cache file or builds them (and writes the file); progress runs 0..1.
// Safe from a worker thread; a second caller waits for the first.
void PrepareShortTables(const std::function<void(double)>& progress = {});
// Solves a position: refuses one that turns cannot reach, returns 0 turns for a solved cube (in any
// orientation), otherwise the shortest solution found within the time limit, never nothing.
// Thread-safe and pure (prepares the tables if they are not ready).
ShortSolution SolveShort(const vx::Cube& position, const ShortOptions& options = {});

// The cache file: <folder>/short-tables.bin, the folder $XDG_CACHE_HOME/vorlix444 (or
// ~/.cache/vorlix444) unless set here (tests point it at a folder of their own; an empty path
// switches the cache off).
void SetShortTableCacheFolder(const std::filesystem::path& folder);
std::filesystem::path ShortTableCacheFile();
// How the tables came to be: 0 not yet, 1 built, 2 loaded from the cache file; and the seconds it took.
int ShortTablesSource();
double ShortTablesSeconds();
std::size_t ShortTablesBytes();

// Applies tokens ("R+", "Uw2", "X-", and the stage solver's inner-layer tokens) with the model's turns.
void ApplyTokens(Cube& cube, const std::vector<std::string>& tokens);

}  // namespace vx::search
