#include "search/reduction_pairing.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "search/reduction_coords.h"
#include "search/reduction_phase3.h"
#include "search/reduction_state.h"

namespace vx::search::reduction {
namespace {

constexpr std::uint8_t kSliceFirst = 8;  // edges 8..11: FR FL BL BR, the middle layer

// One entry of a byte, read or claimed (only while it is still kBeyond) by any thread.
int LoadEntry(std::uint8_t& byte, unsigned shift) {
    return std::atomic_ref<std::uint8_t>(byte).load(std::memory_order_relaxed) >> shift & 3;
}
bool Claim(std::uint8_t& byte, unsigned shift, int v) {
    std::atomic_ref<std::uint8_t> a(byte);
    std::uint8_t old = a.load(std::memory_order_relaxed);
    while (true) {
        if ((old >> shift & 3) != PairingTable::kBeyond) return false;
        const auto now = static_cast<std::uint8_t>((old & ~(3u << shift)) | static_cast<unsigned>(v) << shift);
        if (a.compare_exchange_weak(old, now, std::memory_order_relaxed)) return true;
    }
}

constexpr std::uint32_t kSliceRanks = 12 * 11 * 10 * 9;

// The four slots of a SliceRank.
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

}  // namespace

const PairingTable::StepTable PairingTable::kStep = [] {
    StepTable t{};
    for (int n = 0; n <= kDepth + 1; ++n)
        for (int e = 0; e < 4; ++e) {
            int d = kDepth + 1;
            if (e != kBeyond) {
                if (n > kDepth) d = kDepth;
                else
                    for (int c = std::max(0, n - 1); c <= std::min(kDepth, n + 1); ++c)
                        if (c % 3 == e) d = c;
            }
            t[static_cast<std::size_t>(n)][static_cast<std::size_t>(e)] = static_cast<std::int8_t>(d);
        }
    return t;
}();

PairingTable::PairingTable() {
    for (unsigned m = 0; m < 4096; ++m) bits_[m] = static_cast<std::uint8_t>(__builtin_popcount(m));
    // The half turns of the whole cube as maps of edge slots (each keeps every wing in its class).
    const PieceMaps& p = Pieces();
    const MaskMoves& mm = MM();
    for (std::size_t e = 0; e < 12; ++e) sym_[0][e] = static_cast<std::uint8_t>(e);
    const char* axes[] = {"X", "Y", "Z"};
    for (std::size_t s = 1; s < kSyms; ++s) {
        const SlotTurn q = RotationSlots(axes[s - 1], "+");
        for (std::size_t e = 0; e < 12; ++e) {
            const std::uint8_t hi = q.wingTo[q.wingTo[mm.highSlot[e]]], lo = q.wingTo[q.wingTo[mm.lowSlot[e]]];
            if (!p.wingHigh[hi] || p.wingHigh[lo] || p.wingEdge[hi] != p.wingEdge[lo] || (p.wingEdge[hi] >= kSliceFirst) != (e >= kSliceFirst))
                throw std::logic_error("a whole-cube half turn that does not keep the wing classes");
            sym_[s][e] = p.wingEdge[hi];
        }
    }
    // Classes of the middle edges' partners under the half turns (a group in which each is its own
    // inverse, so the turn that takes an arrangement to its class's own also takes it back).
    rep_.assign(kSliceRanks, Rep{0xFFFF, 0});
    for (std::uint32_t a = 0; a < kSliceRanks; ++a) {
        if (rep_[a].cls != 0xFFFF) continue;
        Partners x{};
        LowDecode(a, &x[kSliceFirst]);
        std::uint8_t stab = 0;
        for (int s = 0; s < kSyms; ++s) {
            Partners y{};
            for (std::size_t e = kSliceFirst; e < 12; ++e) y[sym_[static_cast<std::size_t>(s)][e]] = sym_[static_cast<std::size_t>(s)][x[e]];
            const std::uint32_t b = SliceRank(y);
            if (b == a) stab = static_cast<std::uint8_t>(stab | 1u << s);
            if (rep_[b].cls == 0xFFFF) rep_[b] = Rep{static_cast<std::uint16_t>(classes_), static_cast<std::uint8_t>(s)};
        }
        classFirst_.push_back(static_cast<std::uint16_t>(a));
        stabiliser_.push_back(stab);
        ++classes_;
    }
}

PairingTable::Partners PairingTable::Moved(const Partners& p, int m) {
    const MaskMoves& mm = MM();
    const auto mi = static_cast<std::size_t>(m);
    Partners y;
    for (std::size_t e = 0; e < 12; ++e) y[mm.lowEdge[mi][e]] = mm.highEdge[mi][p[e]];
    return y;
}

PairingTable::Partners PairingTable::Turned(const Partners& p, int s) const {
    const Partners& t = sym_[static_cast<std::size_t>(s)];
    Partners q;
    for (std::size_t e = 0; e < 12; ++e) q[t[e]] = t[p[e]];
    return q;
}

// Counting with the table: a popcount is a library call without the processor's instruction.
std::uint32_t PairingTable::SliceRank(const Partners& p) const {
    std::uint32_t r = 0;
    unsigned used = 0;
    for (unsigned i = 0; i < 4; ++i) {
        const unsigned lo = p[kSliceFirst + i];
        r = r * (12 - i) + (lo - bits_[used & ((1u << lo) - 1)]);
        used |= 1u << lo;
    }
    return r;
}

std::uint32_t PairingTable::RestRank(const Partners& q) const {
    unsigned left = 0xFFFu & ~(1u << q[8] | 1u << q[9] | 1u << q[10] | 1u << q[11]);
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 6; ++i) {
        const unsigned v = q[i];
        r = r * (8 - i) + bits_[left & ((1u << v) - 1)];
        left &= ~(1u << v);
    }
    return r;
}

