/*
 * Implements the command-line commands apply, solve and bench, and the table that maps each
 * command name to its handler. Each handler copies its arguments, takes the notation option first,
 * then reads its own options in any order and refuses unknown ones with a usage error. The work
 * runs on a headless MainState through HeadlessHooks: formulas go through Shikiset, and scrambles
 * are wrapped in RunAsScramble so they leave the record, the counter and the stop-watch clear
 * before solving. Solve reads its formula, places the start position, applies the formula on top
 * and checks the position before any solver runs.
 */
#include "app/cli_commands.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/cli_notation.h"
#include "app/cli_study.h"
#include "files/saved_state.h"
#include "formula/executor.h"
#include "model/cube.h"
#include "model/position_check.h"
#include "notation/metrics.h"
#include "notation/facelets.h"
#include "notation/printer.h"
#include "notation/text_kind.h"
#include "solver/solver_driver.h"
#include "solver/solver_host.h"

namespace vx::cli {

namespace {

// Linear search of the six face colours; a colour that matches no face prints as '?'.
char LetterFor(StickerColor c) {
    for (std::size_t f = 0; f < 6; ++f)
        if (FaceColor[f] == c) return kColourLetter[f];
    return '?';
}

void PrintCube(const MainState& st) {
    for (Face f : kAllFaces) {
        std::string line = {FaceLetter(f), ':', ' '};
        // Cells are numbered 1 to 16 on each face, so each line is the face letter followed by
        // sixteen colour letters.
        for (int i = 1; i <= 16; ++i) line.push_back(LetterFor(st.CubeState(f, i)));
        std::printf("%s\n", line.c_str());
    }
    std::printf("record: %s\n", st.MoveRecord.c_str());
}

// Prints every formula the solver hands to the executor: the solver's formulas hold no blanks,
// so the echo without its blanks is the formula as passed. In standard notation the formula's
// moves are written with blanks between them.
class PrintingHooks : public HeadlessHooks {
public:
    PrintingHooks(MainState& st, Notation notation) : HeadlessHooks(st), notation_(notation) {}
    void Listin(std::string_view echo) override {
        std::string line;
        line.reserve(echo.size());
        for (char c : echo)
            if (c != ' ') line.push_back(c);
        // Only the WCA notation reprints the line; the default notation echoes the formula as the
        // solver passed it, with its blanks removed.
        if (notation_ == Notation::Wca) line = PrintFormula(line, Notation::Wca);
        line.push_back('\n');
        std::fputs(line.c_str(), stdout);
    }

private:
    Notation notation_;
};

// Turns run as the window's scramble runs them: no history; afterwards the stop-watch is off and
// the record and the counter are empty.
template <typename Turns>
void RunAsScramble(MainState& st, Turns&& turns) {
    // Scrambling stays set only while the turns run, so code that checks it treats exactly these
    // turns as scramble turns.
    st.Scrambling = kTrue;
    turns();
    st.Scrambling = kFalse;
    st.TimerRunning = kFalse;
    // Clearing the record and the counter here makes the solve that follows count and record only
    // its own moves.
    st.MoveRecord.clear();
    st.MoveCount = 0;
}

// One scramble turn drawn as the scramble button draws it: a layer number int(12r + 1) and a
// direction number int(3r + 1), each from its own uniform r in [0, 1).
class ScrambleDrawer {
public:
    explicit ScrambleDrawer(std::uint64_t seed) : gen_(seed) {}
    std::string_view Next() {
        static constexpr std::string_view kLayers = "UFRBLDufrldb";
        static constexpr std::string_view kDirections = "+-2";
        // Uniform() is below 1, so 12 × r stays below 12 and indexes 0 to 11; for example r = 0.5
        // gives index 6, the layer 'u'.
        token_[0] = kLayers[static_cast<std::size_t>(12.0 * Uniform())];
        token_[1] = kDirections[static_cast<std::size_t>(3.0 * Uniform())];
        // The view points into token_, so it holds only until the next call to Next.
        return {token_, 2};
    }

private:
    // The top 53 bits scaled by 2^-53 give every double in [0, 1) on a grid of 2^-53; the largest
    // is (2^53 − 1)/2^53, which is below 1.
    double Uniform() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
    std::mt19937_64 gen_;
    char token_[2]{};
};

// The facelet string of the cube, as a line of its own after the record.
void PrintFacelets(const MainState& st) { std::printf("facelets: %s\n", FaceletsOf(st.CubeState).c_str()); }

}  // namespace

// Returns false after printing the refusal; the state file is loaded before the facelets are read,
// and Solve lets at most one of the two be given.
bool PlaceStartPosition(MainState& st, const StartPosition& start) {
    if (start.stateFile) {
        const FileResult r = LoadStateFile(st, std::filesystem::path(std::string(*start.stateFile)));
        if (!r.ok()) {
            // A file that was read but holds no sound position is refused like any position.
            const std::string lead = r.status == FileStatus::Damaged ? "the position cannot be solved: " : "";
            PrintRefusal(lead + r.english);
            return false;
        }
    }
    if (start.facelets) {
        const FaceletReading r = ReadFacelets(*start.facelets);
        if (!r.ok()) {
            std::string why = "the position cannot be solved: " + r.verdict.english;
            // A formula given as facelets (or the other way round) is named for what it is.
            if (WhatTextLooksLike(*start.facelets) == TextKind::Formula)
                why += "; this looks like a formula: give it as FORMULA, not with --facelets";
            PrintRefusal(why);
            return false;
        }
        // Snapshot is set together with CubeState, so both start from the given facelets.
        st.CubeState = st.Snapshot = r.cube;
    }
    return true;
}

int Apply(const Args& given) {
    Args args = given;
    Notation notation = Notation::Vorlix;
    Lowercase lowercase = Lowercase::Wide;
    // A nonzero status from the notation option ends the command with that status.
    if (const int status = TakeNotationOption(args, notation, &lowercase)) return status;
    for (std::string_view a : args)
        if (a.starts_with("--")) return UsageError("unknown option " + std::string(a));
    // Exactly one formula argument is accepted; a formula with blanks has to be quoted as one
    // argument.
    if (args.size() != 1) return UsageError(args.empty() ? "apply needs a FORMULA" : "apply takes one FORMULA (quote a formula with blanks)");
    const auto formula = ReadFormulaArgument(args[0], notation, lowercase);
    if (!formula) return kStatusRefused;
    MainState st;
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, *formula);
    PrintCube(st);
    PrintStandardRecord(st);
    PrintFacelets(st);
    std::printf("counts: %s\n", CountsText(CountFormula(st.MoveRecord)).c_str());
    return 0;
}

