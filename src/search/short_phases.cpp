#include "search/short_phases.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "search/short_pieces.h"
#include "search/short_solver.h"
#include "search/table_file.h"
#include "solver/letter_tables.h"

namespace vx::search {
namespace {

using Clock = std::chrono::steady_clock;

// Binomial coefficients and the colex rank of a 24-bit mask, a byte at a time.
struct Combinatorics {
    std::array<std::array<std::uint32_t, 25>, 25> binom{};
    // rankPart[b][byte][k]: what byte b adds to the rank when k set bits lie below it.
    std::array<std::array<std::array<std::uint32_t, 25>, 256>, 3> rankPart{};
    std::array<std::uint8_t, 256> rank70{};  // an 8-bit mask with four bits set -> 0..69
    std::array<std::uint8_t, 70> unrank70{};
    std::array<std::uint8_t, 256> bits8{};  // bits set in a byte
    Combinatorics() {
        for (int n = 0; n < 25; ++n) {
            binom[static_cast<std::size_t>(n)][0] = 1;
            for (int k = 1; k <= n; ++k)
                binom[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                    binom[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                    (k <= n - 1 ? binom[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)] : 0);
        }
        for (int b = 0; b < 3; ++b)
            for (int v = 0; v < 256; ++v)
                for (int k = 0; k < 25; ++k) {
                    std::uint32_t r = 0;
                    int j = k;
                    for (int q = 0; q < 8; ++q)
                        if (v >> q & 1) {
                            ++j;
                            const int pos = 8 * b + q;
                            if (j <= 24 && j <= pos) r += binom[static_cast<std::size_t>(pos)][static_cast<std::size_t>(j)];
                        }
                    rankPart[static_cast<std::size_t>(b)][static_cast<std::size_t>(v)][static_cast<std::size_t>(k)] = r;
                }
        for (int v = 0; v < 256; ++v) bits8[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(__builtin_popcount(static_cast<unsigned>(v)));
        rank70.fill(255);
        int n = 0;
        for (int v = 0; v < 256; ++v)
            if (__builtin_popcount(static_cast<unsigned>(v)) == 4) {
                rank70[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(n);
                unrank70[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(v);
            }
    }
    std::uint32_t Rank(std::uint32_t mask) const {
        const unsigned b0 = mask & 0xFF, b1 = mask >> 8 & 0xFF, b2 = mask >> 16 & 0xFF;
        // A table, not the builtin: without a popcount instruction in the target that is a call.
        const int k1 = bits8[b0], k2 = k1 + bits8[b1];
        return rankPart[0][b0][0] + rankPart[1][b1][static_cast<std::size_t>(k1)] + rankPart[2][b2][static_cast<std::size_t>(k2)];
    }
};

const Combinatorics& Comb() {
    static const Combinatorics c;
    return c;
}

// Colours (model face indices) and slot groups.
constexpr std::uint32_t FaceSlots(int f) { return 0xFu << (4 * f); }
constexpr std::uint32_t kUDSlots = FaceSlots(0) | FaceSlots(5);
constexpr std::uint32_t kFBSlots = FaceSlots(1) | FaceSlots(3);
constexpr std::uint32_t kRLSlots = FaceSlots(2) | FaceSlots(4);
constexpr std::uint32_t Gather(std::uint32_t mask, int f1, int f2) {
    return (mask >> (4 * f1) & 0xF) | (mask >> (4 * f2) & 0xF) << 4;
}
constexpr std::uint32_t Scatter(std::uint32_t v, int f1, int f2) {
    return (v & 0xF) << (4 * f1) | (v >> 4 & 0xF) << (4 * f2);
}

constexpr std::array<int, 27> kAllMoves = [] {
    std::array<int, 27> a{};
    for (int i = 0; i < 27; ++i) a[static_cast<std::size_t>(i)] = i;
    return a;
}();
constexpr std::array<int, 23> kPhase2Moves{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 25};
constexpr std::array<int, 17> kPhase3Moves{1, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17, 19, 22, 25};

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
int Parity(const std::uint8_t* p, int n) {
    int par = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) par ^= p[i] > p[j];
    return par;
}

struct MaskMoves {
    // Where a move sends a mask of centre slots, and one of wing slots.
    std::array<std::array<std::array<std::uint32_t, 256>, 3>, kMoves> centre{}, wing{};
    // Phase 3: where a class-keeping move sends the high (low) wing slot of an edge.
    std::array<std::array<std::uint8_t, 12>, kMoves> highEdge{}, lowEdge{};
    std::array<std::uint8_t, 12> highSlot{}, lowSlot{};
    std::uint32_t highMask = 0;
    // How a move changes the wing permutation's parity, and (for a class-keeping move) the phase-3
    // bit: corner parity xor the parity of the high wings' edge permutation.
    std::array<int, kMoves> wingFlip{}, bitFlip{};
    MaskMoves() {
        const PieceMaps& p = Pieces();
        for (int m = 0; m < kMoves; ++m)
            for (int b = 0; b < 3; ++b)
                for (int v = 0; v < 256; ++v) {
                    std::uint32_t c = 0, w = 0;
                    for (int q = 0; q < 8; ++q)
                        if (v >> q & 1) {
                            c |= 1u << p.centreTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(8 * b + q)];
                            w |= 1u << p.wingTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(8 * b + q)];
                        }
                    centre[static_cast<std::size_t>(m)][static_cast<std::size_t>(b)][static_cast<std::size_t>(v)] = c;
                    wing[static_cast<std::size_t>(m)][static_cast<std::size_t>(b)][static_cast<std::size_t>(v)] = w;
                }
        for (int s = 0; s < 24; ++s) {
            const int e = p.wingEdge[static_cast<std::size_t>(s)];
            if (p.wingHigh[static_cast<std::size_t>(s)]) {
                highSlot[static_cast<std::size_t>(e)] = static_cast<std::uint8_t>(s);
                highMask |= 1u << s;
            } else {
                lowSlot[static_cast<std::size_t>(e)] = static_cast<std::uint8_t>(s);
            }
        }
        for (int m = 0; m < kMoves; ++m)
            for (int e = 0; e < 12; ++e) {
                highEdge[static_cast<std::size_t>(m)][static_cast<std::size_t>(e)] =
                    p.wingEdge[p.wingTo[static_cast<std::size_t>(m)][highSlot[static_cast<std::size_t>(e)]]];
                lowEdge[static_cast<std::size_t>(m)][static_cast<std::size_t>(e)] =
                    p.wingEdge[p.wingTo[static_cast<std::size_t>(m)][lowSlot[static_cast<std::size_t>(e)]]];
            }
        for (int m = 0; m < kMoves; ++m) {
            wingFlip[static_cast<std::size_t>(m)] = Parity(p.wingTo[static_cast<std::size_t>(m)].data(), 24);
            bitFlip[static_cast<std::size_t>(m)] = (IsQuarter(m) ? 1 : 0) ^ Parity(highEdge[static_cast<std::size_t>(m)].data(), 12);
        }
    }
    std::uint32_t Centre(int m, std::uint32_t x) const {
        const auto& t = centre[static_cast<std::size_t>(m)];
        return t[0][x & 0xFF] | t[1][x >> 8 & 0xFF] | t[2][x >> 16 & 0xFF];
    }
    std::uint32_t Wing(int m, std::uint32_t x) const {
        const auto& t = wing[static_cast<std::size_t>(m)];
        return t[0][x & 0xFF] | t[1][x >> 8 & 0xFF] | t[2][x >> 16 & 0xFF];
    }
};

const MaskMoves& MM() {
    static const MaskMoves m;
    return m;
}

std::uint32_t ColourMask(const ReductionState& s, int colour) {
    std::uint32_t m = 0;
    for (int c = 0; c < 24; ++c)
        if (s.centre[static_cast<std::size_t>(c)] == colour) m |= 1u << c;
    return m;
}

// A breadth-first fill of a distance table from the goal states.
// Every 65,536 states a build looks at its cancel flag.
void CheckCancel(std::size_t head, const std::atomic<bool>* cancel) {
    if ((head & 0xFFFF) == 0 && cancel && cancel->load(std::memory_order_relaxed)) throw TablesCancelled{};
}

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

// Phase coordinates.
struct P1 {
    std::uint32_t ud;
};
struct P2 {
    std::uint32_t fb, u, hi;  // slots of the F/B colours, of the U colour, of the high wings
    int par;
};

// Phase 2's centre index: the F/B colours among the 16 side slots (slots 4..19), the U colour
// among the U/D slots, and the wing parity.
std::uint32_t P2CentreIndex(std::uint32_t fb, std::uint32_t u, int par) {
    const auto& c = Comb();
    return (c.Rank(fb >> 4) * 70 + c.rank70[Gather(u, 0, 5)]) * 2 + static_cast<std::uint32_t>(par);
}
// Groups of four edges whose pairing bounds phase 3: two ways of splitting the twelve edges into
// three groups, chosen per search (the groups that lie farthest from paired first).
struct EdgeGroups {
    int count = 0;
    std::array<std::array<std::uint8_t, 4>, 9> edge{};
};

struct P3 {
    std::uint32_t u, f, r;
    int bit;
    int groups;
    std::array<std::uint32_t, 9> pair;  // each group's index in the four-edge pairing table
    // For each low wing's edge slot, the edge slot of its high partner (all paired: the identity).
    std::array<std::uint8_t, 12> partner;
};

std::uint32_t P3CentreIndex(std::uint32_t u, std::uint32_t f, std::uint32_t r, int bit) {
    const auto& c = Comb();
    return ((static_cast<std::uint32_t>(c.rank70[Gather(u, 0, 5)]) * 70 + c.rank70[Gather(f, 1, 3)]) * 70 +
            c.rank70[Gather(r, 2, 4)]) * 2 + static_cast<std::uint32_t>(bit);
}

// Four edges' pairing: which four edge slots hold their high wings (a set: the edges' names do not
// matter to how far they are from being paired) and, in the order of those slots, the slot of each
// one's low wing. 495 sets times 12*11*10*9 low slots.
constexpr std::uint32_t kLowRanks = 12 * 11 * 10 * 9;
constexpr std::uint32_t kPair4Size = 495 * kLowRanks;
struct SetRanks {
    std::array<std::uint16_t, 4096> rank{};
    std::array<std::uint16_t, 495> mask{};
    SetRanks() {
        std::uint16_t n = 0;
        for (unsigned m = 0; m < 4096; ++m)
            if (__builtin_popcount(m) == 4) {
                rank[m] = n;
                mask[n++] = static_cast<std::uint16_t>(m);
            }
    }
};
const SetRanks& Sets() {
    static const SetRanks s;
    return s;
}
std::uint32_t LowRank(const std::uint8_t* l) {
    std::uint32_t r = 0;
    unsigned used = 0;
    for (unsigned i = 0; i < 4; ++i) {
        const unsigned lo = l[i];
        r = r * (12 - i) + (lo - static_cast<unsigned>(__builtin_popcount(used & ((1u << lo) - 1))));
        used |= 1u << lo;
    }
    return r;
}
void LowDecode(std::uint32_t r, std::uint8_t* l) {
    std::array<unsigned, 4> digit{};
    for (int i = 3; i >= 0; --i) {
        const unsigned radix = static_cast<unsigned>(12 - i);
        digit[static_cast<std::size_t>(i)] = r % radix;
        r /= radix;
    }
    unsigned used = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        unsigned k = digit[i];
        for (unsigned lo = 0; lo < 12; ++lo) {
            if (used >> lo & 1) continue;
            if (k-- == 0) {
                l[i] = static_cast<std::uint8_t>(lo);
                used |= 1u << lo;
                break;
            }
        }
    }
}
std::uint32_t Pair4Index(const std::uint8_t* h, const std::uint8_t* l) {
    std::array<std::uint8_t, 12> lowAt{};
    unsigned mask = 0;
    for (int i = 0; i < 4; ++i) {
        mask |= 1u << h[i];
        lowAt[h[i]] = l[i];
    }
    std::array<std::uint8_t, 4> ordered{};
    std::size_t n = 0;
    for (unsigned m = mask; m != 0; m &= m - 1) ordered[n++] = lowAt[static_cast<std::size_t>(__builtin_ctz(m))];
    return Sets().rank[mask] * kLowRanks + LowRank(ordered.data());
}

// How a move changes a four-edge group's index: the set of high slots goes to another set, whose
// ascending order reorders the low slots by one of the 24 orders of four.
struct Pair4Moves {
    std::array<std::array<std::uint16_t, 495>, kMoves> setTo{};
    std::array<std::array<std::uint8_t, 495>, kMoves> order{};
    std::array<std::array<std::uint16_t, kLowRanks>, kMoves> lowTo{};
    std::array<std::array<std::uint16_t, kLowRanks>, 24> reorder{};
    Pair4Moves() {
        std::array<std::array<std::uint8_t, 4>, 24> perms{};
        std::array<std::uint8_t, 4> p{0, 1, 2, 3};
        for (auto& q : perms) {
            q = p;
            std::next_permutation(p.begin(), p.end());
        }
        auto permIndex = [&](const std::array<std::uint8_t, 4>& q) {
            return static_cast<std::uint8_t>(std::find(perms.begin(), perms.end(), q) - perms.begin());
        };
        const MaskMoves& mm = MM();
        for (int m = 0; m < kMoves; ++m) {
            const auto mi = static_cast<std::size_t>(m);
            for (std::size_t k = 0; k < 495; ++k) {
                std::array<std::uint8_t, 4> h{};
                unsigned mask = Sets().mask[k], to = 0;
                for (auto& v : h) {
                    v = mm.highEdge[mi][static_cast<std::size_t>(__builtin_ctz(mask))];
                    mask &= mask - 1;
                    to |= 1u << v;
                }
                std::array<std::uint8_t, 4> q{0, 1, 2, 3};
                std::sort(q.begin(), q.end(), [&](std::uint8_t a, std::uint8_t b) { return h[a] < h[b]; });
                setTo[mi][k] = Sets().rank[to];
                order[mi][k] = permIndex(q);
            }
            for (std::uint32_t r = 0; r < kLowRanks; ++r) {
                std::uint8_t l[4];
                LowDecode(r, l);
                for (auto& v : l) v = mm.lowEdge[mi][v];
                lowTo[mi][r] = static_cast<std::uint16_t>(LowRank(l));
            }
        }
        for (std::size_t pi = 0; pi < 24; ++pi)
            for (std::uint32_t r = 0; r < kLowRanks; ++r) {
                std::uint8_t l[4], l2[4];
                LowDecode(r, l);
                for (std::size_t j = 0; j < 4; ++j) l2[j] = l[perms[pi][j]];
                reorder[pi][r] = static_cast<std::uint16_t>(LowRank(l2));
            }
    }
    std::uint32_t Apply(int m, std::uint32_t idx) const {
        const auto mi = static_cast<std::size_t>(m);
        const std::uint32_t set = idx / kLowRanks, low = idx % kLowRanks;
        return setTo[mi][set] * kLowRanks + reorder[order[mi][set]][lowTo[mi][low]];
    }
};

const Pair4Moves& PM() {
    static const auto* m = new Pair4Moves();  // 1.3 MB: kept off the stack
    return *m;
}

// Every phase-3 state within kNear moves of the goal, with its distance: the last moves of a
// phase-3 search are looked up instead of searched. A state is its partners (eleven slots say the
// twelfth) and its centre index; the goal is one state.
constexpr int kNear = 5;
constexpr int kNear2 = 4;
std::uint64_t NearKey(const std::array<std::uint8_t, 12>& partner, std::uint32_t centreIndex) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < 11; ++i) k = k << 4 | partner[i];
    return k << 20 | centreIndex;
}
}  // namespace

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
    void StartBuild() {
        buildKeys_.assign(slots_, kEmpty);
        buildDist_.assign(slots_, 0);
        buildFilter_.assign(slots_ / 8, 0);
    }
    bool Insert(std::uint64_t key, int d) {
        const std::uint64_t h = Mix(key);
        for (std::uint64_t i = h & mask_;; i = (i + 1) & mask_) {
            if (buildKeys_[i] == key) return false;
            if (buildKeys_[i] == kEmpty) {
                const std::uint64_t bit = (h >> 32) & filterMask_;
                buildFilter_[bit >> 6] |= 1ull << (bit & 63);
                buildKeys_[i] = key;
                buildDist_[i] = static_cast<std::uint8_t>(d);
                return true;
            }
        }
    }
    void Finish() {
        keys_.Own(std::move(buildKeys_));
        dist_.Own(std::move(buildDist_));
        filter_.Own(std::move(buildFilter_));
    }
    // Views the three blocks `id`, `id + 1`, `id + 2` of the file; false when one is missing.
    bool View(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint) {
        const auto k = file.Find(id, fingerprint, slots_ * 8);
        const auto d = file.Find(id + 1, fingerprint, slots_);
        const auto f = file.Find(id + 2, fingerprint, slots_);
        if (!k || !d || !f) return false;
        keys_.View(*k);
        dist_.View(*d);
        filter_.View(*f);
        return true;
    }
    void Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint) const {
        out.push_back({id, fingerprint, keys_.Bytes()});
        out.push_back({id + 1, fingerprint, dist_.Bytes()});
        out.push_back({id + 2, fingerprint, filter_.Bytes()});
    }

