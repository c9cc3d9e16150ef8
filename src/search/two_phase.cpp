#include "search/two_phase.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vx::search {

namespace {

constexpr int kTwists = 2187;       // 3^7
constexpr int kFlips = 2048;        // 2^11
constexpr int kSlices = 495;        // C(12, 4)
constexpr int kSliceSorted = 11880; // 12 * 11 * 10 * 9
constexpr int kCornerPerms = 40320; // 8!
constexpr int kEdge8Perms = 40320;  // 8!
constexpr int kSlice2 = 24;         // 4!

// The moves that keep a cube of the group in it: U, D any power, R2 F2 L2 B2.
constexpr std::array<int, 10> kPhase2Moves = {0, 1, 2, 4, 7, 9, 10, 11, 13, 16};
constexpr int kPhase2Count = static_cast<int>(kPhase2Moves.size());

constexpr int kMaxDepth = 40;
// Phase 2 is searched at most this deep: a phase-1 solution whose phase 2 would be longer is left
// for a longer phase 1, which is found far sooner than an exhaustive deep phase 2.
constexpr int kMaxPhase2 = 12;

// A whole-cube turn of 120 degrees about the URF-DBL diagonal (it carries U, R, F into one another),
// as a cube. Conjugating a cube by it puts another axis where U/D was, so phase 1 can aim at the
// group of each of the three axes; a cube may be far nearer one of them (a cube whose edges are all
// as R, L, F, B and half turns of U and D leave them is already half-way into two of the three).
constexpr Cube333 kTurnUrf = {{0, 4, 5, 1, 3, 7, 6, 2}, {1, 2, 1, 2, 2, 1, 2, 1},
                              {1, 8, 5, 9, 3, 11, 7, 10, 0, 4, 6, 2}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1}};

int Binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    int r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// The rank of a permutation of 0..n-1 among all n! (identity 0).
template <std::size_t N>
int PermRank(const std::array<std::uint8_t, N>& p) {
    int r = 0;
    for (std::size_t i = 0; i < N; ++i) {
        int smaller = 0;
        for (std::size_t j = i + 1; j < N; ++j) smaller += p[j] < p[i] ? 1 : 0;
        r = r * static_cast<int>(N - i) + smaller;
    }
    return r;
}

// Whether `move` may follow `prev` (-1: anything may): never the same face twice, and of two
// opposite faces only in the order U R F before D L B.
inline bool MayFollow(int prev, int move) {
    if (prev < 0) return true;
    const int pf = prev / 3, f = move / 3;
    return f != pf && f + 3 != pf;
}

// A move table over the coordinate `coord`, built by visiting every value from the solved cube
// and keeping one cube for each: table[x * moves + k] is the value after moves[k].
template <typename Coord>
std::vector<std::uint16_t> BuildMoveTable(int size, Coord coord, const int* moves, int moveCount) {
    std::vector<std::uint16_t> table(static_cast<std::size_t>(size) * static_cast<std::size_t>(moveCount));
    std::vector<Cube333> rep(static_cast<std::size_t>(size));
    std::vector<char> seen(static_cast<std::size_t>(size), 0);
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(size));
    const Cube333 solved = SolvedCube333();
    const int x0 = coord(solved);
    seen[static_cast<std::size_t>(x0)] = 1;
    rep[static_cast<std::size_t>(x0)] = solved;
    order.push_back(x0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int x = order[i];
        for (int k = 0; k < moveCount; ++k) {
            const Cube333 c = ApplyMove(rep[static_cast<std::size_t>(x)], moves[k]);
            const int y = coord(c);
            table[static_cast<std::size_t>(x) * static_cast<std::size_t>(moveCount) + static_cast<std::size_t>(k)] =
                static_cast<std::uint16_t>(y);
            if (!seen[static_cast<std::size_t>(y)]) {
                seen[static_cast<std::size_t>(y)] = 1;
                rep[static_cast<std::size_t>(y)] = c;
                order.push_back(y);
            }
        }
    }
    if (static_cast<int>(order.size()) != size) throw std::logic_error("two-phase: a coordinate misses values");
    return table;
}

