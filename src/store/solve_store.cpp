/*
 * Keeps sessions and solves in an SQLite file through Qt SQL, each SolveStore owning one
 * connection with its own name. Open runs OpenChecked, which checks the file header, integrity,
 * application mark and schema version, then for write access turns on WAL, full sync and foreign
 * keys and runs Migrate. A damaged or foreign file opened for writing is renamed aside with its
 * journal files and a new database is made in its place. Session and solve calls are single
 * prepared statements that record failures in lastError_. ImportLibrary adds a whole csTimer
 * library in one transaction, and ExportLibrary rebuilds one, giving unnumbered sessions free
 * numbers.
 */
#include "store/solve_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <set>

#include "stats/json.h"

namespace vx::store {

namespace {

// "VX44": the mark of this program's databases.
constexpr int kApplicationId = 0x56583434;

// Each migration brings the schema from the version before it to its own; they run in order in
// one transaction each, which also sets user_version. Never change a migration that has shipped:
// add the next one.
struct Migration {
    // The user_version the database holds once this step's statements have run.
    int version;
    std::vector<const char*> statements;
};

// Entries must ascend by version: SchemaVersion takes the last one, and Migrate runs them in
// vector order, skipping those at or below the database's version.
const std::vector<Migration>& Migrations() {
    static const std::vector<Migration> migrations{
        {1,
         {"CREATE TABLE sessions(id INTEGER PRIMARY KEY, name TEXT NOT NULL, position INTEGER NOT NULL,"
          " cstimer_number INTEGER NOT NULL DEFAULT 0, cstimer_data TEXT NOT NULL DEFAULT '')",
          "CREATE TABLE solves(id INTEGER PRIMARY KEY,"
          " session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,"
          " time_ms INTEGER NOT NULL, penalty INTEGER NOT NULL, scramble TEXT NOT NULL,"
          " comment TEXT NOT NULL, date INTEGER NOT NULL,"
          " time_extra TEXT NOT NULL DEFAULT '', extra TEXT NOT NULL DEFAULT '')",
          "CREATE INDEX solves_by_session ON solves(session_id, id)",
          "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)"}},
        {2, {"ALTER TABLE solves ADD COLUMN reconstruction TEXT NOT NULL DEFAULT ''"}},
    };
    return migrations;
}

// Penalties as stored: csTimer's numbers.
int PenaltyCode(stats::Penalty p) { return p == stats::Penalty::Dnf ? -1 : p == stats::Penalty::Plus2 ? 2000 : 0; }
// Any code other than -1 and 2000 reads back as no penalty, so both 0 and an unknown 500 give
// None.
stats::Penalty PenaltyOf(int code) {
    return code == -1 ? stats::Penalty::Dnf : code == 2000 ? stats::Penalty::Plus2 : stats::Penalty::None;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QVariant& v) { return v.toString().toStdString(); }

// Numbers connection names; atomic so stores made on different threads still get distinct numbers.
std::atomic<int> gConnections{0};

}  // namespace

// Names run vx_store_0, vx_store_1, and so on, so two stores open at once never replace each
// other's Qt connection, which adding a name that is already in use would do.
SolveStore::SolveStore() : connection_(QStringLiteral("vx_store_%1").arg(gConnections++)) {}

// Closing here also removes the named connection from Qt's registry.
SolveStore::~SolveStore() { Close(); }

QString SolveStore::DefaultPath() {
    // The folder may not exist yet; OpenChecked makes it when it creates a new database.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/solves.sqlite");
}

// The highest migration version, 2 with the list above.
int SolveStore::SchemaVersion() { return Migrations().back().version; }

bool SolveStore::isOpen() const { return db_.isValid() && db_.isOpen(); }

void SolveStore::Close() {
    if (db_.isValid()) {
        db_.close();
        // The handle is emptied before removeDatabase, because Qt warns when a connection is
        // removed while a QSqlDatabase still refers to it.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
}

// On failure the driver's text goes to lastError_ and false is returned; nothing is rolled back
// here.
bool SolveStore::Exec(const QString& sql) {
    QSqlQuery q(db_);
    if (!q.exec(sql)) {
        lastError_ = q.lastError().text();
        return false;
    }
    return true;
}

OpenResult SolveStore::Open(const QString& path, Access access) {
    // Closing first lets a store be reopened, since OpenChecked adds the connection under the same
    // name again.
    Close();
    OpenResult r = OpenChecked(path, access);
    // Only write access moves files; a read-only caller gets Damaged or Foreign back with the
    // connection closed in the branch below.
    if ((r.code == OpenCode::Damaged || r.code == OpenCode::Foreign) && access == Access::ReadWrite) {
        // Kept aside under a new name (with its journal files), never written to.
        Close();
        // The aside name is path.kind-stamp, with the stamp taken in UTC as yyyyMMdd-HHmmss.
        const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        const QString kind = r.code == OpenCode::Damaged ? QStringLiteral("damaged") : QStringLiteral("foreign");
        QString aside = QStringLiteral("%1.%2-%3").arg(path, kind, stamp);
        // When that name is taken a counter is appended, starting at 2: "-<stamp>-2", then "-3",
        // until a free name is found.
        for (int n = 2; QFileInfo::exists(aside); ++n) aside = QStringLiteral("%1.%2-%3-%4").arg(path, kind, stamp).arg(n);
        // If the rename fails, nothing has moved and the call reports CannotOpen with no movedTo.
        if (!QFile::rename(path, aside)) {
            r.code = OpenCode::CannotOpen;
            r.detail = QStringLiteral("cannot rename the file aside");
            return r;
        }
        // The WAL and shared-memory files move with the main file so they stay beside it; a failed
        // journal rename is ignored.
        for (const char* suffix : {"-wal", "-shm"}) {
            const QString journal = path + QLatin1String(suffix);
            if (QFileInfo::exists(journal)) QFile::rename(journal, aside + QLatin1String(suffix));
        }
        r.movedTo = aside;
        // If the new database cannot be made, that result is returned; otherwise the caller gets
        // the original Damaged or Foreign code with movedTo set, and the new connection stays
        // open.
        const OpenResult fresh = OpenChecked(path, access);
        if (fresh.code != OpenCode::NewDatabase) return fresh;
    } else if (!r.usable() || (access == Access::ReadOnly && r.code != OpenCode::Ok)) {
        Close();
    }
    return r;
}

OpenResult SolveStore::OpenChecked(const QString& path, Access access) {
    // The default code is CannotOpen, so each early return without a code set means the file could
    // not be opened, with the reason in detail.
    OpenResult r;
    const QFileInfo info(path);
    // A zero-length file counts as absent, as it does for SQLite: it gets no header or integrity
    // check and ends as NewDatabase.
    const bool existed = info.exists() && info.size() > 0;
    if (info.exists() && !info.isFile()) {
        r.detail = QStringLiteral("not a regular file");
        return r;
    }
    // Read-only use never creates a file, so a missing or empty one is refused.
    if (access == Access::ReadOnly && !existed) {
        r.detail = QStringLiteral("no such database");
        return r;
    }
    if (existed) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            r.detail = f.errorString();
            return r;
        }
        // Every SQLite 3 file begins with this 16-byte header, including its final zero byte;
        // anything else is called Damaged before the driver sees it.
        if (f.read(16) != QByteArray("SQLite format 3\0", 16)) {
            r.code = OpenCode::Damaged;
            r.detail = QStringLiteral("not an SQLite database");
            return r;
        }
    } else if (!QDir().mkpath(info.absolutePath())) {
        r.detail = QStringLiteral("cannot make the folder");
        return r;
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path);
    // Asks the driver to open the file without writing to it or creating it.
    if (access == Access::ReadOnly) db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db_.open()) {
        r.detail = db_.lastError().text();
        return r;
    }
    auto pragma = [&](const char* name) -> std::optional<QVariant> {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) || !q.next()) {
            lastError_ = q.lastError().text();
            return std::nullopt;
        }
        return q.value(0);
    };
    if (existed) {
        // A sound file answers the single text "ok"; otherwise the first problem reported becomes
        // the detail. A new database has nothing to check.
        const auto check = pragma("quick_check");
        if (!check || check->toString() != QLatin1String("ok")) {
            r.code = OpenCode::Damaged;
            r.detail = check ? check->toString() : lastError_;
            return r;
        }
    }
    const auto appId = pragma("application_id");
    const auto version = pragma("user_version");
    if (!appId || !version) {
        r.code = OpenCode::Damaged;
        r.detail = lastError_;
        return r;
    }
    int from = version->toInt();
    // A file with another application id is foreign unless it has no schema objects and
    // user_version 0, which is how a blank SQLite file looks. Only write access may claim such a
    // file, and Migrate stamps the mark at version 1. A failing count query counts as not empty.
    if (appId->toInt() != kApplicationId) {
        // A database without our mark is ours only when it holds nothing at all.
        QSqlQuery q(db_);
        const bool empty = q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next() && q.value(0).toInt() == 0;
        if (!empty || from != 0) {
            r.code = OpenCode::Foreign;
            return r;
        }
        if (access == Access::ReadOnly) {
            r.detail = QStringLiteral("an empty database");
            return r;
        }
    }
    // For example, user_version 3 against SchemaVersion 2: the file is neither migrated nor moved
    // aside.
    if (from > SchemaVersion()) {
        r.code = OpenCode::TooNew;
        return r;
    }
    if (access == Access::ReadWrite) {
        // WAL with synchronous FULL makes each commit durable when it returns. foreign_keys is a
        // per-connection setting in SQLite and is needed for the ON DELETE CASCADE from sessions
        // to solves.
        if (!Exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !Exec(QStringLiteral("PRAGMA synchronous=FULL")) ||
            !Exec(QStringLiteral("PRAGMA foreign_keys=ON")) || !Migrate(from)) {
            r.detail = lastError_;
            return r;
        }
    } else if (from < SchemaVersion()) {
        // Read-only use reads the columns every version has.
    }
    // A file that existed counts as Ok even when migrations have just run on it.
    r.code = existed ? OpenCode::Ok : OpenCode::NewDatabase;
    return r;
}

