// The solve database: sessions and solves kept, a csTimer file through the database and back,
// damaged, foreign and newer files refused and kept, migrations, and a writer killed at random
// moments.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "../core/cli_run.h"
#include "stats/cstimer.h"
#include "store/solve_store.h"

using namespace vx;
using namespace vx::store;

namespace {

// Builds a test solve with a fixed scramble and a date of 1700000000 plus the time, so
// MakeSolve(30000) is dated 1700030000 and solves made with different times also differ in date.
stats::Solve MakeSolve(std::int64_t ms, stats::Penalty p = stats::Penalty::None, std::string comment = {}) {
    stats::Solve s;
    s.timeMs = ms;
    s.penalty = p;
    s.scramble = "Rw U2 F'";
    s.comment = std::move(comment);
    s.date = 1700000000 + ms;
    return s;
}

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// equal here.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate lets shorter bytes replace a longer file; a failed ASSERT here returns only from this
// helper, not from the calling test.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Runs SQL on a database file through a connection of its own (a file made by "another program").
void RawSql(const QString& path, const std::vector<QString>& statements) {
    {
        // The connection gets its own name, "raw", so it never shares a handle with the store
        // under test, and each call can reuse the name once it has been removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // All statements run in order on one query object; the first one that fails stops the
        // helper and is printed as text.
        for (const auto& s : statements) ASSERT_TRUE(q.exec(s)) << s.toStdString();
        db.close();
    }
    // This runs after the inner block so the database and query handles are gone before Qt removes
    // the named connection.
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// The files of a folder but SQLite's own companions (-wal, -shm), which even a read-only open
// of a WAL database may make.
QStringList Entries(const QString& dir) {
    QStringList out;
    // Only plain files, sorted by name, so two listings of the same folder compare equal element
    // by element.
    for (const QString& f : QDir(dir).entryList(QDir::Files, QDir::Name)) {
        if (!f.endsWith(QLatin1String("-wal")) && !f.endsWith(QLatin1String("-shm"))) out << f;
    }
    return out;
}

}  // namespace

TEST(SolveStore, KeepsSessionsAndSolvesAcrossRuns) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/solves.sqlite"));  // the folder is made
    std::int64_t session = 0, second = 0, deletedId = 0;
    StoredSolve deleted;
    {
        SolveStore store;
        // A path with no file yet opens as NewDatabase; the reopen below expects Ok, which tells
        // the two cases apart.
        ASSERT_EQ(store.Open(path).code, OpenCode::NewDatabase);
        session = *store.CreateSession(QStringLiteral("4×4×4 片手"));
        second = *store.CreateSession(QStringLiteral("other"));
        ASSERT_TRUE(store.AddSolve(session, MakeSolve(30000)));
        deletedId = *store.AddSolve(session, MakeSolve(31000));
        const auto third = *store.AddSolve(session, MakeSolve(32000, stats::Penalty::None, "良い"));
        ASSERT_TRUE(store.AddSolve(second, MakeSolve(40000)));
        EXPECT_TRUE(store.SetPenalty(third, stats::Penalty::Plus2));
        EXPECT_TRUE(store.SetComment(third, "改"));
        // Index 1 is the 31000 ms solve because Solves returns rows in the order they were added;
        // keeping the whole StoredSolve before deleting is what RestoreSolve needs.
        deleted = store.Solves(session)[1];
        EXPECT_TRUE(store.DeleteSolve(deletedId));
        // A second delete of the same id finds no row and reports false.
        EXPECT_FALSE(store.DeleteSolve(deletedId));
        EXPECT_EQ(store.Solves(session).size(), 2u);
        EXPECT_TRUE(store.RestoreSolve(deleted));  // undo: back in its place
        EXPECT_TRUE(store.RenameSession(second, QStringLiteral("OH")));
    }
    SolveStore store;
    ASSERT_EQ(store.Open(path).code, OpenCode::Ok);
    const auto sessions = store.Sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].name, QStringLiteral("4×4×4 片手"));
    EXPECT_EQ(sessions[1].name, QStringLiteral("OH"));
    const auto solves = store.Solves(session);
    ASSERT_EQ(solves.size(), 3u);
    // The restored solve keeps its old id and sits between the first and third solves again, not
    // at the end.
    EXPECT_EQ(solves[1].id, deletedId);
    EXPECT_EQ(solves[1].solve, deleted.solve);
    EXPECT_EQ(solves[2].solve.penalty, stats::Penalty::Plus2);
    EXPECT_EQ(solves[2].solve.comment, "改");
    // The "other" session still holds one solve here; the count of 3 below shows that deleting the
    // session removed that solve as well.
    EXPECT_TRUE(store.DeleteSession(second));
    EXPECT_EQ(store.Sessions().size(), 1u);
    store.Close();

    // The journal is WAL and the file carries its schema version and the program's mark.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), SolveStore::SchemaVersion());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM solves")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);  // the other session's solve went with it
    // The query and database handles are reset first so that removeDatabase finds no connection
    // still in use.
    q = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