// The short solver's own options: --threads N (how many threads its search runs on, default one
// per core) and --time-limit MS. Nothing when args[i] is neither; else 0, or a usage error's status.
std::optional<int> TakeShortOption(const Args& args, std::size_t& i, search::ShortOptions& options) {
    if (args[i] == "--threads") {
        // args[++i] moves i past the value, so the caller's loop skips it; a missing value leaves
        // n empty and gives the usage error.
        const auto n = i + 1 < args.size() ? ParseNumber<int>(args[++i]) : std::nullopt;
        if (!n || *n < 1 || *n > 64) return UsageError("--threads needs a number from 1 to 64");
        options.threads = *n;
        return 0;
    }
    // --nodes takes a positive count of positions and sets options.nodes.
    if (args[i] == "--nodes") {
        const auto n = i + 1 < args.size() ? ParseNumber<std::uint64_t>(args[++i]) : std::nullopt;
        if (!n || *n < 1) return UsageError("--nodes needs a positive number of positions");
        options.nodes = *n;
        return 0;
    }
    if (args[i] == "--time-limit") {
        const auto ms = i + 1 < args.size() ? ParseNumber<int>(args[++i]) : std::nullopt;
        if (!ms || *ms < 1) return UsageError("--time-limit needs a positive number of milliseconds");
        options.timeLimit = std::chrono::milliseconds(*ms);
        return 0;
    }
    return std::nullopt;
}

