// The pieces of a 4x4x4 the reduction phases read, and what their searches share: the limits that end
// a search early and the candidate solutions a phase search gives.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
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

// Applies a search move to a reduction state.
ReductionState Move(const ReductionState& s, int m);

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

}  // namespace vx::search
