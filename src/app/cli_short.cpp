// vorlix444-cli's short-solver commands: solve --short, bench --short, scramble --random-state.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli_commands.h"
#include "app/cli_notation.h"
#include "app/cli_study.h"
#include "formula/executor.h"
#include "model/cube.h"
#include "notation/facelets.h"
#include "notation/notation.h"
#include "notation/printer.h"
#include "search/random_state.h"
#include "search/short_solver.h"
#include "solver/solvable_check.h"

namespace vx::cli {

namespace {

// Plays the solution on the position through the executor, as the window plays it.
bool PlaysToSolved(const Cube& position, const search::ShortSolution& s) {
    // Starts from the position itself and skips phases with no tokens. The result checks what the
    // executor makes of the solution, independent of the solver's own solved flag.
    MainState st = HeadlessState(position);
    HeadlessHooks hooks(st);
    for (const auto& p : s.phases)
        if (!p.tokens.empty()) Shikiset(st, hooks, p.Formula());
    return IsSolved(st.CubeState);
}

// The command's tables: from the cache file, or built (and written there) with a progress line on
// stderr when stderr is a terminal.
std::unique_ptr<const search::ShortTables> LoadTables() {
    const std::filesystem::path file = search::DefaultShortTableCacheFile();
    // Without a terminal no progress callback is given, so redirected stderr gets no
    // carriage-return lines.
    if (!::isatty(STDERR_FILENO)) return search::ShortTables::Load(file);
    int shown = -1;
    // Prints only when the whole percent changes and stays below 100. Fraction 0.423 shows 42, a
    // later 0.428 prints nothing, and 1.0 prints nothing.
    auto tables = search::ShortTables::Load(file, [&shown](double fraction) {
        const int percent = static_cast<int>(fraction * 100.0);
        if (percent == shown || percent >= 100) return;
        shown = percent;
        std::fprintf(stderr, "\rvorlix444-cli: building the short solver's tables: %3d %%", percent);
        std::fflush(stderr);
    });
    // Only after at least one progress line: returns to the line start and clears it, so later
    // output starts on a clean line.
    if (shown >= 0) std::fprintf(stderr, "\r\033[K");
    return tables;
}

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // ru_maxrss is taken as kilobytes, so dividing by 1024 gives megabytes.
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The short solver on one position, the tables made ready first (none for a solved or impossible
// cube); a refusal is printed and gives nothing, a cut search is told on stderr.
std::optional<search::ShortSolution> SolveReported(const Cube& position, const search::ShortOptions& options) {
    // Gives a solution only for a solved or impossible cube, so the tables are loaded only when a
    // search is needed.
    std::optional<search::ShortSolution> trivial = search::SolveShortWithoutTables(position);
    const search::ShortSolution s = trivial ? std::move(*trivial) : search::SolveShort(*LoadTables(), position, options);
    if (!s.refusal.empty()) {
        PrintRefusal(s.refusal);
        return std::nullopt;
    }
    // A cut search still returns its solution; only the note goes to stderr.
    if (s.cut) std::fprintf(stderr, "vorlix444-cli: the time limit cut the search after %llu positions\n",
                            static_cast<unsigned long long>(s.nodes));
    return s;
}

}  // namespace

// Prints each non-empty phase, the Vorlix formula as is or converted by PrintFormula. Returns 0
// only when the solver reports solved and the executor confirms it.
int SolveShortAndPrint(const Cube& position, const search::ShortOptions& options, Notation notation) {
    const auto solution = SolveReported(position, options);
    if (!solution) return 1;
    const search::ShortSolution& s = *solution;
    for (const auto& p : s.phases)
        if (!p.tokens.empty())
            std::printf("%s\n", notation == Notation::Vorlix ? p.Formula().c_str() : PrintFormula(p.Formula(), notation).c_str());
    const bool solved = s.solved && PlaysToSolved(position, s);
    std::printf("moves: %d solved: %s\n", s.obtm, solved ? "yes" : "no");
    return solved ? 0 : 1;
}

namespace {

// The stable English name of a phase the short solver names (its own name when it is a new one).
std::string PhaseName(const std::string& name) {
    // Phase names the short solver gives, mapped to English; a name not listed is returned
    // unchanged.
    static const std::array<std::pair<std::string_view, std::string_view>, 6> kNames{{
        {"持ち替え", "rotation"},
        {"センター（一軸）", "centres on one axis"},
        {"センター（三軸）・エッジの組分け", "centres on three axes, edge groups"},
        {"センター完成・エッジのペア", "centres solved, edges paired"},
        {"3×3×3", "3x3x3"},
        {"段階解法", "stage solver"},
    }};
    for (const auto& [ja, en] : kNames)
        if (name == ja) return std::string(en);
    return name;
}

}  // namespace

// Like SolveShortAndPrint, but each non-empty phase becomes a named step for PrintSteps, with the
// same two-sided solved check.
int SolveShortStepsAndPrint(const Cube& position, const search::ShortOptions& options, Notation notation, bool json) {
    const auto solution = SolveReported(position, options);
    if (!solution) return 1;
    const search::ShortSolution& s = *solution;
    std::vector<PrintedStep> steps;
    for (const auto& p : s.phases)
        if (!p.tokens.empty()) steps.push_back({PhaseName(p.name), {p.Formula()}});
    return PrintSteps(steps, notation, json, s.solved && PlaysToSolved(position, s), s.obtm);
}

int SolveShortBatch(const std::string& source, const search::ShortOptions& options, Notation notation,
                    Lowercase lowercase) {
    // The lines: standard input, or a regular file (anything else is refused, never waited on).
    std::vector<std::string> lines;
    {
        // Stays closed when the source is "-", which reads standard input instead.
        std::ifstream file;
        if (source != "-") {
            std::error_code ec;
            // The error_code form does not throw. A missing file, a directory or a FIFO is
            // refused, so the command never blocks on a pipe named as a file.
            if (!std::filesystem::is_regular_file(source, ec)) {
                std::fprintf(stderr, "vorlix444-cli: --batch %s: not a regular file\n", source.c_str());
                return 1;
            }
            file.open(source);
            if (!file) {
                std::fprintf(stderr, "vorlix444-cli: --batch %s: cannot be read\n", source.c_str());
                return 1;
            }
        }
        std::istream& in = source == "-" ? std::cin : file;
        // Every line is read before any solving starts, so output order follows input order.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    // Each line read first: 96 facelet letters (blanks allowed between them), else a formula
    // applied to the solved cube.
    struct Item {
        Cube position{};
        std::string error;
        search::ShortSolution solution;
    };
    std::vector<Item> items(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string letters;
        for (char ch : lines[k])
            if (ch != ' ' && ch != '\t' && ch != '\r') letters += ch;
        Item& item = items[k];
        // Exactly 96 letters, all from URFDLB, are read as facelets. A line of 95 letters, or one
        // with any other letter, is read as a formula in the chosen notation.
        if (letters.size() == 96 && letters.find_first_not_of("URFDLB") == std::string::npos) {
            const FaceletReading r = ReadFacelets(letters);
            // The reason is kept as the line's error; the cube read is stored but never searched,
            // because the error is set.
            if (!r.ok()) item.error = r.verdict.english;
            item.position = r.cube;
        } else {
            const Reading r = ReadTyped(lines[k], notation, lowercase);
            if (!r.ok()) {
                item.error = RefusalMessageEn(*r.refusal);
                // The solvability check below is skipped, since the line already has its error.
                continue;
            }
            MainState st = HeadlessState();
            HeadlessHooks hooks(st);
            st.Scrambling = kTrue;
            Shikiset(st, hooks, r.Formula());
            item.position = st.CubeState;
        }
        // Only lines that read are checked; an unsolvable position gets its reason before any
        // search.
        if (item.error.empty())
            if (const PositionVerdict v = CheckPosition(item.position); !v.ok()) item.error = "the position cannot be solved: " + v.english;
    }
    std::unique_ptr<const search::ShortTables> tables;
    // Tables are loaded only when some line needs a search. A batch of only errors or solved cubes
    // never loads or builds them.
    if (std::any_of(items.begin(), items.end(), [](const Item& i) { return i.error.empty() && !IsSolved(i.position); }))
        tables = LoadTables();
    // The positions on all cores, one search thread each (the answer does not depend on it).
    search::ShortOptions one = options;
    // Each search gets one thread; the parallelism comes from solving several positions at once.
    one.threads = 1;
    // A positive --threads sets the worker count. Otherwise hardware_concurrency is used, at least
    // 1 because it may report 0.
    const unsigned workers = options.threads > 0 ? static_cast<unsigned>(options.threads)
                                                 : std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next{0};
    // Each index is claimed once through fetch_add, so each item is written by exactly one thread.
    // Threads never share an item, and lines with errors are skipped.
    auto work = [&] {
        for (std::size_t k; (k = next.fetch_add(1)) < items.size();)
            if (items[k].error.empty())
                items[k].solution = IsSolved(items[k].position) ? *search::SolveShortWithoutTables(items[k].position)
                                                                : search::SolveShort(*tables, items[k].position, one);
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread is also a worker. Workers are capped at the number of
    // lines: 8 workers and 3 lines give 2 extra threads.
    for (unsigned k = 1; k < std::min<std::size_t>(workers, items.size()); ++k) threads.emplace_back(work);
    work();
    // All workers are joined before any result is read.
    for (auto& t : threads) t.join();
    // One line per position, in input order: the solution and its turns, or the line's error.
    int failed = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        Item& item = items[k];
        // A solution the solver does not mark solved, or that does not play to solved, becomes the
        // line's error.
        if (item.error.empty() && !(item.solution.solved && PlaysToSolved(item.position, item.solution)))
            item.error = "no solution found";
        if (!item.error.empty()) {
            ++failed;
            std::printf("line %zu: error: %s\n", k + 1, item.error.c_str());
            continue;
        }
        const std::string formula = PrintFormula(item.solution.Formula(), notation);
        // An empty formula prints just "(0)" with no leading blank; otherwise a line reads, for
        // example, "R U (2)".
        std::printf("%s%s(%d)\n", formula.c_str(), formula.empty() ? "" : " ", item.solution.obtm);
    }
    // One failed line makes the whole batch exit 1, though every other line is still printed.
    return failed == 0 ? 0 : 1;
}

int BenchShort(int count, std::uint64_t seed, bool randomState, const std::function<Cube()>& turnScramble,
               const search::ShortOptions& options) {
    const auto tableStart = std::chrono::steady_clock::now();
    // The table time covers loading from the cache or building, whichever LoadTables did.
    const auto tables = LoadTables();
    const double tableSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - tableStart).count();
    // Used only for random states; turn scrambles come from turnScramble.
    std::mt19937_64 rng(seed);
    std::vector<int> moves;
    std::vector<double> times;
    // Turns of each phase of the searched solutions (rotations and the stage solver's left out).
    std::vector<double> phaseTurns;
    int searched = 0;
    int solved = 0, cut = 0;
    std::uint64_t nodes = 0;
    // The positions whose solutions are longer than the search aims for, to be studied.
    std::vector<std::pair<int, std::string>> longer;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < count; ++n) {
        const Cube position = randomState ? search::RandomStateCube(rng) : turnScramble();
        const auto t0 = std::chrono::steady_clock::now();
        const search::ShortSolution s = search::SolveShort(*tables, position, options);
        // Times only SolveShort, in milliseconds; the executor check below is not included.
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (s.solved && PlaysToSolved(position, s)) ++solved;
        moves.push_back(s.obtm);
        // Lengths above kLongestShort are listed with their facelets, so the positions can be
        // solved again.
        if (s.obtm > search::kLongestShort) longer.emplace_back(s.obtm, "position " + std::to_string(n + 1) + ": " + FaceletsOf(position));
        // Only solved solutions that are not from the stage solver count toward the per-phase
        // means, and `searched` is their divisor.
        if (s.solved && !s.fromStageSolver) {
            ++searched;
            std::size_t k = 0;
            for (const auto& p : s.phases) {
                const auto turns = std::count_if(p.tokens.begin(), p.tokens.end(), [](const std::string& t) {
                    // Tokens starting with X, Y or Z turn the whole cube and are not counted as
                    // turns.
                    return t[0] != 'X' && t[0] != 'Y' && t[0] != 'Z';
                });
                // Any phase made only of rotations is skipped without advancing k. An empty phase
                // still advances k and adds 0, so later phases keep their column.
                if (turns == 0 && !p.tokens.empty()) continue;  // the rotation that comes first
                // Grows to the largest number of counted phases any solution had.
                if (phaseTurns.size() <= k) phaseTurns.resize(k + 1);
                phaseTurns[k++] += static_cast<double>(turns);
            }
        }
        nodes += s.nodes;
        cut += s.cut ? 1 : 0;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Sorted for the minimum, median, maximum and histogram; times are sorted the same way for
    // their median and maximum.
    std::sort(moves.begin(), moves.end());
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (int m : moves) sum += m;
    std::printf("seed: %llu\n", static_cast<unsigned long long>(seed));
    std::printf("solved: %d/%d\n", solved, count);
    // The median index (size-1)/2 takes the lower middle: with 100 lengths it is index 49.
    std::printf("moves: min %d median %d mean %.1f max %d\n", moves.front(), moves[(moves.size() - 1) / 2],
                sum / static_cast<double>(count), moves.back());
    const auto over60 = std::count_if(moves.begin(), moves.end(), [](int m) { return m > 60; });
    std::printf("moves over 60: %lld (%.1f %%)\n", static_cast<long long>(over60), 100.0 * static_cast<double>(over60) / count);
    std::printf("solves per second: %.1f\n", seconds > 0 ? count / seconds : 0.0);
    std::printf("time per position: median %.1f ms max %.1f ms\n", times[(times.size() - 1) / 2], times.back());
    // The lengths, one line per length found.
    std::printf("histogram:");
    // Counts runs of equal lengths in the sorted list: 40, 40, 41 prints " 40:2 41:1".
    for (std::size_t i = 0; i < moves.size();) {
        std::size_t j = i;
        while (j < moves.size() && moves[j] == moves[i]) ++j;
        std::printf(" %d:%zu", moves[i], j - i);
        i = j;
    }
    std::printf("\n");
    for (const auto& [length, what] : longer) std::printf("over %d: %s (%d)\n", search::kLongestShort, what.c_str(), length);
    if (searched > 0) {
        std::printf("turns per phase (mean):");
        for (double t : phaseTurns) std::printf(" %.2f", t / searched);
        std::printf("\n");
    }
    // The mean node count uses integer division, so it drops the fraction.
    std::printf("positions searched: %llu per solve (budget %llu)%s\n",
                static_cast<unsigned long long>(nodes / static_cast<std::uint64_t>(count)),
                static_cast<unsigned long long>(options.nodes),
                cut ? (", the time limit cut " + std::to_string(cut) + " searches").c_str() : "");
    std::printf("tables: %.2f s (%s, %zu bytes)\n", tableSeconds,
                tables->Built() ? "built" : "loaded from the cache file", tables->Bytes());
    std::printf("peak memory: %.1f MB\n", PeakMegabytes());
    // Exits 0 only if every position played to solved.
    return solved == count ? 0 : 1;
}

int Scramble(const Args& args) {
    bool randomState = false;
    // Without --seed the clock gives the seed, so repeated runs differ.
    std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--random-state") {
            randomState = true;
        } else if (args[i] == "--seed") {
            if (i + 1 == args.size()) return UsageError("--seed needs a number");
            const std::string value(args[++i]);
            const auto s = ParseNumber<std::uint64_t>(value);
            // from_chars refuses a minus sign and any value above the 64-bit range, so "-1" and
            // "18446744073709551616" are both refused.
            if (!s) return UsageError("--seed needs a number from 0 to 18446744073709551615, not \"" + value + "\"");
            seed = *s;
        } else {
            return UsageError(args[i].starts_with("--") ? "unknown option " + std::string(args[i])
                                                        : "scramble takes no argument \"" + std::string(args[i]) + "\"");
        }
    }
    if (!randomState) return UsageError("scramble needs --random-state (the only kind of scramble it makes)");
    // Built from the seed alone, so the same seed gives the same position.
    const Cube position = search::RandomStateCube(seed);
    // No time limit and no other kind of solution: the scramble is a function of the seed alone.
    search::ShortOptions options;
    // Default options set no time limit, and the stage solver is switched off, so the search
    // result depends only on the position.
    options.allowStageSolver = false;
    const search::ShortSolution s = search::SolveShort(*LoadTables(), position, options);
    if (!s.solved) {
        std::fprintf(stderr, "vorlix444-cli: the search found no scramble for seed %llu\n", static_cast<unsigned long long>(seed));
        return 1;
    }
    std::string scramble;
    // Tokens are joined with no separators between them.
    for (const auto& t : search::ScrambleFor(s)) scramble += t;
    std::printf("%s\n", scramble.c_str());
    return 0;
}

}  // namespace vx::cli
