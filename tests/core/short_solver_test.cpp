// The short solver: its piece maps against the model, random states, solutions applied and checked,
// refusals, the table cache file and the command-line commands.
//
// The tables take a few seconds to build (longer under a sanitizer), so only two tests here build
// them, each once: ShortSolver.SolvesEveryPositionItIsGiven in this process, ShortSolverCli in the
// command-line runs (which share one cache folder inside the test). The searches are bounded by
// node budgets, not by time, so what they find does not depend on the machine's speed or load.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "cli_run.h"
#include "formula/cube_commands.h"
#include "formula/executor.h"
#include "model/cube.h"
#include "notation/facelets.h"
#include "search/random_state.h"
#include "search/reduction_pairing.h"
#include "search/reduction_phase3.h"
#include "search/short_phases.h"
#include "search/short_pieces.h"
#include "search/short_solver.h"
#include "search/table_file.h"
#include "solver/solvable_check.h"
#include "temp_dir.h"

namespace {

using namespace vx;
using namespace vx::search;

Cube After(std::string_view formula) {
    MainState st;
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, formula);
    return st.CubeState;
}

// Plays a solution through the executor, as the window does, and says whether the cube is solved.
bool Solves(const Cube& position, const ShortSolution& s) {
    MainState st;
    st.CubeState = position;
    st.Snapshot = position;
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, s.Formula());
    return IsSolved(st.CubeState);
}

int CountTurns(const ShortSolution& s) {
    int n = 0;
    for (const auto& p : s.phases)
        for (const auto& t : p.tokens) {
            EXPECT_GE(t.size(), 2u) << t;
            const std::string layer = t.substr(0, t.size() - 1);
            static const std::set<std::string> kLayers{"U", "D", "F", "B", "R", "L", "Uw", "Dw", "Fw", "Bw", "Rw", "Lw", "X", "Y", "Z"};
            EXPECT_TRUE(kLayers.count(layer)) << t;
            EXPECT_NE(std::string("+-2").find(t.back()), std::string::npos) << t;
            if (layer != "X" && layer != "Y" && layer != "Z") ++n;
        }
    return n;
}

// Whether a is b held another way up.
bool SameUpToOrientation(const Cube& a, const Cube& b) {
    for (const char* up : {"", "Y+", "Y2", "Y-", "Z+", "Z-"})
        for (const char* spin : {"", "X+", "X2", "X-"}) {
            Cube c = a;
            ApplyTokens(c, {up, spin});
            if (c == b) return true;
        }
    return false;
}

TEST(ShortSolverTokens, RotationsAreTakenOutOfTurns) {
    // The turns alone, followed by every rotation in its order, do what the tokens do.
    const std::vector<std::vector<std::string>> kCases{
        {"X+", "R+", "U2"},
        {"R+", "Y-", "F+", "Uw2", "Z2", "L-", "Rw+"},
        {"Z+", "X-", "Fw-", "D+", "Y2", "B2", "Lw+", "Dw-"},
        {"Y+", "r+", "Z-", "u-", "X2"},
        {"U+", "F-"},
    };
    for (const auto& tokens : kCases) {
        const std::vector<std::string> turns = WithoutRotations(tokens);
        std::vector<std::string> rotations;
        for (const auto& t : tokens)
            if (t[0] == 'X' || t[0] == 'Y' || t[0] == 'Z') rotations.push_back(t);
        ASSERT_EQ(turns.size() + rotations.size(), tokens.size());
        Cube expected = After("R+u-F2l+Dw-B+"), got = expected;
        ApplyTokens(expected, tokens);
        ApplyTokens(got, turns);
        ApplyTokens(got, rotations);
        EXPECT_EQ(got, expected) << ::testing::PrintToString(tokens) << " -> " << ::testing::PrintToString(turns);
    }
    // A scramble is a solution's tokens undone backwards with the rotations taken out: from the
    // solved cube it makes the position the solution solves, held some way up.
    ShortSolution s;
    s.phases = {{"", {"Y+", "R+", "Uw2"}}, {"", {"X-", "F-", "Z2", "L2"}}, {"", {"B+", "Z+"}}};
    std::vector<std::string> all;
    for (const auto& p : s.phases) all.insert(all.end(), p.tokens.begin(), p.tokens.end());
    Cube position = SolvedCube();
    ApplyTokens(position, InverseTokens(all));
    const std::vector<std::string> scramble = ScrambleFor(s);
    EXPECT_EQ(scramble.size(), 5u);
    for (const auto& t : scramble) EXPECT_EQ(std::string("XYZ").find(t[0]), std::string::npos) << t;
    Cube made = SolvedCube();
    ApplyTokens(made, scramble);
    EXPECT_TRUE(SameUpToOrientation(made, position));
}

