// The settings file at start-up and exit, and the saved state through the menu, in the
// window; each test runs in its own empty working directory.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/saved_state.h"
#include "ui/history_window.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::MessageAnswers;
using vx::testing::WindowTest;

namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A window opened on the settings in the working directory, its speed as read.
std::unique_ptr<MainWindow> Start() {
    auto w = std::make_unique<MainWindow>();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
}

bool MovedTo(QWidget* w, QPoint at) {
    w->move(at);
    return QTest::qWaitFor([&] { return w->pos() == at; }, 30000);
}

QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

TEST(SettingsInWindow, ButtonAndCloseBoxWriteTheFileTheMenuLeavesIt) {
    constexpr std::string_view kOld = " 1500\r\n 3000\r\n\r\n\r\n 100\r\n-1\r\n\r\n";
    struct Exit {
        const char* name;
        void (*close)(MainWindow&);
        bool writes;
    };
    for (const Exit& exit : {Exit{"cmdEND", [](MainWindow& w) { QTest::mouseClick(Ui(w).cmdEND, Qt::LeftButton); }, true},
                             Exit{"close box", [](MainWindow& w) { w.close(); }, true},
                             Exit{"mnuEND", [](MainWindow& w) { Ui(w).mnuEND->trigger(); }, false}}) {
        WriteBytes("RC444.INI", kOld);
        auto w = Start();
        EXPECT_EQ(w->pos(), QPoint(100, 200)) << exit.name;
        ASSERT_TRUE(MovedTo(w.get(), {120, 90}));
        w->st.AnimationSpeed = 300;
        Ui(*w).mnuRireki->trigger();
        ASSERT_TRUE(MovedTo(w->History(), {30, 400}));
        exit.close(*w);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(ReadBytes("RC444.INI"),
                  exit.writes ? " 1800\r\n 1350\r\n 450\r\n 6000\r\n 300\r\n-1\r\n-1\r\n" : kOld)
            << exit.name;
    }
    // The next start finds everything where the last exit through the button left it.
    WriteBytes("RC444.INI", " 1800\r\n 1350\r\n 450\r\n 6000\r\n 300\r\n-1\r\n-1\r\n");
    auto w = Start();
    EXPECT_EQ(w->pos(), QPoint(120, 90));
    EXPECT_EQ(w->st.AnimationSpeed, 300);
    EXPECT_EQ(w->st.AnimationEnabled, kTrue);
    EXPECT_TRUE(w->History()->isVisible());
    EXPECT_EQ(w->History()->pos(), QPoint(30, 400));
}

// Line 7 opens the history window only when it reads exactly "-1"; places that would be on
// no screen are brought onto one; without a file the window is centred and the defaults hold.
TEST(SettingsInWindow, StartupPlacesBothWindowsOnTheScreen) {
    struct Case {
        const char* file;
        bool history;
        int speed;
        Flag animation;
    };
    for (const Case& c : {Case{" 1500\r\n 3000\r\n 600\r\n 900\r\n 50\r\n 0\r\n-1\r\n", true, 50, kFalse},
                          Case{" 1500\r\n 3000\r\n 600\r\n 900\r\n 50\r\n-1\r\n -1\r\n", false, 50, kTrue},
                          Case{"-60000\r\n 3000\r\n-90000\r\n 99999\r\n 75\r\n-1\r\n-1\r\n", true, 75, kTrue},
                          Case{nullptr, false, 100, kTrue}}) {
        std::error_code ec;
        fs::remove("RC444.INI", ec);
        if (c.file) WriteBytes("RC444.INI", c.file);
        auto w = Start();
        const std::string name = c.file ? c.file : "no file";
        EXPECT_EQ(w->st.AnimationSpeed, c.speed) << name;
        EXPECT_EQ(w->st.AnimationEnabled, c.animation) << name;
        EXPECT_EQ(w->History()->isVisible(), c.history) << name;
        const QRect screen = Screen();
        if (!c.file) {
            // Centred by the window's own size (the frame is not known before it shows); the
            // offscreen platform may shift a window with a negative left edge by its frame.
            const QSize size = w->sizeHint();
            const QPoint centred(screen.left() + (screen.width() - size.width()) / 2,
                                 screen.top() + (screen.height() - size.height()) / 2);
            EXPECT_LE((w->pos() - centred).manhattanLength(), 3) << w->pos().x() << "," << w->pos().y();
        } else if (c.file[0] == '-') {
            // Left edges far off the screen come back to its edge; the title bars are on it.
            EXPECT_EQ(w->pos().x(), screen.left());
            EXPECT_EQ(w->pos().y(), std::min(200, screen.bottom() + 1 - w->sizeHint().height()));
            const QRect history = w->History()->frameGeometry();
            EXPECT_EQ(history.left(), screen.left());
            EXPECT_TRUE(screen.contains(QRect(history.topLeft(), QSize(history.width(), 30))))
                << history.top() << " in " << screen.height();
        } else {
            EXPECT_EQ(w->pos(), QPoint(100, 200));
            EXPECT_EQ(w->History()->pos(), QPoint(40, 60));
        }
    }
}

