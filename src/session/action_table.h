// What the user may do in each mode of the cube session: one table, read by the session before
// it runs an action and by the window for the enabled state of every control that starts one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vx {

// What the session is doing. A new mode (timing, inspecting, playing back) is a new value here
// and a new column in kAllowed below.
enum class Mode : std::uint8_t {
    Idle,                  // nothing runs: the user may do anything
    Turning,               // a turn, formula, undo, scramble, reset, open or paste runs (others queue)
    StageSolveRunning,     // 自動解法 plays its stages
    SolvePaused,           // a solve's turns (either solver's) held by 停止/再開
    ShortSearch,           // 短手順で解く (or the random-state 崩す) computes on its worker
    ShortSolutionPlaying,  // 短手順で解く plays the solution it found
    ColourEditing,         // 色を塗る: the palette paints the picture, nothing turns
    Playback,              // 再生: the player steps through a solution; the cube waits until it closes
    Timing,                // タイマー: the user's real cube is timed; the cube on screen stays as it is
    OnScreenSolve,         // 画面のキューブで解く: the user solves the cube on the screen against the time; only
                           // the user's own turns (its turns run in this mode, not in Turning)
};
inline constexpr std::size_t kModeCount = 10;

// Everything the user can ask for. Every way of turning the cube is an action of its own, so
// a mode can tell a click from a line of the history.
enum class Action : std::uint8_t {
    TurnByClick,      // the pictures and the areas round the cube
    TurnByKey,        // the key map
    TurnFromHistory,  // a line of the history window taken again
    TypedFormula,     // the history window's formula box
    Undo,             // １手戻す, Ctrl+Z
    Redo,             // やり直し
    Restore,          // 元に戻す
    Scramble,         // 崩す
    Reset,            // 初期状態
    Open,             // 開く
    Save,             // 保存
    StageSolve,       // 自動解法
    ShortSolve,       // 短手順で解く
    ColourEdit,       // 色を塗る
    PauseResume,      // 停止/再開
    Abort,            // 中止
    StopWatch,        // the timer's ON/OFF
    Language,         // 言語
    Scale,            // 拡大率
    Notation,         // 表記
    Copy,             // the copies of the position, the record and the history
    CopySolution,     // 短手順をコピー: the last short solution
    Paste,            // 配置を貼り付け
    Quit,             // 終了
    Playback,         // 再生: the player opened, and the cube it leaves at its step
    HintPlay,         // 次の一手's 再生: the solver's next move played on the cube
};
inline constexpr std::size_t kActionCount = 26;

constexpr std::size_t Index(Mode m) { return static_cast<std::size_t>(m); }
constexpr std::size_t Index(Action a) { return static_cast<std::size_t>(a); }

namespace action_table_detail {
inline constexpr bool Y = true;   // allowed (while something runs: queued behind it)
inline constexpr bool n = false;  // refused: nothing changes, the window says so

struct Row {
    Action action;
    std::array<bool, kModeCount> allowed;
};

// One row per action, one column per mode, in the order of the enums (checked below).
//                                  Idle Turning Run Paused Search Playing Editing Playback Timing OnScreen
inline constexpr std::array<Row, kActionCount> kRows{{
    {Action::TurnByClick,     {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        Y}},
    {Action::TurnByKey,       {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        Y}},
    {Action::TurnFromHistory, {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        Y}},
    {Action::TypedFormula,    {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        Y}},
    {Action::Undo,            {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        Y}},
    {Action::Redo,            {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        Y}},
    {Action::Restore,         {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
    {Action::Scramble,        {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
    {Action::Reset,           {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
    {Action::Open,            {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
    {Action::Save,            {Y,   Y,      Y,  Y,     Y,     Y,      Y,      Y,        Y,        Y}},
    {Action::StageSolve,      {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
    {Action::ShortSolve,      {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
    {Action::ColourEdit,      {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
    {Action::PauseResume,     {n,   n,      Y,  Y,     n,     Y,      n,      n,        n,        n}},
    {Action::Abort,           {n,   n,      Y,  Y,     Y,     Y,      n,      n,        n,        n}},
    {Action::StopWatch,       {Y,   Y,      n,  n,     n,     n,      Y,      n,        n,        n}},
    {Action::Language,        {Y,   Y,      Y,  Y,     Y,     Y,      Y,      Y,        Y,        Y}},
    {Action::Scale,           {Y,   Y,      Y,  Y,     Y,     Y,      Y,      Y,        Y,        Y}},
    {Action::Notation,        {Y,   Y,      Y,  Y,     Y,     Y,      Y,      Y,        Y,        Y}},
    {Action::Copy,            {Y,   Y,      Y,  Y,     Y,     Y,      Y,      Y,        Y,        Y}},
    {Action::CopySolution,    {Y,   Y,      n,  n,     n,     n,      Y,      Y,        Y,        Y}},
    {Action::Paste,           {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
    {Action::Quit,            {Y,   Y,      Y,  Y,     Y,     Y,      Y,      Y,        Y,        Y}},
    {Action::Playback,        {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
    {Action::HintPlay,        {Y,   Y,      n,  n,     n,     n,      n,      n,        n,        n}},
}};

constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (Index(kRows[i].action) != i) return false;
    return true;
}
static_assert(RowsInEnumOrder(), "one row per action, in the order of enum class Action");
}  // namespace action_table_detail

// Whether `action` may run in `mode`.
constexpr bool Allowed(Mode mode, Action action) {
    return action_table_detail::kRows[Index(action)].allowed[Index(mode)];
}

// Names for messages, logs and tests.
constexpr std::string_view ModeName(Mode m) {
    constexpr std::array<std::string_view, kModeCount> names{
        "Idle", "Turning", "StageSolveRunning", "SolvePaused", "ShortSearch", "ShortSolutionPlaying", "ColourEditing",
        "Playback", "Timing", "OnScreenSolve"};
    return names[Index(m)];
}
constexpr std::string_view ActionName(Action a) {
    constexpr std::array<std::string_view, kActionCount> names{
        "TurnByClick", "TurnByKey", "TurnFromHistory", "TypedFormula", "Undo", "Redo", "Restore", "Scramble",
        "Reset", "Open", "Save", "StageSolve", "ShortSolve", "ColourEdit", "PauseResume", "Abort", "StopWatch",
        "Language", "Scale", "Notation", "Copy", "CopySolution", "Paste", "Quit", "Playback", "HintPlay"};
    return names[Index(a)];
}

}  // namespace vx