TEST(ShortSolverPieces, WingClassesAndMovesAgreeWithTheModel) {
    const PieceMaps& p = Pieces();
    // One high and one low wing slot per edge.
    for (int e = 0; e < 12; ++e) {
        EXPECT_EQ(p.wingEdge[static_cast<std::size_t>(2 * e)], e);
        EXPECT_NE(p.wingHigh[static_cast<std::size_t>(2 * e)], p.wingHigh[static_cast<std::size_t>(2 * e + 1)]);
    }
    // A search move read off the pieces is the model's turn: the reduction state of the turned cube
    // equals the reduction state moved, for every move, from a scrambled cube.
    const Cube start = After("R+u-F2l+Dw-B+");
    const ReductionState s = ReadReduction(start);
    for (int m = 0; m < kMoves; ++m) {
        Cube c = start;
        ApplySearchMove(c, m);
        const ReductionState a = ReadReduction(c), b = Move(s, m);
        EXPECT_EQ(a.centre, b.centre) << MoveToken(m);
        EXPECT_EQ(a.wing, b.wing) << MoveToken(m);
        EXPECT_EQ(a.cornerParity, b.cornerParity) << MoveToken(m);
    }
}

TEST(ShortSolverPairing, TableIsExactAndIndexesEveryPairing) {
    using reduction::PairingTable;
    using reduction::Phase3;
    PairingTable t;
    const TableFileReader none{std::filesystem::path{}};
    std::vector<double> progress;
    ASSERT_FALSE(t.ViewOrBuild(none, 1, 0, nullptr, 2, [&](double f) { progress.push_back(f); }));
    // The build says how far it is, rising, up to nearly all of it.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.front(), 0.0);
    EXPECT_GT(progress.back(), 0.7);
    EXPECT_LE(progress.back(), 1.0);
    // A build cancelled ends without a table.
    const std::atomic<bool> stop{true};
    PairingTable cancelled;
    EXPECT_THROW(cancelled.ViewOrBuild(none, 1, 0, &stop, 2), TablesCancelled);
    // Every index decodes to an even pairing that indexes back to it.
    std::mt19937 rng(5);
    for (int k = 0; k < 20000; ++k) {
        const auto i = static_cast<std::uint32_t>(rng() % t.Entries());
        const PairingTable::Partners p = t.Decode(i);
        ASSERT_EQ(t.Index(p), i);
        ASSERT_EQ(reduction::Parity(p.data(), 12), 0);
    }
    // Every pairing within five moves, found breadth-first without the table, has its distance.
    PairingTable::Partners paired{};
    for (std::size_t e = 0; e < 12; ++e) paired[e] = static_cast<std::uint8_t>(e);
    auto key = [](const PairingTable::Partners& p) {
        std::uint64_t k = 0;
        for (auto v : p) k = k << 4 | v;
        return k;
    };
    std::set<std::uint64_t> seen{key(paired)};
    std::vector<PairingTable::Partners> layer{paired};
    for (int d = 0; d <= 5; ++d) {
        std::vector<PairingTable::Partners> next;
        for (const auto& p : layer) {
            ASSERT_EQ(t.Distance(p), d);
            if (d < 5)
                for (int m : Phase3::kMoves) {
                    const auto q = PairingTable::Moved(p, m);
                    if (seen.insert(key(q)).second) next.push_back(q);
                }
        }
        layer = std::move(next);
    }
    // Deeper: a random pairing's distance is one more than some neighbour's, and no neighbour is
    // two closer; a state beyond the table's reach has no neighbour nearer than its last level.
    for (int k = 0; k < 300; ++k) {
        const PairingTable::Partners p = t.Decode(static_cast<std::uint32_t>(rng() % t.Entries()));
        const int d = t.Distance(p);
        int nearest = 99;
        for (int m : Phase3::kMoves) nearest = std::min(nearest, t.Distance(PairingTable::Moved(p, m)));
        if (d <= PairingTable::kDepth) EXPECT_EQ(nearest, d - 1);
        else EXPECT_GE(nearest, PairingTable::kDepth);
    }
}

