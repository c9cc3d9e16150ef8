// The three reduction phases of the short solver: coordinates, pruning tables and the
// iterative-deepening searches that take a 4x4x4 to a 3x3x3 with no parity left.
//
//   phase 1: the eight U/D-coloured centres onto U and D (all 27 moves)
//   phase 2: the F/B-coloured centres onto F and B (so R/L onto R and L), every wing among the
//            slots of its kind (high or low) with an even wing permutation
//            (outer turns, Uw any power, Rw2, Fw2: U/D centres stay on U and D)
//   phase 3: every centre solved, every edge pair paired, corner and edge parities matched
//            (outer turns, Uw2, Rw2, Fw2: wings stay among the slots of their kind)
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/cube.h"

namespace vx::search {

// The pieces of a sticker cube the phases read, in the frame where face f should show FaceColor[f].
struct ReductionState {
    std::array<std::uint8_t, 24> centre{};  // model face index of the colour at each centre slot
    std::array<std::uint8_t, 24> wing{};    // wing (its home slot) at each wing slot
    int cornerParity = 0;                   // of the corner permutation
};

// Reads a position (which must pass the solvability check) in the standard frame.
ReductionState ReadReduction(const Cube& c);

// What ends a phase search early besides its own node cap: a deadline and a cancel flag (set from
// another thread). Searches given these limits add the nodes they visit to `nodes`.
struct SearchLimits {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* cancel = nullptr;
    bool expired = false;  // set once a search ran past the deadline or saw the cancel flag
    std::uint64_t nodes = 0;
};

// A candidate solution of one phase: its moves and the state after them.
struct PhaseCandidate {
    std::vector<int> moves;
    ReductionState after;
};

// Thrown out of a table build whose cancel flag was set.
struct TablesCancelled {};

class ReductionTables {
public:
    // Builds every table; throws TablesCancelled when `cancel` is set meanwhile.
    explicit ReductionTables(const std::function<void(double)>& progress = {}, const std::atomic<bool>* cancel = nullptr);
    explicit ReductionTables(std::nullptr_t) {}         // empty, for a load from the cache file
    // The tables as byte blocks of fixed sizes (what the cache file stores).
    std::array<std::vector<std::uint8_t>*, 5> Parts() { return {&p1_, &p2c_, &p2w_, &p3c_, &pair_}; }
    static std::array<std::size_t, 5> PartSizes();
    // Lower bounds of the moves each phase needs.
    int Phase1Bound(const ReductionState& s) const;
    // Up to `count` phase solutions of length at most the shortest + `slack`, after the move
    // `last` (-1: none). Empty when the deadline passed first.
    std::vector<PhaseCandidate> Phase1(const ReductionState& s, int last, int count, int slack, SearchLimits& lim) const;
    // Phases 2 and 3: solutions of exactly `depth` moves (none shorter: those are found at smaller
    // depths), at most `count`, visiting at most `maxNodes` positions. Searching each start at
    // rising depths, many starts side by side, finds the starts that lead to short solutions
    // without exhausting the hard ones.
    std::vector<PhaseCandidate> Phase2At(const ReductionState& s, int last, int depth, int count,
                                         std::uint64_t maxNodes, SearchLimits& lim) const;
    std::vector<PhaseCandidate> Phase3At(const ReductionState& s, int last, int depth, int count,
                                         std::uint64_t maxNodes, SearchLimits& lim) const;
    int Phase2Bound(const ReductionState& s) const;
    int Phase3Bound(const ReductionState& s) const;
    std::size_t Bytes() const;
    // Builds the tables of states near the goals of phases 2 and 3 (made in memory, not cached).
    void PrepareNearStates() const;

    struct Impl;

private:
public:
    std::vector<std::uint8_t> p1_, p2c_, p2w_, p3c_, pair_;
};

// A fingerprint of the piece maps and move sets the tables were built from: a cache file made by
// another build of the program (other turns, other moves) does not match it.
std::uint64_t ReductionLayoutFingerprint();

// Applies a search move to a reduction state.
ReductionState Move(const ReductionState& s, int m);

}  // namespace vx::search
