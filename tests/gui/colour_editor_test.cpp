// The colour editor in the main window, the sticker hit test behind it, copy and paste of
// facelet strings, and 開く and start-up refusing what is no sound file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <map>

#include "files/saved_state.h"
#include "notation/facelets.h"
#include "solver/letter_tables.h"
#include "solver/solvable_check.h"
#include "ui/action_queue.h"
#include "ui/click_label.h"
#include "ui/colour_editor.h"
#include "ui/history_window.h"
#include "ui/solver_controller.h"
#include "view/sticker_hit.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::MessageAnswers;
using vx::testing::WindowTest;

namespace {

// 96 colours, one per sticker, none of them black or the background.
StickerColor DistinctColour(int sticker) { return 0x102030 + sticker * 0x010305; }

}  // namespace

// Every sticker painted in its own colour: each pixel well inside a painted region is hit-tested
// to the sticker painted there, and every sticker is hit over a good part of its area.
TEST(StickerHit, AgreesWithThePaintedDrawingOnAll96Stickers) {
    CubeView view;
    view.ComputeAnchors();
    view.surface.Clear();
    view.DrawGrid();
    Cube c;
    std::map<StickerColor, int> stickerOf;
    for (int i = 0; i < 96; ++i) {
        c.s[static_cast<std::size_t>(i)] = DistinctColour(i);
        stickerOf[DistinctColour(i)] = i;
    }
    view.PaintCube(c);
    const QImage img = view.surface.Image();
    auto colourAt = [&](int x, int y) {
        const QRgb v = img.pixel(x, y);
        return static_cast<StickerColor>(qRed(v) | (qGreen(v) << 8) | (qBlue(v) << 16));
    };
    std::array<int, 96> agreed{};
    for (int y = 1; y + 1 < img.height(); ++y)
        for (int x = 1; x + 1 < img.width(); ++x) {
            const auto it = stickerOf.find(colourAt(x, y));
            bool interior = it != stickerOf.end();
            for (int dy = -1; dy <= 1 && interior; ++dy)
                for (int dx = -1; dx <= 1; ++dx) interior = interior && colourAt(x + dx, y + dy) == it->first;
            const auto hit = StickerAt(view, x * 15 + 7, y * 15 + 7);
            if (!interior) continue;
            ASSERT_TRUE(hit.has_value()) << x << "," << y;
            ASSERT_EQ(Sticker(hit->face, hit->cell), it->second) << x << "," << y;
            ++agreed[static_cast<std::size_t>(it->second)];
        }
    for (int i = 0; i < 96; ++i) EXPECT_GT(agreed[static_cast<std::size_t>(i)], 100) << "sticker " << i;
    // Between the drawings there is nothing to paint.
    for (const auto& [x, y] : {std::pair{0, 0}, {5400, 5600}, {3650, 2200}, {9000, 6000}})
        EXPECT_FALSE(StickerAt(view, x, y).has_value()) << x << "," << y;
}