TEST(ShortSolverRandomState, PositionsAreRealSeededAndVaried) {
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Cube c = RandomStateCube(seed);
        ASSERT_EQ(CheckSolvable(c), PositionFault::None) << "seed " << seed;
        EXPECT_EQ(c, RandomStateCube(seed));
        seen.insert(std::string(reinterpret_cast<const char*>(c.s.data()), sizeof c.s));
    }
    EXPECT_EQ(seen.size(), 300u);
}

TEST(ShortSolver, RefusesImpossiblePositionsWithoutSearching) {
    Cube twisted = SolvedCube();  // one corner turned in place: U16 F1 R13 cycled
    std::swap(twisted.s[static_cast<std::size_t>(Sticker(Face::U, 16))], twisted.s[static_cast<std::size_t>(Sticker(Face::F, 1))]);
    std::swap(twisted.s[static_cast<std::size_t>(Sticker(Face::F, 1))], twisted.s[static_cast<std::size_t>(Sticker(Face::R, 13))]);
    Cube wrongCount = SolvedCube();
    wrongCount(Face::U, 1) = FaceColor[1];
    // Refused before any table is needed.
    for (const Cube& c : {twisted, wrongCount}) {
        const std::optional<ShortSolution> s = SolveShortWithoutTables(c);
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->solved);
        EXPECT_FALSE(s->refusal.empty());
        EXPECT_NE(s->refusal.find(kUnsolvablePositionMessage), std::string::npos);
        EXPECT_TRUE(s->phases.empty());
    }
    // A solved cube needs none either; any other position does.
    ASSERT_TRUE(SolveShortWithoutTables(SolvedCube()));
    EXPECT_TRUE(SolveShortWithoutTables(SolvedCube())->solved);
    EXPECT_FALSE(SolveShortWithoutTables(After("R+")));
}