// Each newer migration runs in its own transaction together with its user_version bump, so a
// failure rolls back only that step and leaves the last completed version. From version 1, only
// migration 2 runs.
bool SolveStore::Migrate(int from) {
    for (const Migration& m : Migrations()) {
        if (m.version <= from) continue;
        // Records the driver's error and returns false.
        if (!db_.transaction()) return lastError_ = db_.lastError().text(), false;
        bool ok = true;
        // After the first failing statement the rest are skipped.
        for (const char* sql : m.statements) ok = ok && Exec(QString::fromUtf8(sql));
        // The application id is written only when the schema is built from nothing, in the same
        // transaction as the first tables.
        if (from == 0 && m.version == 1) ok = ok && Exec(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId));
        ok = ok && Exec(QStringLiteral("PRAGMA user_version=%1").arg(m.version));
        // A failed statement or commit undoes this step as a whole, and no later migration is
        // tried.
        if (!ok || !db_.commit()) {
            db_.rollback();
            return false;
        }
    }
    return true;
}

// Ordered by position, with id breaking ties. A failed query gives an empty list, which only
// lastError tells apart from having no sessions.
std::vector<SessionInfo> SolveStore::Sessions() const {
    std::vector<SessionInfo> out;
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT id, name, cstimer_number FROM sessions ORDER BY position, id"))) {
        lastError_ = q.lastError().text();
        return out;
    }
    while (q.next()) out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt()});
    return out;
}

