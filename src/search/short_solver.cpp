#include "search/short_solver.h"

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "formula/executor.h"
#include "model/turns.h"
#include "search/cube333.h"
#include "search/short_phases.h"
#include "search/short_pieces.h"
#include "search/table_file.h"
#include "search/two_phase.h"
#include "solver/letter_tables.h"
#include "solver/solvable_check.h"
#include "solver/solver_driver.h"
#include "solver/solver_host.h"

namespace vx::search {

struct ShortTables::Parts {
    Parts(const TableFileReader& file, const std::function<void(double)>& progress, const std::atomic<bool>* cancel)
        : reduction(file, progress, cancel), finish(file) {}
    ReductionTables reduction;
    TwoPhaseSolver finish;
};

namespace {

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- tokens

std::pair<std::string, std::string> SplitToken(const std::string& t) {
    return {t.substr(0, t.size() - 1), t.substr(t.size() - 1)};
}

bool IsRotationToken(const std::string& t) { return !t.empty() && (t[0] == 'X' || t[0] == 'Y' || t[0] == 'Z'); }

// ---------------------------------------------------------------- orientations

// The 24 orientations: which face comes up (Y, Z), then a turn about the vertical (X turns like U).
const std::array<std::vector<std::string>, 24>& Orientations() {
    static const std::array<std::vector<std::string>, 24> all = [] {
        std::array<std::vector<std::string>, 24> a;
        const std::array<std::vector<std::string>, 6> up{{{}, {"Y+"}, {"Y2"}, {"Y-"}, {"Z+"}, {"Z-"}}};
        const std::array<std::vector<std::string>, 4> spin{{{}, {"X+"}, {"X2"}, {"X-"}}};
        std::size_t n = 0;
        for (const auto& u : up)
            for (const auto& s : spin) {
                a[n] = u;
                a[n].insert(a[n].end(), s.begin(), s.end());
                ++n;
            }
        return a;
    }();
    return all;
}

// The frames a reduction may end in: as it was, or turned half round one axis.
const std::array<std::vector<std::string>, 4>& FrameTurns() {
    static const std::array<std::vector<std::string>, 4> turns{{{}, {"X2"}, {"Y2"}, {"Z2"}}};
    return turns;
}

bool CentresSolved(const Cube& c) {
    const PieceMaps& p = Pieces();
    for (int k = 0; k < 24; ++k) {
        const int sticker = p.centreSticker[static_cast<std::size_t>(k)];
        if (c.s[static_cast<std::size_t>(sticker)] != FaceColor[static_cast<std::size_t>(sticker / 16)]) return false;
    }
    return true;
}

// ---------------------------------------------------------------- 3x3x3 read-out

// The 3x3x3 left once centres are solved and edges paired, in the standard frame.
std::optional<Cube333> ReadCube333(const Cube& c) {
    const PieceMaps& p = Pieces();
    auto face333 = [&](int sticker) {
        const int colour = ColourIndexOf(c.s[static_cast<std::size_t>(sticker)]);
        for (int i = 0; i < 6; ++i)
            if (static_cast<int>(p.face333[static_cast<std::size_t>(i)]) == colour) return i;
        return -1;
    };
    auto homeFace = [&](int sticker) {
        for (int i = 0; i < 6; ++i)
            if (static_cast<int>(p.face333[static_cast<std::size_t>(i)]) == sticker / 16) return i;
        return -1;
    };
    Cube333 out{};
    for (std::size_t k = 0; k < 8; ++k) {
        std::array<int, 3> col{};
        int ori = -1;
        for (std::size_t j = 0; j < 3; ++j) {
            col[j] = face333(p.cornerSticker[k][j]);
            if (col[j] == 0 || col[j] == 3) ori = static_cast<int>(j);
        }
        if (ori < 0) return std::nullopt;
        int piece = -1;
        for (std::size_t h = 0; h < 8; ++h) {
            bool same = true;
            for (std::size_t j = 0; j < 3; ++j)
                if (homeFace(p.cornerSticker[h][j]) != col[(j + static_cast<std::size_t>(ori)) % 3]) same = false;
            if (same) piece = static_cast<int>(h);
        }
        if (piece < 0) return std::nullopt;
        out.cp[k] = static_cast<std::uint8_t>(piece);
        out.co[k] = static_cast<std::uint8_t>(ori);
    }
    // Edges UR UF UL UB DR DF DL DB FR FL BL BR by their facelets (U/D, else F/B, first).
    constexpr std::array<std::array<int, 2>, 12> kEdgeFaces{{{0, 1}, {0, 2}, {0, 4}, {0, 5}, {3, 1}, {3, 2},
                                                            {3, 4}, {3, 5}, {2, 1}, {2, 4}, {5, 4}, {5, 1}}};
    for (std::size_t e = 0; e < 12; ++e) {
        // Both wings of the edge must show the same colours on the same faces.
        std::array<std::array<int, 2>, 2> seen{};
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& st = p.wingSticker[2 * e + k];
            const bool inOrder = homeFace(st[0]) == kEdgeFaces[e][0];
            seen[k][inOrder ? 0 : 1] = face333(st[0]);
            seen[k][inOrder ? 1 : 0] = face333(st[1]);
        }
        if (seen[0] != seen[1]) return std::nullopt;
        int piece = -1, flip = 0;
        for (std::size_t h = 0; h < 12; ++h) {
            if (kEdgeFaces[h][0] == seen[0][0] && kEdgeFaces[h][1] == seen[0][1]) piece = static_cast<int>(h), flip = 0;
            if (kEdgeFaces[h][1] == seen[0][0] && kEdgeFaces[h][0] == seen[0][1]) piece = static_cast<int>(h), flip = 1;
        }
        if (piece < 0) return std::nullopt;
        out.ep[e] = static_cast<std::uint8_t>(piece);
        out.eo[e] = static_cast<std::uint8_t>(flip);
    }
    return out;
}

// ---------------------------------------------------------------- the search

constexpr int kNoSolution = 1000;
struct Found {
    std::vector<std::string> rotation;
    std::array<std::vector<int>, 3> reduction;
    std::vector<std::string> turn2;  // the rotation that brings phase 2's end home
    std::vector<std::string> frame;  // the rotation that brings the reduced cube's centres home
    std::vector<int> finish;         // Cube333 moves
    int length = kNoSolution;
};

std::string Token333(int m) {
    std::string t(1, "URFDLB"[m / 3]);
    t += "+2-"[m % 3];
    return t;
}

// Best-first over many starts. The first phase-1 solutions of each of the 24 orientations are
// starts for phase 2 (the orientations differ: with Uw, Rw and Fw only, each one offers other
// wide turns), every phase-2 end a start for phase 3.
// A start is searched one depth at a time, always the start whose estimated whole length is
// least, so the time goes to the starts that lead to short solutions and a hard start is never
// searched to exhaustion. Each phase-3 end is finished at once with the 3x3x3 search.
struct Start {
    std::size_t orientation;
    std::vector<int> moves1, moves2;
    std::vector<std::string> turn2;  // the rotation after phase 2 that brings its end home
    ReductionState s;
    int last;
    int done;   // moves so far
    int depth;  // the next depth to search
    int limit;  // the deepest depth worth searching from this start
};

// Typical lengths of what follows a phase, which rank the starts of the two phases against each
// other: phase 3 and the 3x3x3 after phase 2, the 3x3x3 after phase 3 (each a little more than
// they average, 34 and 19; tuned: 21 after phase 3 gives a move less than 19, while 23 starves
// phase 3 so that whole solutions come late). And the least they take, below which a start cannot
// beat the best found.
constexpr int kAfter2 = 36, kAfter3 = 21, kLeast2 = 24, kLeast3 = 13, kScrambled = 40;
// Phase 1: solutions kept per orientation, at most this many moves longer than its shortest.
constexpr int kKeep1 = 30, kSlack1 = 2;
// How far beyond its own bound a start is searched.
constexpr int kMore2 = 4, kMore3 = 3;
// What one search of a start may spend and give: the positions a phase-2 or phase-3 search may
// visit; the ends it may give, each phase-2 end another start for phase 3, each phase-3 end another
// 3x3x3 to finish, a chance of a short one; and the nodes of each 3x3x3 (its first solution, then
// shorter ones while these last).
struct StepSizes {
    std::uint64_t nodes2, nodes3;
    int ends2, ends3;
    std::uint64_t finishNodes;
};
// Phase-2 ends are the scarce ones (about ten a solve at the default budget), so a search that
// finds one keeps going for more.
constexpr StepSizes kSearchSizes{100000, 200000, 16, 4, 60000};
// How much of their tables' distances phases 2 and 3 add up (BoundWeights). Tuned on random
// states: the close weights (phase 3's bound strict) give phases 2 and 3 nearer their shortest for
// more nodes to the first whole solution; below them, phase-2 searches grew so costly that many
// positions found nothing within twenty budgets. A few positions in a thousand starved (their
// searches never ended within their nodes); after kCloseFactor budgets without a solution short
// enough, the search starts over with the quick weights, which find one sooner. A time-capped
// search begins with the quick ones.
constexpr BoundWeights kClose{65, 0}, kQuick{85, 75};
// The dive's, greedier still: its phase 3 counts more than the centres' and the pairing's sum, so it
// ends sooner (with the quick weights a tenth of the positions found nothing in 100 ms), its
// solution the longer for it. The dive runs on one thread, the best-first search on all: on two
// the quick weights' first solution comes as soon as the dive's (every position of a hundred
// within 100 ms) and far shorter, so only a search on one thread dives first (there, within
// 100 ms, the quick weights alone found nothing for 3 positions of a hundred, after the dive 1).
constexpr BoundWeights kDive{85, 120};
constexpr std::uint64_t kCloseFactor = 5;
// Starts taken from the frontiers at once and searched side by side. A fixed number, not the
// number of threads: the steps of a batch see the same best length and their results are merged
// in the order they were taken, so the answer does not depend on the threads.
constexpr std::size_t kBatch = 8;

struct Frontier {
    std::vector<Start> starts;
    std::vector<std::pair<int, std::size_t>> heap;  // (estimate, index), least first
    int after;
    void Push(Start st) {
        starts.push_back(std::move(st));
        Push(starts.size() - 1);
    }
    void Push(std::size_t i) {
        heap.emplace_back(starts[i].done + starts[i].depth + after, i);
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    }
    int TopKey() const { return heap.empty() ? 1 << 20 : heap.front().first; }
    std::size_t Pop() {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const std::size_t i = heap.back().second;
        heap.pop_back();
        return i;
    }
};

// One start searched one depth deeper: what it gives (phase-3 starts, whole solutions).
struct Step {
    bool third;
    std::size_t index;
};
struct StepResult {
    std::vector<Start> next3;
    std::vector<Found> found;  // whole solutions, each shorter than the one before
    std::uint64_t nodes = 0;
    bool expired = false;
};

// How the search ended.
struct SearchEnd {
    std::uint64_t nodes = 0;
    bool cut = false;  // the deadline or the cancel flag
};

// A phase-2 start from a phase-1 solution of orientation k: searched from its bound, at most
// `more` moves beyond it.
Start Phase2Start(const ReductionTables& t, std::size_t k, PhaseCandidate&& a, const BoundWeights& w, int more) {
    const int l1 = static_cast<int>(a.moves.size());
    const int h = t.Phase2Bound(a.after, w);
    const int last = a.moves.empty() ? -1 : a.moves.back();
    return Start{k, std::move(a.moves), {}, {}, a.after, last, l1, h, h + more};
}

template <typename Choice>
StepResult RunStep(const ReductionTables& t, const TwoPhaseSolver& finisher, const std::vector<Choice>& choices,
                   bool third, const Start& from, int bestLength, const BoundWeights& w, const StepSizes& sizes,
                   const SearchLimits& limits) {
    StepResult r;
    SearchLimits part{limits.deadline, limits.cancel};
    auto found = third ? t.Phase3At(from.s, from.last, from.depth, sizes.ends3, sizes.nodes3, w, part)
                       : t.Phase2At(from.s, from.last, from.depth, sizes.ends2, sizes.nodes2, w, part);
    r.nodes = part.nodes;
    r.expired = part.expired;
    std::vector<Cube> ends;  // phase 2's, as cubes
    for (auto& f : found) {
        const int len = from.done + static_cast<int>(f.moves.size());
        const int last = f.moves.empty() ? from.last : f.moves.back();
        if (!third) {
            // Two ways to one cube give the same phase 3: the second is dropped.
            Cube c = choices[from.orientation].cube;
            for (int m : from.moves1) ApplySearchMove(c, m);
            for (int m : f.moves) ApplySearchMove(c, m);
            if (std::find(ends.begin(), ends.end(), c) != ends.end()) continue;
            ends.push_back(c);
            // An end a quarter turn round the U/D axis away from the goal: turned home first.
            ReductionState after = f.after;
            std::vector<std::string> turn;
            if (!t.Phase2Done(after)) {
                for (const char* rotation : {"X+", "X-"}) {
                    Cube d = c;
                    ApplyTokens(d, {rotation});
                    if (t.Phase2Done(ReadReduction(d))) {
                        after = ReadReduction(d);
                        turn = {rotation};
                        break;
                    }
                }
                if (turn.empty()) continue;
            }
            const int h = t.Phase3Bound(after, w);
            const int before3 = turn.empty() ? last : -1;  // a rotation between: any move may follow
            r.next3.push_back(Start{from.orientation, from.moves1, std::move(f.moves), std::move(turn), after, before3, len,
                                    h, h + kMore3});
            continue;
        }
        // A phase-3 end: the 3x3x3 now, within a few nodes.
        const int room = std::min(bestLength - len - 1, 24);
        if (room < 0) continue;
        const Choice& c = choices[from.orientation];
        Cube reduced = c.cube;
        for (int m : from.moves1) ApplySearchMove(reduced, m);
        for (int m : from.moves2) ApplySearchMove(reduced, m);
        ApplyTokens(reduced, from.turn2);
        for (int m : f.moves) ApplySearchMove(reduced, m);
        // The centres may be solved in a frame turned half round an axis: turned back first.
        const std::vector<std::string>* frame = nullptr;
        for (const auto& turn : FrameTurns()) {
            Cube c = reduced;
            ApplyTokens(c, turn);
            if (CentresSolved(c)) {
                reduced = c;
                frame = &turn;
                break;
            }
        }
        if (!frame) continue;
        const auto c333 = ReadCube333(reduced);
        if (!c333) continue;
        const int last333 = last >= 18 || !frame->empty() ? -1 : last;
        const TwoPhaseResult finish =
            finisher.SolveShortest(*c333, room, TwoPhaseLimits{sizes.finishNodes, limits.deadline, limits.cancel}, last333);
        r.nodes += finish.nodes;
        r.expired = r.expired || finish.cut;
        if (!finish.moves) continue;
        const int total = len + static_cast<int>(finish.moves->size());
        if (total < bestLength) {
            bestLength = total;
            r.found.push_back(Found{Orientations()[c.index], {from.moves1, from.moves2, f.moves}, from.turn2, *frame, *finish.moves, total});
        }
    }
    return r;
}

// A whole solution soon, for a search whose time is capped: the best orientation's first phase-1
// solution, a few phase-2 ends from it, and the first phase-3 end of any of them with its first
// 3x3x3; each phase searched one depth after another with the greedy weights kDive, phase 3 from
// every phase-2 end at a depth before any goes deeper (one end's phase 3 may be far harder than
// another's). On 100 random states: 60,000-840,000 nodes on one thread (median 210,000), for some
// 67 turns, where the best-first search's first solution takes 1-2 million nodes with the close
// weights (a median 0.7 million, 2.6 at most, to one of at most 52 turns with the quick ones): a
// cap too short for that search on one thread still ends, most often, with a reduction rather than
// the stage solver's 300-odd turns.
// The nodes it spent, and whether the limits cut it.
constexpr int kDiveMore = 8;  // how far beyond its bound the dive searches a phase
constexpr StepSizes kDiveSizes{100000, 100000, 4, 1, 60000};
template <typename Choice>
SearchEnd Dive(const ReductionTables& t, const TwoPhaseSolver& finisher, const std::vector<Choice>& choices, Found& best,
               const SearchLimits& limits) {
    SearchEnd end;
    SearchLimits first{limits.deadline, limits.cancel};
    auto ones = t.Phase1(ReadReduction(choices.front().cube), -1, 1, 0, first);
    end.nodes = first.nodes;
    end.cut = first.expired;
    if (ones.empty()) return end;
    // One step of the dive; false when the limits cut it.
    auto step = [&](bool third, const Start& st, StepResult& r) {
        r = RunStep(t, finisher, choices, third, st, best.length, kDive, kDiveSizes, limits);
        end.nodes += r.nodes;
        end.cut = r.expired;
        return !r.expired;
    };
    StepResult r;
    std::vector<Start> ends;
    for (Start st = Phase2Start(t, 0, std::move(ones.front()), kDive, kDiveMore); ends.empty(); ++st.depth) {
        if (st.depth > st.limit || !step(false, st, r)) return end;
        ends = std::move(r.next3);
    }
    // Every end of one search has the same length: searched from the least of their bounds.
    std::vector<int> bound;
    for (const Start& st : ends) bound.push_back(st.depth);
    const int from = *std::min_element(bound.begin(), bound.end());
    for (int depth = from; depth <= from + kDiveMore; ++depth)
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (depth < bound[i]) continue;  // below its bound: nothing there
            Start& st = ends[i];
            st.depth = depth;
            if (!step(true, st, r)) return end;
            if (!r.found.empty()) {
                best = std::move(r.found.back());
                return end;
            }
        }
    return end;
}