TEST(ShortSolver, SolvesEveryPositionItIsGiven) {
    vx::testing::TempDir cache;
    const auto file = cache.path() / "short-tables.bin";
    ShortTablesOnDemand onDemand(file);
    EXPECT_FALSE(onDemand.Ready());
    const ShortTables* built = onDemand.Get();
    ASSERT_TRUE(built);
    EXPECT_EQ(onDemand.Ready(), built);
    EXPECT_EQ(onDemand.Get(), built);  // made once
    EXPECT_TRUE(built->Built());       // no cache file of an earlier run
    EXPECT_TRUE(std::filesystem::exists(file));
    const ShortTables& tables = *built;
    const auto SolveShort = [&tables](const Cube& c, const ShortOptions& o = {}) { return vx::search::SolveShort(tables, c, o); };

    // Tables of one's own from the file just written: all taken from it, and they give the built
    // tables' solutions. A load cancelled before it starts builds nothing and gives nothing.
    {
        const auto own = ShortTables::Load(file);
        ASSERT_TRUE(own);
        EXPECT_FALSE(own->Built());
        EXPECT_EQ(own->Bytes(), tables.Bytes());
        ShortOptions o;
        o.nodes = 50000;
        const Cube c = RandomStateCube(4242);
        const ShortSolution mine = vx::search::SolveShort(*own, c, o);
        EXPECT_TRUE(mine.solved && Solves(c, mine));
        EXPECT_EQ(mine.Formula(), SolveShort(c, o).Formula());
        const std::atomic<bool> cancelled{true};
        EXPECT_FALSE(ShortTables::Load({}, {}, &cancelled));
        ShortTablesOnDemand none({});
        EXPECT_FALSE(none.Get({}, &cancelled));
        EXPECT_FALSE(none.Ready());
    }
    // A search of phase 2 or 3 gives every end once, and none padded: no two the same turns in
    // another order (U Uw and Uw U, turns of one axis, reach one state), none with a turn undone or
    // joined on the way (U- U+, L2 L+: the same end as a shorter one), so that every end of a
    // search is another start for what follows.
    {
        const ReductionTables r{TableFileReader(file)};
        EXPECT_FALSE(r.Built());
        const auto sorted = [](std::vector<int> moves) {  // each axis's turns in a row sorted
            for (std::size_t i = 0; i < moves.size();) {
                std::size_t j = i + 1;
                while (j < moves.size() && MoveAxis(moves[j]) == MoveAxis(moves[i])) ++j;
                std::sort(moves.begin() + static_cast<std::ptrdiff_t>(i), moves.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
            return moves;
        };
        const auto check = [&](const char* f, int depth, const std::vector<PhaseCandidate>& got) {
            std::set<std::vector<int>> seen;
            for (const auto& c : got) {
                std::string turns;
                for (int m : c.moves) turns += MoveToken(m);
                EXPECT_TRUE(seen.insert(sorted(c.moves)).second) << f << " at " << depth << ": " << turns;
                for (std::size_t k = 1; k < c.moves.size(); ++k)
                    EXPECT_NE(MoveKind(c.moves[k - 1]), MoveKind(c.moves[k])) << f << " at " << depth << ": " << turns;
            }
            return got.size();
        };
        // Cubes a few of the phase's own turns from its goal, searched a move or two past their
        // distance: many ends, walked down from the near states.
        const BoundWeights w{65, 0};
        std::size_t ends = 0;
        for (const char* f : {"R+Uw+F2Uw-L+D-", "Fw2U+Uw-B+Rw2", "Uw2R-Dw2F+"}) {
            const ReductionState s = ReadReduction(After(f));
            const int h = r.Phase2Bound(s, w);
            for (int depth = h + 1; depth <= h + 2; ++depth) {
                SearchLimits lim;
                ends += check(f, depth, r.Phase2At(s, -1, depth, 16, 200000, w, lim));
            }
        }
        for (const char* f : {"R+Uw2F-Rw2D+", "Fw2U+L2Uw2B-"}) {
            const ReductionState s = ReadReduction(After(f));
            const int h = r.Phase3Bound(s, w);
            for (int depth = h + 1; depth <= h + 2; ++depth) {
                SearchLimits lim;
                ends += check(f, depth, r.Phase3At(s, -1, depth, 16, 200000, w, lim));
            }
        }
        EXPECT_GE(ends, 30u);
    }
    // Solved cubes in any orientation: nothing to do.
    for (const char* f : {"", "X+", "Y-Z2", "Z+X-"}) {
        const ShortSolution s = SolveShort(After(f));
        EXPECT_TRUE(s.solved) << f;
        EXPECT_EQ(s.obtm, 0) << f;
        EXPECT_TRUE(s.Formula().empty()) << f;
    }
    // One turn: one turn back (perhaps with a rotation, which does not count).
    for (const char* f : {"R+", "U-", "F2", "D+", "L-", "B2", "Uw+", "Rw-", "Fw2", "Dw+", "Lw2", "Bw-", "X+R-", "Y-Uw2"}) {
        const Cube c = After(f);
        const ShortSolution s = SolveShort(c);
        EXPECT_TRUE(s.solved && Solves(c, s)) << f;
        EXPECT_EQ(s.obtm, 1) << f << " -> " << s.Formula();
        EXPECT_EQ(CountTurns(s), s.obtm);
    }
    // A few wide turns on opposite sides: as many turns back. The reduction ends with the centres
    // solved in a frame turned half round an axis (what Dw2, Lw2 or Bw2 would reach), phase 2 may
    // end a quarter turn round the U/D axis away from its goal (what Dw would reach), and a
    // reduction a few moves from its goal is searched from its exact distance, every way down.
    const struct {
        const char* formula;
        int turns;
    } kWide[] = {{"Uw2R+Dw2", 3}, {"Rw2F+Lw2", 3}, {"Dw2F2Uw2", 3}, {"Bw2U-Fw2R+", 4}, {"Uw2L+Dw2F+Uw2", 5},
                 {"Dw+R+", 2}, {"R+Dw+F-", 3}};
    for (const auto& w : kWide) {
        const Cube c = After(w.formula);
        const ShortSolution s = SolveShort(c);
        EXPECT_TRUE(s.solved && Solves(c, s)) << w.formula;
        EXPECT_EQ(s.obtm, w.turns) << w.formula << " -> " << s.Formula();
        EXPECT_EQ(CountTurns(s), s.obtm);
    }
    // Random states at the default budget: the search itself finds them, well under the stage
    // solver's length.
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        const Cube c = RandomStateCube(seed * 7919);
        const ShortSolution s = SolveShort(c);
        EXPECT_TRUE(s.solved && Solves(c, s));
        EXPECT_FALSE(s.fromStageSolver);
        EXPECT_FALSE(s.cut);
        EXPECT_LE(s.obtm, 60);
        EXPECT_EQ(CountTurns(s), s.obtm);
    }
    // Repeatable: one position and budget give one solution, twice and on 1, 2 or 4 threads (they
    // split the work in a fixed way). A budget of one position still solves (the search goes on
    // to its first whole solution).
    for (const std::uint64_t nodes : {std::uint64_t{1}, std::uint64_t{300000}}) {
        const Cube c = RandomStateCube(nodes + 17);
        std::string first;
        for (const int threads : {1, 4, 2, 1}) {
            ShortOptions o;
            o.nodes = nodes;
            o.threads = threads;
            const ShortSolution s = SolveShort(c, o);
            ASSERT_TRUE(s.solved && Solves(c, s)) << nodes << " " << threads;
            EXPECT_FALSE(s.fromStageSolver) << nodes << " " << threads;
            EXPECT_LE(s.obtm, 70);
            if (first.empty()) first = s.Formula();
            EXPECT_EQ(s.Formula(), first) << nodes << " nodes, " << threads << " threads";
        }
    }
    // Positions whose searches starved with the weights that find the shortest phases (their
    // phase-3 searches never ended within twenty budgets, and the stage solver's 300-odd turns
    // were taken): the quick weights take over and find a solution no longer than kLongestShort.
    for (const char* facelets : {"DUUURFRRUFDDRULDRBFBLUBLLDRLRRFFULBBUBBDRLDFFBRFDDDDUURUBLFRUFURBDBBDDFFFURBLRRLLBLLDULFBBLLUFDF",
                                 "FBLFDBDLDRFFFBRDRDDURFDRFLLULURUULBBBULBLUFDDRUBFUFDLRURLBBFBLFBDBRRBBRUDRDFUUURLFULDLFDFDULLRBR"}) {
        const FaceletReading read = ReadFacelets(facelets);
        ASSERT_TRUE(read.ok()) << facelets;
        const ShortSolution s = SolveShort(read.cube);
        EXPECT_TRUE(s.solved && Solves(read.cube, s)) << facelets;
        EXPECT_FALSE(s.fromStageSolver) << facelets;
        EXPECT_LE(s.obtm, kLongestShort) << facelets;
    }
    // Many seeded positions with a small budget: every solution, applied, solves its position.
    std::mt19937_64 rng(12);
    ShortOptions quick;
    quick.nodes = 20000;
    static constexpr std::string_view kLayers = "UFRBLDufrldb";
    static constexpr std::string_view kDirections = "+-2";
    constexpr int n = 25;
    for (int i = 0; i < 2 * n; ++i) {
        Cube c;
        if (i < n) {
            c = RandomStateCube(rng);
        } else {
            std::string f;
            for (int t = 0; t < 25; ++t) {
                f += kLayers[rng() % 12];
                f += kDirections[rng() % 3];
            }
            c = After(f);
        }
        const ShortSolution s = SolveShort(c, quick);
        ASSERT_TRUE(s.solved) << i;
        ASSERT_TRUE(Solves(c, s)) << i;
        EXPECT_FALSE(s.fromStageSolver) << i;
        ASSERT_EQ(CountTurns(s), s.obtm) << i;
    }
}

TEST(ShortSolver, TimeLimitAndCancelEndTheSearch) {
    const auto tables = ShortTables::Load({});  // in memory: no file
    ASSERT_TRUE(tables);
    const auto SolveShort = [&tables](const Cube& c, const ShortOptions& o) { return vx::search::SolveShort(*tables, c, o); };
    const Cube c = RandomStateCube(99);
    // A budget hours long, cut by a time limit: the best found by then (or the stage solver's),
    // marked as cut.
    ShortOptions capped;
    capped.nodes = 1'000'000'000'000ull;
    capped.timeLimit = std::chrono::milliseconds(50);
    const ShortSolution s = SolveShort(c, capped);
    EXPECT_TRUE(s.cut);
    EXPECT_TRUE(s.solved && Solves(c, s));
    // No time at all: no whole solution can be found, and the stage solver's is taken, in the
    // program's tokens (its inner-layer turns written as wide and outer turns), and it solves.
    ShortOptions none;
    none.timeLimit = std::chrono::milliseconds(0);
    for (const Cube& position : {c, After("r+U2l-F+")}) {
        const ShortSolution fallback = SolveShort(position, none);
        EXPECT_TRUE(fallback.cut);
        EXPECT_TRUE(fallback.fromStageSolver);
        EXPECT_TRUE(fallback.solved && Solves(position, fallback));
        EXPECT_EQ(CountTurns(fallback), fallback.obtm);
        EXPECT_GT(fallback.obtm, 0);
    }
    // The same budget ended by the cancel flag from another thread: nothing returned, at once.
    std::atomic<bool> cancel{false};
    ShortOptions o;
    o.nodes = capped.nodes;
    o.cancel = &cancel;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        cancel = true;
    });
    const ShortSolution stopped = SolveShort(c, o);
    stopper.join();
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_FALSE(stopped.solved);
    EXPECT_TRUE(stopped.phases.empty());
    // Cancelled before it starts.
    const ShortSolution before = SolveShort(c, o);
    EXPECT_TRUE(before.cancelled);
    EXPECT_EQ(before.nodes, 0u);
}

