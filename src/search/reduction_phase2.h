// Reduction phase 2: the F/B-coloured centres onto F and B (so the R/L ones onto R and L), the U/D
// centres in an arrangement phase 3 can finish, and every wing among the slots of its kind (high
// or low) with an even wing permutation. Moves: the outer turns, Uw any power, Rw2 and Fw2 (the
// U/D centres stay on U and D).
//
// Coordinates: the F/B colours among the 16 side slots (C(16,8) = 12,870), the U colour among the
// U/D slots (70) and the wing parity: 1.8 M states, an exact table; the slots holding high wings
// (C(24,12) = 2,704,156) and the wing parity: 5.4 M states, an exact table. The states within
// kNearDepth moves of the goals are in a table of their own.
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
#include "search/reduction_phase3.h"
#include "search/table_file.h"

namespace vx::search::reduction {

class Phase2 {
public:
    struct State {
        std::uint32_t fb, u, hi;  // slots of the F/B colours, of the U colour, of the high wings
        int par;                  // of the wing permutation
        int sumPercent;           // how much of the two tables' sum the bound counts (BoundWeights)
    };
    static constexpr std::array<int, 23> kMoves{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 25};
    static constexpr std::size_t kCentreTableSize = 12870u * 70 * 2;
    static constexpr std::size_t kWingTableSize = 2704156u * 2;
    static constexpr int kNearDepth = 4;
    static constexpr std::size_t kNearSlots = std::size_t{1} << 19;

    Phase2();
    ~Phase2();
    Phase2(const Phase2&) = delete;
    Phase2& operator=(const Phase2&) = delete;

    static State ToState(const ReductionState& s, int sumPercent = 100) {
        State x{ColourMask(s, 1) | ColourMask(s, 3), ColourMask(s, 0), 0, Parity(s.wing.data(), 24), sumPercent};
        for (int w = 0; w < 24; ++w)
            if (MM().highMask >> s.wing[static_cast<std::size_t>(w)] & 1) x.hi |= 1u << w;
        return x;
    }
    // Whether s is one of the goals in the frame itself (not a quarter turn away from it).
    static bool Done(const ReductionState& s, const Phase3& phase3);
    // Whether phase 1 has left this state (the U/D colours on U and D).
    static bool Reached(const State& x) { return (x.fb & ~(kFBSlots | kRLSlots)) == 0 && (x.u & ~kUDSlots) == 0; }

    State Apply(const State& x, int m) const {
        return {mm_.Centre(m, x.fb), mm_.Centre(m, x.u), mm_.Wing(m, x.hi), x.par ^ mm_.wingFlip[static_cast<std::size_t>(m)],
                x.sumPercent};
    }
    State ApplyNear(const State& x, int m) const { return Apply(x, m); }
    int Bound(const State& x) const {
        // The two tables' distances partly added (not a strict bound above 50 %): the more is
        // added, the sooner a phase-2 solution is found, and the likelier it is a move longer.
        const int a = centres_[CentreIndex(x.fb, x.u, x.par)];
        const int b = wings_[Comb().Rank(x.hi) * 2 + static_cast<std::uint32_t>(x.par)];
        return std::max({a, b, (a + b) * x.sumPercent / 100});
    }
    // The centres' distance (from every goal, the turned ones too): cheaper than a look-up among
    // the near states.
    int NearBound(const State& x) const { return centres_[CentreIndex(x.fb, x.u, x.par)]; }
    int Near(const State& x) const { return near_->Find(NearKey(x)); }
    void Prefetch(const State& x, bool near) const {
        __builtin_prefetch(&centres_[CentreIndex(x.fb, x.u, x.par)]);
        if (near) near_->Prefetch(NearKey(x));
        else __builtin_prefetch(&wings_[Comb().Rank(x.hi) * 2 + static_cast<std::uint32_t>(x.par)]);
    }

    // The tables from the file (blocks `id`, `id + 1`; the near states `nearId`..`nearId + 2`),
    // else built (the goals need phase 3's tables; progress runs 0..1 over the wing table, the
    // longest build); false when any was built.
    bool ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                     std::uint64_t nearFingerprint, const Phase3& phase3, const std::function<void(double)>& progress,
                     const std::atomic<bool>* cancel);
    void Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                std::uint64_t nearFingerprint) const;
    std::size_t Bytes() const { return centres_.size() + wings_.size() + near_->Bytes(); }

private:
    static std::uint32_t CentreIndex(std::uint32_t fb, std::uint32_t u, int par) {
        const auto& c = Comb();
        return (c.Rank(fb >> 4) * 70 + c.rank70[Gather(u, 0, 5)]) * 2 + static_cast<std::uint32_t>(par);
    }
    static std::uint64_t NearKey(const State& x) {
        return static_cast<std::uint64_t>(x.fb >> 4 & 0xFFFF) << 33 | static_cast<std::uint64_t>(Gather(x.u, 0, 5)) << 25 |
               static_cast<std::uint64_t>(x.hi) << 1 | static_cast<std::uint64_t>(x.par);
    }
    // The goals: every F/B colour on F or B, every wing in its class, even parity, and the U/D
    // centres in an arrangement phase 3 can finish; and the same a quarter turn round the U/D axis
    // away (a rotation about it, which costs no turn, brings those home before phase 3: what Dw
    // turns, left out of the moves, would have reached).
    static std::vector<State> Goals(const Phase3& phase3);
    void BuildNear(const Phase3& phase3);

    const MaskMoves& mm_;
    Table<std::uint8_t> centres_, wings_;
    std::unique_ptr<NearTable> near_;
};

}  // namespace vx::search::reduction
