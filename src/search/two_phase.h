// A two-phase search for the 3x3x3: phase 1 brings the cube into the group <U, D, R2, F2, L2, B2>
// (every twist and flip gone, the middle-layer edges in the middle layer), phase 2 solves it within
// that group (at most 12 moves deep). Every phase-1 solution found by iterative deepening is
// continued into phase 2, so the total, not the phase-1 length, decides. The search runs in six
// frames side by side, one phase-1 depth at a time: the cube turned so that each of its three axes
// stands where U/D does, and its inverse in the same three (a solution of the inverse, backwards,
// solves the cube). A cube may be far nearer the group of one axis than of another.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "search/cube333.h"
#include "search/table_file.h"

namespace vx::search {

// What may end a two-phase search before it is done: a number of nodes (the same on every machine:
// a search ended by it gives the same answer everywhere), a deadline and a cancel flag (which do not).
struct TwoPhaseLimits {
    std::uint64_t maxNodes = ~0ull;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* cancel = nullptr;
};

struct TwoPhaseResult {
    std::optional<std::vector<int>> moves;  // the shortest solution found, if any
    std::uint64_t nodes = 0;                // nodes visited
    bool cut = false;                       // the deadline or the cancel flag ended it
};

class TwoPhaseSolver {
public:
    // One built in memory once (the first call; later calls and other threads wait for it).
    static const TwoPhaseSolver& Shared();
    // Takes its tables from the cache file where it holds them, builds the rest.
    explicit TwoPhaseSolver(const TableFileReader& file);
    bool Built() const { return built_; }
    void Blocks(std::vector<TableBlock>& out) const;

    // Shortest found solution of at most maxLength moves within the deadline; nullopt when none
    // (also for a cube that cannot be reached by turns). Returns as soon as it has one.
    // `after`: the last move before this solution (-1 for none): the first move never turns the same
    // face, nor the opposite face when that comes first in the order U R F D L B (after D no U),
    // so a caller can join phases without cancelling moves. Thread-safe.
    std::optional<std::vector<int>> Solve(const Cube333& c, int maxLength,
                                          std::chrono::steady_clock::time_point deadline,
                                          int after = -1) const;

    // The shortest solution of at most maxLength moves found by the deadline: the search goes on
    // after each solution for a shorter one, without starting over. nullopt when none was found.
    std::optional<std::vector<int>> SolveShortest(const Cube333& c, int maxLength,
                                                  std::chrono::steady_clock::time_point deadline,
                                                  int after = -1) const;

    // The shortest solution of at most maxLength moves found within the limits (the nodes, the
    // deadline, the cancel flag), going on after each solution for a shorter one.
    TwoPhaseResult SolveShortest(const Cube333& c, int maxLength, const TwoPhaseLimits& limits, int after = -1) const;

    // Sizes of the tables, for benchmarks and notes.
    std::size_t TableBytes() const;

    TwoPhaseSolver();
    TwoPhaseSolver(const TwoPhaseSolver&) = delete;
    TwoPhaseSolver& operator=(const TwoPhaseSolver&) = delete;

    // Coordinates (exposed for tests).
    static int Twist(const Cube333&);        // 0..2186
    static int Flip(const Cube333&);         // 0..2047
    static int SliceSorted(const Cube333&);  // 0..11879: where the FR FL BL BR edges are, and their order
    static int CornerPerm(const Cube333&);   // 0..40319
    static int Edge8Perm(const Cube333&);    // 0..40319: the order of the U and D layer edges (phase 2)

private:
    struct Result;
    struct Search;
    friend struct Search;
    TwoPhaseResult Run(const Cube333& c, int maxLength, const TwoPhaseLimits& limits, int after, bool shortest) const;

    void BuildAll();
    Table<std::uint16_t> twistMove_, flipMove_, sliceSortedMove_, sliceMove_, cornerMove_, edge8Move_;
    Table<std::uint8_t> twistSlicePrune_, flipSlicePrune_, twistFlipPrune_, cornerSlicePrune_, edgeSlicePrune_;
    std::shared_ptr<const MappedFile> mapping_;
    bool built_ = false;
};

}  // namespace vx::search
