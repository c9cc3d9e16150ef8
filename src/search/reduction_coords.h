// What the three reduction phases share: ranks of slot masks, where each search move sends a mask of
// centre or wing slots, the order in which moves may follow one another, breadth-first fills of
// distance tables, and the hash table of the states a few moves from a phase's goal.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

#include "search/reduction_state.h"
#include "search/short_pieces.h"
#include "search/table_file.h"

namespace vx::search::reduction {

// Binomial coefficients and the colex rank of a 24-bit mask, a byte at a time.
struct Combinatorics {
    std::array<std::array<std::uint32_t, 25>, 25> binom{};
    // rankPart[b][byte][k]: what byte b adds to the rank when k set bits lie below it.
    std::array<std::array<std::array<std::uint32_t, 25>, 256>, 3> rankPart{};
    std::array<std::uint8_t, 256> rank70{};  // an 8-bit mask with four bits set -> 0..69
    std::array<std::uint8_t, 70> unrank70{};
    std::array<std::uint8_t, 256> bits8{};  // bits set in a byte
    Combinatorics();
    std::uint32_t Rank(std::uint32_t mask) const {
        const unsigned b0 = mask & 0xFF, b1 = mask >> 8 & 0xFF, b2 = mask >> 16 & 0xFF;
        // A table, not the builtin: without a popcount instruction in the target that is a call.
        const int k1 = bits8[b0], k2 = k1 + bits8[b1];
        return rankPart[0][b0][0] + rankPart[1][b1][static_cast<std::size_t>(k1)] + rankPart[2][b2][static_cast<std::size_t>(k2)];
    }
};
inline const Combinatorics& Comb() {
    static const Combinatorics c;
    return c;
}

// Centre slots by face (four a face, faces in the model's order U F R B L D), and the axes' slots.
constexpr std::uint32_t FaceSlots(int f) { return 0xFu << (4 * f); }
inline constexpr std::uint32_t kUDSlots = FaceSlots(0) | FaceSlots(5);
inline constexpr std::uint32_t kFBSlots = FaceSlots(1) | FaceSlots(3);
inline constexpr std::uint32_t kRLSlots = FaceSlots(2) | FaceSlots(4);
// The eight slots of two faces as one byte, and back.
constexpr std::uint32_t Gather(std::uint32_t mask, int f1, int f2) {
    return (mask >> (4 * f1) & 0xF) | (mask >> (4 * f2) & 0xF) << 4;
}
constexpr std::uint32_t Scatter(std::uint32_t v, int f1, int f2) {
    return (v & 0xF) << (4 * f1) | (v >> 4 & 0xF) << (4 * f2);
}

// Position of a move's layer on its axis (U 0, Uw 1, D 2): turns of one axis commute, so after a
// turn only deeper layers of the same axis may follow.
constexpr int LayerPos(int kind) { return kind < 3 ? 0 : kind < 6 ? 2 : 1; }
constexpr bool MayFollow(int prev, int m) {
    if (prev < 0) return true;
    const int kp = MoveKind(prev), km = MoveKind(m);
    if (kp == km) return false;
    if (MoveAxis(prev) == MoveAxis(m)) return LayerPos(km) > LayerPos(kp);
    return true;
}

// The parity of a permutation of 0..n-1 (1: odd).
int Parity(const std::uint8_t* p, int n);

struct MaskMoves {
    // Where a move sends a mask of centre slots, and one of wing slots.
    std::array<std::array<std::array<std::uint32_t, 256>, 3>, kMoves> centre{}, wing{};
    // Where a class-keeping move sends the high (low) wing slot of an edge.
    std::array<std::array<std::uint8_t, 12>, kMoves> highEdge{}, lowEdge{};
    std::array<std::uint8_t, 12> highSlot{}, lowSlot{};
    std::uint32_t highMask = 0;
    // How a move changes the wing permutation's parity, and (for a class-keeping move) the phase-3
    // bit: corner parity xor the parity of the high wings' edge permutation.
    std::array<int, kMoves> wingFlip{}, bitFlip{};
    MaskMoves();
    std::uint32_t Centre(int m, std::uint32_t x) const {
        const auto& t = centre[static_cast<std::size_t>(m)];
        return t[0][x & 0xFF] | t[1][x >> 8 & 0xFF] | t[2][x >> 16 & 0xFF];
    }
    std::uint32_t Wing(int m, std::uint32_t x) const {
        const auto& t = wing[static_cast<std::size_t>(m)];
        return t[0][x & 0xFF] | t[1][x >> 8 & 0xFF] | t[2][x >> 16 & 0xFF];
    }
};
inline const MaskMoves& MM() {
    static const MaskMoves m;
    return m;
}

// The centre slots holding a colour.
std::uint32_t ColourMask(const ReductionState& s, int colour);

// Where a rotation of the whole cube (a rotation token's layer and direction, "X" "+") sends each
// centre slot and each wing slot, and the parity of its wing permutation.
struct SlotTurn {
    std::array<std::uint8_t, 24> centreTo{}, wingTo{};
    int wingParity = 0;
};
SlotTurn RotationSlots(std::string_view layer, std::string_view direction);
// A mask of slots moved by a slot map.
std::uint32_t MapMask(const std::array<std::uint8_t, 24>& to, std::uint32_t mask);

// Threads a table build runs on: one a core, at most four.
inline int BuildThreads() {
    return static_cast<int>(std::min(std::max(std::thread::hardware_concurrency(), 1u), 4u));
}

// Every 65,536 states a build looks at its cancel flag.
inline void CheckCancel(std::size_t head, const std::atomic<bool>* cancel) {
    if ((head & 0xFFFF) == 0 && cancel && cancel->load(std::memory_order_relaxed)) throw TablesCancelled{};
}

// A breadth-first fill of a distance table (0xFF: not reached) from the goal states.
template <typename Expand>
void Fill(std::vector<std::uint8_t>& table, std::vector<std::uint32_t> queue, const std::atomic<bool>* cancel, Expand&& expand) {
    for (std::uint32_t s : queue) table[s] = 0;
    std::size_t head = 0;
    while (head < queue.size()) {
        CheckCancel(head, cancel);
        const std::uint32_t s = queue[head++];
        const std::uint8_t d = table[s];
        expand(s, [&](std::uint32_t t) {
            if (table[t] == 0xFF) {
                table[t] = static_cast<std::uint8_t>(d + 1);
                queue.push_back(t);
            }
        });
    }
}

// The states within a few moves of a phase's goal, with their distances: a hash table of 64-bit
// keys, a view of the cache file or built.
class NearTable {
public:
    explicit NearTable(std::size_t slots) : slots_(slots), mask_(slots - 1), filterMask_(slots * 8 - 1) {}
    int Find(std::uint64_t key) const {
        // Most states looked up are not near: a bit per hash value, in a table an eighth the
        // size of the keys', says so without reading the keys.
        const std::uint64_t h = Mix(key);
        const std::uint64_t bit = (h >> 32) & filterMask_;
        if ((filter_[bit >> 6] >> (bit & 63) & 1) == 0) return -1;
        for (std::uint64_t i = h & mask_;; i = (i + 1) & mask_) {
            if (keys_[i] == key) return dist_[i];
            if (keys_[i] == kEmpty) return -1;
        }
    }
    // Asks for the filter word of `key` ahead of a Find.
    void Prefetch(std::uint64_t key) const {
        const std::uint64_t bit = (Mix(key) >> 32) & filterMask_;
        __builtin_prefetch(&filter_[bit >> 6]);
    }
    std::size_t Bytes() const { return slots_ * 10; }

    // Building: Insert into empty arrays, then Finish.
    void StartBuild();
    bool Insert(std::uint64_t key, int d);
    void Finish();
    // Views the three blocks `id`, `id + 1`, `id + 2` of the file; false when one is missing.
    bool View(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint);
    void Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint) const;

private:
    static constexpr std::uint64_t kEmpty = ~0ull;  // no key has every bit set
    static std::uint64_t Mix(std::uint64_t k) {
        k ^= k >> 31;
        k *= 0x9E3779B97F4A7C15ull;
        return k ^ k >> 29;
    }
    std::size_t slots_;
    std::uint64_t mask_, filterMask_;
    Table<std::uint64_t> keys_;
    Table<std::uint8_t> dist_;
    Table<std::uint64_t> filter_;  // eight bits per slot
    std::vector<std::uint64_t> buildKeys_, buildFilter_;
    std::vector<std::uint8_t> buildDist_;
};

}  // namespace vx::search::reduction