// The text covers a plain solve, a +2 (2000), a DNF (-1), an escaped comment, a time array with a
// third element, a trailing object, and a numeric session name; the exact string comparison below
// means import and export must keep all of these byte for byte.
TEST(SolveStore, CsTimerFileThroughTheDatabaseComesBackTheSame) {
    const std::string file =
        R"({"session1":[[[0,12345],"R U","",1700000000],[[2000,11000],"F2","\"x\"\n",1700000060],)"
        R"([[-1,30500],"Uw2","",1700000120]],"session4":[[[0,9870,4000],"L","日本",1700000200,{"m":1}]],)"
        R"("properties":{"sessionData":"{\"1\":{\"name\":1,\"opt\":{},\"rank\":1},\"4\":{\"name\":\"OH\",\"opt\":{},\"rank\":2}}","useMilli":true}})";
    // The text must parse without error before the store is involved, so a later mismatch points
    // at the database.
    const auto lib = stats::ReadCsTimerJson(file);
    ASSERT_TRUE(lib.error.ok());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("solves.sqlite"));
    {
        SolveStore store;
        ASSERT_TRUE(store.Open(path).usable());
        ASSERT_TRUE(store.ImportLibrary(lib.library));
    }
    SolveStore store;
    ASSERT_EQ(store.Open(path).code, OpenCode::Ok);
    EXPECT_EQ(stats::WriteCsTimerJson(store.ExportLibrary()), file);

    // The command-line tool reads the database as it reads the file.
    const auto fromDb = test::RunCli("stats --json " + path.toStdString());
    QTemporaryDir other;
    const QString filePath = other.filePath(QStringLiteral("export.txt"));
    WriteAll(filePath, QByteArray::fromStdString(file));
    const auto fromFile = test::RunCli("stats --json " + filePath.toStdString());
    EXPECT_EQ(fromDb.status, 0) << fromDb.err;
    EXPECT_EQ(fromDb.out, fromFile.out);
}

// Checks that a failing import is all or nothing: sessions and solves written before the failing
// row must not survive.
TEST(SolveStore, AFailedImportLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("solves.sqlite"));
    {
        SolveStore store;
        ASSERT_TRUE(store.Open(path).usable());
        ASSERT_TRUE(store.CreateSession(QStringLiteral("before")));
    }
    // The disk refuses the last solve of the file (a trigger stands in for a full disk).
    RawSql(path, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON solves WHEN NEW.scramble = 'last'"
                                 " BEGIN SELECT RAISE(ABORT, 'disk full'); END")});
    // Two sessions of two solves each; the trigger fires only on the fourth solve, after both
    // sessions and three solves would already have been inserted.
    stats::TimerLibrary lib;
    lib.sessions.push_back({"a", 1, {MakeSolve(1000), MakeSolve(2000)}, ""});
    lib.sessions.push_back({"b", 2, {MakeSolve(3000), MakeSolve(4000)}, ""});
    // Only this solve's scramble matches the trigger's condition, so the failure comes at the very
    // end of the import.
    lib.sessions[1].solves[1].scramble = "last";
    SolveStore store;
    ASSERT_EQ(store.Open(path).code, OpenCode::Ok);
    // After the refusal only the earlier "before" session remains, and it is still empty.
    EXPECT_FALSE(store.ImportLibrary(lib));
    const auto sessions = store.Sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].name, QStringLiteral("before"));
    EXPECT_TRUE(store.Solves(sessions[0].id).empty());
}