// Distances from the solved cube in the product of two coordinates (index a * sizeB + b), by
// breadth-first search over `moveCount` moves; nextA(a, k), nextB(b, k) give the values after move k.
// Once half is filled, the remaining entries look for a neighbour at the current depth instead.
template <typename NextA, typename NextB>
std::vector<std::uint8_t> BuildPruneTable(int sizeA, int sizeB, int moveCount, NextA nextA, NextB nextB) {
    const std::size_t total = static_cast<std::size_t>(sizeA) * static_cast<std::size_t>(sizeB);
    std::vector<std::uint8_t> t(total, 0xFF);
    t[0] = 0;
    std::size_t filled = 1;
    std::vector<int> nextAs(static_cast<std::size_t>(moveCount));
    for (std::uint8_t depth = 0; filled < total; ++depth) {
        const std::size_t before = filled;
        const bool backward = filled > total / 2;
        std::size_t i = 0;
        for (int a = 0; a < sizeA; ++a) {
            bool rowLoaded = false;
            for (int b = 0; b < sizeB; ++b, ++i) {
                if (backward ? t[i] != 0xFF : t[i] != depth) continue;
                if (!rowLoaded) {
                    for (int k = 0; k < moveCount; ++k)
                        nextAs[static_cast<std::size_t>(k)] = nextA(a, k) * sizeB;
                    rowLoaded = true;
                }
                for (int k = 0; k < moveCount; ++k) {
                    const std::size_t j = static_cast<std::size_t>(nextAs[static_cast<std::size_t>(k)] + nextB(b, k));
                    if (backward) {
                        if (t[j] == depth) {
                            t[i] = static_cast<std::uint8_t>(depth + 1);
                            ++filled;
                            break;
                        }
                    } else if (t[j] == 0xFF) {
                        t[j] = static_cast<std::uint8_t>(depth + 1);
                        ++filled;
                    }
                }
            }
        }
        if (filled == before) throw std::logic_error("two-phase: a pruning table is not connected");
    }
    return t;
}

// The edge permutation of each move, to follow the U and D layer edges along a phase-1 solution.
const std::array<std::array<std::uint8_t, 12>, kMoveCount333>& MoveEdges() {
    static const auto table = [] {
        std::array<std::array<std::uint8_t, 12>, kMoveCount333> t{};
        for (int m = 0; m < kMoveCount333; ++m) t[static_cast<std::size_t>(m)] = ApplyMove(SolvedCube333(), m).ep;
        return t;
    }();
    return table;
}

// The three frames: frame k sees the cube turned k times about the URF-DBL diagonal. A move in a
// frame is a move of the cube itself, read off by conjugating each move (and checked to be one).
struct Frames {
    std::array<Cube333, 3> turn, back;
    std::array<std::array<int, kMoveCount333>, 3> toFrame{}, fromFrame{};
    Frames() {
        turn[0] = back[0] = SolvedCube333();
        for (std::size_t k = 1; k < 3; ++k) {
            turn[k] = Multiply(turn[k - 1], kTurnUrf);
            back[k] = Inverse(turn[k]);
        }
        if (Multiply(turn[2], kTurnUrf) != SolvedCube333()) throw std::logic_error("two-phase: the frame turn is not of order 3");
        for (std::size_t k = 0; k < 3; ++k)
            for (int m = 0; m < kMoveCount333; ++m) {
                const Cube333 seen = In(k, ApplyMove(SolvedCube333(), m));
                int found = -1;
                for (int n = 0; n < kMoveCount333; ++n)
                    if (ApplyMove(SolvedCube333(), n) == seen) found = n;
                // U R F must stay among U R F, so the order of opposite faces survives the frame.
                if (found < 0 || (found / 3 < 3) != (m / 3 < 3)) throw std::logic_error("two-phase: a frame does not map moves to moves");
                toFrame[k][static_cast<std::size_t>(m)] = found;
                fromFrame[k][static_cast<std::size_t>(found)] = m;
            }
    }
    Cube333 In(std::size_t k, const Cube333& c) const { return Multiply(Multiply(turn[k], c), back[k]); }
};

const Frames& TheFrames() {
    static const Frames frames;
    return frames;
}

}  // namespace

int TwoPhaseSolver::Twist(const Cube333& c) {
    int r = 0;
    for (std::size_t i = 0; i < 7; ++i) r = r * 3 + c.co[i];
    return r;
}

int TwoPhaseSolver::Flip(const Cube333& c) {
    int r = 0;
    for (std::size_t i = 0; i < 11; ++i) r = r * 2 + c.eo[i];
    return r;
}

