// The depth-first search every reduction phase runs, over any phase that offers
//
//   State                       its coordinates
//   kMoves                      its move set (an array of search moves)
//   kNearDepth                  how far its table of near states reaches (-1: it has none)
//   Apply(x, m), ApplyNear(x, m)  a move (ApplyNear: enough of it for a look-up among the near states)
//   Bound(x)                    its estimate of the moves left
//   Near(x)                     the exact distance of a near state, -1 beyond, -2 without a table
//   NearBound(x)                a cheap lower bound read before Near (0: none)
//   Prefetch(x, near)           asks for the table entries a visit of x will read
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/reduction_coords.h"
#include "search/reduction_state.h"

namespace vx::search::reduction {

// Where a search from x starts: the exact distance of a state near the goal, else the bound, which
// is then more than the near states' reach (the bound alone, not a strict one, can lie above a near
// state's distance and hide its short solutions).
template <typename Phase>
int StartDepth(const Phase& phase, const typename Phase::State& x) {
    const int d = phase.Near(x);
    if (d >= 0) return d;
    return d == -1 ? std::max(phase.Bound(x), Phase::kNearDepth + 1) : phase.Bound(x);
}

template <typename Phase>
struct Ida {
    using State = typename Phase::State;
    static constexpr std::size_t N = Phase::kMoves.size();
    const Phase& phase;
    SearchLimits& lim;
    std::size_t want;
    std::vector<std::vector<int>> found;
    std::vector<int> path;
    std::uint64_t nodes = 0;
    std::uint64_t maxNodes = ~0ull;

    // Every way down the known distances from a near state (as many as are still wanted), in the
    // search's order of moves: turns of one axis one way round only, so that no end is given twice
    // (U Uw and Uw U reach the same state) and none with a turn undone or joined (U- U+, L2 L+).
    // Such a way is found where the search reaches a state before them, or at a smaller depth.
    // Only at the start, whose way down may have to begin with a turn of the axis of `before` (the
    // last of the phase before), is any way down taken when no such way is there: the distance is
    // exact, so one always goes down. True when enough solutions are found.
    bool WalkDown(const State& y, int left, int before) {
        const std::size_t had = found.size();
        if (Walk(y, left, before, true)) return true;
        return path.empty() && found.size() == had && Walk(y, left, before, false);
    }
    bool Walk(const State& y, int left, int before, bool inOrder) {
        if (left == 0) {
            if (std::find(found.begin(), found.end(), path) == found.end()) found.push_back(path);
            return found.size() >= want;
        }
        for (int m : Phase::kMoves) {
            if (inOrder && !MayFollow(before, m)) continue;
            const State z = phase.Apply(y, m);
            if (phase.Near(z) != left - 1) continue;
            path.push_back(m);
            const bool enough = Walk(z, left - 1, m, inOrder);
            path.pop_back();
            if (enough) return true;
            if (!inOrder) return false;  // one way is enough
        }
        return false;
    }

    // True when the search is to end: enough solutions found, or a limit reached.
    bool Dfs(const State& x, int depthLeft, int prev) {
        if ((++nodes & 127) == 0 && ((lim.cancel && lim.cancel->load(std::memory_order_relaxed)) ||
                                     std::chrono::steady_clock::now() > lim.deadline))
            lim.expired = true;
        if (lim.expired) return true;
        if (nodes > maxNodes) return true;
        if (depthLeft <= Phase::kNearDepth) {
            if (phase.NearBound(x) > depthLeft) return false;
            const int d = phase.Near(x);
            if (d != -2) {
                // Near the goal the distance is known: finish by walking down it, or stop.
                if (d < 0 || d > depthLeft) return false;
                return WalkDown(x, d, prev);
            }
        }
        const int h = phase.Bound(x);
        if (h > depthLeft) return false;
        if (depthLeft == 0) {
            found.push_back(path);
            return found.size() >= want;
        }
        if (h == 0 && !path.empty()) return false;  // a shorter solution passes through here
        // Every next state first, asking for the table entries each will read, then the search
        // below them: the reads overlap instead of waiting one after the other.
        std::array<State, N> next;
        std::array<int, N> nextMove{};
        const bool near = depthLeft - 1 <= Phase::kNearDepth;
        std::size_t n = 0;
        for (int m : Phase::kMoves) {
            if (!MayFollow(prev, m)) continue;
            next[n] = near ? phase.ApplyNear(x, m) : phase.Apply(x, m);
            nextMove[n] = m;
            phase.Prefetch(next[n], near);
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

// The solutions found, each with the state after it.
inline std::vector<PhaseCandidate> Candidates(const ReductionState& s, std::vector<std::vector<int>>& found) {
    std::vector<PhaseCandidate> out;
    for (auto& f : found) {
        PhaseCandidate c{std::move(f), s};
        for (int m : c.moves) c.after = Move(c.after, m);
        out.push_back(std::move(c));
    }
    return out;
}

// Up to `count` solutions from x, of length at most the shortest + `slack`, after the move `last`;
// none when a limit ended the search first.
template <typename Phase>
std::vector<PhaseCandidate> SearchUpTo(const Phase& phase, const ReductionState& s, const typename Phase::State& x,
                                       int last, int count, int slack, SearchLimits& lim) {
    Ida<Phase> ida{phase, lim, static_cast<std::size_t>(count), {}, {}, 0};
    int first = -1;
    for (int depth = phase.Bound(x); depth < 40; ++depth) {
        if (first >= 0 && depth > first + slack) break;
        const bool stop = ida.Dfs(x, depth, last);
        lim.nodes += ida.nodes;
        ida.nodes = 0;
        if (lim.expired) return {};
        if (!ida.found.empty() && first < 0) first = depth;
        if (stop) break;
    }
    return Candidates(s, ida.found);
}

// Solutions from x of exactly `depth` moves (and near-goal ones found on the way), at most `count`,
// visiting at most `maxNodes` positions.
template <typename Phase>
std::vector<PhaseCandidate> SearchAt(const Phase& phase, const ReductionState& s, const typename Phase::State& x,
                                     int last, int depth, int count, std::uint64_t maxNodes, SearchLimits& lim) {
    Ida<Phase> ida{phase, lim, static_cast<std::size_t>(count), {}, {}, 0};
    ida.maxNodes = maxNodes;
    ida.Dfs(x, depth, last);
    lim.nodes += ida.nodes;
    if (lim.expired) return {};
    return Candidates(s, ida.found);
}

}  // namespace vx::search::reduction
