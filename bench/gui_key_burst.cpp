// A burst of 100 keyed turns at speed 100 in the main window (offscreen), as a fast typist's
// keys arrive: from the first key to the last turn drawn. Against it, the same 100 turns run
// unanimated (speed 0), and the queue's own cost per action.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include "ui/action_queue.h"
#include "ui/history_window.h"
#include "ui/key_map.h"
#include "ui/main_window.h"

namespace {

constexpr int kTurns = 100;

// The keys of the burst: the unshifted letter keys of the map, over and over.
std::vector<vx::KeyTurn> BurstKeys() {
    std::vector<vx::KeyTurn> letters;
    for (const vx::KeyTurn& k : vx::kKeyTurns)
        if (!k.shift && vx::KeyName(k.key).at(0).isLetter()) letters.push_back(k);
    std::vector<vx::KeyTurn> keys;
    for (int i = 0; i < kTurns; ++i) keys.push_back(letters[static_cast<std::size_t>(i * 7) % letters.size()]);
    return keys;
}

void Fresh(vx::MainWindow& w) {
    w.Shokika();
    w.st.MoveRecord.clear();
    w.History()->List1->clear();
    QCoreApplication::processEvents();
}

void BM_KeyBurst(benchmark::State& state) {
    vx::MainWindow w;
    w.st.AnimationSpeed = 100;
    w.st.AnimationEnabled = vx::kTrue;
    w.show();
    const auto keys = BurstKeys();
    for (auto _ : state) {
        state.PauseTiming();
        Fresh(w);
        state.ResumeTiming();
        // All 100 keys arrive at once; the first starts its turn, the others are served in its
        // first wait and queue behind it.
        for (const vx::KeyTurn& k : keys) {
            const QString name = vx::KeyName(k.key);
            QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, name.at(0).unicode(), Qt::NoModifier,
                                                          name.toLower()));
        }
        while (w.Actions().Running() || w.st.MoveRecord.size() < 2 * kTurns) QCoreApplication::processEvents();
        QCoreApplication::processEvents();  // the last turn reaches the screen
    }
    if (w.st.MoveRecord.size() < 2 * kTurns) state.SkipWithError("keys lost");
    state.counters["turns"] = kTurns;
    w.close();
}
BENCHMARK(BM_KeyBurst)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_UnanimatedTurns(benchmark::State& state) {
    vx::MainWindow w;
    w.st.AnimationSpeed = 0;
    w.st.AnimationEnabled = vx::kFalse;
    w.show();
    const auto keys = BurstKeys();
    for (auto _ : state) {
        state.PauseTiming();
        Fresh(w);
        state.ResumeTiming();
        for (const vx::KeyTurn& k : keys) w.Shikiset(k.token);
        QCoreApplication::processEvents();
    }
    state.counters["turns"] = kTurns;
    w.close();
}
BENCHMARK(BM_UnanimatedTurns)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// One empty action through the queue: the first runs at once and queues 99 behind it.
void BM_QueueOverhead(benchmark::State& state) {
    vx::ActionQueue q;
    int ran = 0;
    for (auto _ : state) {
        q.Enqueue(vx::ActionKind::Short, [&] {
            ++ran;
            for (int i = 1; i < kTurns; ++i) q.Enqueue(vx::ActionKind::Short, [&] { ++ran; });
        });
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kTurns);
}
BENCHMARK(BM_QueueOverhead);

}  // namespace