int TwoPhaseSolver::SliceSorted(const Cube333& c) {
    // Which four positions hold FR FL BL BR (0 when they are home), then their order there.
    int a = 0, x = 0;
    for (int j = 11; j >= 0; --j) {
        if (c.ep[static_cast<std::size_t>(j)] >= 8) {
            a += Binomial(11 - j, x + 1);
            ++x;
        }
    }
    std::array<std::uint8_t, 4> order{};
    std::size_t k = 0;
    for (std::size_t j = 0; j < 12 && k < 4; ++j)
        if (c.ep[j] >= 8) order[k++] = static_cast<std::uint8_t>(c.ep[j] - 8);
    return a * kSlice2 + PermRank(order);
}

int TwoPhaseSolver::CornerPerm(const Cube333& c) { return PermRank(c.cp); }

int TwoPhaseSolver::Edge8Perm(const Cube333& c) {
    std::array<std::uint8_t, 8> e{};
    for (std::size_t i = 0; i < 8; ++i) e[i] = c.ep[i];
    return PermRank(e);
}

TwoPhaseSolver::TwoPhaseSolver() { BuildAll(); }

namespace {
// Block ids of the cache file, and a fingerprint of the coordinates and move sets they hold.
constexpr std::uint32_t kFirstId = 30;
std::uint64_t Fingerprint() {
    std::uint64_t h = 0x2F4A7C15ull;
    for (int v : {kTwists, kFlips, kSlices, kSliceSorted, kCornerPerms, kEdge8Perms, kSlice2, kMaxPhase2})
        h = (h ^ static_cast<std::uint64_t>(v)) * 0x100000001B3ull;
    for (int m : kPhase2Moves) h = (h ^ static_cast<std::uint64_t>(m + 100)) * 0x100000001B3ull;
    return h;
}
}  // namespace

TwoPhaseSolver::TwoPhaseSolver(const TableFileReader& file) {
    const std::uint64_t fp = Fingerprint();
    const std::array<std::pair<Table<std::uint16_t>*, std::size_t>, 6> moves{{
        {&twistMove_, std::size_t{kTwists} * kMoveCount333},
        {&flipMove_, std::size_t{kFlips} * kMoveCount333},
        {&sliceSortedMove_, std::size_t{kSliceSorted} * kMoveCount333},
        {&sliceMove_, std::size_t{kSlices} * kMoveCount333},
        {&cornerMove_, std::size_t{kCornerPerms} * kMoveCount333},
        {&edge8Move_, std::size_t{kEdge8Perms} * kPhase2Count},
    }};
    const std::array<std::pair<Table<std::uint8_t>*, std::size_t>, 5> prunes{{
        {&twistSlicePrune_, std::size_t{kTwists} * kSlices},
        {&flipSlicePrune_, std::size_t{kFlips} * kSlices},
        {&twistFlipPrune_, std::size_t{kTwists} * kFlips},
        {&cornerSlicePrune_, std::size_t{kCornerPerms} * kSlice2},
        {&edgeSlicePrune_, std::size_t{kEdge8Perms} * kSlice2},
    }};
    std::uint32_t id = kFirstId;
    bool all = true;
    for (const auto& [t, n] : moves) {
        const auto b = file.Find(id++, fp, n * sizeof(std::uint16_t));
        if (b) t->View(*b);
        all = all && b;
    }
    for (const auto& [t, n] : prunes) {
        const auto b = file.Find(id++, fp, n);
        if (b) t->View(*b);
        all = all && b;
    }
    if (all) {
        mapping_ = file.Mapping();
    } else {
        BuildAll();
        built_ = true;
    }
}

void TwoPhaseSolver::Blocks(std::vector<TableBlock>& out) const {
    const std::uint64_t fp = Fingerprint();
    std::uint32_t id = kFirstId;
    for (const auto* t : {&twistMove_, &flipMove_, &sliceSortedMove_, &sliceMove_, &cornerMove_, &edge8Move_})
        out.push_back({id++, fp, t->Bytes()});
    for (const auto* t : {&twistSlicePrune_, &flipSlicePrune_, &twistFlipPrune_, &cornerSlicePrune_, &edgeSlicePrune_})
        out.push_back({id++, fp, t->Bytes()});
}