// A file that is not our database is never written to: damaged or foreign ones are renamed aside
// (the bytes unchanged) and a new database starts; a newer version's is left where it is.
TEST(SolveStore, RefusedFilesAreKeptUnchanged) {
    // One refused-file case: how to make the file, the open code expected, and the word the aside
    // name must contain.
    struct Row {
        const char* what;
        std::function<void(const QString&)> make;
        OpenCode code;
        const char* asideKind;  // nullptr: not moved
    };
    const std::vector<Row> rows{
        {"text", [](const QString& p) { WriteAll(p, "my notes, not a database\n"); }, OpenCode::Damaged, "damaged"},
        {"a database with its pages overwritten",
         [](const QString& p) {
             RawSql(p, {QStringLiteral("CREATE TABLE t(x)"), QStringLiteral("INSERT INTO t VALUES(randomblob(20000))")});
             QByteArray bytes = ReadAll(p);
             // Every byte from offset 100 on is overwritten, so SQLite's 100-byte header stays
             // intact but the pages behind it hold nonsense.
             for (int i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
             WriteAll(p, bytes);
         },
         OpenCode::Damaged, "damaged"},
        {"another program's database",
         [](const QString& p) { RawSql(p, {QStringLiteral("CREATE TABLE notes(body TEXT)"), QStringLiteral("INSERT INTO notes VALUES('keep me')")}); },
         OpenCode::Foreign, "foreign"},
        {"a newer version's database",
         [](const QString& p) {
             { SolveStore s; ASSERT_TRUE(s.Open(p).usable()); }
             // The database is first made by the store itself, so the only difference from a good
             // file is the raised user_version.
             RawSql(p, {QStringLiteral("PRAGMA user_version=99")});
         },
         OpenCode::TooNew, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("solves.sqlite"));
        row.make(path);
        // Bytes and folder listing are captured before any open so each later step can be checked
        // for leaving them unchanged.
        const QByteArray before = ReadAll(path);
        const QStringList filesBefore = Entries(dir.path());

        // Read-only use (the command-line tool) refuses and moves nothing.
        {
            SolveStore ro;
            // A read-only open reports the same code as a read-write one but leaves the store
            // closed.
            EXPECT_EQ(ro.Open(path, Access::ReadOnly).code, row.code);
            EXPECT_FALSE(ro.isOpen());
        }
        const auto cli = test::RunCli("stats " + path.toStdString());
        EXPECT_EQ(cli.status, 1);
        // The tool fails with status 1 and exactly one line of error output.
        EXPECT_EQ(std::count(cli.err.begin(), cli.err.end(), '\n'), 1) << cli.err;
        // Companion -wal and -shm files are ignored, so this checks that no other file appeared
        // and nothing was renamed.
        EXPECT_EQ(Entries(dir.path()), filesBefore);

        SolveStore store;
        const OpenResult r = store.Open(path);
        EXPECT_EQ(r.code, row.code);
        // Damaged and foreign files are moved aside with their bytes intact and an empty, usable
        // database takes their place; a too-new file stays at its path, untouched, and the store
        // stays closed.
        if (row.asideKind) {
            EXPECT_TRUE(r.movedTo.contains(QLatin1String(row.asideKind))) << r.movedTo.toStdString();
            EXPECT_EQ(ReadAll(r.movedTo), before);
            ASSERT_TRUE(store.isOpen());  // a new database in its place
            EXPECT_TRUE(store.Sessions().empty());
            EXPECT_TRUE(store.CreateSession(QStringLiteral("new")));
        } else {
            EXPECT_FALSE(store.isOpen());
            EXPECT_TRUE(r.movedTo.isEmpty());
            EXPECT_EQ(ReadAll(path), before);
        }
    }
}

TEST(SolveStore, OlderSchemaIsMigratedWithItsSolves) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("solves.sqlite"));
    // Version 1 as the first release wrote it.
    RawSql(path, {QStringLiteral("CREATE TABLE sessions(id INTEGER PRIMARY KEY, name TEXT NOT NULL, position INTEGER NOT NULL,"
                                 " cstimer_number INTEGER NOT NULL DEFAULT 0, cstimer_data TEXT NOT NULL DEFAULT '')"),
                  QStringLiteral("CREATE TABLE solves(id INTEGER PRIMARY KEY, session_id INTEGER NOT NULL REFERENCES"
                                 " sessions(id) ON DELETE CASCADE, time_ms INTEGER NOT NULL, penalty INTEGER NOT NULL,"
                                 " scramble TEXT NOT NULL, comment TEXT NOT NULL, date INTEGER NOT NULL,"
                                 " time_extra TEXT NOT NULL DEFAULT '', extra TEXT NOT NULL DEFAULT '')"),
                  QStringLiteral("CREATE INDEX solves_by_session ON solves(session_id, id)"),
                  QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
                  QStringLiteral("INSERT INTO sessions(id, name, position) VALUES(1, 'old', 1)"),
                  QStringLiteral("INSERT INTO solves(session_id, time_ms, penalty, scramble, comment, date)"
                                 " VALUES(1, 45000, 2000, 'R', 'first', 1600000000)"),
                  QStringLiteral("PRAGMA application_id=1448621108"), QStringLiteral("PRAGMA user_version=1")});
    // Read-only use reads it as it is.
    {
        // A read-only open of the version 1 file succeeds and reads its solve without converting
        // it.
        SolveStore ro;
        ASSERT_EQ(ro.Open(path, Access::ReadOnly).code, OpenCode::Ok);
        ASSERT_EQ(ro.Solves(1).size(), 1u);
    }
    SolveStore store;
    // The read-write open converts the file; the stored penalty value 2000 must come back as
    // Plus2.
    ASSERT_EQ(store.Open(path).code, OpenCode::Ok);
    const auto solves = store.Solves(1);
    ASSERT_EQ(solves.size(), 1u);
    EXPECT_EQ(solves[0].solve, (stats::Solve{45000, stats::Penalty::Plus2, "R", "first", 1600000000, "", ""}));
    // Passing a reconstruction, which version 1 had no column for, shows the converted file
    // accepts the newer fields.
    ASSERT_TRUE(store.AddSolve(1, MakeSolve(1), "R+@120 U-@480"));
    EXPECT_EQ(store.Solves(1)[1].reconstruction, "R+@120 U-@480");
}