namespace {
// Runs a query that is already prepared and bound, copying the driver's error into `error` on
// failure.
bool Run(QSqlQuery& q, QString& error) {
    if (q.exec()) return true;
    error = q.lastError().text();
    return false;
}
}  // namespace

std::optional<std::int64_t> SolveStore::CreateSession(const QString& name) {
    QSqlQuery q(db_);
    // The position is one past the largest so far, or 1 for the first session, because coalesce
    // turns the max of no rows into 0. cstimer_number defaults to 0, meaning not numbered yet.
    q.prepare(QStringLiteral("INSERT INTO sessions(name, position) VALUES(?, (SELECT coalesce(max(position), 0) + 1 FROM sessions))"));
    q.addBindValue(name);
    if (!Run(q, lastError_)) return std::nullopt;
    return q.lastInsertId().toLongLong();
}

bool SolveStore::RenameSession(std::int64_t sessionId, const QString& name) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("UPDATE sessions SET name = ? WHERE id = ?"));
    q.addBindValue(name);
    q.addBindValue(QVariant::fromValue<qlonglong>(sessionId));
    // Success needs exactly one changed row, so an unknown id returns false while lastError_ keeps
    // whatever it held before.
    return Run(q, lastError_) && q.numRowsAffected() == 1;
}

bool SolveStore::DeleteSession(std::int64_t sessionId) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("DELETE FROM sessions WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(sessionId));
    return Run(q, lastError_) && q.numRowsAffected() == 1;
}

