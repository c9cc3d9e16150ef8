// Importing a lifetime of solves: a csTimer JSON file of 100,000 solves read, written into a new
// solve database in one transaction, and read back, as the timer window's 読み込む does it; each
// part on its own and the window's whole import. The budget is 2 s for the whole import.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "stats/cstimer.h"
#include "support/lifetime_library.h"
#include "stats/session_stats.h"
#include "store/solve_store.h"
#include "ui/timer_window.h"

using namespace vx;
using namespace vx::stats;

namespace {

constexpr std::size_t kLifetime = 100'000;

// The same file as the core benchmark's: random-state-like scrambles of 40 moves, a few comments.
const std::string& LifetimeFile() {
    static const std::string file = [] {
        return WriteCsTimerJson(vx::bench::LifetimeLibrary(kLifetime));
    }();
    return file;
}

// The library read once; each iteration writes it into a database of its own.
void BM_StoreImportLibrary100k(benchmark::State& state) {
    const LibraryReading reading = ReadCsTimerJson(LifetimeFile());
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        store::SolveStore store;
        store.Open(dir.filePath("solves.sqlite"));
        state.ResumeTiming();
        const auto ids = store.ImportLibrary(reading.library);
        if (!ids) state.SkipWithError("import failed");
        benchmark::DoNotOptimize(ids);
    }
}
BENCHMARK(BM_StoreImportLibrary100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 solves read back from the database, as the window loads a session.
void BM_StoreReadSession100k(benchmark::State& state) {
    QTemporaryDir dir;
    store::SolveStore store;
    store.Open(dir.filePath("solves.sqlite"));
    const auto ids = store.ImportLibrary(ReadCsTimerJson(LifetimeFile()).library);
    if (!ids) {
        state.SkipWithError("import failed");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(store.Solves(ids->front()).size());
}
BENCHMARK(BM_StoreReadSession100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's whole import: the file read, checked, written, the session shown with its figures.
void BM_TimerWindowImport100k(benchmark::State& state) {
    QTemporaryDir files;
    const QString path = files.filePath("cstimer.json");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(LifetimeFile().data(), static_cast<qint64>(LifetimeFile().size()));
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        TimerHooks hooks;
        hooks.makeScramble = [](std::function<void(std::vector<std::string>)> done) { done({"R+"}); };
        hooks.chooseFile = [&path](bool, const QString&) { return path; };
        hooks.announce = [](const QString&) {};
        TimerWindow window(dir.filePath("solves.sqlite"), std::move(hooks));
        state.ResumeTiming();
        window.ImportFile();
        if (window.Solves().size() != kLifetime) state.SkipWithError("not imported");
        benchmark::DoNotOptimize(window.Stats().Get());
    }
}
BENCHMARK(BM_TimerWindowImport100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