void TwoPhaseSolver::BuildAll() {
    std::array<int, kMoveCount333> all{};
    for (int m = 0; m < kMoveCount333; ++m) all[static_cast<std::size_t>(m)] = m;
    twistMove_.Own(BuildMoveTable(kTwists, Twist, all.data(), kMoveCount333));
    flipMove_.Own(BuildMoveTable(kFlips, Flip, all.data(), kMoveCount333));
    sliceSortedMove_.Own(BuildMoveTable(kSliceSorted, SliceSorted, all.data(), kMoveCount333));
    cornerMove_.Own(BuildMoveTable(kCornerPerms, CornerPerm, all.data(), kMoveCount333));
    edge8Move_.Own(BuildMoveTable(kEdge8Perms, Edge8Perm, kPhase2Moves.data(), kPhase2Count));
    std::vector<std::uint16_t> slice(static_cast<std::size_t>(kSlices) * kMoveCount333);
    for (int s = 0; s < kSlices; ++s)
        for (int m = 0; m < kMoveCount333; ++m)
            slice[static_cast<std::size_t>(s * kMoveCount333 + m)] = static_cast<std::uint16_t>(
                sliceSortedMove_[static_cast<std::size_t>(s * kSlice2 * kMoveCount333 + m)] / kSlice2);
    sliceMove_.Own(std::move(slice));

    const auto at = [](const Table<std::uint16_t>& t, int stride) {
        return [&t, stride](int x, int k) { return static_cast<int>(t[static_cast<std::size_t>(x * stride + k)]); };
    };
    twistSlicePrune_.Own(BuildPruneTable(kTwists, kSlices, kMoveCount333, at(twistMove_, kMoveCount333),
                                       at(sliceMove_, kMoveCount333)));
    flipSlicePrune_.Own(BuildPruneTable(kFlips, kSlices, kMoveCount333, at(flipMove_, kMoveCount333),
                                      at(sliceMove_, kMoveCount333)));
    twistFlipPrune_.Own(BuildPruneTable(kTwists, kFlips, kMoveCount333, at(twistMove_, kMoveCount333),
                                      at(flipMove_, kMoveCount333)));
    const auto phase2 = [](const Table<std::uint16_t>& t) {
        return [&t](int x, int k) {
            return static_cast<int>(
                t[static_cast<std::size_t>(x * kMoveCount333 + kPhase2Moves[static_cast<std::size_t>(k)])]);
        };
    };
    cornerSlicePrune_.Own(BuildPruneTable(kCornerPerms, kSlice2, kPhase2Count, phase2(cornerMove_),
                                        phase2(sliceSortedMove_)));
    edgeSlicePrune_.Own(BuildPruneTable(kEdge8Perms, kSlice2, kPhase2Count, at(edge8Move_, kPhase2Count),
                                      phase2(sliceSortedMove_)));
}

const TwoPhaseSolver& TwoPhaseSolver::Shared() {
    static const TwoPhaseSolver solver;
    return solver;
}

std::size_t TwoPhaseSolver::TableBytes() const {
    std::size_t n = 0;
    for (const auto* t : {&twistMove_, &flipMove_, &sliceSortedMove_, &sliceMove_, &cornerMove_, &edge8Move_})
        n += t->size() * sizeof(std::uint16_t);
    for (const auto* t : {&twistSlicePrune_, &flipSlicePrune_, &twistFlipPrune_, &cornerSlicePrune_, &edgeSlicePrune_}) n += t->size();
    return n;
}

// What the searches of the six frames share: the bound on the whole length, which shrinks as
// shorter solutions are found when the shortest is wanted, and the best solution so far.
struct TwoPhaseSolver::Result {
    int maxLength;
    bool shortest;
    const TwoPhaseLimits& limits;
    bool timeUp = false;  // the search is to end: out of nodes, past the deadline or cancelled
    bool cut = false;     // the deadline or the cancel flag ended it
    std::uint64_t nodes = 0;
    std::optional<std::vector<int>> best;
};

struct TwoPhaseSolver::Search {
    const TwoPhaseSolver& s;
    std::array<std::uint8_t, 12> edges;  // the edges of the cube being solved, in this frame
    int corner0;                         // and its corner permutation
    const std::array<int, kMoveCount333>& fromFrame;
    Result& out;
    bool inverse;  // the cube searched is the inverse of the one to solve
    int after;     // the move before the solution, in the cube's own frame
    std::array<int, kMaxDepth + 1> path{};
    int phase1Length = 0;

    bool Tick() {
        if (++out.nodes >= out.limits.maxNodes) out.timeUp = true;
        if ((out.nodes & 255u) == 0 &&
            ((out.limits.cancel && out.limits.cancel->load(std::memory_order_relaxed)) ||
             std::chrono::steady_clock::now() >= out.limits.deadline)) {
            out.timeUp = true;
            out.cut = true;
        }
        return out.timeUp;
    }

