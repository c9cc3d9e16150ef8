/*
 * Carries out the session's actions. Each one asks the action table through Ask, opens a Batch so
 * that actions nested inside it report only once, changes st_ through the executor functions, and
 * ORs its Changed bits into pending_. EndBatch then hands those bits to the listeners when the
 * outermost batch closes. Replacements keep a RestorePoint first and set restoreIsLast_, which
 * UndoOrRestore reads. Turns, a redo, a solve's turns and an undo that changed the record all
 * clear it again.
 */
#include "session/cube_session.h"

#include <algorithm>

#include "formula/chars.h"
#include "solver/letter_tables.h"

namespace vx {

// Setting the same mode reports nothing. The Batch lets a mode change made inside an action join
// that action's single report.
void CubeSession::SetMode(Mode m) {
    if (m == mode_) return;
    Batch batch(*this);
    mode_ = m;
    pending_ = pending_ | Changed::Mode;
}

bool CubeSession::Ask(Action a) {
    if (Allows(a)) return true;
    // Iterates over a copy, so a listener that adds or removes listeners during the call does not
    // disturb the loop.
    for (SessionListener* l : std::vector<SessionListener*>(listeners_)) l->SessionRefused(a, mode_);
    return false;
}

void CubeSession::RemoveListener(SessionListener* l) { std::erase(listeners_, l); }

void CubeSession::Report(Changed what) {
    Batch batch(*this);
    pending_ = pending_ | what;
}

void CubeSession::EndBatch() {
    // Only the outermost batch reports. pending_ is emptied before the listeners run, so an action
    // a listener starts makes a report of its own.
    if (--depth_ > 0 || pending_ == Changed::None) return;
    const Changed what = pending_;
    pending_ = Changed::None;
    for (SessionListener* l : std::vector<SessionListener*>(listeners_)) l->SessionChanged(what);
}

bool CubeSession::Turn(Action source, std::string_view formula) {
    if (!Ask(source)) return false;
    // Allowed but blank: returns true without opening a batch, so nothing is reported.
    if (TrimBlanks(formula).empty()) return true;
    Batch batch(*this);
    // Read before the clear, so the Redo bit is reported only when the redo list really lost
    // entries.
    const bool hadRedo = !st_.RedoTokens.empty();
    st_.RedoTokens.clear();
    Changed what = Changed::Position | Changed::Record;
    if (hadRedo) what = what | Changed::Redo;
    // RestorePoint is reported only when the flag actually flips from true to false.
    if (restoreIsLast_) what = what | Changed::RestorePoint;
    restoreIsLast_ = false;
    Shikiset(st_, host_, formula);
    pending_ = pending_ | what;
    return true;
}

bool CubeSession::UndoOrRestore() {
    if (!Ask(Action::Undo)) return false;
    // Decided when it runs: a Ctrl+Z behind a queued scramble takes back that scramble.
    if (restoreIsLast_ && restore_) return Restore();
    return Undo();
}

bool CubeSession::Undo() {
    if (!Ask(Action::Undo)) return false;
    if (st_.MoveRecord.empty()) return true;
    Batch batch(*this);
    // Kept to see whether vx::Undo took anything back. If the record is unchanged, restoreIsLast_
    // stays true and a later Ctrl+Z can still restore.
    const std::string before = st_.MoveRecord;
    vx::Undo(st_, host_);
    Changed what = Changed::Position | Changed::Record | Changed::Redo;
    if (st_.MoveRecord != before && restoreIsLast_) {
        restoreIsLast_ = false;
        what = what | Changed::RestorePoint;
    }
    pending_ = pending_ | what;
    return true;
}

bool CubeSession::Redo() {
    if (!Ask(Action::Redo)) return false;
    if (st_.RedoTokens.empty()) return true;
    Batch batch(*this);
    vx::Redo(st_, host_);
    restoreIsLast_ = false;
    pending_ = pending_ | Changed::Position | Changed::Record | Changed::Redo | Changed::RestorePoint;
    return true;
}

void CubeSession::KeepRestorePoint(Replacement kind) {
    // Taken before the replacement touches st_, the scramble or the history, so Restore can put
    // every one of them back.
    restore_ = RestorePoint{kind,          st_.CubeState,        st_.PieceTables, st_.MoveRecord, st_.MoveCount,
                            st_.RedoTokens, host_.HistoryLines(), scramble_};
}

bool CubeSession::Scramble(const std::vector<std::string>& tokens) {
    if (!Ask(Action::Scramble)) return false;
    Batch batch(*this);
    KeepRestorePoint(Replacement::Scramble);
    ScrambleWithTokens(st_, host_, host_, tokens);
    st_.RedoTokens.clear();
    restoreIsLast_ = true;
    scramble_.clear();
    // For example, the tokens "R+" and "U-" give scramble_ "R+U-" and the history line "R+ U- ".
    std::string line;  // as the executor echoes: each token and a blank
    for (const auto& t : tokens) {
        scramble_ += t;
        line += t + " ";
    }
    // The history, emptied by the scramble, starts with it: it can be read, copied and taken again.
    if (!scramble_.empty()) host_.ListLine(line);
    pending_ = pending_ | Changed::Position | Changed::Record | Changed::Redo | Changed::RestorePoint |
               Changed::Scramble | Changed::History;
    return true;
}

bool CubeSession::ScrambleRandomTurns(const UniformSource& uniform) {
    if (!Ask(Action::Scramble)) return false;
    std::vector<std::string> tokens;
    // Each token takes two draws from uniform, the layer first and then the direction, so the same
    // source yields the same 25 turns.
    tokens.reserve(kScrambleLength);
    for (int i = 0; i < kScrambleLength; ++i) {
        const double layerDraw = uniform();
        const double directionDraw = uniform();
        tokens.push_back(ScrambleToken(layerDraw, directionDraw));
    }
    return Scramble(tokens);
}

bool CubeSession::Reset() {
    if (!Ask(Action::Reset)) return false;
    Batch batch(*this);
    KeepRestorePoint(Replacement::Reset);
    vx::Reset(st_, host_);
    st_.RedoTokens.clear();
    restoreIsLast_ = true;
    scramble_.clear();
    pending_ = pending_ | Changed::Position | Changed::Record | Changed::Redo | Changed::RestorePoint |
               Changed::Scramble | Changed::History;
    return true;
}

bool CubeSession::Replace(Action action, Replacement kind, const std::function<bool(MainState&)>& replace) {
    if (!Ask(action)) return false;
    Batch batch(*this);
    // Copied so a failed replace leaves the old restore point in place. Nothing is reported in
    // that case, since pending_ is left untouched.
    std::optional<RestorePoint> before = restore_;
    KeepRestorePoint(kind);
    if (!replace(st_)) {
        restore_ = std::move(before);
        return false;
    }
    host_.RedrawCube();
    st_.RedoTokens.clear();
    restoreIsLast_ = true;
    scramble_.clear();
    pending_ = pending_ | Changed::Position | Changed::Record | Changed::Redo | Changed::RestorePoint | Changed::Scramble;
    return true;
}

bool CubeSession::PlacePosition(Action action, Replacement kind, const Cube& c) {
    // The lambda holds c by reference, which is sound because Replace calls it before returning.
    // Snapshot is set too, matching what Restore does.
    return Replace(action, kind, [&c](MainState& st) {
        st.CubeState = c;
        st.Snapshot = c;
        st.PieceTables = LetterTablesOf(c);
        return true;
    });
}

bool CubeSession::Restore() {
    if (!Ask(Action::Restore)) return false;
    if (!restore_) return true;
    Batch batch(*this);
    // Moved out and reset, so each point can be restored only once. The history lines are set
    // before the redraw.
    const RestorePoint p = std::move(*restore_);
    restore_.reset();
    restoreIsLast_ = false;
    st_.CubeState = p.cube;
    st_.Snapshot = p.cube;
    st_.PieceTables = p.tables;
    st_.MoveRecord = p.record;
    st_.MoveCount = p.count;
    st_.RedoTokens = p.redo;
    scramble_ = p.scramble;
    host_.SetHistoryLines(p.history);
    host_.RedrawCube();
    pending_ = pending_ | Changed::Position | Changed::Record | Changed::Redo | Changed::RestorePoint |
               Changed::Scramble | Changed::History;
    return true;
}

// Asks nothing of the table, because the solve's turns have already run. It only reports them and
// makes them count as the user's own.
void CubeSession::TurnsOfASolve() {
    Batch batch(*this);
    st_.RedoTokens.clear();
    restoreIsLast_ = false;
    pending_ = pending_ | Changed::Position | Changed::Record | Changed::Redo | Changed::RestorePoint;
}

}  // namespace vx