std::uint32_t PairingTable::Index(const Partners& p) const {
    const Rep r = rep_[SliceRank(p)];
    return r.cls * kRest + RestRank(r.sym != 0 ? Turned(p, r.sym) : p);
}

PairingTable::Partners PairingTable::Decode(std::uint32_t index) const {
    Partners q{};
    LowDecode(classFirst_[index / kRest], &q[kSliceFirst]);
    std::uint32_t rest = index % kRest;
    std::array<unsigned, 6> digit{};
    for (int i = 5; i >= 0; --i) {
        const unsigned radix = static_cast<unsigned>(8 - i);
        digit[static_cast<std::size_t>(i)] = rest % radix;
        rest /= radix;
    }
    unsigned left = 0xFFFu & ~(1u << q[8] | 1u << q[9] | 1u << q[10] | 1u << q[11]);
    for (std::size_t i = 0; i < 6; ++i) {
        unsigned bits = left;
        for (unsigned k = digit[i]; k > 0; --k) bits &= bits - 1;
        q[i] = static_cast<std::uint8_t>(__builtin_ctz(bits));
        left &= ~(1u << q[i]);
    }
    q[6] = static_cast<std::uint8_t>(__builtin_ctz(left));
    q[7] = static_cast<std::uint8_t>(31 - __builtin_clz(left));
    if (Parity(q.data(), 12) != 0) std::swap(q[6], q[7]);
    return q;
}

int PairingTable::Distance(const Partners& p) const {
    if (Entry(Index(p)) == kBeyond) return kDepth + 1;
    Partners cur = p;
    int d = 0;
    for (;;) {
        bool paired = true;
        for (std::size_t e = 0; e < 12; ++e) paired = paired && cur[e] == e;
        if (paired) return d;
        const int down = (Entry(Index(cur)) + 2) % 3;
        bool stepped = false;
        for (int m : Phase3::kMoves) {
            const Partners next = Moved(cur, m);
            if (Entry(Index(next)) == down) {
                cur = next;
                stepped = true;
                break;
            }
        }
        if (!stepped || ++d > kDepth) throw std::logic_error("the pairing table has no way down");
    }
}

bool PairingTable::ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint,
                               const std::atomic<bool>* cancel, int threads, const std::function<void(double)>& progress) {
    if (const auto block = file.Find(id, fingerprint, TableBytes())) {
        table_.View(*block);
        return true;
    }
    Build(cancel, threads, progress);
    return false;
}

void PairingTable::Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint) const {
    out.push_back({id, fingerprint, table_.Bytes()});
}

