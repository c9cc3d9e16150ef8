// The player and the hint in the window: one step, a scrub over 300 moves and a jump to a stage, each
// with the picture painted, against one full paint of the player's picture; loading the stage
// solver's solution; and the hint window's answer for a position no plan knows (budget 200 ms).
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QSlider>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "formula/executor.h"
#include "ui/hint_window.h"
#include "ui/main_window.h"
#include "ui/player_window.h"
#include "ui/settings_store.h"

using namespace vx;

namespace {

std::vector<std::string> RandomTokens(int count, std::uint64_t seed) {
    std::mt19937_64 gen(seed);
    constexpr std::string_view kLayers = "UFRBLDufrldb";
    constexpr std::string_view kDirections = "+-2";
    std::vector<std::string> tokens;
    for (int n = 0; n < count; ++n) tokens.push_back({kLayers[gen() % 12], kDirections[gen() % 3]});
    return tokens;
}

Cube Applied(const std::vector<std::string>& tokens) {
    MainState st = HeadlessState();
    HeadlessHooks hooks(st);
    for (const std::string& t : tokens) Shikiset(st, hooks, t);
    return st.CubeState;
}

// A main window with a scrambled cube and its player open on the stage solver's solution.
struct Fixture {
    QTemporaryDir scratch;
    std::unique_ptr<MainWindow> w;
    PlayerWindow* player = nullptr;
    Fixture() {
        SetSettingsStorePath(scratch.path() + "/vorlix444.ini");
        w = std::make_unique<MainWindow>();
        w->st.AnimationSpeed = 0;
        w->st.AnimationEnabled = kFalse;
        w->Session().Scramble(RandomTokens(25, 20261213));
        w->findChild<QAction*>("mnuPLAYER")->trigger();
        player = w->findChild<PlayerWindow*>("PlayerWindow");
    }
    ~Fixture() {
        if (player) player->LeaveBack();
        w->close();
        w.reset();
        SetSettingsStorePath({});
    }
};

// One paint of the player's picture, highlighted: the redraw every step is measured against.
void BM_PlayerPicturePaint(benchmark::State& state) {
    Fixture f;
    f.player->JumpToPart(5);
    f.player->chkHighlight->setChecked(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(f.player->picture->Image().constBits());
}
BENCHMARK(BM_PlayerPicturePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One move forward or back (→ / ←) and the picture painted.
void BM_PlayerStep(benchmark::State& state) {
    Fixture f;
    f.player->StepTo(100);
    bool forward = true;
    for (auto _ : state) {
        forward ? f.player->Forward() : f.player->Back();
        forward = !forward;
        benchmark::DoNotOptimize(f.player->picture->Image().constBits());
    }
}
BENCHMARK(BM_PlayerStep)->Unit(benchmark::kMicrosecond);

// The slider dragged over 300 moves (every value on the way), then the picture painted.
void BM_PlayerScrub300(benchmark::State& state) {
    Fixture f;
    f.player->Load(TokensScript(SolvedCube(), RandomTokens(300, 7)));
    bool up = true;
    for (auto _ : state) {
        for (int i = 1; i <= 300; ++i) f.player->sldStep->setValue(up ? i : 300 - i);
        up = !up;
        benchmark::DoNotOptimize(f.player->picture->Image().constBits());
    }
}
BENCHMARK(BM_PlayerScrub300)->Unit(benchmark::kMicrosecond);

// A jump to the start of a stage (the keys 1–9, 0) and the picture painted.
void BM_PlayerJump(benchmark::State& state) {
    Fixture f;
    std::size_t part = 0;
    for (auto _ : state) {
        f.player->JumpToPart(part);
        part = (part + 4) % f.player->Script().parts.size();
        benchmark::DoNotOptimize(f.player->picture->Image().constBits());
    }
}
BENCHMARK(BM_PlayerJump)->Unit(benchmark::kMicrosecond);

// 再生 opened on a new position: the stage solver's solution, its positions and the stage list.
void BM_PlayerLoadStageSolution(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.player->Load(PlayerWindow::Source::StageFromHere);
}
BENCHMARK(BM_PlayerLoadStageSolution)->Unit(benchmark::kMillisecond);

// 次の一手 for positions no plan knows: the planner's solve and the window's texts.
void BM_HintWindowFreshPosition(benchmark::State& state) {
    Fixture f;
    f.player->LeaveBack();
    f.player = nullptr;
    std::vector<Cube> positions;
    for (int i = 0; i < 16; ++i) positions.push_back(Applied(RandomTokens(25, 100 + static_cast<std::uint64_t>(i))));
    HintWindow* hint = nullptr;
    f.w->findChild<QAction*>("mnuHINT")->trigger();
    hint = f.w->findChild<HintWindow*>("HintWindow");
    std::size_t i = 0;
    int moves = 0;
    for (auto _ : state) {
        f.w->st.CubeState = positions[i++ % positions.size()];
        hint->Refresh();
        moves += hint->Current().kind == Hint::Kind::Move;
    }
    // Every answer is a move (a position the solver refused would be answered at once).
    if (moves != static_cast<int>(state.iterations())) state.SkipWithError("a hint was not a move");
}
BENCHMARK(BM_HintWindowFreshPosition)->Unit(benchmark::kMillisecond);

}  // namespace