int Solve(const Args& given) {
    Args args = given;
    Notation notation = Notation::Vorlix;
    Lowercase lowercase = Lowercase::Wide;
    if (const int status = TakeNotationOption(args, notation, &lowercase)) return status;
    std::optional<std::string_view> typed;
    StartPosition start;
    bool shortSolve = false, steps = false, json = false;
    std::optional<std::string> batch;
    search::ShortOptions shortOptions;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--short") {
            shortSolve = true;
        } else if (args[i] == "--steps" || args[i] == "--json") {
            (args[i] == "--steps" ? steps : json) = true;
        } else if (args[i] == "--batch") {
            if (i + 1 == args.size()) return UsageError("--batch needs a FILE (or - for standard input)");
            batch = std::string(args[++i]);
        } else if (const auto status = TakeShortOption(args, i, shortOptions)) {
            if (*status) return *status;
        } else if (args[i] == "--state" || args[i] == "--facelets") {
            const std::string option(args[i]);
            // The message names the clash: the same option given twice, or --state together with
            // --facelets.
            if (start.stateFile || start.facelets)
                return UsageError(start.stateFile && option == "--state" ? "--state given twice"
                                  : start.facelets && option == "--facelets" ? "--facelets given twice"
                                                                            : "--state and --facelets exclude each other");
            if (i + 1 == args.size()) return UsageError(option == "--state" ? "--state needs a FILE" : "--facelets needs a STRING");
            (option == "--state" ? start.stateFile : start.facelets) = args[++i];
        } else if (args[i].starts_with("--")) {
            return UsageError("unknown option " + std::string(args[i]));
        } else if (typed) {
            return UsageError("solve takes one FORMULA (quote a formula with blanks)");
        } else {
            typed = args[i];
        }
    }
    // --json only changes how --steps prints, so it is refused without --steps.
    if (json && !steps) return UsageError("--json goes with --steps");
    if (batch) {
        if (!shortSolve) return UsageError("--batch goes with --short");
        // A batch reads all its positions from FILE, so a formula or a start position beside it is
        // refused.
        if (typed || start.stateFile || start.facelets) return UsageError("--batch takes its positions from FILE only");
        return SolveShortBatch(*batch, shortOptions, notation, lowercase);
    }
    // The formula is read and checked before anything else happens, as apply reads it.
    const auto read = ReadFormulaArgument(typed, notation, lowercase);
    if (!read) return kStatusRefused;
    const std::string& formula = *read;
    MainState st = HeadlessState();
    PrintingHooks hooks(st, notation);
    HeadlessSolverHost host;
    // The start position is placed before the formula runs, so the formula is applied on top of a
    // loaded or given position.
    if (!PlaceStartPosition(st, start)) return 1;
    if (!formula.empty()) RunAsScramble(st, [&] { Shikiset(st, hooks, formula); });
    // The position is checked after the formula has run and before any solver, so every solver
    // path starts from a position that CheckPosition accepts.
    if (const PositionVerdict verdict = CheckPosition(st.CubeState); !verdict.ok()) {
        PrintRefusal("the position cannot be solved: " + verdict.english);
        return 1;
    }
    // --short and --steps pick the solver; with neither, the window's solver runs through
    // SolveCube and prints only its move count.
    if (shortSolve && steps) return SolveShortStepsAndPrint(st.CubeState, shortOptions, notation, json);
    if (shortSolve) return SolveShortAndPrint(st.CubeState, shortOptions, notation);
    if (steps) return SolveStepsAndPrint(st.CubeState, notation, json);
    const SolveOutcome outcome = SolveCube(st, hooks, host);
    const bool solved = outcome == SolveOutcome::Solved;
    // MoveCount holds only the solve's moves, because RunAsScramble zeroed it after the formula.
    std::printf("moves: %d solved: %s\n", st.MoveCount, solved ? "yes" : "no");
    return solved ? 0 : 1;
}