// A search with the weights w, from the best solution found so far (none: kNoSolution): until
// `budget` nodes are spent, the best is no longer than kLongestShort and the search has found a
// solution of its own (one given, the dive's or an earlier search's, does not end it), at most
// `late` nodes.
template <typename Choice>
SearchEnd SearchBestFirst(const ShortTables& tables, const std::vector<Choice>& choices, Found& best,
                          const SearchLimits& limits, std::uint64_t budget, std::uint64_t late, const BoundWeights& w,
                          int threads) {
    const ReductionTables& t = tables.parts().reduction;
    const TwoPhaseSolver& finisher = tables.parts().finish;
    SearchEnd end;
    Frontier q2{{}, {}, kAfter2}, q3{{}, {}, kAfter3};
    SearchLimits first{limits.deadline, limits.cancel};  // phase 1 takes about a millisecond
    for (std::size_t k = 0; k < choices.size(); ++k) {
        const ReductionState s0 = ReadReduction(choices[k].cube);
        for (auto& a : t.Phase1(s0, -1, kKeep1, kSlack1, first)) q2.Push(Phase2Start(t, k, std::move(a), w, kMore2));
        if (first.expired) {
            end.cut = true;
            return end;
        }
    }
    end.nodes = first.nodes;
    std::vector<Step> steps;
    std::vector<Start> from;
    std::vector<StepResult> results;
    bool own = false;
    while (!end.cut && end.nodes < late && (end.nodes < budget || best.length > kLongestShort || !own)) {
        steps.clear();
        from.clear();
        while (steps.size() < kBatch && (!q2.heap.empty() || !q3.heap.empty())) {
            const bool third = q3.TopKey() <= q2.TopKey();
            Frontier& q = third ? q3 : q2;
            const std::size_t i = q.Pop();
            // The least of what follows holds for scrambled cubes only: a cube a few turns from
            // solved is searched without it.
            const int least = best.length < kScrambled ? 0 : third ? kLeast3 : kLeast2;
            if (q.starts[i].done + q.starts[i].depth + least >= best.length) continue;
            steps.push_back(Step{third, i});
            from.push_back(q.starts[i]);
        }
        if (steps.empty()) break;
        results.assign(steps.size(), StepResult{});
        std::atomic<std::size_t> next{0};
        const int bestLength = best.length;
        auto work = [&] {
            for (std::size_t k; (k = next.fetch_add(1)) < steps.size();)
                results[k] = RunStep(t, finisher, choices, steps[k].third, from[k], bestLength, w, kSearchSizes, limits);
        };
        std::vector<std::thread> helpers;
        const int helpersWanted = std::min<int>(threads, static_cast<int>(steps.size())) - 1;
        for (int k = 0; k < helpersWanted; ++k) helpers.emplace_back(work);
        work();
        for (auto& h : helpers) h.join();
        // Merged in the order taken.
        for (std::size_t k = 0; k < steps.size(); ++k) {
            StepResult& r = results[k];
            end.nodes += r.nodes;
            end.cut = end.cut || r.expired;
            for (auto& f : r.found)
                if (f.length < best.length) {
                    best = std::move(f);
                    own = true;
                }
            Frontier& q = steps[k].third ? q3 : q2;
            if (!r.expired && from[k].depth < from[k].limit) {
                ++q.starts[steps[k].index].depth;
                q.Push(steps[k].index);
            }
            for (auto& st : r.next3) q3.Push(std::move(st));
        }
    }
    return end;
}

