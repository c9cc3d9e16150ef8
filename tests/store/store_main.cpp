// The store tests' main: a QCoreApplication (Qt's SQLite driver is a plugin), and the writer
// child of the kill test: `--writer DB` adds solves until it is killed and prints each id after
// its AddSolve returned.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "store/solve_store.h"

namespace {

int Writer(const char* path) {
    vx::store::SolveStore store;
    if (!store.Open(QString::fromUtf8(path)).usable()) return 3;
    auto sessions = store.Sessions();
    const std::int64_t session = sessions.empty() ? store.CreateSession(QStringLiteral("kill")).value_or(0) : sessions[0].id;
    for (std::int64_t i = 0;; ++i) {
        vx::stats::Solve s;
        s.timeMs = 10000 + i;
        s.scramble = "R U R' U' " + std::to_string(i);
        s.date = 1700000000 + i;
        const auto id = store.AddSolve(session, s);
        if (!id) return 4;
        const std::string line = std::to_string(*id) + "\n";
        if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 5;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--writer") == 0) return Writer(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