// The indices of p (two for a state that a half turn of its class keeps), returned as a count.
int PairingTable::Indices(const Partners& p, std::uint32_t* out) const {
    const Rep r = rep_[SliceRank(p)];
    const Partners q = r.sym != 0 ? Turned(p, r.sym) : p;
    const std::uint32_t base = r.cls * kRest;
    int n = 0;
    out[n++] = base + RestRank(q);
    for (unsigned stab = stabiliser_[r.cls] & ~1u; stab != 0; stab &= stab - 1)
        out[n++] = base + RestRank(Turned(q, __builtin_ctz(stab)));
    return n;
}

// Breadth-first from the paired state, a level at a time on every thread, each state of the level
// claiming its neighbours. Up to kDepth the levels stay small (the last one expanded, nine moves,
// holds 4.5 M of the 61.7 M entries), so the search never needs to go backwards.
void PairingTable::Build(const std::atomic<bool>* cancel, int threads, const std::function<void(double)>& progress) {
    std::vector<std::uint8_t> t(TableBytes(), 0xFF);
    std::uint8_t* data = t.data();
    const std::size_t entries = Entries();
    Partners paired{};
    for (std::size_t e = 0; e < 12; ++e) paired[e] = static_cast<std::uint8_t>(e);
    // Entry i set to v if no level has it yet: true when this call set it.
    const auto claim = [data](std::uint32_t i, int v) { return Claim(data[i >> 2], (i & 3) * 2, v); };
    std::array<std::uint32_t, kSyms> first{};
    for (int k = 0, n = Indices(paired, first.data()); k < n; ++k) claim(first[static_cast<std::size_t>(k)], 0);
    std::uint64_t reached = 1;
    levels_.assign(1, 1);
    std::atomic<bool> stopped{false};
    const int n = std::max(1, threads);
    // Progress: each level counted as six times the one before, as the levels grow.
    double total = 0;
    for (int d = 0; d < kDepth; ++d) total = total * 6 + 1;
    double before = 0;
    for (int d = 0; d < kDepth; ++d) {
        double weight = 1;
        for (int k = 0; k < d; ++k) weight *= 6;
        const int here = d % 3, next = (d + 1) % 3;
        std::vector<std::uint64_t> found(static_cast<std::size_t>(n), 0);
        auto work = [&](int k) {
            const std::size_t bytes = t.size(), from = bytes * static_cast<std::size_t>(k) / static_cast<std::size_t>(n),
                              to = bytes * static_cast<std::size_t>(k + 1) / static_cast<std::size_t>(n);
            std::uint64_t count = 0;
            // A state's neighbours' indices first, their bytes asked for, then claimed: the
            // reads of a table far larger than the caches overlap instead of waiting in turn.
            std::array<std::uint32_t, Phase3::kMoves.size() * kSyms> near{};
            for (std::size_t b = from; b < to; ++b) {
                if ((b & 0xFFFF) == 0) {
                    if (cancel && cancel->load(std::memory_order_relaxed)) stopped = true;
                    if (k == 0 && progress)
                        progress((before + weight * static_cast<double>(b - from) / static_cast<double>(to - from)) / total);
                }
                if (stopped) return;
                for (unsigned j = 0; j < 4; ++j) {
                    const std::size_t i = b * 4 + j;
                    if (i >= entries || LoadEntry(data[b], j * 2) != here) continue;
                    const Partners p = Decode(static_cast<std::uint32_t>(i));
                    std::size_t m = 0;
                    for (int move : Phase3::kMoves) {
                        const std::size_t got = static_cast<std::size_t>(Indices(Moved(p, move), &near[m]));
                        for (std::size_t g = m; g < m + got; ++g) __builtin_prefetch(&data[near[g] >> 2], 1);
                        m += got;
                    }
                    for (std::size_t g = 0; g < m; ++g) count += claim(near[g], next);
                }
            }
            found[static_cast<std::size_t>(k)] = count;
        };
        std::vector<std::thread> pool;
        for (int k = 1; k < n; ++k) pool.emplace_back(work, k);
        work(0);
        for (auto& th : pool) th.join();
        if (stopped) throw TablesCancelled{};
        std::uint64_t level = 0;
        for (auto c : found) level += c;
        levels_.push_back(level);
        reached += level;
        before += weight;
    }
    levels_.push_back(entries - reached);
    table_.Own(std::move(t));
}

}  // namespace vx::search::reduction
