// The three reduction phases of the short solver, which take a 4x4x4 to a 3x3x3 with no parity
// left (each phase in a file of its own: its coordinates, table sizes and move set):
//
//   phase 1 (reduction_phase1): the eight U/D-coloured centres onto U and D (all 27 moves)
//   phase 2 (reduction_phase2): the F/B-coloured centres onto F and B (so R/L onto R and L), every
//            wing among the slots of its kind (high or low) with an even wing permutation
//            (outer turns, Uw any power, Rw2, Fw2: U/D centres stay on U and D), or all that a
//            quarter turn round the U/D axis away, which a rotation brings home
//   phase 3 (reduction_phase3): every centre solved, every edge pair paired, corner and edge
//            parities matched (outer turns, Uw2, Rw2, Fw2: wings stay among the slots of their
//            kind); the centres may end solved in a frame turned half round an axis, which a
//            rotation brings home
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "search/reduction_phase1.h"
#include "search/reduction_phase2.h"
#include "search/reduction_phase3.h"
#include "search/reduction_state.h"
#include "search/table_file.h"

namespace vx::search {

// How much phases 2 and 3 add of their two tables' distances (percent; phase 2's two tables: 50
// and below is a strict lower bound; phase 3's centres and pairing: 0 is). More finds a solution
// of the phase far sooner but a move or two longer at times.
struct BoundWeights {
    int phase2 = 100;
    int phase3 = 0;
};

// Every table of the three phases: immutable once made, views of the mapped cache file where it
// holds them, built where it does not.
class ReductionTables {
public:
    // Takes what `file` holds and builds the rest; throws TablesCancelled when `cancel` is set
    // meanwhile. progress runs 0..1 while building (it is not called when nothing is built).
    ReductionTables(const TableFileReader& file, const std::function<void(double)>& progress = {},
                    const std::atomic<bool>* cancel = nullptr);
    ~ReductionTables();
    ReductionTables(const ReductionTables&) = delete;
    ReductionTables& operator=(const ReductionTables&) = delete;
    // Whether any table was built (not all found in the file): the file is then written again.
    bool Built() const { return built_; }
    // The tables as blocks of the cache file.
    void Blocks(std::vector<TableBlock>& out) const;
    // Lower bound of the moves phase 1 needs (exact).
    int Phase1Bound(const ReductionState& s) const;
    // Up to `count` phase solutions of length at most the shortest + `slack`, after the move
    // `last` (-1: none). Empty when the deadline passed first.
    std::vector<PhaseCandidate> Phase1(const ReductionState& s, int last, int count, int slack, SearchLimits& lim) const;
    // Phases 2 and 3: solutions of exactly `depth` moves (none shorter: those are found at smaller
    // depths), at most `count`, visiting at most `maxNodes` positions. Searching each start at
    // rising depths, many starts side by side, finds the starts that lead to short solutions
    // without exhausting the hard ones.
    std::vector<PhaseCandidate> Phase2At(const ReductionState& s, int last, int depth, int count,
                                         std::uint64_t maxNodes, const BoundWeights& w, SearchLimits& lim) const;
    std::vector<PhaseCandidate> Phase3At(const ReductionState& s, int last, int depth, int count,
                                         std::uint64_t maxNodes, const BoundWeights& w, SearchLimits& lim) const;
    // Where phases 2 and 3 start their searches: the exact distance of a state a few moves from
    // the goal, else an estimate of it (not a strict bound with weights above the strict ones); 0
    // before the phase before is done.
    int Phase2Bound(const ReductionState& s, const BoundWeights& w) const;
    int Phase3Bound(const ReductionState& s, const BoundWeights& w) const;
    // Whether a phase-2 end is a goal in the frame itself; one that is not is a quarter turn round
    // the U/D axis away from one, and is turned before phase 3.
    bool Phase2Done(const ReductionState& s) const;
    std::size_t Bytes() const;

private:
    reduction::Phase1 phase1_;
    reduction::Phase2 phase2_;
    reduction::Phase3 phase3_;
    std::shared_ptr<const MappedFile> mapping_;  // what the views point into
    bool built_ = false;
};

// A fingerprint of the piece maps, move sets, table sizes and goals the tables were built from: a
// cache file made by another build of the program (other turns, other moves) does not match it.
std::uint64_t ReductionLayoutFingerprint();

}  // namespace vx::search
