/*
 * Tests the seven-line settings file from both ends. WriteSettings and ReadSettings handle the raw
 * CRLF lines. LoadSettingsAtStartup fills a MainState and returns the main window's place, whether
 * to show the history window, and a FileResult. SaveSettingsAtExit and SaveSettingsFile write the
 * file back so that a failed write leaves the old file in place. KeepOnScreen and
 * HistoryWindowPlace pull stored window positions back onto the given screens. Most tests work in
 * a fresh TempDir and check both the returned values and the exact bytes on disk.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "files/animation_options.h"
#include "files/settings_file.h"
#include "temp_dir.h"

#if defined(__linux__)
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace vx;
using vx::testing::ReadBytes;
using vx::testing::TempDir;
using vx::testing::WriteBytes;

namespace {

// One 1280 x 1024 screen, and the main window's outer size.
DesktopLayout OneScreen() {
    DesktopLayout d;
    d.primary = {0, 0, 19200, 15360};
    d.screens = {d.primary};
    // A window of this size on this screen centres at ((19200 - 13275) / 2, (15360 - 10215) / 2),
    // which truncates to (2962, 2572), the default place the startup tests expect.
    d.windowWidth = 13275;
    d.windowHeight = 10215;
    return d;
}

}  // namespace

TEST(SettingsFile, WritesSevenCrLfLines) {
    const SettingsLines lines{" 1920", " 1440", " 3510", " 5970", " 100", "-1", "-1"};
    std::ostringstream out;
    WriteSettings(out, lines);
    EXPECT_EQ(out.str(), " 1920\r\n 1440\r\n 3510\r\n 5970\r\n 100\r\n-1\r\n-1\r\n");
}

TEST(SettingsFile, ReadsWhatThereIsAndLeavesTheRestEmpty) {
    struct Case {
        const char* text;
        SettingsLines lines;
    };
    // A lone CR, a lone LF and CRLF each end a line. Lines the text lacks read as empty, empty
    // text gives an empty result, and lines past the seventh are dropped.
    const Case cases[] = {
        {" 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n-1\r\n-1\r\n", {" 1", " 2", " 3", " 4", " 5", "-1", "-1"}},
        {" 1\n 2\n", {" 1", " 2", "", "", "", "", ""}},
        {" 1\r 2\r\n\r\n 4", {" 1", " 2", "", " 4", "", "", ""}},
        {"", {}},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n", {"1", "2", "3", "4", "5", "6", "7"}},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(ReadSettings(in), c.lines) << c.text;
    }
}

TEST(SettingsFile, FirstStartCentresTakesDefaultsAndExitWritesSevenLines) {
    TempDir dir;
    MainState st;
    // A missing file is not an error worth a message: the status is NotFound, the message is empty
    // and the defaults apply.
    const StartupSettings s = LoadSettingsAtStartup(st, dir / "RC444.INI", OneScreen());
    EXPECT_EQ(s.file.status, FileStatus::NotFound);
    EXPECT_EQ(s.file.message, "");
    EXPECT_EQ(s.mainWindow, (TwipPoint{2962, 2572}));
    EXPECT_FALSE(s.showHistory);
    EXPECT_EQ(st.AnimationSpeed, 100);
    EXPECT_EQ(st.AnimationEnabled, kTrue);
    EXPECT_EQ(st.HistoryVisible, "");
    EXPECT_EQ(st.SettingsLines, (SettingsLines{" 2962", " 2572", "", "", "100", "", ""}));
    // The empty history lines read as 0, so the history window goes to the screen's top-left
    // corner.
    const TwipPoint history = HistoryWindowPlace(st, 9210, 3000, OneScreen().screens);
    EXPECT_EQ(history, (TwipPoint{0, 0}));

    const FileResult r = SaveSettingsAtExit(st, dir / "RC444.INI", {2962, 2572}, history);
    EXPECT_TRUE(r.ok());
    // An enabled animation is written as -1. The empty HistoryVisible text is written back as an
    // empty seventh line.
    EXPECT_EQ(ReadBytes(dir / "RC444.INI"), " 2962\r\n 2572\r\n 0\r\n 0\r\n 100\r\n-1\r\n\r\n");
}

TEST(SettingsFile, StoredSettingsComeBackAtTheNextStart) {
    TempDir dir;
    MainState first;
    first.AnimationSpeed = 300;
    first.AnimationEnabled = kFalse;
    first.HistoryVisible = "-1";
    ASSERT_TRUE(SaveSettingsAtExit(first, dir / "RC444.INI", {1920, 1440}, {3510, 5970}).ok());
    // kFalse is written as " 0" while the raw "-1" of HistoryVisible is written unchanged.
    EXPECT_EQ(ReadBytes(dir / "RC444.INI"), " 1920\r\n 1440\r\n 3510\r\n 5970\r\n 300\r\n 0\r\n-1\r\n");

    MainState next;
    const StartupSettings s = LoadSettingsAtStartup(next, dir / "RC444.INI", OneScreen());
    EXPECT_TRUE(s.file.ok());
    EXPECT_EQ(s.mainWindow, (TwipPoint{1920, 1440}));
    EXPECT_TRUE(s.showHistory);
    EXPECT_EQ(HistoryWindowPlace(next, 9210, 3000, OneScreen().screens), (TwipPoint{3510, 5970}));
    next.SettingsLines[2] = "-40000";  // a history window lost to the left comes back
    // A history window 9210 wide at -40000 has no part on the screen, so its left edge is pulled
    // to 0 and its top is kept.
    EXPECT_EQ(HistoryWindowPlace(next, 9210, 3000, OneScreen().screens), (TwipPoint{0, 5970}));
    EXPECT_EQ(next.AnimationSpeed, 300);
    EXPECT_EQ(next.AnimationEnabled, kFalse);
    EXPECT_EQ(next.HistoryVisible, "-1");
}

TEST(SettingsFile, HistoryOpensOnlyForExactlyMinusOne) {
    struct Case {
        const char* line7;
        bool open;
    };
    // Only the exact text -1 opens the history window; blanks, a leading zero or an empty line do
    // not. The raw text is kept in HistoryVisible either way.
    const Case cases[] = {{"-1", true}, {" -1", false}, {"-1 ", false}, {"-01", false}, {"0", false}, {"", false}};
    for (const Case& c : cases) {
        TempDir dir;
        WriteBytes(dir / "RC444.INI", std::string(" 0\r\n 0\r\n 0\r\n 0\r\n 100\r\n-1\r\n") + c.line7 + "\r\n");
        MainState st;
        EXPECT_EQ(LoadSettingsAtStartup(st, dir / "RC444.INI", OneScreen()).showHistory, c.open) << '"' << c.line7 << '"';
        EXPECT_EQ(st.HistoryVisible, c.line7);
    }
}

TEST(SettingsFile, ShortOrOddFilesReadLeniently) {
    struct Case {
        const char* text;
        TwipPoint main;
        int speed;
        Flag enabled;
    };
    const Case cases[] = {
        {" 100\r\n 200", {100, 200}, 0, 0},                              // short: the rest reads 0
        {"x\r\n\r\n\r\n\r\n fast\r\n yes\r\n", {0, 0}, 0, 0},            // no numbers
        {" 150.5\r\n 151.5\r\n\r\n\r\n 99999\r\n-1.5\r\n", {150, 152}, 32767, -2},
        {" 3000\r\n 2000\r\n\r\n\r\n 75\r\n-1\r\n", {3000, 2000}, 75, -1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteBytes(dir / "RC444.INI", c.text);
        MainState st;
        const StartupSettings s = LoadSettingsAtStartup(st, dir / "RC444.INI", OneScreen());
        EXPECT_TRUE(s.file.ok());
        EXPECT_EQ(s.mainWindow, c.main) << c.text;
        EXPECT_EQ(st.AnimationSpeed, c.speed) << c.text;
        EXPECT_EQ(st.AnimationEnabled, c.enabled) << c.text;
    }
}

TEST(SettingsFile, SpeedSeventyFiveSelectsStandardWhenTheDialogOpens) {
    TempDir dir;
    WriteBytes(dir / "RC444.INI", " 0\r\n 0\r\n\r\n\r\n 75\r\n-1\r\n\r\n");
    MainState st;
    LoadSettingsAtStartup(st, dir / "RC444.INI", OneScreen());
    ASSERT_EQ(st.AnimationSpeed, 75);
    EXPECT_EQ(OpenAnimationDialog(st), kStandardOption);
    // Opening the dialog maps 75 to the standard option and stores 100 at once, before any answer
    // from the dialog.
    EXPECT_EQ(st.AnimationSpeed, 100);  // already, even if the dialog is cancelled now
}

TEST(SettingsFile, WindowPlacesOffEveryScreenComeBackToTheNearest) {
    // Two screens side by side: 1280 x 1024 and, to its right, 1920 x 1080.
    const std::vector<TwipRect> screens{{0, 0, 19200, 15360}, {19200, 0, 28800, 16200}};
    struct Case {
        TwipRect window;
        TwipPoint place;
    };
    const Case cases[] = {
        {{1920, 1440, 13275, 10215}, {1920, 1440}},    // on the first screen
        {{30000, 3000, 13275, 10215}, {30000, 3000}},  // on the second, beyond 16 bits
        {{-11000, 1440, 13275, 10215}, {-11000, 1440}},  // mostly off the left, 2275 twips still on
        {{-12000, 1440, 13275, 10215}, {0, 1440}},     // only 1275 twips on: too little to grab
        {{60000, 2000, 13275, 10215}, {34725, 2000}},  // right of everything: onto the second
        {{5000, -300, 13275, 10215}, {5000, 0}},       // title bar above the top
        {{5000, 15000, 13275, 10215}, {5000, 5145}},   // title bar below the bottom
        {{-32768, -32768, 13275, 10215}, {0, 0}},
        {{10000, 20000, 40000, 20000}, {19200, 0}},    // larger than any screen: its corner
    };
    for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.window, screens), c.place) << c.window.left << "," << c.window.top;
    // With no screens at all, the position comes back unchanged.
    EXPECT_EQ(KeepOnScreen({-99999, 5, 10, 10}, {}), (TwipPoint{-99999, 5}));
}

TEST(SettingsFile, UnreadableFileIsReportedAndDefaultsApply) {
    TempDir dir;
    // A directory with the file's name makes the read fail, unlike a missing file.
    std::filesystem::create_directory(dir / "RC444.INI");
    MainState st;
    // Starting from 0 proves that the default of 100 is written, not merely left in place.
    st.AnimationSpeed = 0;
    const StartupSettings s = LoadSettingsAtStartup(st, dir / "RC444.INI", OneScreen());
    EXPECT_EQ(s.file.status, FileStatus::ReadFailed);
    EXPECT_EQ(s.file.message, "設定ファイル「RC444.INI」を読み込めませんでした。既定の設定で起動します。");
    EXPECT_EQ(st.AnimationSpeed, 100);
    EXPECT_EQ(s.mainWindow, (TwipPoint{2962, 2572}));
}

TEST(SettingsFile, RandomAndTruncatedFilesNeverCrash) {
    TempDir dir;
    const std::string good = " 1920\r\n 1440\r\n 3510\r\n 5970\r\n 100\r\n-1\r\n-1\r\n";
    const DesktopLayout desk = OneScreen();
    // Every prefix of a good file, from empty to complete, must read without error. For this file
    // good.size() is 42.
    for (std::size_t n = 0; n <= good.size(); ++n) {
        WriteBytes(dir / "RC444.INI", good.substr(0, n));
        MainState st;
        const StartupSettings s = LoadSettingsAtStartup(st, dir / "RC444.INI", desk);
        ASSERT_TRUE(s.file.ok());
        // The 40-byte prefix is the first to end in the whole seventh line, -1.
        ASSERT_EQ(s.showHistory, n >= good.size() - 2);  // "-1" complete, with or without its line end
    }
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> byte(0, 255), len(0, 300);
    for (int i = 0; i < 300; ++i) {
        std::string s;
        // Odd rounds use any byte value. Even rounds pick from the 15 characters of the literal,
        // which look like settings text.
        for (int k = len(gen); k > 0; --k) s.push_back(static_cast<char>(i % 2 ? byte(gen) : " 0123456789-.\r\n"[byte(gen) % 15]));
        WriteBytes(dir / "RC444.INI", s);
        MainState st;
        const StartupSettings r = LoadSettingsAtStartup(st, dir / "RC444.INI", desk);
        ASSERT_TRUE(r.file.ok());
        // The title bar is always on the one screen, wide enough to grab.
        ASSERT_GE(r.mainWindow.left + desk.windowWidth, 1500);
        ASSERT_LE(r.mainWindow.left, 19200 - 1500);
        ASSERT_GE(r.mainWindow.top, 0);
        ASSERT_LE(r.mainWindow.top, 15360 - 450);
    }
}

TEST(AtomicWrite, ReplacesTheOldFileAndLeavesNothingElse) {
    TempDir dir;
    WriteBytes(dir / "RC444.INI", "old contents that are longer than the new ones\r\n");
    SettingsLines lines{" 1", " 2", " 3", " 4", " 5", "-1", "0"};
    ASSERT_TRUE(SaveSettingsFile(dir / "RC444.INI", lines).ok());
    EXPECT_EQ(ReadBytes(dir / "RC444.INI"), " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n-1\r\n0\r\n");
    // One entry means no temporary file was left beside the settings file.
    EXPECT_EQ(dir.Count(), 1u);
}

TEST(AtomicWrite, FailuresAreReportedAndLeaveTheOldFile) {
    TempDir dir;
    const SettingsLines lines{" 1", " 2", " 3", " 4", " 5", "-1", "0"};
    const std::string expected = "設定ファイル「RC444.INI」を書き込めませんでした。設定は保存されていません。";

    // The directory does not exist: nowhere to put even the temporary file.
    FileResult r = SaveSettingsFile(dir / "missing" / "RC444.INI", lines);
    EXPECT_EQ(r.status, FileStatus::WriteFailed);
    EXPECT_EQ(r.message, expected);
    // Nothing may be created when the target directory is missing.
    EXPECT_EQ(dir.Count(), 0u);

    // The name is taken by a directory, which must survive.
    std::filesystem::create_directory(dir / "RC444.INI");
    WriteBytes(dir / "RC444.INI" / "keep", "x");
    r = SaveSettingsFile(dir / "RC444.INI", lines);
    EXPECT_EQ(r.status, FileStatus::WriteFailed);
    EXPECT_EQ(ReadBytes(dir / "RC444.INI" / "keep"), "x");
    // The only entry is still the directory, and its contents survive.
    EXPECT_EQ(dir.Count(), 1u);
}

#if defined(__linux__)
TEST(AtomicWrite, DiskFullMidWriteKeepsTheOldFile) {
    // A file-size limit makes the write fail after a few bytes, as a full disk would.
    TempDir dir;
    const std::string old = " 1\r\n 2\r\n";
    WriteBytes(dir / "RC444.INI", old);
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it turns
    // the overflow into a failed write instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Four bytes is less than the new contents, so the write to the temporary file fails partway
    // through.
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult r = SaveSettingsFile(dir / "RC444.INI", {" 1920", " 1440", " 3510", " 5970", " 100", "-1", "-1"});
    // The limit and the handler are restored before the checks, so a failed expectation cannot
    // leave them changed for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(r.status, FileStatus::WriteFailed);
    EXPECT_EQ(ReadBytes(dir / "RC444.INI"), old);
    // The partly written temporary file must be gone and the old file untouched.
    EXPECT_EQ(dir.Count(), 1u);
}

namespace {

// Marks a directory immutable while alive: nobody, root included, can add, remove or rename
// a name in it. Used where directory permissions do not hold (tests running as root).
class ImmutableDirectory {
public:
    // Sets the immutable flag by reading the directory's flags and adding it. Setting it needs a
    // privilege the user may lack, so on_ is true only when the set call succeeded.
    explicit ImmutableDirectory(const std::filesystem::path& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            on_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // Clears only a flag this object set. The descriptor is closed whenever the open succeeded.
    ~ImmutableDirectory() {
        int flags = 0;
        if (on_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    ImmutableDirectory(const ImmutableDirectory&) = delete;
    ImmutableDirectory& operator=(const ImmutableDirectory&) = delete;
    // Lets the caller skip the test when the directory could not be made immutable.
    bool on() const { return on_; }

private:
    int fd_;
    // False when the open, the read of the flags or the set failed.
    bool on_ = false;
};

}  // namespace

TEST(AtomicWrite, ReadOnlyDirectoryKeepsTheOldFile) {
    TempDir dir;
    const std::string old = " 1\r\n 2\r\n";
    WriteBytes(dir / "RC444.INI", old);
    // Leaves the owner read and search rights only, so no name can be added to or removed from the
    // directory.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Declared after dir, so it is destroyed first and the flag is cleared before TempDir removes
    // the directory.
    std::optional<ImmutableDirectory> immutable;
    // The access check still reports write access when the user bypasses permission checks, as
    // root does. The immutable flag then stands in for the permissions.
    if (::access(dir.path().c_str(), W_OK) == 0) {
        immutable.emplace(dir.path());
        if (!immutable->on()) GTEST_SKIP() << "cannot make a directory read-only for this user";
    }
    const FileResult r = SaveSettingsFile(dir / "RC444.INI", {" 1920", " 1440", "", "", " 100", "-1", ""});
    EXPECT_EQ(r.status, FileStatus::WriteFailed);
    // A failed save must leave the old bytes exactly as they were.
    EXPECT_EQ(ReadBytes(dir / "RC444.INI"), old);
}
#endif
