// Where the program finds its data and keeps the user's files: installed under a prefix, or run
// from the build tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ui/program_files.h"
#include "ui/settings_store.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::MessageAnswers;

namespace {

// A folder tree in a temporary directory: every path given is made (a trailing "/" a folder).
struct Tree {
    QTemporaryDir root;
    explicit Tree(std::initializer_list<const char*> paths) {
        for (const char* p : paths) {
            const QString path = root.filePath(p);
            if (path.endsWith('/')) {
                QDir().mkpath(path);
            } else {
                QDir().mkpath(QFileInfo(path).path());
                QFile f(path);
                EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            }
        }
    }
    QString Path(const char* p) const { return QDir::cleanPath(root.filePath(p)); }
};

// Points the settings store into `dir`, and back to the test's own folder at the end.
struct StoreIn {
    explicit StoreIn(const QString& dir) : old(SettingsStorePath()) { SetSettingsStorePath(dir + "/vorlix444.ini"); }
    ~StoreIn() { SetSettingsStorePath(old); }
    QString old;
};

}  // namespace

TEST(ProgramFiles, InstalledReadsTheSharedDataAndKeepsFilesInTheConfigurationFolder) {
    const Tree t{"usr/bin/vorlix444", "usr/share/vorlix444/help/ja.html", "config/"};
    const StoreIn store(t.Path("config/vorlix444"));
    const ProgramFiles f = ProgramFilesFor(t.Path("usr/bin"));
    EXPECT_TRUE(f.installed);
    EXPECT_EQ(f.dataDir, t.Path("usr/share/vorlix444"));
    EXPECT_EQ(f.userFilesDir, t.Path("config/vorlix444"));
    EXPECT_EQ(HelpDocumentPath(f, "ja"), t.Path("usr/share/vorlix444/help/ja.html"));
    EXPECT_EQ(HelpDocumentPath(f, "en"), t.Path("usr/share/vorlix444/help/en.html"));
    EXPECT_EQ(HelpDocumentPath(f, "xx"), t.Path("usr/share/vorlix444/help/ja.html"));

    const QString report = ProgramFilesReport(f);
    EXPECT_TRUE(report.contains("installed: yes\n"));
    EXPECT_TRUE(report.contains("settings file: " + t.Path("config/vorlix444/RC444.INI") + "\n"));
    EXPECT_TRUE(report.contains("saved cube: " + t.Path("config/vorlix444/C44Jotai.tmp") + "\n"));
}

TEST(ProgramFiles, TheBuildTreeReadsBesideTheProgramAndKeepsFilesWhereItStarted) {
    // A share folder beside the build folder is the source tree's, not an installed layout.
    const Tree t{"build/vorlix444", "build/help/ja.html", "share/help/ja.html"};
    const ProgramFiles f = ProgramFilesFor(t.Path("build"));
    EXPECT_FALSE(f.installed);
    EXPECT_EQ(f.dataDir, t.Path("build"));
    EXPECT_EQ(f.userFilesDir, QDir::currentPath());
    EXPECT_TRUE(ProgramFilesReport(f).contains("settings file: " + QDir::current().filePath("RC444.INI") + "\n"));

    // This test program lies in the build tree, with the help documents the build put beside it.
    const ProgramFiles self = ThisProgramFiles();
    EXPECT_FALSE(self.installed);
    for (const char* language : {"ja", "en"}) EXPECT_TRUE(QFileInfo(HelpDocumentPath(language)).isFile()) << language;
}

TEST(ProgramFiles, OnlyAnInstalledProgramMovesIntoTheConfigurationFolder) {
    const Tree t{"usr/bin/", "usr/share/vorlix444/help/", "build/"};
    const QString start = QDir::currentPath();
    const StoreIn store(t.Path("home/.config/vorlix444"));  // not there yet: made on entering

    EXPECT_TRUE(EnterUserFilesDirectory(nullptr, ProgramFilesFor(t.Path("build"))));
    EXPECT_EQ(QDir::currentPath(), start);

    EXPECT_TRUE(EnterUserFilesDirectory(nullptr, ProgramFilesFor(t.Path("usr/bin"))));
    EXPECT_EQ(QDir::currentPath(), t.Path("home/.config/vorlix444"));
    QDir::setCurrent(start);
}

TEST(ProgramFiles, AFolderThatCannotBeMadeIsToldAndTheProgramStaysWhereItStarted) {
    const Tree t{"usr/bin/", "usr/share/vorlix444/help/", "config"};  // "config" is a file
    const QString start = QDir::currentPath();
    const StoreIn store(t.Path("config/vorlix444"));
    MessageAnswers answers;
    EXPECT_FALSE(EnterUserFilesDirectory(nullptr, ProgramFilesFor(t.Path("usr/bin"))));
    EXPECT_EQ(QDir::currentPath(), start);
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(answers.shown[0].text.startsWith("設定を保存するフォルダー「" + t.Path("config/vorlix444") + "」を作れません。"))
        << answers.shown[0].text.toStdString();
}

// An installed program's window keeps RC444.INI and C44Jotai.tmp, in their usual formats, in the
// configuration folder.
TEST(ProgramFiles, TheInstalledWindowWritesItsFilesIntoTheConfigurationFolder) {
    const Tree t{"usr/bin/", "usr/share/vorlix444/help/"};
    const QString start = QDir::currentPath();
    const StoreIn store(t.Path("config/vorlix444"));
    ASSERT_TRUE(EnterUserFilesDirectory(nullptr, ProgramFilesFor(t.Path("usr/bin"))));
    {
        MessageAnswers answers;  // 保存 asks first; OK
        MainWindow w;
        w.show();
        Ui(w).mnuHOZON->trigger();
        w.close();
    }
    QDir::setCurrent(start);
    EXPECT_TRUE(QFileInfo(t.Path("config/vorlix444/RC444.INI")).isFile());
    EXPECT_TRUE(QFileInfo(t.Path("config/vorlix444/C44Jotai.tmp")).isFile());
    EXPECT_FALSE(QFileInfo(QDir(start).filePath("RC444.INI")).exists());
}