// The stage solver's turns, run on a copy of the position: taken as the executor turns them (a
// layer and a direction each), not read back from the text it echoes.
std::vector<std::string> StageSolverTokens(const Cube& position) {
    class Capture : public HeadlessHooks {
    public:
        using HeadlessHooks::HeadlessHooks;
        void AnimateTurn(std::string_view layer, std::string_view direction) override {
            // A half turn comes as two quarter turns, each with the token's own direction "2".
            if (direction == "2" && secondHalf) {
                secondHalf = false;
                return;
            }
            secondHalf = direction == "2";
            raw.push_back(std::string(layer) + std::string(direction));
        }
        std::vector<std::string> raw;
        bool secondHalf = false;
    };
    MainState st = HeadlessState(position);
    st.AnimationEnabled = kTrue;  // the hook that gives each turn (nothing is drawn here)
    Capture hooks(st);
    HeadlessSolverHost host;
    SolveCube(st, hooks, host);
    const std::vector<std::string>& raw = hooks.raw;
    // Inner slices become a wide turn and the outer turn back: r+ = Rw+ R-, uw+ = Uw+ U- Dw- D+.
    std::vector<std::string> out;
    auto inv = [](char d) { return d == '+' ? '-' : d == '-' ? '+' : '2'; };
    for (const auto& t : raw) {
        const char d = t.back();
        const std::string layer = t.substr(0, t.size() - 1);
        if (layer.size() == 1 && std::string_view("ufrldb").find(layer[0]) != std::string_view::npos) {
            const char up = static_cast<char>(layer[0] - 'a' + 'A');
            out.push_back(std::string{up, 'w', d});
            out.push_back(std::string{up, inv(d)});
        } else if (layer == "uw" || layer == "rw" || layer == "fw") {
            const char up = static_cast<char>(layer[0] - 'a' + 'A');
            const char opp = up == 'U' ? 'D' : up == 'R' ? 'L' : 'B';
            out.push_back(std::string{up, 'w', d});
            out.push_back(std::string{up, inv(d)});
            out.push_back(std::string{opp, 'w', inv(d)});
            out.push_back(std::string{opp, d});
        } else {
            out.push_back(t);
        }
    }
    return out;
}