TEST(ShortSolverCli, CacheFileSolveBenchAndScramble) {
    vx::testing::TempDir home;
    ::setenv("XDG_CACHE_HOME", home.path().c_str(), 1);
    const auto file = home.path() / "vorlix444" / "short-tables.bin";
    std::filesystem::create_directories(file.parent_path());
    {
        std::ofstream damaged(file, std::ios::binary);
        damaged << "VX4SHRT\nnot a table file";
    }
    // A damaged file is not trusted: the tables are built and the file written again.
    const auto r = vx::test::RunCli("solve --short R+U-");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.ends_with("\nmoves: 2 solved: yes\n")) << r.out;
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto size = std::filesystem::file_size(file);
    EXPECT_GT(size, 10'000'000u);
    // A file with one byte changed fails its checksum and is rebuilt to the same bytes.
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    {
        std::string bad = bytes;
        bad[bad.size() / 2] = static_cast<char>(bad[bad.size() / 2] ^ 0x5A);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bad;
    }
    EXPECT_TRUE(vx::test::RunCli("solve --short Dw+").out.ends_with("moves: 1 solved: yes\n"));
    {
        std::ifstream in(file, std::ios::binary);
        const std::string again((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(again, bytes);
    }
    // A FIFO (or anything but a regular file) in its place is never opened for a read that waits:
    // it is replaced by the tables' file.
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_TRUE(vx::test::RunCli("solve --short Fw-").out.ends_with("moves: 1 solved: yes\n"));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    {
        std::ifstream in(file, std::ios::binary);
        const std::string again((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(again, bytes);
    }
    // Solved and impossible positions.
    EXPECT_EQ(vx::test::RunCli("solve --short").out, "moves: 0 solved: yes\n");
    // A random-state scramble makes its seed's random state (held some way up), the same each
    // time, with turns alone: no rotation for the cuber to undo.
    const auto sc = vx::test::RunCli("scramble --random-state --seed 5");
    ASSERT_EQ(sc.status, 0);
    ASSERT_FALSE(sc.out.empty());
    EXPECT_EQ(sc.out.find_first_of("XYZ"), std::string::npos) << sc.out;
    const Cube scrambled = After(sc.out.substr(0, sc.out.size() - 1));
    EXPECT_TRUE(SameUpToOrientation(scrambled, RandomStateCube(std::uint64_t{5})));
    EXPECT_EQ(vx::test::RunCli("scramble --random-state --seed 5").out, sc.out);
    // The node budget: the same solution on any number of threads; a cut search says so on stderr.
    const auto one = vx::test::RunCli("solve --short --nodes 50000 --threads 1 --facelets " + FaceletsOf(scrambled));
    const auto four = vx::test::RunCli("solve --short --nodes 50000 --threads 4 --facelets " + FaceletsOf(scrambled));
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, four.out);
    EXPECT_TRUE(one.err.empty()) << one.err;
    const auto cut = vx::test::RunCli("solve --short --nodes 100000000000 --time-limit 20 --facelets " + FaceletsOf(scrambled));
    EXPECT_EQ(cut.status, 0);
    EXPECT_NE(cut.err.find("the time limit cut the search"), std::string::npos) << cut.err;
    for (const char* bad : {"solve --short --nodes 0 R+", "bench --short --nodes x"})
        EXPECT_EQ(vx::test::RunCli(bad).status, 2) << bad;
    const auto b = vx::test::RunCli("bench --short --random-state --count 2 --seed 9");
    EXPECT_EQ(b.status, 0);
    EXPECT_NE(b.out.find("seed: 9\nsolved: 2/2\nmoves: min "), std::string::npos);
    EXPECT_NE(b.out.find("tables: "), std::string::npos);
    EXPECT_NE(b.out.find("peak memory: "), std::string::npos);
    EXPECT_EQ(vx::test::RunCli("bench --random-state").status, 2);  // random states are the short solver's
    // The number of search threads: any from 1 to 64, nothing else.
    EXPECT_TRUE(vx::test::RunCli("solve --short --threads 1 Uw2").out.ends_with("moves: 1 solved: yes\n"));
    for (const char* bad : {"solve --short --threads 0 R+", "bench --short --threads 65", "solve --short --threads"})
        EXPECT_EQ(vx::test::RunCli(bad).status, 2) << bad;
    ::unsetenv("XDG_CACHE_HOME");
}

}  // namespace
