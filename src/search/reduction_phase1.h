// Reduction phase 1: the eight U/D-coloured centres onto U and D, with all 27 search moves.
// Coordinate: the set of centre slots holding a U or D colour (C(24,8) = 735,471 ranks); its table
// holds the exact distance of every set.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/reduction_coords.h"
#include "search/table_file.h"

namespace vx::search::reduction {

class Phase1 {
public:
    struct State {
        std::uint32_t ud;  // centre slots holding a U or D colour
    };
    static constexpr std::array<int, 27> kMoves = [] {
        std::array<int, 27> a{};
        for (int i = 0; i < 27; ++i) a[static_cast<std::size_t>(i)] = i;
        return a;
    }();
    static constexpr std::size_t kTableSize = 735471;  // C(24, 8)
    static constexpr int kNearDepth = -1;               // no table of near states: the table is exact

    static State ToState(const ReductionState& s) { return {ColourMask(s, 0) | ColourMask(s, 5)}; }
    static State Apply(const State& x, int m) { return {MM().Centre(m, x.ud)}; }
    static State ApplyNear(const State& x, int m) { return Apply(x, m); }
    int Bound(const State& x) const { return table_[Comb().Rank(x.ud)]; }
    int NearBound(const State&) const { return 0; }
    int Near(const State&) const { return -2; }
    void Prefetch(const State&, bool) const {}

    // The table from the file (block `id`), else built; false when it was built.
    bool ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint,
                     const std::atomic<bool>* cancel);
    void Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint) const {
        out.push_back({id, fingerprint, table_.Bytes()});
    }
    std::size_t Bytes() const { return table_.size(); }

private:
    Table<std::uint8_t> table_;
};

}  // namespace vx::search::reduction