int CountTurns(const std::vector<ShortPhase>& phases) {
    int n = 0;
    for (const auto& p : phases)
        for (const auto& t : p.tokens)
            if (!IsRotationToken(t)) ++n;
    return n;
}

}  // namespace

std::string ShortPhase::Formula() const {
    std::string f;
    for (const auto& t : tokens) f += t;
    return f;
}

std::string ShortSolution::Formula() const {
    std::string f;
    for (const auto& p : phases)
        for (const auto& t : p.tokens) f += t;
    return f;
}

void ApplyTokens(Cube& cube, const std::vector<std::string>& tokens) {
    thread_local LetterTables scratch = ResetLetterTables();
    for (const auto& t : tokens) {
        if (t.size() < 2) continue;
        const auto [layer, dir] = SplitToken(t);
        const QuarterTurn* q = FindTurn(layer, dir == "2" ? "+" : dir);
        if (!q) continue;
        for (int k = 0; k < (dir == "2" ? 2 : 1); ++k) {
            const Cube before = cube;
            ApplyTurn(*q, before, cube, scratch);
        }
    }
}

std::filesystem::path DefaultShortTableCacheFile() {
    std::filesystem::path folder;
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) {
        folder = std::filesystem::path(x) / "vorlix444";
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        folder = std::filesystem::path(h) / ".cache" / "vorlix444";
    }
    if (folder.empty()) return {};
    return folder / "short-tables.bin";
}

