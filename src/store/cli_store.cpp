/*
 * Opens a solve database read-only and copies every session into the library, turning each refusal
 * code into an English message.
 */
#include "store/cli_store.h"

#include <QCoreApplication>

#include <memory>

#include "store/solve_store.h"

namespace vx::store {

bool ReadDatabaseForCli(const std::filesystem::path& path, stats::TimerLibrary& library, std::string& error) {
    // Qt finds its SQLite driver through the application object.
    static int argc = 1;
    // QCoreApplication keeps references to argc and argv, so they must outlive this call.
    static char name[] = "vorlix444-cli";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    // Made only when no application object exists yet, and destroyed on return.
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    bool ok = false;
    {
        // Scoped so the store closes and removes its connection before a temporary application
        // object is destroyed.
        SolveStore store;
        const OpenResult r = store.Open(QString::fromStdString(path.string()), Access::ReadOnly);
        switch (r.code) {
            case OpenCode::Ok:
                library = store.ExportLibrary();
                ok = true;
                break;
            case OpenCode::Damaged: error = "the database is damaged (" + r.detail.toStdString() + ")"; break;
            case OpenCode::Foreign: error = "this is a database of another program"; break;
            case OpenCode::TooNew: error = "the database was written by a newer version of the program"; break;
            // Read-only opening never makes a new database; this case shares CannotOpen's message.
            case OpenCode::NewDatabase:
            case OpenCode::CannotOpen: error = "the database cannot be opened (" + r.detail.toStdString() + ")"; break;
        }
    }
    return ok;
}

}  // namespace vx::store
