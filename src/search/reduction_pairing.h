// How far phase 3 is from pairing all twelve edges, for the whole pairing at once: a table exact up
// to kDepth moves, phase 3's strict bound together with the centres' table.
//
// A pairing is the partner map p: for each low wing's edge slot, the edge slot of its high partner
// (the identity when every edge is paired). A move m sends it to highEdge[m] o p o lowEdge[m]^-1.
// The wing permutation stays even in phase 3, so p is an even permutation: 12!/2 pairings.
//
// The whole-cube half turns X2, Y2 and Z2 keep every wing in its class, so each maps a pairing p to
// s o p o s^-1, which is as far from paired (phase 3's moves, with the wide half turns they leave
// out, are the same set seen turned). The four edges of the middle layer stay in the middle layer
// under them. So the index is: the class, under those turns, of where the four middle-layer edges'
// partners lie (12*11*10*9 ordered slots, 3,060 classes), times the arrangement of the eight other
// partners among the eight slots left (8!/2, the parity being that of p).
//
// Each entry is two bits: the distance modulo 3, or 3 for "more than kDepth moves". A search that
// knows a state's distance reads its neighbours' exactly from that (each differs by at most one).
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "search/table_file.h"

namespace vx::search::reduction {

class PairingTable {
public:
    using Partners = std::array<std::uint8_t, 12>;
    static constexpr std::uint32_t kRest = 8 * 7 * 6 * 5 * 4 * 3;  // 8!/2
    static constexpr int kSyms = 4;                                 // none, X2, Y2, Z2
    static constexpr int kDepth = 10;                               // exact up to here
    static constexpr int kBeyond = 3;                               // an entry: more than kDepth

    PairingTable();  // the symmetries and classes; the table itself is built or viewed
    std::size_t Entries() const { return static_cast<std::size_t>(classes_) * kRest; }
    std::size_t TableBytes() const { return (Entries() + 3) / 4; }

    std::uint32_t Index(const Partners& p) const;
    Partners Decode(std::uint32_t index) const;
    int Entry(std::uint32_t index) const { return table_[index >> 2] >> ((index & 3) * 2) & 3; }
    // A state's distance from a neighbour's (exact, or kDepth + 1 for "more") and its own entry.
    static int Step(int neighbour, int entry) { return kStep[static_cast<std::size_t>(neighbour)][static_cast<std::size_t>(entry)]; }
    // The exact distance (kDepth + 1: more), by walking down the entries.
    int Distance(const Partners& p) const;
    static Partners Moved(const Partners& p, int m);
    void Prefetch(std::uint32_t index) const { __builtin_prefetch(&table_[index >> 2]); }

    // The table from block `id` of the file, else built (false) on `threads` threads; progress runs
    // 0..1 while building, called on the calling thread.
    bool ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint, const std::atomic<bool>* cancel,
                     int threads, const std::function<void(double)>& progress = {});
    void Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint) const;
    std::size_t Bytes() const { return table_.size(); }
    // Entries at each distance (the last: more than kDepth), from the build; empty for a view.
    const std::vector<std::uint64_t>& Levels() const { return levels_; }

private:
    struct Rep {
        std::uint16_t cls;
        std::uint8_t sym;  // the turn taking this arrangement to its class's own
    };
    using StepTable = std::array<std::array<std::int8_t, 4>, kDepth + 2>;
    static const StepTable kStep;

    // The middle edges' partners, four distinct slots in order: a rank among 12*11*10*9.
    std::uint32_t SliceRank(const Partners& p) const;
    std::uint32_t RestRank(const Partners& q) const;
    int Indices(const Partners& p, std::uint32_t* out) const;
    Partners Turned(const Partners& p, int s) const;
    void Build(const std::atomic<bool>* cancel, int threads, const std::function<void(double)>& progress);

    std::array<Partners, kSyms> sym_{};
    std::vector<Rep> rep_;                  // by the middle edges' ordered rank
    std::vector<std::uint16_t> classFirst_;  // each class's own arrangement (its rank)
    std::vector<std::uint8_t> stabiliser_;  // the turns (a bit each) that keep a class's arrangement
    std::uint32_t classes_ = 0;
    std::array<std::uint8_t, 4096> bits_{};
    Table<std::uint8_t> table_;
    std::vector<std::uint64_t> levels_;
};

}  // namespace vx::search::reduction