    // True when the search is to end: a solution found (and any will do), or the time is up.
    bool Phase1(int twist, int flip, int sliceSorted, int n, int togo, int prev) {
        if (togo == 0) {
            // A phase-1 solution that ends in a phase-2 move was a shorter one, already continued.
            if (n > 0 && (prev / 3 == 0 || prev / 3 == 3 || prev % 3 == 1)) return false;
            return Phase2Start(sliceSorted, prev) && !out.shortest;
        }
        if (Tick()) return true;
        for (int m = 0; m < kMoveCount333; ++m) {
            if (!MayFollow(prev, m)) continue;
            const int t2 = s.twistMove_[static_cast<std::size_t>(twist * kMoveCount333 + m)];
            const int f2 = s.flipMove_[static_cast<std::size_t>(flip * kMoveCount333 + m)];
            const int ss2 = s.sliceSortedMove_[static_cast<std::size_t>(sliceSorted * kMoveCount333 + m)];
            const int sl = ss2 / kSlice2;
            if (s.twistSlicePrune_[static_cast<std::size_t>(t2 * kSlices + sl)] > togo - 1 ||
                s.flipSlicePrune_[static_cast<std::size_t>(f2 * kSlices + sl)] > togo - 1 ||
                s.twistFlipPrune_[static_cast<std::size_t>(t2 * kFlips + f2)] > togo - 1)
                continue;
            path[static_cast<std::size_t>(n)] = m;
            if (Phase1(t2, f2, ss2, n + 1, togo - 1, m)) return true;
            if (phase1Length > out.maxLength) return false;  // only longer than the best left here
        }
        return false;
    }

    // True when a solution was found from this phase-1 solution.
    bool Phase2Start(int slice2, int prev) {
        const int budget = std::min(out.maxLength - phase1Length, kMaxPhase2);
        if (budget < 0) return false;
        // The corners and edges are followed along the phase-1 solution only here, at its end.
        int corner = corner0;
        for (int i = 0; i < phase1Length; ++i)
            corner = s.cornerMove_[static_cast<std::size_t>(corner * kMoveCount333 + path[static_cast<std::size_t>(i)])];
        const int hc = s.cornerSlicePrune_[static_cast<std::size_t>(corner * kSlice2 + slice2)];
        if (hc > budget) return false;
        std::array<std::uint8_t, 12> e = edges;
        const auto& moveEdges = MoveEdges();
        for (int i = 0; i < phase1Length; ++i) {
            const auto& me = moveEdges[static_cast<std::size_t>(path[static_cast<std::size_t>(i)])];
            std::array<std::uint8_t, 12> next{};
            for (std::size_t j = 0; j < 12; ++j) next[j] = e[me[j]];
            e = next;
        }
        std::array<std::uint8_t, 8> e8{};
        for (std::size_t j = 0; j < 8; ++j) e8[j] = e[j];
        const int edge8 = PermRank(e8);
        const int h = std::max<int>(hc, s.edgeSlicePrune_[static_cast<std::size_t>(edge8 * kSlice2 + slice2)]);
        for (int d2 = h; d2 <= budget; ++d2) {
            if (Phase2(corner, edge8, slice2, phase1Length, d2, prev)) return true;
            if (out.timeUp) return false;
        }
        return false;
    }

    bool Phase2(int corner, int edge8, int slice2, int n, int togo, int prev) {
        if (togo == 0) {
            std::vector<int> moves(static_cast<std::size_t>(n));
            for (std::size_t i = 0; i < moves.size(); ++i) moves[i] = fromFrame[static_cast<std::size_t>(path[i])];
            if (inverse) {
                // What solves the inverse, backwards and each move undone, solves the cube. Opposite
                // faces then come in the other order: put them back (they commute).
                std::reverse(moves.begin(), moves.end());
                for (int& m : moves) m = InverseMove(m);
                for (std::size_t i = 0; i + 1 < moves.size(); ++i)
                    if (moves[i] / 3 == moves[i + 1] / 3 + 3) std::swap(moves[i], moves[i + 1]);
                if (!MayFollow(after, moves.front())) return false;
            }
            out.best = std::move(moves);
            out.maxLength = n - 1;
            return true;
        }
        if (Tick()) return false;
        for (int k = 0; k < kPhase2Count; ++k) {
            const int m = kPhase2Moves[static_cast<std::size_t>(k)];
            if (!MayFollow(prev, m)) continue;
            const int c2 = s.cornerMove_[static_cast<std::size_t>(corner * kMoveCount333 + m)];
            const int s2 = s.sliceSortedMove_[static_cast<std::size_t>(slice2 * kMoveCount333 + m)];
            const int hc = s.cornerSlicePrune_[static_cast<std::size_t>(c2 * kSlice2 + s2)];
            if (hc > togo - 1) continue;
            const int e2 = s.edge8Move_[static_cast<std::size_t>(edge8 * kPhase2Count + k)];
            if (s.edgeSlicePrune_[static_cast<std::size_t>(e2 * kSlice2 + s2)] > togo - 1) continue;
            path[static_cast<std::size_t>(n)] = m;
            if (Phase2(c2, e2, s2, n + 1, togo - 1, m)) return true;
            if (out.timeUp) return false;
        }
        return false;
    }
};