private:
    static constexpr std::uint64_t kEmpty = ~0ull;  // partners are below 12: no key has every bit set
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

ReductionState Move(const ReductionState& s, int m) {
    const PieceMaps& p = Pieces();
    ReductionState t;
    for (int c = 0; c < 24; ++c) t.centre[p.centreTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(c)]] = s.centre[static_cast<std::size_t>(c)];
    for (int w = 0; w < 24; ++w) t.wing[p.wingTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(w)]] = s.wing[static_cast<std::size_t>(w)];
    t.cornerParity = s.cornerParity ^ (IsQuarter(m) ? 1 : 0);
    return t;
}

ReductionState ReadReduction(const Cube& cube) {
    const PieceMaps& p = Pieces();
    ReductionState s;
    for (int c = 0; c < 24; ++c) s.centre[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(ColourIndexOf(cube.s[p.centreSticker[static_cast<std::size_t>(c)]]));
    for (int w = 0; w < 24; ++w) {
        const int a = ColourIndexOf(cube.s[p.wingSticker[static_cast<std::size_t>(w)][0]]);
        const int b = ColourIndexOf(cube.s[p.wingSticker[static_cast<std::size_t>(w)][1]]);
        for (int h = 0; h < 24; ++h)
            if (p.wingSticker[static_cast<std::size_t>(h)][0] / 16 == a && p.wingSticker[static_cast<std::size_t>(h)][1] / 16 == b)
                s.wing[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(h);
    }
    // Corner permutation parity: a corner is known by its colour set.
    std::array<std::uint8_t, 8> perm{};
    std::array<unsigned, 8> home{};
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 3; ++j) home[static_cast<std::size_t>(k)] |= 1u << (p.cornerSticker[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] / 16);
    for (int k = 0; k < 8; ++k) {
        unsigned m = 0;
        for (int j = 0; j < 3; ++j) m |= 1u << ColourIndexOf(cube.s[p.cornerSticker[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)]]);
        for (int h = 0; h < 8; ++h)
            if (home[static_cast<std::size_t>(h)] == m) perm[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(h);
    }
    s.cornerParity = Parity(perm.data(), 8);
    return s;
}

// Phase 3's goals: the solved cube and the solved cube turned half round each of its axes (those
// keep every wing in its class). A reduction that ends with the centres solved in a turned frame
// is finished by the same rotation and the 3x3x3 search, at no cost in turns: it is what the wide
// turns Dw2, Lw2 and Bw2, left out of the moves, would have reached. Only frames with an even wing
// permutation count: phase 3's moves keep the parity phase 2 left, which is even.
namespace {
std::vector<ReductionState> Phase3Goals() {
    std::vector<ReductionState> out;
    for (const char* turn : {"", "X2", "Y2", "Z2"}) {
        Cube c = SolvedCube();
        if (*turn != 0) ApplyTokens(c, {turn});
        const ReductionState s = ReadReduction(c);
        if (Parity(s.wing.data(), 24) == 0) out.push_back(s);
    }
    return out;
}
}  // namespace

struct ReductionTables::Impl {
    static P1 ToP1(const ReductionState& s) { return {ColourMask(s, 0) | ColourMask(s, 5)}; }
    static P2 ToP2(const ReductionState& s) {
        P2 x{ColourMask(s, 1) | ColourMask(s, 3), ColourMask(s, 0), 0, Parity(s.wing.data(), 24)};
        for (int w = 0; w < 24; ++w)
            if (MM().highMask >> s.wing[static_cast<std::size_t>(w)] & 1) x.hi |= 1u << w;
        return x;
    }
    // Each edge's high and low wing by edge slot, and the phase-3 bit.
    static int EdgeSlots(const ReductionState& s, std::array<std::uint8_t, 12>& hp, std::array<std::uint8_t, 12>& lp) {
        const PieceMaps& p = Pieces();
        for (int w = 0; w < 24; ++w) {
            const int id = s.wing[static_cast<std::size_t>(w)];
            const int e = p.wingEdge[static_cast<std::size_t>(id)];
            (p.wingHigh[static_cast<std::size_t>(id)] ? hp : lp)[static_cast<std::size_t>(e)] = p.wingEdge[static_cast<std::size_t>(w)];
        }
        return s.cornerParity ^ Parity(hp.data(), 12);
    }
    static std::uint32_t GroupIndex(const std::array<std::uint8_t, 12>& hp, const std::array<std::uint8_t, 12>& lp,
                                    const std::array<std::uint8_t, 4>& g) {
        const std::uint8_t h[4]{hp[g[0]], hp[g[1]], hp[g[2]], hp[g[3]]};
        const std::uint8_t l[4]{lp[g[0]], lp[g[1]], lp[g[2]], lp[g[3]]};
        return Pair4Index(h, l);
    }
    static P3 ToP3(const ReductionState& s, const EdgeGroups& groups) {
        std::array<std::uint8_t, 12> hp{}, lp{};
        P3 x{ColourMask(s, 0), ColourMask(s, 1), ColourMask(s, 2), EdgeSlots(s, hp, lp), groups.count, {}, {}};
        for (std::size_t g = 0; g < static_cast<std::size_t>(groups.count); ++g) x.pair[g] = GroupIndex(hp, lp, groups.edge[g]);
        for (std::size_t e = 0; e < 12; ++e) x.partner[lp[e]] = hp[e];
        return x;
    }
    // Two splits of the edges into three groups of four. The first takes the four farthest from
    // paired, then the farthest four of the rest; the second does the same among groups that
    // share at most two edges with any group of the first.
    static EdgeGroups ChooseGroups(const ReductionTables& t, const ReductionState& s) {
        std::array<std::uint8_t, 12> hp{}, lp{};
        EdgeSlots(s, hp, lp);
        EdgeGroups out;
        constexpr int splits = 2;
        std::vector<unsigned> earlier;
        for (int split = 0; split < splits; ++split) {
            unsigned free = 0xFFF;
            for (int g = 0; g < 3; ++g) {
                int best = -1;
                unsigned pick = 0;
                const Combinatorics& cb = Comb();
                for (const unsigned m : Sets().mask) {  // every set of four edges, in increasing order
                    if ((m & ~free) != 0) continue;
                    bool apart = true;
                    if (g < 2)
                        for (unsigned f : earlier) apart = apart && cb.bits8[(m & f) & 0xFF] + cb.bits8[(m & f) >> 8] <= 2;
                    if (!apart) continue;
                    std::array<std::uint8_t, 4> e{};
                    unsigned bits = m;
                    for (auto& v : e) {
                        v = static_cast<std::uint8_t>(__builtin_ctz(bits));
                        bits &= bits - 1;
                    }
                    const int d = t.pair_[GroupIndex(hp, lp, e)];
                    if (d > best) best = d, pick = m;
                }
                if (pick == 0) pick = free;  // no group apart from the earlier splits: the rest
                earlier.push_back(pick);
                auto& e = out.edge[static_cast<std::size_t>(out.count++)];
                for (auto& v : e) {
                    v = static_cast<std::uint8_t>(__builtin_ctz(pick));
                    pick &= pick - 1;
                }
                for (auto v : e) free &= ~(1u << v);
            }
        }
        return out;
    }
    static P1 Apply(const P1& x, int m) { return {MM().Centre(m, x.ud)}; }
    static P2 Apply(const P2& x, int m) {
        return {MM().Centre(m, x.fb), MM().Centre(m, x.u), MM().Wing(m, x.hi), x.par ^ MM().wingFlip[static_cast<std::size_t>(m)]};
    }
    // Phase 3's move on everything but the four-edge pairings (their count is kept, their indices not).
    static P3 MovedWithoutPairings(const P3& x, int m) {
        const MaskMoves& mm = MM();
        const auto mi = static_cast<std::size_t>(m);
        P3 y{mm.Centre(m, x.u), mm.Centre(m, x.f), mm.Centre(m, x.r), x.bit ^ mm.bitFlip[mi], x.groups, {}, {}};
        for (std::size_t e = 0; e < 12; ++e) y.partner[mm.lowEdge[mi][e]] = mm.highEdge[mi][x.partner[e]];
        return y;
    }
    static P3 Apply(const P3& x, int m) {
        const Pair4Moves& pm = PM();
        P3 y = MovedWithoutPairings(x, m);
        for (std::size_t g = 0; g < static_cast<std::size_t>(x.groups); ++g) y.pair[g] = pm.Apply(m, x.pair[g]);
        return y;
    }
    // A next state whose visit only looks it up among the near states: phase 3 leaves out its
    // pairings, most of the cost of a move, as no bound is read.
    template <typename S>
    static S ApplyNear(const S& x, int m) { return Apply(x, m); }
    static P3 ApplyNear(const P3& x, int m) {
        P3 y = MovedWithoutPairings(x, m);
        y.groups = 0;
        return y;
    }
    static int Bound(const ReductionTables& t, const P1& x) { return t.p1_[Comb().Rank(x.ud)]; }
    static int Bound(const ReductionTables& t, const P2& x) {
        // Partly added (not a strict bound): finds a phase-2 solution far sooner, a move longer at times.
        const int a = t.p2c_[P2CentreIndex(x.fb, x.u, x.par)], b = t.p2w_[Comb().Rank(x.hi) * 2 + static_cast<std::uint32_t>(x.par)];
        return std::max({a, b, (a + b) * 85 / 100});
    }
    static int Bound(const ReductionTables& t, const P3& x) {
        // Not a strict lower bound: the groups of one split add up in part (they share moves),
        // which finds a pairing of all twelve edges in one search at the cost of a move at times.
        int b = t.p3c_[P3CentreIndex(x.u, x.f, x.r, x.bit)];
        for (int split = 0; split < x.groups; split += 3) {
            int sum = 0;
            for (int g = split; g < std::min(split + 3, x.groups); ++g) {
                const int d = t.pair_[x.pair[static_cast<std::size_t>(g)]];
                b = std::max(b, d);
                sum += d;
            }
            b = std::max(b, sum * 3 / 4);
        }
        return b;
    }

    // The exact distance of a state within kNear moves of the goal, -1 beyond, -2 where no table
    // of near states applies (phase 1, and phase 2 while its table is being made).
    static int Near(const ReductionTables&, const P1&) { return -2; }
    static int NearDepth(const P1&) { return -1; }
    static int NearDepth(const P2&) { return kNear2; }
    static int NearDepth(const P3&) { return kNear; }
    static std::uint64_t Near2Key(const P2& x) {
        return static_cast<std::uint64_t>(x.fb >> 4 & 0xFFFF) << 33 | static_cast<std::uint64_t>(Gather(x.u, 0, 5)) << 25 |
               static_cast<std::uint64_t>(x.hi) << 1 | static_cast<std::uint64_t>(x.par);
    }
    static int Near(const ReductionTables& t, const P2& x) { return t.near2_->Find(Near2Key(x)); }
    // Phase 2's goals are twelve states (the U/D arrangements phase 3 can finish); its near states
    // go as far as kNear2 moves.
    static void BuildNear2(const ReductionTables& tables, NearTable& t) {
        t.StartBuild();
        const Combinatorics& cb = Comb();
        std::vector<P2> layer;
        for (std::uint32_t a = 0; a < 70; ++a) {
            bool solvable = false;
            for (std::uint32_t i = a * 4900 * 2; i < (a + 1) * 4900 * 2; ++i) solvable |= tables.p3c_[i] != 0xFF;
            if (!solvable) continue;
            const P2 goal{kFBSlots, Scatter(cb.unrank70[a], 0, 5), MM().highMask, 0};
            if (t.Insert(Near2Key(goal), 0)) layer.push_back(goal);
        }
        for (int d = 1; d <= kNear2; ++d) {
            std::vector<P2> next;
            for (const P2& x : layer)
                for (int m : kPhase2Moves) {
                    const P2 y = Apply(x, m);
                    if (t.Insert(Near2Key(y), d)) next.push_back(y);
                }
            layer = std::move(next);
        }
        t.Finish();
    }
    // Asks for the table entries a state's visit will read: its near-state filter word when it is
    // within reach of the near states, else its bound's entries.
    static void Prefetch(const ReductionTables&, const P1&, bool) {}
    static void Prefetch(const ReductionTables& t, const P2& x, bool near) {
        if (near) t.near2_->Prefetch(Near2Key(x));
    }
    static void Prefetch(const ReductionTables& t, const P3& x, bool near) {
        if (near) {
            t.near3_->Prefetch(NearKey(x.partner, P3CentreIndex(x.u, x.f, x.r, x.bit)));
            return;
        }
        __builtin_prefetch(&t.p3c_[P3CentreIndex(x.u, x.f, x.r, x.bit)]);
        for (std::size_t g = 0; g < static_cast<std::size_t>(x.groups); ++g) __builtin_prefetch(&t.pair_[x.pair[g]]);
    }
    static int Near(const ReductionTables& t, const P3& x) {
        return t.near3_->Find(NearKey(x.partner, P3CentreIndex(x.u, x.f, x.r, x.bit)));
    }
    // Breadth-first from the goal over phase 3's moves, as far as kNear.
    static void BuildNear3(NearTable& t) {
        t.StartBuild();
        std::vector<P3> layer;
        for (const ReductionState& g : Phase3Goals()) {
            const P3 goal = ToP3(g, EdgeGroups{});
            if (t.Insert(NearKey(goal.partner, P3CentreIndex(goal.u, goal.f, goal.r, goal.bit)), 0)) layer.push_back(goal);
        }
        for (int d = 1; d <= kNear; ++d) {
            std::vector<P3> next;
            for (const P3& x : layer)
                for (int m : kPhase3Moves) {
                    const P3 y = ApplyNear(x, m);
                    if (t.Insert(NearKey(y.partner, P3CentreIndex(y.u, y.f, y.r, y.bit)), d)) next.push_back(y);
                }
            layer = std::move(next);
        }
        t.Finish();
    }

    // The depth a search from x starts at: the exact distance of a state near the goal, else the
    // bound, which is then more than the near states' reach (the bound alone, not a strict one,
    // can lie above a near state's distance and hide its short solutions).
    template <typename S>
    static int StartDepth(const ReductionTables& t, const S& x) {
        const int d = Near(t, x);
        if (d >= 0) return d;
        return d == -1 ? std::max(Bound(t, x), NearDepth(x) + 1) : Bound(t, x);
    }

    template <typename S, std::size_t N>
    struct Ida {
        const ReductionTables& t;
        const std::array<int, N>& moves;
        SearchLimits& lim;
        std::size_t want;
        std::vector<std::vector<int>> found;
        std::vector<int> path;
        std::uint64_t nodes = 0;
        std::uint64_t maxNodes = ~0ull;
        bool Dfs(const S& x, int depthLeft, int prev) {
            if ((++nodes & 127) == 0 &&
                ((lim.cancel && lim.cancel->load(std::memory_order_relaxed)) || Clock::now() > lim.deadline))
                lim.expired = true;
            if (lim.expired) return true;
            if (nodes > maxNodes) return true;
            if (depthLeft <= NearDepth(x)) {
                const int d = Near(t, x);
                if (d != -2) {
                    // Near the goal the distance is known: finish by walking down it, or stop.
                    if (d < 0 || d > depthLeft) return false;
                    const std::size_t keep = path.size();
                    S y = x;
                    int before = prev;
                    for (int left = d; left > 0; --left) {
                        // A move in the search's order if one goes a step down, else any that does
                        // (the distance is exact, so one always does).
                        int step = -1;
                        for (int pass = 0; pass < 2 && step < 0; ++pass)
                            for (int m : moves) {
                                if (pass == 0 && !MayFollow(before, m)) continue;
                                if (Near(t, Apply(y, m)) == left - 1) {
                                    step = m;
                                    break;
                                }
                            }
                        path.push_back(step);
                        y = Apply(y, step);
                        before = step;
                    }
                    if (std::find(found.begin(), found.end(), path) == found.end()) found.push_back(path);
                    path.resize(keep);
                    return found.size() >= want;
                }
            }
            const int h = Bound(t, x);
            if (h > depthLeft) return false;
            if (depthLeft == 0) {
                found.push_back(path);
                return found.size() >= want;
            }
            if (h == 0 && !path.empty()) return false;  // a shorter solution passes through here
            // Every next state first, asking for the table entries each will read, then the search
            // below them: the reads overlap instead of waiting one after the other.
            std::array<S, N> next;
            std::array<int, N> nextMove{};
            const bool near = depthLeft - 1 <= NearDepth(x);
            std::size_t n = 0;
            for (int m : moves) {
                if (!MayFollow(prev, m)) continue;
                next[n] = near ? ApplyNear(x, m) : Apply(x, m);
                nextMove[n] = m;
                Prefetch(t, next[n], near);
                ++n;
            }
            for (std::size_t k = 0; k < n; ++k) {
                path.push_back(nextMove[k]);
                const bool stop = Dfs(next[k], depthLeft - 1, nextMove[k]);
                path.pop_back();
                if (stop) return true;
            }
            return false;
        }
    };

    template <typename S, std::size_t N>
    static std::vector<PhaseCandidate> RunAt(const ReductionTables& t, const ReductionState& s, const S& x,
                                             const std::array<int, N>& moves, int last, int depth, int count,
                                             std::uint64_t maxNodes, SearchLimits& lim);
    template <typename S, std::size_t N>
    static std::vector<PhaseCandidate> Run(const ReductionTables& t, const ReductionState& s, const S& x,
                                           const std::array<int, N>& moves, int last, int count, int slack,
                                           SearchLimits& lim) {
        Ida<S, N> ida{t, moves, lim, static_cast<std::size_t>(count), {}, {}, 0};
        int first = -1;
        for (int depth = Bound(t, x); depth < 40; ++depth) {
            if (first >= 0 && depth > first + slack) break;
            const bool stop = ida.Dfs(x, depth, last);
            lim.nodes += ida.nodes;
            ida.nodes = 0;
            if (lim.expired) return {};
            if (!ida.found.empty() && first < 0) first = depth;
            if (stop) break;
        }
        std::vector<PhaseCandidate> out;
        for (auto& f : ida.found) {
            PhaseCandidate c{f, s};
            for (int m : f) c.after = Move(c.after, m);
            out.push_back(std::move(c));
        }
        return out;
    }
};

template <typename S, std::size_t N>
std::vector<PhaseCandidate> ReductionTables::Impl::RunAt(const ReductionTables& t, const ReductionState& s, const S& x,
                                                         const std::array<int, N>& moves, int last, int depth, int count,
                                                         std::uint64_t maxNodes, SearchLimits& lim) {
    Ida<S, N> ida{t, moves, lim, static_cast<std::size_t>(count), {}, {}, 0};
    ida.maxNodes = maxNodes;
    ida.Dfs(x, depth, last);
    lim.nodes += ida.nodes;
    std::vector<PhaseCandidate> out;
    if (lim.expired) return out;
    for (auto& f : ida.found) {
        PhaseCandidate c{f, s};
        for (int m : f) c.after = Move(c.after, m);
        out.push_back(std::move(c));
    }
    return out;
}

// Block ids of the cache file: the five tables, then the near states of phases 3 and 2 (three each).
constexpr std::uint32_t kPartIds = 1, kNear3Id = 10, kNear2Id = 13;
constexpr std::size_t kNear3Slots = std::size_t{1} << 21, kNear2Slots = std::size_t{1} << 22;

ReductionTables::ReductionTables(const TableFileReader& file, const std::function<void(double)>& progress,
                                 const std::atomic<bool>* cancel)
    : near3_(std::make_unique<NearTable>(kNear3Slots)), near2_(std::make_unique<NearTable>(kNear2Slots)) {
    const std::uint64_t fp = ReductionLayoutFingerprint();
    const auto sizes = PartSizes();
    std::array<Table<std::uint8_t>*, 5> parts{&p1_, &p2c_, &p2w_, &p3c_, &pair_};
    bool all = true;
    for (std::size_t i = 0; i < 5; ++i) {
        const auto block = file.Find(kPartIds + static_cast<std::uint32_t>(i), fp, sizes[i]);
        if (block) parts[i]->View(*block);
        all = all && block;
    }
    if (!all) {
        auto built = Build(progress, cancel);
        for (std::size_t i = 0; i < 5; ++i) parts[i]->Own(std::move(built[i]));
        built_ = true;
    }
    const std::uint64_t nearFp = fp ^ (static_cast<std::uint64_t>(kNear) << 56 | static_cast<std::uint64_t>(kNear2) << 48);
    if (!near3_->View(file, kNear3Id, nearFp)) {
        Impl::BuildNear3(*near3_);
        built_ = true;
    }
    if (!near2_->View(file, kNear2Id, nearFp)) {
        Impl::BuildNear2(*this, *near2_);
        built_ = true;
    }
    mapping_ = file.Mapping();
}

ReductionTables::~ReductionTables() = default;

void ReductionTables::Blocks(std::vector<TableBlock>& out) const {
    const std::uint64_t fp = ReductionLayoutFingerprint();
    const std::array<const Table<std::uint8_t>*, 5> parts{&p1_, &p2c_, &p2w_, &p3c_, &pair_};
    for (std::size_t i = 0; i < 5; ++i) out.push_back({kPartIds + static_cast<std::uint32_t>(i), fp, parts[i]->Bytes()});
    const std::uint64_t nearFp = fp ^ (static_cast<std::uint64_t>(kNear) << 56 | static_cast<std::uint64_t>(kNear2) << 48);
    near3_->Blocks(out, kNear3Id, nearFp);
    near2_->Blocks(out, kNear2Id, nearFp);
}

std::array<std::vector<std::uint8_t>, 5> ReductionTables::Build(const std::function<void(double)>& progress,
                                                                const std::atomic<bool>* cancel) {
    auto report = [&](double f) {
        if (progress) progress(f);
    };
    std::vector<std::uint8_t> p1Table, p2cTable, p2wTable, p3cTable, pairTable;
    const Combinatorics& cb = Comb();
    const MaskMoves& mm = MM();
    p1Table.assign(cb.binom[24][8], 0xFF);
    // Tables indexed by rank need the mask back: keep the masks in a queue of their own.
    auto fillMasks = [&](std::vector<std::uint8_t>& table, std::uint32_t goal, const auto& moves, auto&& moveMask) {
        table.assign(table.size(), 0xFF);
        std::vector<std::uint32_t> q{goal};
        table[cb.Rank(goal)] = 0;
        for (std::size_t head = 0; head < q.size(); ++head) {
            CheckCancel(head, cancel);
            const std::uint32_t x = q[head];
            const std::uint8_t d = table[cb.Rank(x)];
            for (int m : moves) {
                const std::uint32_t y = moveMask(m, x);
                auto& e = table[cb.Rank(y)];
                if (e == 0xFF) {
                    e = static_cast<std::uint8_t>(d + 1);
                    q.push_back(y);
                }
            }
        }
    };
    fillMasks(p1Table, kUDSlots, kAllMoves, [&](int m, std::uint32_t x) { return mm.Centre(m, x); });
    report(0.05);
    report(0.06);
    // Phase 2 wings: which slots hold high wings, and the wing permutation's parity (bit 24).
    p2wTable.assign(static_cast<std::size_t>(cb.binom[24][12]) * 2, 0xFF);
    {
        std::vector<std::uint32_t> q{mm.highMask};
        p2wTable[cb.Rank(mm.highMask) * 2] = 0;
        for (std::size_t head = 0; head < q.size(); ++head) {
            CheckCancel(head, cancel);
            if ((head & 0xFFFF) == 0) report(0.06 + 0.79 * static_cast<double>(head) / static_cast<double>(p2wTable.size()));
            const std::uint32_t x = q[head] & 0xFFFFFF, par = q[head] >> 24;
            const std::uint8_t d = p2wTable[cb.Rank(x) * 2 + par];
            for (int m : kPhase2Moves) {
                const std::uint32_t y = mm.Wing(m, x), ypar = par ^ static_cast<std::uint32_t>(mm.wingFlip[static_cast<std::size_t>(m)]);
                auto& e = p2wTable[cb.Rank(y) * 2 + ypar];
                if (e == 0xFF) {
                    e = static_cast<std::uint8_t>(d + 1);
                    q.push_back(y | ypar << 24);
                }
            }
        }
    }
    report(0.85);
    // Phase 3 centres: where the U, F and R colours lie within their axes, and the parity bit.
    p3cTable.assign(70 * 70 * 70 * 2, 0xFF);
    {
        auto pack = [&](std::uint32_t u, std::uint32_t f, std::uint32_t r, int bit) { return P3CentreIndex(u, f, r, bit); };
        std::vector<std::uint32_t> goals;
        for (const ReductionState& g : Phase3Goals()) {
            const P3 x = Impl::ToP3(g, EdgeGroups{});
            const std::uint32_t i = pack(x.u, x.f, x.r, x.bit);
            if (std::find(goals.begin(), goals.end(), i) == goals.end()) goals.push_back(i);
        }
        Fill(p3cTable, goals, cancel, [&](std::uint32_t idx, auto&& visit) {
            const int bit = static_cast<int>(idx & 1);
            std::uint32_t rest = idx >> 1;
            const std::uint32_t r = Scatter(cb.unrank70[rest % 70], 2, 4);
            rest /= 70;
            const std::uint32_t f = Scatter(cb.unrank70[rest % 70], 1, 3);
            const std::uint32_t u = Scatter(cb.unrank70[rest / 70], 0, 5);
            for (int m : kPhase3Moves) visit(pack(mm.Centre(m, u), mm.Centre(m, f), mm.Centre(m, r), bit ^ mm.bitFlip[static_cast<std::size_t>(m)]));
        });
    }
    // Phase 2 centres: phase 3 solves the U/D centres from 12 of their 70 arrangements only, so
    // phase 2 ends in one of those, with every F/B colour on F or B and an even wing permutation.
    p2cTable.assign(12870u * 70 * 2, 0xFF);
    {
        std::vector<std::uint32_t> fbMasks(12870);
        for (std::uint32_t m = 0; m < (1u << 16); ++m)
            if (__builtin_popcount(m) == 8) fbMasks[cb.Rank(m)] = m << 4;
        std::vector<std::uint32_t> goals;
        for (std::uint32_t a = 0; a < 70; ++a) {
            bool solvable = false;
            for (std::uint32_t i = a * 4900 * 2; i < (a + 1) * 4900 * 2; ++i) solvable |= p3cTable[i] != 0xFF;
            if (solvable) goals.push_back(P2CentreIndex(kFBSlots, Scatter(cb.unrank70[a], 0, 5), 0));
        }
        Fill(p2cTable, goals, cancel, [&](std::uint32_t idx, auto&& visit) {
            const int par = static_cast<int>(idx & 1);
            const std::uint32_t a = (idx >> 1) % 70, r = (idx >> 1) / 70;
            const std::uint32_t fb = fbMasks[r], u = Scatter(cb.unrank70[a], 0, 5);
            for (int m : kPhase2Moves)
                visit(P2CentreIndex(mm.Centre(m, fb), mm.Centre(m, u), par ^ mm.wingFlip[static_cast<std::size_t>(m)]));
        });
    }
    report(0.88);
    // Phase 3 pairs: four edges' high and low wings by edge slot; paired anywhere.
    pairTable.assign(kPair4Size, 0xFF);
    {
        std::vector<std::uint32_t> goals;
        for (std::uint32_t k = 0; k < 495; ++k) {
            std::uint8_t h[4];
            unsigned mask = Sets().mask[k];
            for (auto& v : h) {
                v = static_cast<std::uint8_t>(__builtin_ctz(mask));
                mask &= mask - 1;
            }
            goals.push_back(Pair4Index(h, h));
        }
        const Pair4Moves& pm = PM();
        Fill(pairTable, goals, cancel, [&](std::uint32_t idx, auto&& visit) {
            for (int m : kPhase3Moves) visit(pm.Apply(m, idx));
        });
    }
    return {std::move(p1Table), std::move(p2cTable), std::move(p2wTable), std::move(p3cTable), std::move(pairTable)};
}

int ReductionTables::Phase1Bound(const ReductionState& s) const { return Impl::Bound(*this, Impl::ToP1(s)); }
int ReductionTables::Phase2Bound(const ReductionState& s) const {
    const P2 x = Impl::ToP2(s);
    if ((x.fb & ~(kFBSlots | kRLSlots)) != 0 || (x.u & ~kUDSlots) != 0) return 0;  // phase 1 not done
    return Impl::StartDepth(*this, x);
}
int ReductionTables::Phase3Bound(const ReductionState& s) const {
    const P3 probe = Impl::ToP3(s, EdgeGroups{});
    if ((probe.u & ~kUDSlots) != 0 || (probe.f & ~kFBSlots) != 0 || (probe.r & ~kRLSlots) != 0) return 0;  // phase 2 not done
    const PieceMaps& p = Pieces();
    for (int w = 0; w < 24; ++w)
        if (p.wingHigh[static_cast<std::size_t>(w)] != p.wingHigh[s.wing[static_cast<std::size_t>(w)]]) return 0;
    const EdgeGroups groups = Impl::ChooseGroups(*this, s);
    return Impl::StartDepth(*this, Impl::ToP3(s, groups));
}

std::vector<PhaseCandidate> ReductionTables::Phase1(const ReductionState& s, int last, int count, int slack, SearchLimits& lim) const {
    return Impl::Run(*this, s, Impl::ToP1(s), kAllMoves, last, count, slack, lim);
}
std::vector<PhaseCandidate> ReductionTables::Phase2At(const ReductionState& s, int last, int depth, int count,
                                                      std::uint64_t maxNodes, SearchLimits& lim) const {
    return Impl::RunAt(*this, s, Impl::ToP2(s), kPhase2Moves, last, depth, count, maxNodes, lim);
}
std::vector<PhaseCandidate> ReductionTables::Phase3At(const ReductionState& s, int last, int depth, int count,
                                                      std::uint64_t maxNodes, SearchLimits& lim) const {
    const EdgeGroups groups = Impl::ChooseGroups(*this, s);
    return Impl::RunAt(*this, s, Impl::ToP3(s, groups), kPhase3Moves, last, depth, count, maxNodes, lim);
}

std::size_t ReductionTables::Bytes() const {
    return p1_.size() + p2c_.size() + p2w_.size() + p3c_.size() + pair_.size() + near3_->Bytes() + near2_->Bytes();
}

std::array<std::size_t, 5> ReductionTables::PartSizes() {
    return {735471, 12870u * 70 * 2, 2704156u * 2, 70u * 70 * 70 * 2, kPair4Size};
}

std::uint64_t ReductionLayoutFingerprint() {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    const PieceMaps& p = Pieces();
    for (const auto& row : p.centreTo)
        for (auto v : row) mix(v);
    for (const auto& row : p.wingTo)
        for (auto v : row) mix(v);
    for (auto v : p.wingHigh) mix(v);
    for (int m : kPhase2Moves) mix(static_cast<std::uint64_t>(m) + 100);
    for (int m : kPhase3Moves) mix(static_cast<std::uint64_t>(m) + 200);
    for (auto n : ReductionTables::PartSizes()) mix(n);
    for (const ReductionState& g : Phase3Goals())
        for (auto v : g.centre) mix(static_cast<std::uint64_t>(v) + 300);
    return h;
}

}  // namespace vx::search