namespace {
// Binds in the column order of kInsertSolve after any leading id; RestoreSolve binds the id first
// and then calls this.
void BindSolve(QSqlQuery& q, std::int64_t sessionId, const stats::Solve& s, const std::string& reconstruction) {
    q.addBindValue(QVariant::fromValue<qlonglong>(sessionId));
    q.addBindValue(QVariant::fromValue<qlonglong>(s.timeMs));
    // The penalty is stored as csTimer's code: -1 for DNF, 2000 for +2, 0 otherwise.
    q.addBindValue(PenaltyCode(s.penalty));
    q.addBindValue(Q(s.scramble));
    q.addBindValue(Q(s.comment));
    q.addBindValue(QVariant::fromValue<qlonglong>(s.date));
    q.addBindValue(Q(s.timeExtra));
    q.addBindValue(Q(s.extra));
    q.addBindValue(Q(reconstruction));
}
constexpr const char* kInsertSolve =
    "INSERT INTO solves(session_id, time_ms, penalty, scramble, comment, date, time_extra, extra, reconstruction)"
    " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)";
}  // namespace

std::optional<std::int64_t> SolveStore::AddSolve(std::int64_t sessionId, const stats::Solve& solve,
                                                 const std::string& reconstruction) {
    // A single statement is its own transaction; with the WAL journal and full sync it is on
    // the disk when exec returns.
    QSqlQuery q(db_);
    q.prepare(QString::fromUtf8(kInsertSolve));
    BindSolve(q, sessionId, solve, reconstruction);
    if (!Run(q, lastError_)) return std::nullopt;
    return q.lastInsertId().toLongLong();
}

bool SolveStore::SetPenalty(std::int64_t solveId, stats::Penalty penalty) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("UPDATE solves SET penalty = ? WHERE id = ?"));
    q.addBindValue(PenaltyCode(penalty));
    q.addBindValue(QVariant::fromValue<qlonglong>(solveId));
    return Run(q, lastError_) && q.numRowsAffected() == 1;
}

bool SolveStore::SetComment(std::int64_t solveId, const std::string& comment) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("UPDATE solves SET comment = ? WHERE id = ?"));
    q.addBindValue(Q(comment));
    q.addBindValue(QVariant::fromValue<qlonglong>(solveId));
    return Run(q, lastError_) && q.numRowsAffected() == 1;
}

bool SolveStore::DeleteSolve(std::int64_t solveId) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("DELETE FROM solves WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(solveId));
    return Run(q, lastError_) && q.numRowsAffected() == 1;
}