// A writer killed (SIGKILL) at random moments: the database opens afterwards and holds every
// solve whose AddSolve had returned (the writer prints each id after the call).
TEST(SolveStore, KilledWriterLosesNoFinishedSolve) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("solves.sqlite")).toStdString();
    // The child re-runs this same test binary, whose main turns "--writer DB" into the writer
    // loop.
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    // A fresh seed each run, so the kill moments differ from run to run.
    std::mt19937 gen(std::random_device{}());
    std::set<std::int64_t> reported;
    // All eight rounds use the same file, so each later writer adds to the first session and must
    // open whatever the previous kill left.
    for (int round = 0; round < 8; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child points its stdout at the pipe and execs the writer; if exec fails it exits
        // with 127 without running any parent code.
        if (child == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execl(self.c_str(), self.c_str(), "--writer", path.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Let it write a random number of solves, then kill it at a random moment after that.
        const int wanted = 1 + static_cast<int>(gen() % 40);
        std::string buffer;
        int seen = 0;
        char chunk[4096];
        // Reads until at least `wanted` newline-ended ids have arrived; a read of zero or less
        // means the writer closed its end or failed, and the loop stops early.
        while (seen < wanted) {
            const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
            if (n <= 0) break;
            buffer.append(chunk, static_cast<std::size_t>(n));
            seen = static_cast<int>(std::count(buffer.begin(), buffer.end(), '\n'));
        }
        ::usleep(gen() % 5000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Ids written before the kill may still wait in the pipe, so it is drained to end of file
        // after the child is reaped.
        ssize_t n;
        while ((n = ::read(fds[0], chunk, sizeof chunk)) > 0) buffer.append(chunk, static_cast<std::size_t>(n));
        ::close(fds[0]);
        // A writer that returned by itself (codes 3, 4 or 5) was not signalled, and the round
        // fails.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: status " << status;
        std::size_t at = 0;
        // Only complete lines are parsed; text after the last newline, if any, is left out.
        for (std::size_t nl; (nl = buffer.find('\n', at)) != std::string::npos; at = nl + 1) {
            reported.insert(std::stoll(buffer.substr(at, nl - at)));
        }

        SolveStore store;
        const OpenResult r = store.Open(QString::fromStdString(path));
        ASSERT_EQ(r.code, OpenCode::Ok) << "round " << round << ": " << r.detail.toStdString();
        std::set<std::int64_t> kept;
        // Sessions().at(0) is the session the writer uses, since the writer takes the first listed
        // one or makes one.
        for (const auto& s : store.Solves(store.Sessions().at(0).id)) kept.insert(s.id);
        // Every id already printed must still be in the database after the crash.
        for (const auto id : reported) ASSERT_TRUE(kept.count(id)) << "round " << round << ": solve " << id << " lost";
    }
    // Each round waits for at least one id, so eight rounds give at least eight distinct ids
    // unless reading stopped early.
    EXPECT_GE(reported.size(), 8u);
}