std::optional<std::vector<int>> TwoPhaseSolver::Solve(const Cube333& c, int maxLength,
                                                      std::chrono::steady_clock::time_point deadline,
                                                      int after) const {
    return Run(c, maxLength, TwoPhaseLimits{~0ull, deadline, nullptr}, after, false).moves;
}

std::optional<std::vector<int>> TwoPhaseSolver::SolveShortest(const Cube333& c, int maxLength,
                                                              std::chrono::steady_clock::time_point deadline,
                                                              int after) const {
    return Run(c, maxLength, TwoPhaseLimits{~0ull, deadline, nullptr}, after, true).moves;
}

TwoPhaseResult TwoPhaseSolver::SolveShortest(const Cube333& c, int maxLength, const TwoPhaseLimits& limits,
                                             int after) const {
    return Run(c, maxLength, limits, after, true);
}

TwoPhaseResult TwoPhaseSolver::Run(const Cube333& c, int maxLength, const TwoPhaseLimits& limits, int after,
                                   bool shortest) const {
    if (!IsSolvable333(c) || maxLength < 0) return {};
    if (c == SolvedCube333()) return {std::vector<int>{}, 0, false};
    if (after >= kMoveCount333) after = -1;
    if (std::chrono::steady_clock::now() >= limits.deadline ||
        (limits.cancel && limits.cancel->load(std::memory_order_relaxed)))
        return {std::nullopt, 0, true};
    Result out{std::min(maxLength, kMaxDepth), shortest, limits, false, false, 0, std::nullopt};
    // The cube (frames 0..2) and its inverse (3..5) in each of the three frames, searched side by
    // side one phase-1 depth at a time.
    const Frames& frames = TheFrames();
    struct Frame {
        Search search;
        int twist, flip, sliceSorted, after, bound;
    };
    std::vector<Frame> in;
    in.reserve(6);
    int least = kMaxDepth + 1;
    // Frames 3..5 search the inverse cube: a solution of it, backwards, solves the cube; their first
    // move is free and the move before is checked on the last one instead.
    const Cube333 inverse = Inverse(c);
    for (std::size_t k = 0; k < 6; ++k) {
        const Cube333 f = frames.In(k % 3, k < 3 ? c : inverse);
        const int twist = Twist(f), flip = Flip(f), sliceSorted = SliceSorted(f);
        const int sl = sliceSorted / kSlice2;
        const int h = std::max({twistSlicePrune_[static_cast<std::size_t>(twist * kSlices + sl)],
                                flipSlicePrune_[static_cast<std::size_t>(flip * kSlices + sl)],
                                twistFlipPrune_[static_cast<std::size_t>(twist * kFlips + flip)]});
        const int a = after < 0 || k >= 3 ? -1 : frames.toFrame[k][static_cast<std::size_t>(after)];
        in.push_back(Frame{Search{*this, f.ep, CornerPerm(f), frames.fromFrame[k % 3], out, k >= 3, after}, twist, flip,
                           sliceSorted, a, h});
        least = std::min(least, h);
    }
    for (int d1 = least; d1 <= out.maxLength; ++d1) {
        for (Frame& fr : in) {
            if (fr.bound > d1 || d1 > out.maxLength) continue;
            fr.search.phase1Length = d1;
            const bool end = fr.search.Phase1(fr.twist, fr.flip, fr.sliceSorted, 0, d1, fr.after);
            // Time up: the best so far (none, unless the shortest was asked for).
            if (end || out.timeUp) return {std::move(out.best), out.nodes, out.cut};
        }
    }
    return {std::move(out.best), out.nodes, out.cut};
}

}  // namespace vx::search
