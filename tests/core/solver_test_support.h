// Helpers for the solver tests: hooks and a host that record what the solver does, scrambles.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "formula/executor.h"
#include "solver/solver_host.h"

namespace vx::test {

// How many of a heavy test's many cases to run: all of them, or a tenth (at least one) where
// VX_TEST_LIGHT is set, as in the sanitized run of CI, where every solve costs many times more.
inline int Cases(int n) {
    const char* light = std::getenv("VX_TEST_LIGHT");
    return light != nullptr && *light != '\0' && *light != '0' ? std::max(1, n / 10) : n;
}

// Keeps the snapshot contract and records every formula as passed to the executor (the echo
// without its blanks; the solver's formulas hold none).
class FormulaHooks : public HeadlessHooks {
public:
    explicit FormulaHooks(MainState& st) : HeadlessHooks(st) {}
    void Listin(std::string_view echo) override {
        std::string f;
        for (char c : echo)
            if (c != ' ') f.push_back(c);
        if (log) log->push_back("run " + f);
        formulas.push_back(f);
    }
    std::vector<std::string> formulas;
    std::vector<std::string>* log = nullptr;  // also written here when set, e.g. a host's calls
};

// Records every host call as text.
class RecordingHost : public SolverHost {
public:
    void SetStageCaption(std::string_view caption) override { calls.push_back("caption " + std::string(caption)); }
    void ShowPauseAbort() override { calls.push_back("show pause/abort"); }
    void AddHistorySeparator() override { calls.push_back("separator"); }
    void StopTimer() override { calls.push_back("stop timer"); }
    void ShowSolverMessage(std::string_view text, std::string_view caption) override {
        calls.push_back("message " + std::string(text) + " / " + std::string(caption));
    }
    void Wait(int ms) override { calls.push_back("wait " + std::to_string(ms)); }
    std::vector<std::string> calls;
};

// Runs a formula on the model as a scramble does: no history, then record and counter emptied.
inline void Scramble(MainState& st, std::string_view formula) {
    HeadlessHooks hooks(st);
    st.Scrambling = kTrue;
    Shikiset(st, hooks, formula);
    st.Scrambling = kFalse;
    st.MoveRecord.clear();
    st.MoveCount = 0;
}

// A formula of `turns` random tokens drawn from `layers` and the three directions.
inline std::string RandomFormula(std::mt19937_64& gen, int turns,
                                 const std::vector<std::string>& layers = {"U", "F", "R", "B", "L", "D",
                                                                           "u", "f", "r", "l", "d", "b"}) {
    std::string f;
    for (int t = 0; t < turns; ++t) {
        f += layers[gen() % layers.size()];
        f += "+-2"[gen() % 3];
    }
    return f;
}

// The tokens of a well-formed formula.
inline std::vector<std::string> Tokens(std::string_view formula) {
    std::vector<std::string> tokens;
    for (std::size_t p = 0; p < formula.size();) {
        const std::size_t len = p + 1 < formula.size() && formula[p + 1] == 'w' ? 3 : 2;
        tokens.emplace_back(formula.substr(p, len));
        p += len;
    }
    return tokens;
}

inline std::string InverseToken(std::string t) {
    char& d = t.back();
    d = d == '+' ? '-' : d == '-' ? '+' : d;
    return t;
}

// The formula that undoes `formula` (tokens in reverse order, "+" and "-" exchanged).
inline std::string Inverse(std::string_view formula) {
    const std::vector<std::string> tokens = Tokens(formula);
    std::string out;
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) out += InverseToken(*it);
    return out;
}

// What undo clicks run, one after the other, to walk back through a move record (newest first).
inline std::string UndoFormula(std::string_view record) {
    std::string out;
    for (const std::string& t : Tokens(record)) out += InverseToken(t);
    return out;
}

}  // namespace vx::test
