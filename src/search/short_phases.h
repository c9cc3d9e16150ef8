// The three reduction phases of the short solver: coordinates, pruning tables and the
// iterative-deepening searches that take a 4x4x4 to a 3x3x3 with no parity left.
//
//   phase 1: the eight U/D-coloured centres onto U and D (all 27 moves)
//   phase 2: the F/B-coloured centres onto F and B (so R/L onto R and L), every wing among the
//            slots of its kind (high or low) with an even wing permutation
//            (outer turns, Uw any power, Rw2, Fw2: U/D centres stay on U and D)
//   phase 3: every centre solved, every edge pair paired, corner and edge parities matched
//            (outer turns, Uw2, Rw2, Fw2: wings stay among the slots of their kind); the centres
//            may end solved in a frame turned half round an axis, which a rotation brings home
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/cube.h"
#include "search/table_file.h"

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

class NearTable;

// Every table of the three phases: immutable once made, views of the mapped cache file where it
// holds them, built where it does not.
class ReductionTables {
public:
    // Takes what `file` holds and builds the rest; throws TablesCancelled when `cancel` is set
    // meanwhile. progress runs 0..1 while building.
    ReductionTables(const TableFileReader& file, const std::function<void(double)>& progress = {},
                    const std::atomic<bool>* cancel = nullptr);
    ~ReductionTables();
    ReductionTables(const ReductionTables&) = delete;
    ReductionTables& operator=(const ReductionTables&) = delete;
    // Whether any table was built (not all found in the file): the file is then written again.
    bool Built() const { return built_; }
    // The tables as blocks of the cache file.
    void Blocks(std::vector<TableBlock>& out) const;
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
    // Where phases 2 and 3 start their searches: the exact distance of a state a few moves from
    // the goal, else an estimate of it (not a strict bound).
    int Phase2Bound(const ReductionState& s) const;
    int Phase3Bound(const ReductionState& s) const;
    std::size_t Bytes() const;

    struct Impl;

private:
    static std::array<std::vector<std::uint8_t>, 5> Build(const std::function<void(double)>& progress,
                                                          const std::atomic<bool>* cancel);
    Table<std::uint8_t> p1_, p2c_, p2w_, p3c_, pair_;
    // The states within a few moves of the goals of phases 3 and 2, with their distances.
    std::unique_ptr<NearTable> near3_, near2_;
    std::shared_ptr<const MappedFile> mapping_;  // what the views point into
    bool built_ = false;
};

// A fingerprint of the piece maps and move sets the tables were built from: a cache file made by
// another build of the program (other turns, other moves) does not match it.
std::uint64_t ReductionLayoutFingerprint();

// Applies a search move to a reduction state.
ReductionState Move(const ReductionState& s, int m);

}  // namespace vx::search