TEST(SettingsInWindow, UnreadableOrUnwritableFileIsToldAndDefaultsApply) {
    fs::create_directory("RC444.INI");  // neither readable as a file nor replaceable
    MessageAnswers answers;
    auto w = Start();
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(answers.shown[0].text, "設定ファイル「RC444.INI」を読み込めませんでした。既定の設定で起動します。");
    EXPECT_EQ(w->st.AnimationSpeed, 100);
    w->close();
    ASSERT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(answers.shown[1].text, "設定ファイル「RC444.INI」を書き込めませんでした。設定は保存されていません。");
    EXPECT_TRUE(fs::is_directory("RC444.INI"));
}

struct SavedStateInWindow : WindowTest {};

TEST_F(SavedStateInWindow, OpenBringsBackTheCubeOnlyAndUndoGoesOnFromTheRecord) {
    MessageAnswers answers;
    w->Shikiset("F+u-");
    const Cube saved = w->st.CubeState;
    Ui(*w).mnuHOZON->trigger();
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].kind, MessageKind::Confirm);
    EXPECT_EQ(answers.shown[0].title, "確認");
    EXPECT_EQ(answers.shown[0].text, "現在の状態を保存します。");
    const std::string bytes = ReadBytes("C44Jotai.tmp");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 152);
    EXPECT_EQ(bytes.substr(0, 11), " 16777215\r\n");

    Click("cmdTimer");
    w->Shikiset("R+");
    Ui(*w).mnuLOAD->trigger();
    ASSERT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(answers.shown[1].text, "保存された状態を呼び出します。");
    EXPECT_EQ(w->st.CubeState, saved);
    EXPECT_EQ(w->st.Snapshot, saved);
    EXPECT_EQ(Shown(), saved);
    EXPECT_EQ(w->st.MoveRecord, "R+u-F+");
    EXPECT_EQ(w->st.MoveCount, 1);
    EXPECT_EQ(Text("lblTESU"), " 1");
    EXPECT_EQ(w->History()->List1->item(0)->text(), "F+ u- R+ ");

    Click("cmdModosi");  // the record still holds R+ from before the open
    EXPECT_EQ(w->st.CubeState, Headless("R-", saved));
    EXPECT_EQ(w->st.MoveRecord, "u-F+");
}

TEST_F(SavedStateInWindow, CancelChangesNothingAndWritesNothing) {
    MessageAnswers answers({false, false});
    w->Shikiset("B+");
    Ui(*w).mnuHOZON->trigger();
    EXPECT_TRUE(fs::is_empty(fs::current_path()));

    const Cube before = w->st.CubeState;
    MainState other;
    other.CubeState = Headless("L2");
    ASSERT_TRUE(SaveStateFile(other, "C44Jotai.tmp").ok());
    Ui(*w).mnuLOAD->trigger();
    EXPECT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(w->st.CubeState, before);
}

TEST_F(SavedStateInWindow, FileFailuresAreToldAndChangeNothing) {
    MessageAnswers answers;
    w->Shikiset("D+");
    const Cube before = w->st.CubeState;
    Ui(*w).mnuLOAD->trigger();  // no file yet
    fs::create_directory("C44Jotai.tmp");
    Ui(*w).mnuHOZON->trigger();
    Ui(*w).mnuLOAD->trigger();
    std::vector<QString> errors;
    for (const auto& m : answers.shown)
        if (m.kind == MessageKind::Error) errors.push_back(m.text);
    EXPECT_EQ(errors, (std::vector<QString>{"保存された状態がありません。状態ファイル「C44Jotai.tmp」が見つかりません。",
                                            "状態ファイル「C44Jotai.tmp」に保存できませんでした。",
                                            "状態ファイル「C44Jotai.tmp」を読み込めませんでした。"}));
    EXPECT_EQ(w->st.CubeState, before);
    EXPECT_EQ(Shown(), before);
}