const ShortTables* ShortTablesOnDemand::Get(const std::function<void(double)>& progress, const std::atomic<bool>* cancel) {
    if (const ShortTables* t = Ready()) return t;
    std::lock_guard lock(mutex_);
    if (tables_) return tables_.get();
    tables_ = ShortTables::Load(file_, progress, cancel);
    ready_.store(tables_.get(), std::memory_order_release);
    return tables_.get();
}

std::vector<std::string> WithoutRotations(const std::vector<std::string>& tokens) {
    // The solved cube turned by the rotations so far: the centre seen at a face's place tells
    // which face of the unturned cube that place's turn moves.
    Cube frame = SolvedCube();
    std::vector<std::string> out;
    for (const auto& t : tokens) {
        if (IsRotationToken(t)) {
            ApplyTokens(frame, {t});
            continue;
        }
        std::string renamed = t;
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
        for (const Face at : kAllFaces) {
            if (FaceLetter(at) != letter) continue;
            const StickerColor seen = frame.s[static_cast<std::size_t>(Sticker(at, 6))];
            for (const Face from : kAllFaces)
                if (FaceColor[static_cast<std::size_t>(from)] == seen)
                    renamed[0] = std::islower(static_cast<unsigned char>(t[0])) ? static_cast<char>(std::tolower(FaceLetter(from)))
                                                                               : FaceLetter(from);
        }
        out.push_back(std::move(renamed));
    }
    return out;
}