// Inserting with the old id puts the solve back in its place in the id-ordered lists. The insert
// fails if the id is taken again or, with foreign keys on, if its session no longer exists.
bool SolveStore::RestoreSolve(const StoredSolve& s) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("INSERT INTO solves(id, session_id, time_ms, penalty, scramble, comment, date, time_extra,"
                             " extra, reconstruction) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(QVariant::fromValue<qlonglong>(s.id));
    BindSolve(q, s.sessionId, s.solve, s.reconstruction);
    return Run(q, lastError_);
}

std::vector<StoredSolve> SolveStore::Solves(std::int64_t sessionId) const {
    std::vector<StoredSolve> out;
    QSqlQuery q(db_);
    // Rows are read once, front to back.
    q.setForwardOnly(true);
    // Read-only use of an older schema: the reconstruction column may be missing.
    QSqlQuery probe(db_);
    // LIMIT 0 returns no rows, so this only tests whether the column exists; on schema version 1
    // the statement fails.
    const bool hasReconstruction = probe.exec(QStringLiteral("SELECT reconstruction FROM solves LIMIT 0"));
    q.prepare(QStringLiteral("SELECT id, time_ms, penalty, scramble, comment, date, time_extra, extra%1 FROM solves"
                             " WHERE session_id = ? ORDER BY id")
                  .arg(hasReconstruction ? QStringLiteral(", reconstruction") : QString()));
    q.addBindValue(QVariant::fromValue<qlonglong>(sessionId));
    // A failed query gives an empty list, just like a session without solves.
    if (!Run(q, lastError_)) return out;
    while (q.next()) {
        StoredSolve s;
        s.id = q.value(0).toLongLong();
        s.sessionId = sessionId;
        s.solve.timeMs = q.value(1).toLongLong();
        s.solve.penalty = PenaltyOf(q.value(2).toInt());
        s.solve.scramble = S(q.value(3));
        s.solve.comment = S(q.value(4));
        s.solve.date = q.value(5).toLongLong();
        s.solve.timeExtra = S(q.value(6));
        s.solve.extra = S(q.value(7));
        if (hasReconstruction) s.reconstruction = S(q.value(8));
        out.push_back(std::move(s));
    }
    return out;
}

