// Cost of saving and opening the cube state, and of opening files that are not ours:
// a stray file of many megabytes must be read no further than the reader's cap.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/saved_state.h"
#include "files/settings_file.h"

using namespace vx;

namespace {

std::filesystem::path BenchFile(const char* name, const std::string& bytes) {
    const auto p = std::filesystem::temp_directory_path() / name;
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

}  // namespace

static void BM_SaveState(benchmark::State& state) {
    MainState st;
    const auto p = std::filesystem::temp_directory_path() / "vx_bench_save.tmp";
    for (auto _ : state) benchmark::DoNotOptimize(SaveStateFile(st, p));
    std::filesystem::remove(p);
}
BENCHMARK(BM_SaveState)->Unit(benchmark::kMicrosecond);

static void BM_OpenState(benchmark::State& state) {
    MainState st;
    const auto p = std::filesystem::temp_directory_path() / "vx_bench_open.tmp";
    SaveStateFile(st, p);
    for (auto _ : state) benchmark::DoNotOptimize(LoadStateFile(st, p));
    std::filesystem::remove(p);
}
BENCHMARK(BM_OpenState)->Unit(benchmark::kMicrosecond);

// Argument: megabytes of one line without a line end.
static void BM_OpenStrayFile(benchmark::State& state) {
    const auto p = BenchFile("vx_bench_stray.tmp", std::string(static_cast<std::size_t>(state.range(0)) << 20, '7'));
    MainState st;
    for (auto _ : state) benchmark::DoNotOptimize(LoadStateFile(st, p));
    std::filesystem::remove(p);
}
BENCHMARK(BM_OpenStrayFile)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);

static void BM_StartupSettingsFromStrayFile(benchmark::State& state) {
    const auto p = BenchFile("vx_bench_rc.ini", std::string(64u << 20, '\n'));
    DesktopLayout d;
    d.primary = {0, 0, 19200, 15360};
    d.screens = {d.primary};
    for (auto _ : state) {
        MainState st;
        benchmark::DoNotOptimize(LoadSettingsAtStartup(st, p, d));
    }
    std::filesystem::remove(p);
}
BENCHMARK(BM_StartupSettingsFromStrayFile)->Unit(benchmark::kMicrosecond);