struct ColourEditorTest : WindowTest {
    ColourEditor& Ed() { return w->Editor(); }
    // A click on the drawing in the middle of a sticker, as the user makes it.
    void ClickSticker(Face f, int cell) {
        QTest::mouseClick(w->findChild<QWidget*>("ClientArea"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(TwipsToPixels(w->View().AX(f, cell)), TwipsToPixels(w->View().AY(f, cell))));
    }
    void Key(Qt::Key k) { QTest::keyClick(w.get(), k); }
    // Paints the editor's cube into `target` by keys and clicks.
    void PaintInto(const Cube& target) {
        for (Face f : kAllFaces)
            for (int cell = 1; cell <= 16; ++cell) {
                if (Ed().Painted()(f, cell) == target(f, cell)) continue;
                for (int k = 0; k <= 6; ++k)
                    if (ColourEditor::kPalette[static_cast<std::size_t>(k)] == target(f, cell)) Key(Qt::Key(Qt::Key_0 + k));
                ClickSticker(f, cell);
            }
    }
};

TEST_F(ColourEditorTest, EditingLocksTurnsAndCancelOrEscapeBringsBackExactlyWhatWas) {
    w->Shikiset("R+u-F2");
    const MainState before = w->st;
    for (bool byEscape : {false, true}) {
        Ui(*w).mnuNURI->trigger();
        ASSERT_TRUE(Ed().Editing());
        EXPECT_EQ(Text("lblM1"), "色の入力中");
        EXPECT_TRUE(Ed().isVisible());
        EXPECT_FALSE(Ui(*w).Image2[0]->isVisible());
        EXPECT_FALSE(Ui(*w).Frame1->isVisible());
        EXPECT_FALSE(Ui(*w).cmdRND->isEnabled());
        EXPECT_FALSE(Ui(*w).cmdJIDOU->isEnabled());
        EXPECT_FALSE(Ui(*w).mnuLOAD->isEnabled());
        EXPECT_FALSE(Ui(*w).mnuPASTE->isEnabled());
        // The queue refuses every turn while the editor holds its lock.
        int refusals = 0;
        w->Actions().refused = [&] { ++refusals; };
        EXPECT_FALSE(w->EnqueueFormula("R+"));
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(w->st.CubeState, before.CubeState);
        // Keys choose, clicks paint the editor's cube on every face, the hidden ones too.
        Key(Qt::Key_4);
        EXPECT_EQ(Ed().Chosen(), 4);
        EXPECT_TRUE(Ed().Palette[4]->isChecked());
        for (Face f : kAllFaces) ClickSticker(f, 6);
        Key(Qt::Key_0);
        ClickSticker(Face::D, 16);
        for (Face f : kAllFaces) EXPECT_EQ(ShownAt(f, 6), FaceColor[3]);
        EXPECT_EQ(ShownAt(Face::D, 16), kUnknownColour);
        EXPECT_EQ(w->st.CubeState, before.CubeState);  // only the painting changed

        if (byEscape)
            Key(Qt::Key_Escape);
        else
            Click("cmdTORIKESHI");
        EXPECT_FALSE(Ed().Editing());
        EXPECT_FALSE(Ed().isVisible());
        EXPECT_EQ(w->st.CubeState, before.CubeState);
        EXPECT_EQ(w->st.Snapshot, before.Snapshot);
        EXPECT_EQ(w->st.PieceTables, before.PieceTables);
        EXPECT_EQ(w->st.MoveRecord, before.MoveRecord);
        EXPECT_EQ(Shown(), before.CubeState);
        EXPECT_EQ(Text("lblM1"), "手動モード");
        EXPECT_TRUE(Ui(*w).Image2[0]->isVisible());
        EXPECT_TRUE(Ui(*w).cmdRND->isEnabled());
        EXPECT_TRUE(Ui(*w).mnuLOAD->isEnabled());
    }
    // Keys do nothing outside the editing mode.
    Key(Qt::Key_2);
    EXPECT_EQ(Ed().Chosen(), 0);
}

TEST_F(ColourEditorTest, ARefusedAcceptKeepsTheEditorOpenWithTheReason) {
    const Cube before = w->st.CubeState;
    Ui(*w).mnuNURI->trigger();
    Click("cmdFromUnknown");
    for (Face f : kAllFaces) EXPECT_EQ(ShownAt(f, 1), kUnknownColour);
    Key(Qt::Key_1);
    ClickSticker(Face::F, 1);
    Key(Qt::Key_Return);
    EXPECT_TRUE(Ed().Editing());
    EXPECT_EQ(Ed().Reason(), "この配置にはできません。色の決まっていないシールが95枚残っています。");
    EXPECT_EQ(w->st.CubeState, before);

    Click("cmdFromSolved");
    EXPECT_EQ(Ed().Reason(), "");
    Key(Qt::Key_5);
    ClickSticker(Face::F, 1);  // a green sticker on the red-white-blue corner
    Click("cmdKAKUTEI");
    EXPECT_TRUE(Ed().Editing());
    EXPECT_EQ(Ed().Reason(), "この配置にはできません。色の枚数が合いません。赤が15枚、緑が17枚です（どの色も16枚です）。");
    Key(Qt::Key_Escape);
    EXPECT_EQ(w->st.CubeState, before);
}

TEST_F(ColourEditorTest, APaintedRealCubeIsAcceptedLikeAnOpenedOneAndSolved) {
    w->Shikiset("B+");
    const std::string recordBefore = w->st.MoveRecord;
    MainState scrambled;
    {
        HeadlessHooks h(scrambled);
        Shikiset(scrambled, h, "R+u-F2l+D-Bw+X+");
    }
    Ui(*w).mnuNURI->trigger();
    Click("cmdFromSolved");
    PaintInto(scrambled.CubeState);
    ASSERT_EQ(Ed().Painted(), scrambled.CubeState);
    Click("cmdKAKUTEI");
    EXPECT_FALSE(Ed().Editing());
    EXPECT_EQ(w->st.CubeState, scrambled.CubeState);
    EXPECT_EQ(w->st.Snapshot, scrambled.CubeState);
    EXPECT_EQ(Shown(), scrambled.CubeState);
    EXPECT_EQ(w->st.MoveRecord, recordBefore);  // as after 開く
    // Letter tables made from the stickers: the first centre letter is U6's colour.
    EXPECT_EQ(w->st.PieceTables.CentreLetters[1].view(), LetterOfColor(scrambled.CubeState(Face::U, 6)));
    // Copy gives its facelet string.
    Ui(*w).mnuCOPY->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), FaceletsOf(scrambled.CubeState));

    w->Solver().showRefusal = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
    w->Solver().runMessage = [](SolverMessage&) {};
    Ui(*w).cmdJIDOU->click();
    EXPECT_TRUE(IsSolved(w->st.CubeState));
}

