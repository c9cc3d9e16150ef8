// The solve database: every timed solve of every session in one SQLite file (through Qt SQL),
// in the user's data folder. Each added solve is its own transaction, written through to the disk
// (WAL journal, full sync) before the call returns, so a program killed at any moment loses no
// solve whose AddSolve returned. The schema carries its version (PRAGMA user_version) and the
// program's mark (PRAGMA application_id); older versions are brought up to date by the
// migrations in solve_store.cpp. A damaged file, or a database of another program, is never
// written to: it is renamed aside and a new database takes its place (read-only use just refuses).
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stats/cstimer.h"
#include "stats/solve.h"

namespace vx::store {

enum class OpenCode {
    Ok,
    NewDatabase,   // there was no database: a new one was made
    Damaged,       // not a database, or a damaged one: moved aside (movedTo), a new one made
    Foreign,       // a database of another program: moved aside (movedTo), a new one made
    TooNew,        // written by a newer version of the program: left alone, not opened
    CannotOpen,    // the folder or file cannot be made or opened (detail says why)
};

struct OpenResult {
    OpenCode code = OpenCode::CannotOpen;
    QString movedTo;  // where a damaged or foreign file was put
    QString detail;   // the driver's words, for a log
    bool usable() const { return code == OpenCode::Ok || code == OpenCode::NewDatabase || code == OpenCode::Damaged || code == OpenCode::Foreign; }
};

struct SessionInfo {
    std::int64_t id = 0;
    QString name;
    int csTimerNumber = 0;  // the session's number in csTimer's files (0: none yet)
};

struct StoredSolve {
    std::int64_t id = 0;
    std::int64_t sessionId = 0;
    stats::Solve solve;
    // The turns of an on-screen solve with their times (TimerMachine's text form), or empty.
    std::string reconstruction;
};

enum class Access { ReadWrite, ReadOnly };

class SolveStore {
public:
    SolveStore();
    ~SolveStore();
    SolveStore(const SolveStore&) = delete;
    SolveStore& operator=(const SolveStore&) = delete;

    // solves.sqlite in QStandardPaths::AppDataLocation.
    static QString DefaultPath();
    // The schema version this program writes.
    static int SchemaVersion();

    // Needs a QCoreApplication (Qt loads the SQLite driver as a plugin).
    OpenResult Open(const QString& path, Access access = Access::ReadWrite);
    bool isOpen() const;
    void Close();

    std::vector<SessionInfo> Sessions() const;
    std::optional<std::int64_t> CreateSession(const QString& name);
    bool RenameSession(std::int64_t sessionId, const QString& name);
    bool DeleteSession(std::int64_t sessionId);  // with its solves

    // One transaction, on the disk when it returns; the new solve's id.
    std::optional<std::int64_t> AddSolve(std::int64_t sessionId, const stats::Solve& solve,
                                         const std::string& reconstruction = {});
    bool SetPenalty(std::int64_t solveId, stats::Penalty penalty);
    bool SetComment(std::int64_t solveId, const std::string& comment);
    bool DeleteSolve(std::int64_t solveId);
    // Puts a deleted solve back with its id, so it stands where it stood (undo of a delete).
    bool RestoreSolve(const StoredSolve& solve);
    // The session's solves, oldest first.
    std::vector<StoredSolve> Solves(std::int64_t sessionId) const;

    // csTimer's sessions added as new sessions, all in one transaction (nothing on a failure);
    // the new sessions' ids.
    std::optional<std::vector<std::int64_t>> ImportLibrary(const stats::TimerLibrary& library);
    // Every session as csTimer's library (a file imported into an empty database exports as it came).
    stats::TimerLibrary ExportLibrary() const;

    QString lastError() const { return lastError_; }

private:
    OpenResult OpenChecked(const QString& path, Access access);
    bool Migrate(int from);
    bool Exec(const QString& sql);
    QString connection_;
    QSqlDatabase db_;
    mutable QString lastError_;
};

}  // namespace vx::store