int Bench(const Args& given) {
    // The notation is taken as on apply and solve; bench prints no formulas.
    Args args = given;
    Notation notation = Notation::Vorlix;
    if (const int status = TakeNotationOption(args, notation)) return status;
    int count = 0;
    // Without --seed the seed comes from the clock; it is printed so that a run can be repeated
    // with --seed.
    std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    bool shortSolve = false, randomState = false;
    search::ShortOptions shortOptions;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--short" || args[i] == "--random-state") {
            (args[i] == "--short" ? shortSolve : randomState) = true;
            continue;
        }
        if (const auto status = TakeShortOption(args, i, shortOptions)) {
            if (*status) return *status;
            continue;
        }
        const std::string option(args[i]);
        // Any token other than the flags, the short solver's options, --count and --seed is
        // refused, with a different message for an unknown option and a stray argument.
        if (option != "--count" && option != "--seed")
            return UsageError(option.starts_with("--") ? "unknown option " + option : "bench takes no argument \"" + option + "\"");
        if (i + 1 == args.size()) return UsageError(option + " needs a number");
        const std::string value(args[++i]);
        if (option == "--count") {
            const auto n = ParseNumber<int>(value);
            if (!n || *n < 1) return UsageError("--count needs a positive number, not \"" + value + "\"");
            count = *n;
        } else {
            const auto s = ParseNumber<std::uint64_t>(value);
            if (!s) return UsageError("--seed needs a number from 0 to 18446744073709551615, not \"" + value + "\"");
            seed = *s;
        }
    }
    if (randomState && !shortSolve) return UsageError("--random-state goes with --short");
    // A count of 0 means --count was not given, since --count accepts only numbers from 1 up.
    if (count == 0) count = shortSolve ? 100 : 1000;
    // One drawer serves every scramble of the run, so the scrambles differ from each other and the
    // whole sequence depends on the seed alone.
    ScrambleDrawer draw(seed);
    if (shortSolve) {
        MainState scr;
        HeadlessHooks scrHooks(scr);
        // Each call of this lambda resets the scratch cube, plays 25 drawn turns as a scramble and
        // returns the scrambled cube to BenchShort.
        return BenchShort(count, seed, randomState, [&] {
            ResetModel(scr);
            RunAsScramble(scr, [&] {
                for (int t = 0; t < 25; ++t) Shikiset(scr, scrHooks, draw.Next());
            });
            return scr.CubeState;
        }, shortOptions);
    }
    MainState st = HeadlessState();
    HeadlessHooks hooks(st);
    HeadlessSolverHost host;
    std::vector<int> moves;
    moves.reserve(static_cast<std::size_t>(count));
    int solved = 0;
    const auto start = std::chrono::steady_clock::now();
    // Each round resets the model, scrambles it with 25 turns and solves it; the move count is
    // kept whether or not the solve succeeded.
    for (int n = 0; n < count; ++n) {
        ResetModel(st);
        RunAsScramble(st, [&] {
            for (int t = 0; t < 25; ++t) Shikiset(st, hooks, draw.Next());
        });
        if (SolveCube(st, hooks, host) == SolveOutcome::Solved) ++solved;
        moves.push_back(st.MoveCount);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Sorting gives min, median and max by index; the median is the lower middle, e.g. index 499
    // for 1000 solves.
    std::sort(moves.begin(), moves.end());
    double sum = 0;
    for (int m : moves) sum += m;
    std::printf("seed: %llu\n", static_cast<unsigned long long>(seed));
    std::printf("solved: %d/%d\n", solved, count);
    std::printf("moves: min %d median %d mean %.1f max %d\n", moves.front(),
                moves[(moves.size() - 1) / 2], sum / static_cast<double>(count), moves.back());
    // The guard avoids a division by zero when the clock shows no elapsed time.
    std::printf("solves per second: %.0f\n", seconds > 0 ? count / seconds : 0.0);
    // The exit status is 0 only when every scramble was solved.
    return solved == count ? 0 : 1;
}

// Built once on first use; each entry pairs a command name with its handler.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands{
        {"apply", &Apply},
        {"solve", &Solve},
        {"bench", &Bench},
        {"scramble", &Scramble},
        {"draw", &Draw},
        {"stats", &Stats},
    };
    return commands;
}

}  // namespace vx::cli
