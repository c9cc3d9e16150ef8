// The subcommands of vorlix444-cli. Each returns the exit status; 2 means a usage error.
#pragma once

#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/main_state.h"
#include "model/cube.h"
#include "notation/notation.h"
#include "search/short_solver.h"

namespace vx::cli {

using Args = std::vector<std::string_view>;

// The whole of `text` as a number of type T, or nothing (blanks and trailing text refused).
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

struct Command {
    std::string_view name;
    int (*run)(const Args& args);
};

const std::vector<Command>& Commands();

// Where a solve (or a picture) starts: the solved cube, a saved-state file, or a facelet string.
struct StartPosition {
    std::optional<std::string_view> stateFile;
    std::optional<std::string_view> facelets;
};
// Places the start position in `st`; on a refusal prints the English reason and returns false.
bool PlaceStartPosition(MainState& st, const StartPosition& start);

// apply FORMULA: the cube after FORMULA (completed as typed text is) from the solved cube:
// six face lines, "record: ", then "facelets: " and the facelet string.
int Apply(const Args& args);

// solve [--state FILE | --facelets STRING] [FORMULA]: every formula the solver runs, then
// "moves: N solved: yes|no". A refused start position: the English reason, status 1.
int Solve(const Args& args);

// bench [--count N] [--seed S]: solves N scrambles of 25 random turns and prints the figures.
int Bench(const Args& args);

// The short solver's side (cli_short.cpp). solve --short: each phase's formula, then
// "moves: N solved: yes|no"; bench --short: bench's four lines and the time per position, the
// table time and the peak memory; scramble --random-state [--seed S]: a random-state scramble.
int SolveShortAndPrint(const Cube& position, const search::ShortOptions& options, Notation notation);
// solve --short --batch FILE|-: one position a line (facelets, or a formula applied to the solved
// cube), solved on all cores; one line each in input order: "SOLUTION (N)" or "line K: error: WHY".
int SolveShortBatch(const std::string& source, const search::ShortOptions& options, Notation notation,
                    Lowercase lowercase = Lowercase::Wide);
int BenchShort(int count, std::uint64_t seed, bool randomState, const std::function<Cube()>& turnScramble,
               const search::ShortOptions& options);
int Scramble(const Args& args);

// stats FILE [--json]: the figures of every session of a timer file or database (cli_stats.cpp).
int Stats(const Args& args);

}  // namespace vx::cli
