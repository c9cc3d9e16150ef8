#include "search/reduction_phase3.h"

#include "search/short_solver.h"

namespace vx::search::reduction {
namespace {

// Each edge's high and low wing by edge slot, and the phase-3 bit.
int EdgeSlots(const ReductionState& s, std::array<std::uint8_t, 12>& hp, std::array<std::uint8_t, 12>& lp) {
    const PieceMaps& p = Pieces();
    for (int w = 0; w < 24; ++w) {
        const int id = s.wing[static_cast<std::size_t>(w)];
        const int e = p.wingEdge[static_cast<std::size_t>(id)];
        (p.wingHigh[static_cast<std::size_t>(id)] ? hp : lp)[static_cast<std::size_t>(e)] = p.wingEdge[static_cast<std::size_t>(w)];
    }
    return s.cornerParity ^ Parity(hp.data(), 12);
}

std::uint32_t GroupIndex(const std::array<std::uint8_t, 12>& hp, const std::array<std::uint8_t, 12>& lp,
                         const std::array<std::uint8_t, 4>& g) {
    const std::uint8_t h[4]{hp[g[0]], hp[g[1]], hp[g[2]], hp[g[3]]};
    const std::uint8_t l[4]{lp[g[0]], lp[g[1]], lp[g[2]], lp[g[3]]};
    return Pair4Index(h, l);
}

}  // namespace

SetRanks::SetRanks() {
    std::uint16_t n = 0;
    for (unsigned m = 0; m < 4096; ++m)
        if (__builtin_popcount(m) == 4) {
            rank[m] = n;
            mask[n++] = static_cast<std::uint16_t>(m);
        }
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

Pair4Moves::Pair4Moves() {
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
        for (std::size_t k = 0; k < kEdgeSets; ++k) {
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

Phase3::Phase3() : mm_(MM()), pm_(PM()), near_(std::make_unique<NearTable>(kNearSlots)) {}
Phase3::~Phase3() = default;

std::vector<ReductionState> Phase3::Goals() {
    std::vector<ReductionState> out;
    for (const char* turn : {"", "X2", "Y2", "Z2"}) {
        Cube c = SolvedCube();
        if (*turn != 0) ApplyTokens(c, {turn});
        const ReductionState s = ReadReduction(c);
        if (Parity(s.wing.data(), 24) == 0) out.push_back(s);
    }
    return out;
}

bool Phase3::Reached(const ReductionState& s) {
    const std::uint32_t u = ColourMask(s, 0), f = ColourMask(s, 1), r = ColourMask(s, 2);
    if ((u & ~kUDSlots) != 0 || (f & ~kFBSlots) != 0 || (r & ~kRLSlots) != 0) return false;
    const PieceMaps& p = Pieces();
    for (int w = 0; w < 24; ++w)
        if (p.wingHigh[static_cast<std::size_t>(w)] != p.wingHigh[s.wing[static_cast<std::size_t>(w)]]) return false;
    return true;
}

Phase3::State Phase3::ToState(const ReductionState& s, const EdgeGroups& groups, int sumPercent) {
    std::array<std::uint8_t, 12> hp{}, lp{};
    State x{ColourMask(s, 0), ColourMask(s, 1), ColourMask(s, 2), EdgeSlots(s, hp, lp), groups.count, sumPercent, {}, {}};
    for (std::size_t g = 0; g < static_cast<std::size_t>(groups.count); ++g) x.pair[g] = GroupIndex(hp, lp, groups.edge[g]);
    for (std::size_t e = 0; e < 12; ++e) x.partner[lp[e]] = hp[e];
    return x;
}

// Two splits of the edges into three groups of four. The first takes the four farthest from
// paired, then the farthest four of the rest; the second does the same among groups that share at
// most two edges with any group of the first.
EdgeGroups Phase3::ChooseGroups(const ReductionState& s) const {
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
                const int d = pairs_[GroupIndex(hp, lp, e)];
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

bool Phase3::Finishable(std::uint32_t a) const {
    for (std::uint32_t i = a * 4900 * 2; i < (a + 1) * 4900 * 2; ++i)
        if (centres_[i] != 0xFF) return true;
    return false;
}

bool Phase3::ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                         std::uint64_t nearFingerprint, const std::atomic<bool>* cancel) {
    bool all = true;
    if (const auto block = file.Find(id, fingerprint, kCentreTableSize)) {
        centres_.View(*block);
    } else {
        // Where the U, F and R colours lie within their axes, and the parity bit, from the goals.
        all = false;
        const Combinatorics& cb = Comb();
        std::vector<std::uint8_t> table(kCentreTableSize, 0xFF);
        std::vector<std::uint32_t> goals;
        for (const ReductionState& g : Goals()) {
            const State x = ToState(g, EdgeGroups{});
            const std::uint32_t i = Phase3CentreIndex(x.u, x.f, x.r, x.bit);
            if (std::find(goals.begin(), goals.end(), i) == goals.end()) goals.push_back(i);
        }
        Fill(table, goals, cancel, [&](std::uint32_t idx, auto&& visit) {
            const int bit = static_cast<int>(idx & 1);
            std::uint32_t rest = idx >> 1;
            const std::uint32_t r = Scatter(cb.unrank70[rest % 70], 2, 4);
            rest /= 70;
            const std::uint32_t f = Scatter(cb.unrank70[rest % 70], 1, 3);
            const std::uint32_t u = Scatter(cb.unrank70[rest / 70], 0, 5);
            for (int m : kMoves)
                visit(Phase3CentreIndex(mm_.Centre(m, u), mm_.Centre(m, f), mm_.Centre(m, r), bit ^ mm_.bitFlip[static_cast<std::size_t>(m)]));
        });
        centres_.Own(std::move(table));
    }
    if (const auto block = file.Find(id + 1, fingerprint, kPairTableSize)) {
        pairs_.View(*block);
    } else {
        // Four edges' high and low wings by edge slot; paired anywhere.
        all = false;
        std::vector<std::uint8_t> table(kPairTableSize, 0xFF);
        std::vector<std::uint32_t> goals;
        for (std::uint32_t k = 0; k < kEdgeSets; ++k) {
            std::uint8_t h[4];
            unsigned mask = Sets().mask[k];
            for (auto& v : h) {
                v = static_cast<std::uint8_t>(__builtin_ctz(mask));
                mask &= mask - 1;
            }
            goals.push_back(Pair4Index(h, h));
        }
        Fill(table, goals, cancel, [&](std::uint32_t idx, auto&& visit) {
            for (int m : kMoves) visit(pm_.Apply(m, idx));
        });
        pairs_.Own(std::move(table));
    }
    if (!near_->View(file, nearId, nearFingerprint)) {
        all = false;
        BuildNear();
    }
    return all;
}

void Phase3::Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                    std::uint64_t nearFingerprint) const {
    out.push_back({id, fingerprint, centres_.Bytes()});
    out.push_back({id + 1, fingerprint, pairs_.Bytes()});
    near_->Blocks(out, nearId, nearFingerprint);
}

// Breadth-first from the goals over phase 3's moves, as far as kNearDepth.
void Phase3::BuildNear() {
    NearTable& t = *near_;
    t.StartBuild();
    std::vector<State> layer;
    for (const ReductionState& g : Goals()) {
        const State goal = ToState(g, EdgeGroups{});
        if (t.Insert(Phase3NearKey(goal.partner, Phase3CentreIndex(goal.u, goal.f, goal.r, goal.bit)), 0)) layer.push_back(goal);
    }
    for (int d = 1; d <= kNearDepth; ++d) {
        std::vector<State> next;
        for (const State& x : layer)
            for (int m : kMoves) {
                const State y = ApplyNear(x, m);
                // The last layer is not expanded: not kept either (most of the states are in it).
                if (t.Insert(Phase3NearKey(y.partner, Phase3CentreIndex(y.u, y.f, y.r, y.bit)), d) && d < kNearDepth)
                    next.push_back(y);
            }
        layer = std::move(next);
    }
    t.Finish();
}

}  // namespace vx::search::reduction
