// The one cube session: position, move record, undo and redo, the restore point, the last
// scramble and the mode, changed only through its actions, each asked of the action table.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula/command_host.h"
#include "formula/cube_commands.h"
#include "formula/executor.h"
#include "model/main_state.h"
#include "session/action_table.h"

namespace vx {

// What an action changed, reported once at its end (several bits at once).
enum class Changed : std::uint32_t {
    None = 0,
    Position = 1u << 0,      // the cube (its picture must follow)
    Record = 1u << 1,        // the move record or count
    Redo = 1u << 2,          // what やり直し would run
    RestorePoint = 1u << 3,  // the kept position of 元に戻す, or whether it is the last action
    Scramble = 1u << 4,      // the last scramble
    Mode = 1u << 5,          // the mode (and with it what the table allows)
    History = 1u << 6,       // the history lines were replaced (a restore)
};
constexpr Changed operator|(Changed a, Changed b) {
    return static_cast<Changed>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool Has(Changed set, Changed bit) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(bit)) != 0;
}

// Who is told: the window (enabled states, captions, the edit menu), tests.
class SessionListener {
public:
    virtual ~SessionListener() = default;
    virtual void SessionChanged(Changed what) = 0;
    // An action the table refused in the current mode (nothing changed).
    virtual void SessionRefused(Action, Mode) {}
};

// What the session asks of its window beyond turning (ExecutorHooks) and the stop-watch and
// labels (CommandHost): the history lines, which a restore point keeps and brings back.
class SessionHost : public ExecutorHooks, public CommandHost {
public:
    virtual std::vector<std::string> HistoryLines() const = 0;
    virtual void SetHistoryLines(const std::vector<std::string>& lines) = 0;
    // A line of its own in the history that later echoes do not join (the scramble).
    virtual void ListLine(std::string_view line) = 0;
    // The cube drawn anew from the model, without animation or wait.
    virtual void RedrawCube() = 0;
};

// The commands that replace the whole position, each one undoable step (元に戻す, or Ctrl+Z
// right after it).
enum class Replacement : std::uint8_t { Scramble, Reset, Open, Paste, ColourEdit, Playback };

// What one wrong 崩す, 初期状態, 開く, paste or painting would lose: the cube with its letter
// tables, the move record and count, the redo list, the history lines and the last scramble.
struct RestorePoint {
    Replacement command = Replacement::Scramble;
    Cube cube;
    LetterTables tables;
    std::string record;
    int count = 0;
    std::vector<std::string> redo;
    std::vector<std::string> history;
    std::string scramble;
};

// Every change of the cube goes through one of the actions below. Each first asks the action
// table whether the current mode allows it; a refused action changes nothing and returns false
// (listeners hear SessionRefused). Each reports what it changed once, when it (and any action
// it runs inside) has ended.
//
// Undo, redo and restore form one history: the move record holds the turns (Undo takes back
// the newest one, Redo runs it again), and a replacement (scramble, reset, open, paste, the
// colour editor) is one step kept as the restore point: Ctrl+Z right after it brings the
// position before it back whole.
class CubeSession {
public:
    explicit CubeSession(SessionHost& host) : host_(host) {}
    CubeSession(const CubeSession&) = delete;
    CubeSession& operator=(const CubeSession&) = delete;

    MainState& State() { return st_; }
    const MainState& State() const { return st_; }

    Mode CurrentMode() const { return mode_; }
    bool Allows(Action a) const { return Allowed(mode_, a); }
    // The mode's own changes (a solve starts, pauses, ends; the editor opens, closes).
    void SetMode(Mode m);

    // Asks the table: false (listeners told) when `a` is refused now, true otherwise.
    bool Ask(Action a);

    // A turn or formula from `source` (a turn source or TypedFormula): run on the cube, recorded,
    // the redo list emptied. A blank formula changes nothing.
    bool Turn(Action source, std::string_view formula);
    // Ctrl+Z: right after a replacement it restores the position before it; otherwise Undo.
    bool UndoOrRestore();
    // １手戻す: the newest recorded turn taken back (nothing when the record is empty).
    bool Undo();
    // やり直し: the turn the newest undo took back, run again.
    bool Redo();
    // 崩す: the restore point kept, the tokens run without pictures, the stop-watch, record,
    // count and history cleared, and the scramble kept (and listed as the history's one line).
    bool Scramble(const std::vector<std::string>& tokens);
    // 崩す with the 25 random turns drawn from `uniform`.
    bool ScrambleRandomTurns(const UniformSource& uniform);
    // 初期状態: the restore point kept, the solved cube, stop-watch, record and history cleared.
    bool Reset();
    // 開く, a paste, the colour editor's result or the player's step (`action`: Open, Paste, ColourEdit or Playback): the
    // restore point kept, then `replace` changes the state; when it fails (false) the state and
    // the restore point are as before.
    bool Replace(Action action, Replacement kind, const std::function<bool(MainState&)>& replace);
    // A new position from outside the turns (paste, colour editor): cube, snapshot and letter
    // tables replaced; record, count, history and stop-watch left as they are.
    bool PlacePosition(Action action, Replacement kind, const Cube& c);
    // 元に戻す: the kept position back (and its history lines); the kept point is used up.
    bool Restore();
    // Whether 元に戻す would lose turns made since the point was kept (the window asks first).
    bool RestoreLosesWork() const { return restore_ && !restoreIsLast_; }

    // For a solve: its turns are the user's own, so they empty the redo list and end the
    // restore point's being last. Call after a solve that changed the cube.
    void TurnsOfASolve();

    const std::optional<RestorePoint>& Restorable() const { return restore_; }
    bool RestoreIsLast() const { return restoreIsLast_; }
    // The tokens of the last 崩す, back to back ("R+U-..."); empty before the first one.
    const std::string& LastScramble() const { return scramble_; }

    void AddListener(SessionListener* l) { listeners_.push_back(l); }
    void RemoveListener(SessionListener* l);

    // Changes made while a Batch lives are reported once, when the outermost one ends.
    class Batch {
    public:
        explicit Batch(CubeSession& s) : s_(s) { ++s_.depth_; }
        ~Batch() { s_.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        CubeSession& s_;
    };

    // Tells the listeners of changes made outside the actions (a solver's turns).
    void Report(Changed what);

private:
    void KeepRestorePoint(Replacement kind);
    void EndBatch();

    SessionHost& host_;
    MainState st_;
    Mode mode_ = Mode::Idle;
    std::optional<RestorePoint> restore_;
    bool restoreIsLast_ = false;  // the last action was the replacement that kept restore_
    std::string scramble_;
    std::vector<SessionListener*> listeners_;
    int depth_ = 0;
    Changed pending_ = Changed::None;
};

// Sets a mode for as long as it lives, then the one before it, unless the mode was changed
// meanwhile (an action that opened the colour editor leaves the editor's mode in place).
class ModeScope {
public:
    ModeScope(CubeSession& s, Mode m) : s_(s), mode_(m), before_(s.CurrentMode()) { s_.SetMode(m); }
    ~ModeScope() {
        if (s_.CurrentMode() == mode_) s_.SetMode(before_);
    }
    ModeScope(const ModeScope&) = delete;
    ModeScope& operator=(const ModeScope&) = delete;

private:
    CubeSession& s_;
    Mode mode_;
    Mode before_;
};

}  // namespace vx
