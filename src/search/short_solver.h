// The short solver: reduction with search (centres, wing classes, pairing, then the 3x3x3 in two
// phases), solutions of about 50 outer-block turns instead of the stage solver's 250.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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
    bool fromStageSolver = false;  // the search found no whole solution (its limits ended it first)
    bool cut = false;        // the time limit or the cancel flag ended the search before its node budget
    bool cancelled = false;  // the cancel flag ended it (nothing is returned then: solved stays false)
    std::uint64_t nodes = 0; // positions the search visited
    // Every token of every phase back to back, as the formula box takes it ("X+R-Uw2").
    std::string Formula() const;
};

// The search's work at the default budget: 0.4-0.6 s of CPU a position, about 250 ms on a
// two-core desktop.
inline constexpr std::uint64_t kDefaultShortNodes = 2'000'000;

struct ShortOptions {
    // The search's budget in positions visited: the same position and budget give the same
    // solution on any machine, under any load and with any number of threads. When the budget is
    // spent before a whole solution is found, the search goes on until it finds one (at most
    // kLateFactor budgets, or default budgets for a smaller one; then the stage solver's solution
    // is taken), and so it does while the shortest found is longer than kLongestShort.
    std::uint64_t nodes = kDefaultShortNodes;
    // An optional cap on the wall-clock time of the whole call (tables not counted): the best
    // solution found by then is kept, and the result says the time cut the search.
    std::optional<std::chrono::milliseconds> timeLimit;
    // Set from another thread to end the search at once (the result is then not a solution).
    const std::atomic<bool>* cancel = nullptr;
    // Threads the search runs on (0: one per processor core, at most four). They share the work in
    // a fixed way, so the answer does not depend on their number.
    int threads = 0;
    // Without a time limit, no fallback: a search that finds nothing in kLateFactor budgets returns
    // no solution instead of the stage solver's.
    bool allowStageSolver = true;
};
inline constexpr std::uint64_t kLateFactor = 20;
// The longest solution a search ends with when its budget is spent: while it has found none this
// short, it goes on (up to kLateFactor budgets), as it does while it has found none at all.
inline constexpr int kLongestShort = 52;

// Every table the search reads: immutable once made, mostly views of the mapped cache file.
class ShortTables {
public:
    // Maps the cache file read-only (an empty path: none) and takes the tables it holds with their
    // checks passed; builds what it lacks, holds damaged or of another layout, and then writes the
    // file again. progress runs 0..1 while building. nullptr when `cancel` was set meanwhile.
    static std::unique_ptr<const ShortTables> Load(const std::filesystem::path& cacheFile,
                                                   const std::function<void(double)>& progress = {},
                                                   const std::atomic<bool>* cancel = nullptr);
    ~ShortTables();
    ShortTables(const ShortTables&) = delete;
    ShortTables& operator=(const ShortTables&) = delete;
    bool Built() const { return built_; }       // some table was built (not all from the file)
    double Seconds() const { return seconds_; }  // what loading or building took
    std::size_t Bytes() const;
    // The reduction phases' tables and the 3x3x3's (search/short_phases.h, search/two_phase.h).
    struct Parts;
    const Parts& parts() const { return *parts_; }

private:
    ShortTables();
    std::unique_ptr<const Parts> parts_;
    bool built_ = false;
    double seconds_ = 0;
};

// Solves a position with the given tables: refuses one that turns cannot reach, returns 0 turns
// for a solved cube (in any orientation), otherwise the shortest solution found within the
// options' budget and limit, never nothing. Thread-safe and pure.
ShortSolution SolveShort(const ShortTables& tables, const vx::Cube& position, const ShortOptions& options = {});
// What SolveShort gives for a position it needs no tables for: the refusal of one that turns
// cannot reach, no turns for a solved cube; nothing for any other.
std::optional<ShortSolution> SolveShortWithoutTables(const vx::Cube& position);

// The cache file where the tables are kept between runs: <folder>/short-tables.bin in
// $XDG_CACHE_HOME/vorlix444 (or ~/.cache/vorlix444); empty when neither is set.
std::filesystem::path DefaultShortTableCacheFile();

// Tables made on first use and kept by their owner (a window, a command): loaded from the cache
// file, or built and written there (an empty path: built in memory, no file). A second caller
// waits for the first. The tables themselves, once made, never change.
class ShortTablesOnDemand {
public:
    explicit ShortTablesOnDemand(std::filesystem::path cacheFile) : file_(std::move(cacheFile)) {}
    ShortTablesOnDemand(const ShortTablesOnDemand&) = delete;
    ShortTablesOnDemand& operator=(const ShortTablesOnDemand&) = delete;
    const std::filesystem::path& CacheFile() const { return file_; }
    // The tables once made, else nullptr (never waits).
    const ShortTables* Ready() const { return ready_.load(std::memory_order_acquire); }
    // The tables, loaded or built now if not yet made (progress runs 0..1 while building);
    // nullptr when `cancel` was set before they were ready (a later call starts again).
    const ShortTables* Get(const std::function<void(double)>& progress = {}, const std::atomic<bool>* cancel = nullptr);

private:
    std::filesystem::path file_;
    std::mutex mutex_;
    std::unique_ptr<const ShortTables> tables_;
    std::atomic<const ShortTables*> ready_{nullptr};
};

// The turns of `tokens` with the whole-cube rotations taken out: each turn renamed by the
// rotations before it, so the turns alone do what the tokens do, up to the cube's orientation.
std::vector<std::string> WithoutRotations(const std::vector<std::string>& tokens);
// A scramble for the position `solution` solves: its turns undone in reverse order, with no
// rotation among them (a cube held another way up is the same position).
std::vector<std::string> ScrambleFor(const ShortSolution& solution);

// Applies tokens ("R+", "Uw2", "X-", and the stage solver's inner-layer tokens) with the model's turns.
void ApplyTokens(Cube& cube, const std::vector<std::string>& tokens);

}  // namespace vx::search