TEST_F(ColourEditorTest, PasteTakesAFaceletStringAndRefusesAnythingElseWithTheReason) {
    MessageAnswers answers;
    w->Shikiset("L+");
    const Cube before = w->st.CubeState;
    QApplication::clipboard()->setText("UUUU");
    Ui(*w).mnuPASTE->trigger();
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].text, "クリップボードの内容は配置として使えません。\n配置の文字列は96文字のはずですが、4文字です。");
    EXPECT_EQ(w->st.CubeState, before);

    // A formula is named for what it is, on a line of its own after the reason.
    QApplication::clipboard()->setText("R U R' U'");
    Ui(*w).mnuPASTE->trigger();
    ASSERT_EQ(answers.shown.size(), 2u);
    EXPECT_TRUE(answers.shown[1].text.endsWith("\nこれは手順（式）のようです。手順は回転式履歴の式の欄に入れてください。"))
        << answers.shown[1].text.toStdString();
    EXPECT_EQ(w->st.CubeState, before);

    // A net pasted face by face, each face on its own line.
    const Cube target = Headless("r+U-Fw2");
    std::string net;
    for (std::size_t face = 0; face < 6; ++face) net += FaceletsOf(target).substr(16 * face, 16) + "\r\n";
    QApplication::clipboard()->setText(QString::fromStdString(net));
    Ui(*w).mnuPASTE->trigger();
    EXPECT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(w->st.CubeState, target);
    EXPECT_EQ(Shown(), target);
}

// 96 face letters typed into the formula box would run as 96 turns: they are refused with the
// hint that they are a facelet string, nothing turns, and the text stays to be copied.
TEST_F(ColourEditorTest, AFaceletStringInTheFormulaBoxIsNamedAndNotRun) {
    MessageAnswers answers;
    const QString facelets = QString::fromStdString(FaceletsOf(Headless("R+U-")));
    w->History()->Text1->setText(facelets);
    w->History()->cmdNYURYOK->click();
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_TRUE(answers.shown[0].text.startsWith("これは配置の文字列（96文字）のようなので")) << answers.shown[0].text.toStdString();
    EXPECT_TRUE(IsSolved(w->st.CubeState));
    EXPECT_EQ(w->st.MoveRecord, "");
    EXPECT_EQ(w->History()->Text1->text(), facelets);
}

TEST_F(ColourEditorTest, OpenRefusesADamagedSavedCubeAndKeepsThePosition) {
    MessageAnswers answers;
    {
        std::ofstream("C44Jotai.tmp", std::ios::binary) << " 16777215\r\n 16777215\r\n";
    }
    w->Shikiset("D+");
    const Cube before = w->st.CubeState;
    Ui(*w).mnuLOAD->trigger();
    ASSERT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(answers.shown[1].kind, MessageKind::Error);
    EXPECT_EQ(answers.shown[1].text, "状態ファイル「C44Jotai.tmp」は152行のはずですが、2行しかありません。開きませんでした。");
    EXPECT_EQ(w->st.CubeState, before);
    EXPECT_EQ(Shown(), before);

    std::filesystem::remove("C44Jotai.tmp");
    ASSERT_EQ(::mkfifo("C44Jotai.tmp", 0600), 0);
    Ui(*w).mnuLOAD->trigger();  // at once, not waiting for a writer
    ASSERT_EQ(answers.shown.size(), 4u);
    EXPECT_EQ(answers.shown[3].text, "状態ファイル「C44Jotai.tmp」は通常のファイルではないので読みません。");
    EXPECT_EQ(w->st.CubeState, before);
}

TEST(SettingsFifo, AFifoWhereTheSettingsShouldBeIsRefusedAtStartUp) {
    ASSERT_EQ(::mkfifo("RC444.INI", 0600), 0);
    MessageAnswers answers;
    auto w = std::make_unique<MainWindow>();
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].text, "設定ファイル「RC444.INI」は通常のファイルではないので読みません。既定の設定で起動します。");
    EXPECT_EQ(w->st.AnimationSpeed, 100);
    Ui(*w).mnuEND->trigger();
    std::filesystem::remove("RC444.INI");
}
