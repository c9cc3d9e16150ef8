// The position before 崩す, 初期状態 or 開く, kept so that one step (元に戻す) brings it back.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "formula/main_state.h"

namespace vx {

// What one wrong click of 崩す, 初期状態 or 開く would lose: the cube with its letter tables,
// the move record and count, the redo list and the history lines.
struct RestorePoint {
    const char* command = "";  // the command it was taken before, as tr()'s source: "崩す", "初期状態", "開く"
    Cube cube;
    LetterTables tables;
    std::string record;
    int count = 0;
    std::vector<std::string> redo;
    QStringList history;
};

inline RestorePoint TakeRestorePoint(const MainState& st, const char* command, QStringList history) {
    return {command, st.CubeState, st.PieceTables, st.MoveRecord, st.MoveCount, st.RedoTokens, std::move(history)};
}

// Puts the kept position back into the state (the snapshot too, as after any redraw); the
// caller redraws the cube and refills the history list.
inline void ApplyRestorePoint(MainState& st, const RestorePoint& p) {
    st.CubeState = p.cube;
    st.Snapshot = p.cube;
    st.PieceTables = p.tables;
    st.MoveRecord = p.record;
    st.MoveCount = p.count;
    st.RedoTokens = p.redo;
}

}  // namespace vx
