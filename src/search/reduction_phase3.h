// Reduction phase 3: every centre solved, every edge pair paired, corner and edge parities matched,
// with the moves that keep the wings among the slots of their kind (U2 D2, R F L B any power, Uw2
// Rw2 Fw2). The centres may end solved in a frame turned half round an axis (see Goals).
//
// Coordinates: where the U, F and R colours lie within their axes (70 ways each) and the parity bit
// (corner parity xor the parity of the high wings' edge permutation): 686,000 states, an exact
// table. The pairing of the edges: for each low wing's edge slot, the edge slot of its high partner;
// bounded by groups of four edges (where their high wings are, as a set, and where each one's low
// wing is: 495 x 11,880 states, an exact table), two splits of the twelve edges into three groups
// chosen per search. The states within kNearDepth moves of the goals are in a table of their own.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "search/reduction_coords.h"
#include "search/table_file.h"

namespace vx::search::reduction {

// Four edges' pairing: which four edge slots hold their high wings (a set: the edges' names do not
// matter to how far they are from being paired) and, in the order of those slots, the slot of each
// one's low wing. 495 sets times 12*11*10*9 low slots.
inline constexpr std::uint32_t kLowRanks = 12 * 11 * 10 * 9;
inline constexpr std::uint32_t kEdgeSets = 495;  // C(12, 4)
inline constexpr std::uint32_t kPair4Size = kEdgeSets * kLowRanks;

struct SetRanks {
    std::array<std::uint16_t, 4096> rank{};
    std::array<std::uint16_t, kEdgeSets> mask{};
    SetRanks();
};
inline const SetRanks& Sets() {
    static const SetRanks s;
    return s;
}
std::uint32_t LowRank(const std::uint8_t* l);
void LowDecode(std::uint32_t r, std::uint8_t* l);
std::uint32_t Pair4Index(const std::uint8_t* h, const std::uint8_t* l);

// How a move changes a four-edge group's index: the set of high slots goes to another set, whose
// ascending order reorders the low slots by one of the 24 orders of four.
struct Pair4Moves {
    std::array<std::array<std::uint16_t, kEdgeSets>, kMoves> setTo{};
    std::array<std::array<std::uint8_t, kEdgeSets>, kMoves> order{};
    std::array<std::array<std::uint16_t, kLowRanks>, kMoves> lowTo{};
    std::array<std::array<std::uint16_t, kLowRanks>, 24> reorder{};
    Pair4Moves();
    std::uint32_t Apply(int m, std::uint32_t idx) const {
        const auto mi = static_cast<std::size_t>(m);
        const std::uint32_t set = idx / kLowRanks, low = idx % kLowRanks;
        return setTo[mi][set] * kLowRanks + reorder[order[mi][set]][lowTo[mi][low]];
    }
};
inline const Pair4Moves& PM() {
    static const auto* m = new Pair4Moves();  // 1.3 MB: kept off the stack
    return *m;
}

// Groups of four edges whose pairing bounds phase 3: two ways of splitting the twelve edges into
// three groups, chosen per search (the groups that lie farthest from paired first).
struct EdgeGroups {
    int count = 0;
    std::array<std::array<std::uint8_t, 4>, 9> edge{};
};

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
        int groups;
        int sumPercent;  // how much of a split's sum of group distances the bound counts (BoundWeights)
        std::array<std::uint32_t, 9> pair;  // each group's index in the four-edge pairing table
        // For each low wing's edge slot, the edge slot of its high partner (all paired: the identity).
        std::array<std::uint8_t, 12> partner;
    };
    static constexpr std::array<int, 17> kMoves{1, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17, 19, 22, 25};
    static constexpr std::size_t kCentreTableSize = 70u * 70 * 70 * 2;
    static constexpr std::size_t kPairTableSize = kPair4Size;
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
    // The edge groups a search from s is bounded by, and s in coordinates with them.
    EdgeGroups ChooseGroups(const ReductionState& s) const;
    static State ToState(const ReductionState& s, const EdgeGroups& groups, int sumPercent = 100);
    // Whether the U/D centres of arrangement a (0..69 among the U and D slots) can be solved here.
    bool Finishable(std::uint32_t a) const;

    State Apply(const State& x, int m) const {
        State y = MovedWithoutPairings(x, m);
        for (std::size_t g = 0; g < static_cast<std::size_t>(x.groups); ++g) y.pair[g] = pm_.Apply(m, x.pair[g]);
        return y;
    }
    // A next state whose visit only looks it up among the near states: the pairings, most of the
    // cost of a move, are left out (their count is kept, their indices not), as no bound is read.
    State ApplyNear(const State& x, int m) const {
        State y = MovedWithoutPairings(x, m);
        y.groups = 0;
        return y;
    }
    int Bound(const State& x) const {
        // Not a strict lower bound: the groups of one split add up in part (they share moves),
        // which finds a pairing of all twelve edges in one search far sooner; the more is added,
        // the likelier that pairing is a move or two longer than the shortest.
        int b = centres_[Phase3CentreIndex(x.u, x.f, x.r, x.bit)];
        for (int split = 0; split < x.groups; split += 3) {
            int sum = 0;
            for (int g = split; g < std::min(split + 3, x.groups); ++g) {
                const int d = pairs_[x.pair[static_cast<std::size_t>(g)]];
                b = std::max(b, d);
                sum += d;
            }
            b = std::max(b, sum * x.sumPercent / 100);
        }
        return b;
    }
    int Near(const State& x) const { return near_->Find(Phase3NearKey(x.partner, Phase3CentreIndex(x.u, x.f, x.r, x.bit))); }
    void Prefetch(const State& x, bool near) const {
        if (near) {
            near_->Prefetch(Phase3NearKey(x.partner, Phase3CentreIndex(x.u, x.f, x.r, x.bit)));
            return;
        }
        __builtin_prefetch(&centres_[Phase3CentreIndex(x.u, x.f, x.r, x.bit)]);
        for (std::size_t g = 0; g < static_cast<std::size_t>(x.groups); ++g) __builtin_prefetch(&pairs_[x.pair[g]]);
    }

    // The tables from the file (blocks `id`, `id + 1`; the near states `nearId`..`nearId + 2`),
    // else built; false when any was built.
    bool ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                     std::uint64_t nearFingerprint, const std::atomic<bool>* cancel);
    void Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                std::uint64_t nearFingerprint) const;
    std::size_t Bytes() const { return centres_.size() + pairs_.size() + near_->Bytes(); }

private:
    State MovedWithoutPairings(const State& x, int m) const {
        const auto mi = static_cast<std::size_t>(m);
        State y{mm_.Centre(m, x.u), mm_.Centre(m, x.f), mm_.Centre(m, x.r), x.bit ^ mm_.bitFlip[mi], x.groups, x.sumPercent, {}, {}};
        for (std::size_t e = 0; e < 12; ++e) y.partner[mm_.lowEdge[mi][e]] = mm_.highEdge[mi][x.partner[e]];
        return y;
    }
    void BuildNear();

    const MaskMoves& mm_;
    const Pair4Moves& pm_;
    Table<std::uint8_t> centres_, pairs_;
    std::unique_ptr<NearTable> near_;
};

}  // namespace vx::search::reduction
