// vorlix444-cli's short-solver commands: solve --short, bench --short, scramble --random-state.
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/cli_notation.h"
#include "formula/executor.h"
#include "model/cube.h"
#include "search/random_state.h"
#include "search/short_solver.h"
#include "solver/solvable_check.h"

namespace vx::cli {

namespace {

// Plays the solution on the position through the executor, as the window plays it.
bool PlaysToSolved(const Cube& position, const search::ShortSolution& s) {
    MainState st = HeadlessState(position);
    HeadlessHooks hooks(st);
    for (const auto& p : s.phases)
        if (!p.tokens.empty()) Shikiset(st, hooks, p.Formula());
    return IsSolved(st.CubeState);
}

std::string Inverse(const std::vector<std::string>& tokens) {
    std::string out;
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
        std::string t = *it;
        char& d = t.back();
        d = d == '+' ? '-' : d == '-' ? '+' : d;
        out += t;
    }
    return out;
}

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

}  // namespace

int SolveShortAndPrint(const Cube& position, const search::ShortOptions& options) {
    const search::ShortSolution s = search::SolveShort(position, options);
    if (!s.refusal.empty()) {
        PrintRefusal(s.refusal);
        return 1;
    }
    for (const auto& p : s.phases)
        if (!p.tokens.empty()) std::printf("%s\n", p.Formula().c_str());
    const bool solved = s.solved && PlaysToSolved(position, s);
    std::printf("moves: %d solved: %s\n", s.obtm, solved ? "yes" : "no");
    return solved ? 0 : 1;
}

int BenchShort(int count, std::uint64_t seed, bool randomState, const std::function<Cube()>& turnScramble,
               const search::ShortOptions& options) {
    const auto tableStart = std::chrono::steady_clock::now();
    search::PrepareShortTables();
    const double tableSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - tableStart).count();
    std::mt19937_64 rng(seed);
    std::vector<int> moves;
    std::vector<double> times;
    int solved = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < count; ++n) {
        const Cube position = randomState ? search::RandomStateCube(rng) : turnScramble();
        const auto t0 = std::chrono::steady_clock::now();
        const search::ShortSolution s = search::SolveShort(position, options);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (s.solved && PlaysToSolved(position, s)) ++solved;
        moves.push_back(s.obtm);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::sort(moves.begin(), moves.end());
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (int m : moves) sum += m;
    std::printf("seed: %llu\n", static_cast<unsigned long long>(seed));
    std::printf("solved: %d/%d\n", solved, count);
    std::printf("moves: min %d median %d mean %.1f max %d\n", moves.front(), moves[(moves.size() - 1) / 2],
                sum / static_cast<double>(count), moves.back());
    const auto over60 = std::count_if(moves.begin(), moves.end(), [](int m) { return m > 60; });
    std::printf("moves over 60: %lld (%.1f %%)\n", static_cast<long long>(over60), 100.0 * static_cast<double>(over60) / count);
    std::printf("solves per second: %.1f\n", seconds > 0 ? count / seconds : 0.0);
    std::printf("time per position: median %.1f ms max %.1f ms\n", times[(times.size() - 1) / 2], times.back());
    std::printf("tables: %.2f s (%s, %zu bytes)\n", tableSeconds,
                search::ShortTablesSource() == 2 ? "loaded from the cache file" : "built", search::ShortTablesBytes());
    std::printf("peak memory: %.1f MB\n", PeakMegabytes());
    return solved == count ? 0 : 1;
}

int Scramble(const Args& args) {
    bool randomState = false;
    std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--random-state") {
            randomState = true;
        } else if (args[i] == "--seed") {
            if (i + 1 == args.size()) return UsageError("--seed needs a number");
            const std::string value(args[++i]);
            const auto s = ParseNumber<std::uint64_t>(value);
            if (!s) return UsageError("--seed needs a number from 0 to 18446744073709551615, not \"" + value + "\"");
            seed = *s;
        } else {
            return UsageError(args[i].starts_with("--") ? "unknown option " + std::string(args[i])
                                                        : "scramble takes no argument \"" + std::string(args[i]) + "\"");
        }
    }
    if (!randomState) return UsageError("scramble needs --random-state (the only kind of scramble it makes)");
    const Cube position = search::RandomStateCube(seed);
    const search::ShortSolution s = search::SolveShort(position);
    if (!s.solved) return 1;
    std::vector<std::string> all;
    for (const auto& p : s.phases) all.insert(all.end(), p.tokens.begin(), p.tokens.end());
    std::printf("%s\n", Inverse(all).c_str());
    return 0;
}

}  // namespace vx::cli
