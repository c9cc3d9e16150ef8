#include "formula/cube_commands.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

#include "formula/chars.h"
#include "formula/stop_watch.h"

namespace vx {

namespace {

// Scramble draws: the twelve single layers (never double layers, pairs or rotations),
// and the three directions.
constexpr std::array<std::string_view, 12> kScrambleLayers{"U", "F", "R", "B", "L", "D", "u", "f", "r", "l", "d", "b"};
constexpr std::array<std::string_view, 3> kScrambleDirections{"+", "-", "2"};

// The integer part of n * r, held to 0 .. n-1 (a source may hand out 1.0 or worse).
std::size_t Draw(double r, std::size_t n) {
    if (!(r > 0)) return 0;  // also NaN
    const double x = r * static_cast<double>(n);
    return x >= static_cast<double>(n) ? n - 1 : static_cast<std::size_t>(x);
}

std::string_view InverseDirection(std::string_view d) {
    if (d == "+") return "-";
    if (d == "-") return "+";
    if (d == "2") return "2";
    return {};
}

}  // namespace

UniformSource ClockSeededUniform() {
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return [gen = std::mt19937_64(seed), dist = std::uniform_real_distribution<double>(0.0, 1.0)]() mutable {
        return dist(gen);
    };
}

std::string ScrambleToken(double layerDraw, double directionDraw) {
    std::string token(kScrambleLayers[Draw(layerDraw, kScrambleLayers.size())]);
    token.append(kScrambleDirections[Draw(directionDraw, kScrambleDirections.size())]);
    return token;
}

void Scramble(MainState& st, ExecutorHooks& hooks, CommandHost& host, const UniformSource& uniform) {
    st.Scrambling = kTrue;
    for (int i = 0; i < kScrambleLength && !hooks.Stopping(); ++i) {
        const double layerDraw = uniform();
        const double directionDraw = uniform();
        Shikiset(st, hooks, ScrambleToken(layerDraw, directionDraw));
    }
    ClearStopWatch(st, host);
    st.MoveCount = 0;
    st.MoveRecord.clear();
    st.Scrambling = kFalse;
}

UndoStep InverseOfNewest(std::string_view record) {
    // c1 .. c4: the first characters of the record (empty past its end).
    std::array<std::string_view, 4> c;
    std::size_t at = 0;
    for (auto& ch : c) {
        ch = CharAt(record, at);
        at += ch.size();
    }
    UndoStep step;
    if (c[0] == "(") {
        step.token.append("(").append(c[1]).append(InverseDirection(c[2])).append(")");
        step.length = c[0].size() + c[1].size() + c[2].size() + c[3].size();
    } else if (c[1] == "w") {
        step.token.append(c[0]).append("w").append(InverseDirection(c[2]));
        step.length = c[0].size() + c[1].size() + c[2].size();
    } else {
        step.token.append(c[0]).append(InverseDirection(c[1]));
        step.length = c[0].size() + c[1].size();
    }
    return step;
}

void Undo(MainState& st, ExecutorHooks& hooks) {
    if (st.MoveRecord.empty()) return;
    const std::string copy = st.MoveRecord;
    const UndoStep step = InverseOfNewest(copy);
    Shikiset(st, hooks, step.token);
    st.RedoTokens.push_back(copy.substr(0, step.length));
    // The executor has put the inverse in front of the record; the undo leaves no trace of it
    // and drops the token it took back. Turns clicked during its waits stand between the two
    // and are kept; a reset, scramble or solve served in them began a new record, which keeps
    // its turns and gets no old ones back.
    std::string& record = st.MoveRecord;
    const std::size_t own = TrimBlanks(step.token).size();
    if (record.size() >= copy.size() && record.ends_with(copy)) {
        const std::size_t added = record.size() - copy.size();
        const std::size_t drop = std::min(own, added);
        record = record.substr(drop, added - drop) + copy.substr(step.length);
    } else {
        record.erase(0, std::min(own, record.size()));
    }
}

void Redo(MainState& st, ExecutorHooks& hooks) {
    if (st.RedoTokens.empty()) return;
    const std::string token = std::move(st.RedoTokens.back());
    st.RedoTokens.pop_back();
    Shikiset(st, hooks, token);
}

void Reset(MainState& st, CommandHost& host) {
    ClearStopWatch(st, host);
    st.MoveRecord.clear();
    host.Shokika();
}

}  // namespace vx
