// Everything the main window owns for the whole run, as one plain struct passed by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/cube.h"

namespace vx {

// Flags follow the stored 16-bit convention: -1 true, 0 false.
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

struct MainState {
    Cube CubeState = SolvedCube();
    Cube Snapshot = SolvedCube();  // every turn reads this; equals CubeState whenever a turn begins
    LetterTables PieceTables = ResetLetterTables();
    // For every edge wing 1..24, the wing with the same colour pair (0: none); entry 0 unused.
    // Only the solver's edge-table rebuild writes it; it is never saved or reset.
    std::array<std::int16_t, 25> EdgeTwin{};

    std::string MoveRecord;  // executed tokens, newest first, back to back
    int MoveCount = 0;       // counted turns, 0..32767 (saturates at the top)
    // Tokens that undo took back, the newest last; redo runs them again. A new turn empties it.
    std::vector<std::string> RedoTokens;

    Flag Solving = kFalse;
    Flag TimerRunning = kFalse;
    Flag Scrambling = kFalse;
    Flag AbortRequested = kFalse;
    Flag RunFlag = kTrue;

    int AnimationSpeed = 100;  // milliseconds per picture and per post-turn wait
    Flag AnimationEnabled = kTrue;
    std::string HistoryVisible = "0";  // "-1" open, "0" closed

    std::string StageText;  // solver caption parts
    std::string StepText;

    std::int64_t TimerBase = 0;         // stop-watch: monotonic clock (ms) at the start of the run
    std::int32_t TimerAccumulated = 0;  // stop-watch: seconds of earlier runs

    // The seven lines of the settings file as text, line 1 at index 0; kept from start-up to exit.
    std::array<std::string, 7> SettingsLines{};
    // The 96 colour texts of the saved state, indexed like the cube's stickers; they keep
    // their contents between saves and opens, so a short file reuses the texts of before.
    std::array<std::string, 96> ColourTexts{};
};

// A state for formulas run without a window (the command line, a solver's replay): no pictures
// and no waits, starting from `position`.
inline MainState HeadlessState(const Cube& position = SolvedCube()) {
    MainState st;
    st.CubeState = position;
    st.Snapshot = position;
    st.AnimationEnabled = kFalse;
    st.AnimationSpeed = 0;
    return st;
}

// Resets the model part of the state: solved colours, snapshot and letter tables.
// (Record, count and flags are untouched, as the reset button expects.)
inline void ResetModel(MainState& st) {
    st.CubeState = SolvedCube();
    st.Snapshot = st.CubeState;
    st.PieceTables = ResetLetterTables();
}

}  // namespace vx