std::optional<std::vector<std::int64_t>> SolveStore::ImportLibrary(const stats::TimerLibrary& library) {
    if (!db_.transaction()) return lastError_ = db_.lastError().text(), std::nullopt;
    auto fail = [&]() -> std::optional<std::vector<std::int64_t>> {
        db_.rollback();
        return std::nullopt;
    };
    // Collects every csTimer number the database already uses, including 0 from unnumbered
    // sessions, so imported sessions get numbers of their own.
    std::set<int> numbers;
    {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("SELECT cstimer_number FROM sessions"))) return lastError_ = q.lastError().text(), fail();
        while (q.next()) numbers.insert(q.value(0).toInt());
    }
    std::vector<std::int64_t> ids;
    QSqlQuery session(db_);
    session.prepare(QStringLiteral("INSERT INTO sessions(name, position, cstimer_number, cstimer_data)"
                                   " VALUES(?, (SELECT coalesce(max(position), 0) + 1 FROM sessions), ?, ?)"));
    QSqlQuery solve(db_);
    solve.prepare(QString::fromUtf8(kInsertSolve));
    for (const auto& s : library.sessions) {
        // A number another session has already gets the next free one.
        int number = s.number;
        // With existing numbers {1, 2, 5}, an imported session numbered 2 gets 6, then one
        // numbered 0 gets 7, and one numbered 3 keeps 3. The max with 1 keeps the result positive
        // when the set holds only 0.
        if (number <= 0 || numbers.count(number)) number = numbers.empty() ? 1 : std::max(1, *numbers.rbegin() + 1);
        numbers.insert(number);
        session.addBindValue(Q(s.name));
        session.addBindValue(number);
        session.addBindValue(Q(s.data));
        if (!Run(session, lastError_)) return fail();
        const std::int64_t id = session.lastInsertId().toLongLong();
        ids.push_back(id);
        for (const auto& v : s.solves) {
            // Imported solves carry no reconstruction.
            BindSolve(solve, id, v, {});
            // Any failure rolls back the whole import, including the sessions already inserted.
            if (!Run(solve, lastError_)) return fail();
        }
    }
    // The file's properties and other members, for the export.
    QSqlQuery meta(db_);
    // INSERT OR REPLACE lets a later import overwrite the properties and other members stored by
    // an earlier one.
    meta.prepare(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)"));
    // Empty properties leave any stored value as it was.
    if (!library.properties.empty()) {
        meta.addBindValue(QStringLiteral("cstimer_properties"));
        meta.addBindValue(Q(library.properties));
        if (!Run(meta, lastError_)) return fail();
    }
    if (!library.otherMembers.empty()) {
        // The other members are stored as a JSON array of [key, raw] string pairs, e.g.
        // [["a","x"]], which is the shape ExportLibrary reads back.
        stats::json::Value other;
        other.type = stats::json::Value::Type::Array;
        for (const auto& [key, raw] : library.otherMembers) {
            stats::json::Value pair;
            pair.type = stats::json::Value::Type::Array;
            stats::json::Value k, v;
            k.type = v.type = stats::json::Value::Type::String;
            k.text = key;
            v.text = raw;
            pair.items = {k, v};
            other.items.push_back(std::move(pair));
        }
        meta.addBindValue(QStringLiteral("cstimer_other"));
        meta.addBindValue(Q(stats::json::Write(other)));
        if (!Run(meta, lastError_)) return fail();
    }
    if (!db_.commit()) {
        lastError_ = db_.lastError().text();
        return fail();
    }
    return ids;
}

// All sessions are read first so every number in use is known before unnumbered sessions get one.
// With used {1, 3}, the first unnumbered session gets 2 and the next gets 4.
stats::TimerLibrary SolveStore::ExportLibrary() const {
    stats::TimerLibrary lib;
    std::set<int> used;
    QSqlQuery q(db_);
    std::vector<std::pair<stats::TimerSession, std::int64_t>> sessions;
    // A failed query leaves the library without sessions and sets no error.
    if (q.exec(QStringLiteral("SELECT id, name, cstimer_number, cstimer_data FROM sessions ORDER BY position, id"))) {
        while (q.next()) {
            stats::TimerSession s;
            s.name = S(q.value(1));
            s.number = q.value(2).toInt();
            s.data = S(q.value(3));
            if (s.number > 0) used.insert(s.number);
            sessions.emplace_back(std::move(s), q.value(0).toLongLong());
        }
    }
    for (auto& [s, id] : sessions) {
        if (s.number <= 0) {
            s.number = 1;
            while (used.count(s.number)) ++s.number;
            used.insert(s.number);
        }
        // Only the solve fields are exported; stored ids and reconstructions are left behind.
        for (auto& stored : Solves(id)) s.solves.push_back(std::move(stored.solve));
        lib.sessions.push_back(std::move(s));
    }
    QSqlQuery meta(db_);
    if (meta.exec(QStringLiteral("SELECT key, value FROM meta WHERE key IN ('cstimer_properties', 'cstimer_other')"))) {
        while (meta.next()) {
            if (meta.value(0).toString() == QLatin1String("cstimer_properties")) {
                lib.properties = S(meta.value(1));
            } else {
                const auto parsed = stats::json::Parse(S(meta.value(1)));
                // Text that does not parse is skipped, and so is any entry that does not hold
                // exactly two items.
                if (parsed.value) {
                    for (const auto& pair : parsed.value->items) {
                        if (pair.items.size() == 2) lib.otherMembers.emplace_back(pair.items[0].text, pair.items[1].text);
                    }
                }
            }
        }
    }
    return lib;
}

}  // namespace vx::store