std::vector<std::string> ScrambleFor(const ShortSolution& solution) {
    std::vector<std::string> all;
    for (const auto& p : solution.phases) all.insert(all.end(), p.tokens.begin(), p.tokens.end());
    // Undone first, then the rotations taken out: the turns of the inverse renamed by the
    // rotations before them (which were the last of the solution).
    std::vector<std::string> undone(all.rbegin(), all.rend());
    for (auto& t : undone) {
        char& d = t.back();
        d = d == '+' ? '-' : d == '-' ? '+' : d;
    }
    return WithoutRotations(undone);
}

ShortTables::ShortTables() = default;
ShortTables::~ShortTables() = default;

std::unique_ptr<const ShortTables> ShortTables::Load(const std::filesystem::path& cacheFile,
                                                     const std::function<void(double)>& progress,
                                                     const std::atomic<bool>* cancel) {
    const auto start = Clock::now();
    std::unique_ptr<ShortTables> t(new ShortTables());
    try {
        t->parts_ = std::make_unique<const Parts>(TableFileReader(cacheFile), progress, cancel);
    } catch (const TablesCancelled&) {
        return nullptr;
    }
    t->built_ = t->parts_->reduction.Built() || t->parts_->finish.Built();
    if (t->built_ && !cacheFile.empty()) {
        std::vector<TableBlock> blocks;
        t->parts_->reduction.Blocks(blocks);
        t->parts_->finish.Blocks(blocks);
        WriteTableFile(cacheFile, blocks);
    }
    t->seconds_ = std::chrono::duration<double>(Clock::now() - start).count();
    if (progress) progress(1.0);
    return t;
}

