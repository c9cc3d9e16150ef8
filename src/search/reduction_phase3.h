// Reduction phase 3: every centre solved, every edge pair paired, corner and edge parities matched,
// with the moves that keep the wings among the slots of their kind (U2 D2, R F L B any power, Uw2
// Rw2 Fw2). The centres may end solved in a frame turned half round an axis (see Goals).
//
// Coordinates: where the U, F and R colours lie within their axes (70 ways each) and the parity bit
// (corner parity xor the parity of the high wings' edge permutation): 686,000 states, an exact
// table. The pairing of the edges: for each low wing's edge slot, the edge slot of its high partner,
// in the pairing table (reduction_pairing.h: exact up to ten moves). The bound is the larger of
// the two, a strict one. The states within kNearDepth moves of the goals are in a table of their own.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "search/reduction_coords.h"
#include "search/reduction_pairing.h"
#include "search/table_file.h"

namespace vx::search::reduction {

inline std::uint32_t Phase3CentreIndex(std::uint32_t u, std::uint32_t f, std::uint32_t r, int bit) {
    const auto& c = Comb();
    return ((static_cast<std::uint32_t>(c.rank70[Gather(u, 0, 5)]) * 70 + c.rank70[Gather(f, 1, 3)]) * 70 +
            c.rank70[Gather(r, 2, 4)]) * 2 + static_cast<std::uint32_t>(bit);
}

// A phase-3 state's key among the near states: its partners (eleven slots say the twelfth) and its
// centre index.
inline std::uint64_t Phase3NearKey(const std::array<std::uint8_t, 12>& partner, std::uint32_t centreIndex) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < 11; ++i) k = k << 4 | partner[i];
    return k << 20 | centreIndex;
}

class Phase3 {
public:
    struct State {
        std::uint32_t u, f, r;
        int bit;
        int sumPercent;  // how much of the centres' and the pairing's sum the bound counts (BoundWeights)
        // For each low wing's edge slot, the edge slot of its high partner (all paired: the identity).
        std::array<std::uint8_t, 12> partner;
        // The partners' index in the pairing table (kNoPairing: not followed), and the distance of the
        // state it came from (of its own, for a start): with its entry, its own distance.
        std::uint32_t pairing;
        int pairingFrom;
    };
    static constexpr std::uint32_t kNoPairing = ~0u;
    static constexpr std::array<int, 17> kMoves{1, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17, 19, 22, 25};
    static constexpr std::size_t kCentreTableSize = 70u * 70 * 70 * 2;
    static constexpr int kNearDepth = 6;
    static constexpr std::size_t kNearSlots = std::size_t{1} << 22;

    Phase3();
    ~Phase3();
    Phase3(const Phase3&) = delete;
    Phase3& operator=(const Phase3&) = delete;

    // The goals: the solved cube and the solved cube turned half round each of its axes (those keep
    // every wing in its class), with an even wing permutation (phase 3's moves keep the parity
    // phase 2 left, which is even). A reduction that ends with the centres solved in a turned frame
    // is finished by the same rotation and the 3x3x3 search, at no cost in turns: it is what the
    // wide turns Dw2, Lw2 and Bw2, left out of the moves, would have reached.
    static std::vector<ReductionState> Goals();

    // Whether phase 2 has left this state (every centre on its axis, every wing in its class).
    static bool Reached(const ReductionState& s);
    // s in coordinates, its pairing not followed (enough for the near states).
    static State ToState(const ReductionState& s);
    // s as a search's start, its pairing followed through the pairing table, its bound counting
    // sumPercent of the centres' and the pairing's distances added (0: the larger alone, strict).
    State Start(const ReductionState& s, int sumPercent) const;
    // Whether the U/D centres of arrangement a (0..69 among the U and D slots) can be solved here.
    bool Finishable(std::uint32_t a) const;

    State Apply(const State& x, int m) const {
        State y = MovedWithoutPairing(x, m);
        if (x.pairing != kNoPairing) {
            y.pairingFrom = PairingDistance(x);
            y.pairing = pairing_.Index(y.partner);
        }
        return y;
    }
    // A next state whose visit only looks it up among the near states: its index in the pairing
    // table, most of the cost of a move, is left out, as no bound is read.
    State ApplyNear(const State& x, int m) const { return MovedWithoutPairing(x, m); }
    int Bound(const State& x) const {
        const int b = centres_[Phase3CentreIndex(x.u, x.f, x.r, x.bit)];
        if (x.pairing == kNoPairing) return b;
        // Past the larger of the two, not a strict bound: it finds a phase 3 sooner, at times a
        // move or two longer than the shortest.
        const int p = PairingDistance(x);
        return std::max({b, p, (b + p) * x.sumPercent / 100});
    }
    // The centres' distance: far cheaper than a look-up among the near states, and most states a
    // search meets near its end are farther than that from the goal.
    int NearBound(const State& x) const { return centres_[Phase3CentreIndex(x.u, x.f, x.r, x.bit)]; }
    int Near(const State& x) const { return near_->Find(Phase3NearKey(x.partner, Phase3CentreIndex(x.u, x.f, x.r, x.bit))); }
    void Prefetch(const State& x, bool near) const {
        if (near) {
            near_->Prefetch(Phase3NearKey(x.partner, Phase3CentreIndex(x.u, x.f, x.r, x.bit)));
            return;
        }
        __builtin_prefetch(&centres_[Phase3CentreIndex(x.u, x.f, x.r, x.bit)]);
        if (x.pairing != kNoPairing) pairing_.Prefetch(x.pairing);
    }

    // The tables from the file (the centres' block `id`, the pairing's `id + 1`; the near states
    // `nearId`..`nearId + 2`), else built; false when any was built.
    // progress runs 0..1 while the pairing table, the longest, is built.
    bool ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                     std::uint64_t nearFingerprint, const std::atomic<bool>* cancel,
                     const std::function<void(double)>& progress = {});
    void Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                std::uint64_t nearFingerprint) const;
    std::size_t Bytes() const { return centres_.size() + pairing_.Bytes() + near_->Bytes(); }

private:
    State MovedWithoutPairing(const State& x, int m) const {
        const auto mi = static_cast<std::size_t>(m);
        State y{mm_.Centre(m, x.u), mm_.Centre(m, x.f), mm_.Centre(m, x.r), x.bit ^ mm_.bitFlip[mi], x.sumPercent, {}, kNoPairing, 0};
        for (std::size_t e = 0; e < 12; ++e) y.partner[mm_.lowEdge[mi][e]] = mm_.highEdge[mi][x.partner[e]];
        return y;
    }
    void BuildNear();
    int PairingDistance(const State& x) const { return PairingTable::Step(x.pairingFrom, pairing_.Entry(x.pairing)); }

    const MaskMoves& mm_;
    Table<std::uint8_t> centres_;
    PairingTable pairing_;
    std::unique_ptr<NearTable> near_;
};

}  // namespace vx::search::reduction