std::size_t ShortTables::Bytes() const { return parts_->reduction.Bytes() + parts_->finish.TableBytes(); }

namespace {

ShortSolution Solve(const ShortTables& tables, const vx::Cube& position, const ShortOptions& options) {
    if (auto trivial = SolveShortWithoutTables(position)) return std::move(*trivial);
    ShortSolution out;
    const ReductionTables& t = tables.parts().reduction;
    SearchLimits lim;
    lim.cancel = options.cancel;
    if (options.timeLimit) {
        // The search stops a little before the limit (1 %, at most a millisecond): threads finishing
        // their last steps and the final check then end the whole call within it.
        const auto reserve = std::min<Clock::duration>(*options.timeLimit / 100, std::chrono::milliseconds(1));
        lim.deadline = Clock::now() + *options.timeLimit - reserve;
    }
    // Orientations by how close they stand to the goals of phases 1 and 2, then by stickers right.
    struct Choice {
        int bound1, bound2, right;
        std::size_t index;
        Cube cube;
    };
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < 24; ++i) {
        Cube c = position;
        ApplyTokens(c, Orientations()[i]);
        int right = 0;
        for (int s = 0; s < 96; ++s) right += c.s[static_cast<std::size_t>(s)] == FaceColor[static_cast<std::size_t>(s / 16)];
        const ReductionState r = ReadReduction(c);
        choices.push_back({t.Phase1Bound(r), t.Phase2Bound(r, kClose), right, i, c});
    }
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
        if (a.bound1 != b.bound1) return a.bound1 < b.bound1;
        if (a.bound2 != b.bound2) return a.bound2 < b.bound2;
        return a.right > b.right;
    });
    Found best;  // none yet: length kNoSolution
    const int threads = options.threads > 0 ? options.threads
                                            : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    // Past the budget only while nothing whole, or nothing as short as kLongestShort, is found, up
    // to kLateFactor budgets (of the default budget at least: a tiny budget still gets its first
    // solution): kCloseFactor of them with the close weights, the rest with the quick ones.
    const std::uint64_t budget = std::max<std::uint64_t>(options.nodes, 1), unit = std::max(budget, kDefaultShortNodes);
    const auto times = [&](std::uint64_t k) { return unit > ~0ull / k ? ~0ull : unit * k; };
    // A time-capped search: first the quick weights, to a solution of their own (the close ones'
    // first takes 1-2 million nodes, often more than a short cap allows), then the close weights
    // for the rest of the budget. On one thread the dive comes first (see kDive).
    std::uint64_t spent = 0;
    if (options.timeLimit) {
        if (threads == 1) {
            const SearchEnd dive = Dive(t, tables.parts().finish, choices, best, lim);
            spent = dive.nodes;
            out.cut = dive.cut;
        }
        if (!out.cut) {
            const SearchEnd first = SearchBestFirst(tables, choices, best, lim, 0, times(kCloseFactor), kQuick, threads);
            spent += first.nodes;
            out.cut = first.cut;
        }
        out.nodes = spent;
    }
    const SearchEnd close = out.cut ? SearchEnd{0, true}
                                    : SearchBestFirst(tables, choices, best, lim, budget > spent ? budget - spent : 0,
                                                      times(kCloseFactor), kClose, threads);
    out.nodes += close.nodes;
    out.cut = close.cut;
    if (!close.cut && best.length > kLongestShort && close.nodes < times(kLateFactor)) {
        const SearchEnd quick = SearchBestFirst(tables, choices, best, lim, 0, times(kLateFactor) - close.nodes, kQuick, threads);
        out.nodes += quick.nodes;
        out.cut = quick.cut;
    }
    if (options.cancel && options.cancel->load()) {
        out.cancelled = true;
        return out;
    }
    std::vector<ShortPhase> phases;
    if (best.length < kNoSolution) {
        static const std::array<const char*, 3> kNames{"センター（一軸）", "センター（三軸）・エッジの組分け", "センター完成・エッジのペア"};
        if (!best.rotation.empty()) phases.push_back({"持ち替え", best.rotation});
        for (std::size_t i = 0; i < 3; ++i) {
            ShortPhase p{kNames[i], i == 2 ? best.turn2 : std::vector<std::string>{}};
            for (int m : best.reduction[i]) p.tokens.push_back(MoveToken(m));
            phases.push_back(std::move(p));
        }
        ShortPhase p{"3×3×3", best.frame};
        for (int m : best.finish) p.tokens.push_back(Token333(m));
        phases.push_back(std::move(p));
        Cube check = position;
        for (const auto& ph : phases) ApplyTokens(check, ph.tokens);
        if (!IsSolved(check)) phases.clear();  // never shown as a solution
    }
    if (phases.empty()) {
        if (!options.allowStageSolver) return out;  // solved stays false
        phases.push_back({"段階解法", StageSolverTokens(position)});
        out.fromStageSolver = true;
        Cube check = position;
        ApplyTokens(check, phases.back().tokens);
        if (!IsSolved(check)) {
            out.phases = std::move(phases);
            out.obtm = CountTurns(out.phases);
            return out;  // solved stays false
        }
    }
    out.phases = std::move(phases);
    out.obtm = CountTurns(out.phases);
    out.solved = true;
    return out;
}

}  // namespace

std::optional<ShortSolution> SolveShortWithoutTables(const vx::Cube& position) {
    ShortSolution out;
    if (const PositionVerdict verdict = CheckPosition(position); !verdict.ok()) {
        out.refusal = UnsolvableMessage(verdict);
        return out;
    }
    if (!IsSolved(position)) return std::nullopt;
    out.solved = true;
    return out;
}

ShortSolution SolveShort(const ShortTables& tables, const vx::Cube& position, const ShortOptions& options) {
    return Solve(tables, position, options);
}

}  // namespace vx::search
