// What the user sees after a change of position or colours, at 75, 100 and 200 %: the screen's
// picture (the window's backing store as last flushed, not a fresh rendering of the widgets).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ui/colour_editor.h"
#include "ui/colour_scheme.h"
#include "ui/short_solve_controller.h"
#include "ui/window_scale.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::WindowTest;

namespace {

struct SeenWindow : WindowTest {
    void SetUp() override {}
    void OpenAt(int percent) {
        StoreScale(percent);
        Open();
    }
    // The stickers as the screen shows them: the flushed picture of the window, read at every
    // sticker's anchor in pixels of the current scale. Only events are served, nothing is
    // painted on purpose: a change that asked no repaint of the picture shows the old one.
    Cube Seen() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QWidget* client = w->findChild<QWidget*>("ClientArea");
        const QImage shot = w->screen()->grabWindow(w->winId()).toImage();
        const double scale = w->View().surface.Scale();
        const qreal ratio = shot.devicePixelRatio();
        Cube c;
        for (Face f : kAllFaces)
            for (int cell = 1; cell <= 16; ++cell) {
                const QPoint at = client->mapTo(w.get(), QPoint(ScaledPixels(w->View().AX(f, cell), scale),
                                                                ScaledPixels(w->View().AY(f, cell), scale)));
                const QRgb v = shot.pixel(qRound(at.x() * ratio), qRound(at.y() * ratio));
                c.s[static_cast<std::size_t>(Sticker(f, cell))] =
                    static_cast<StickerColor>(qRed(v) | (qGreen(v) << 8) | (qBlue(v) << 16));
            }
        return c;
    }
    static constexpr int kScales[] = {75, 100, 200};
};

}  // namespace

TEST_F(SeenWindow, TheEditorsPaintShowsAtOnce) {
    for (int percent : kScales) {
        OpenAt(percent);
        ASSERT_EQ(Seen(), SolvedCube()) << percent;
        ColourEditor& editor = w->Editor();
        Ui(*w).mnuNURI->trigger();
        ASSERT_TRUE(editor.Editing()) << percent;
        editor.Choose(0);  // the unknown colour
        editor.Paint(Face::U, 6);
        editor.Choose(4);
        editor.Paint(Face::F, 16);
        const Cube seen = Seen();
        EXPECT_EQ(seen, editor.Painted()) << percent;
        EXPECT_EQ(seen(Face::U, 6), ColourEditor::kPalette[0]) << percent;
        EXPECT_EQ(seen(Face::F, 16), ColourEditor::kPalette[4]) << percent;
        editor.Cancel();
        EXPECT_EQ(Seen(), SolvedCube()) << percent;  // the model's colours again
        w.reset();
    }
}

TEST_F(SeenWindow, AnUndoAndARestoreShowAtOnce) {
    for (int percent : kScales) {
        OpenAt(percent);
        w->EnqueueFormula("R+u-");
        Ui(*w).mnuUndo->trigger();
        EXPECT_EQ(Seen(), w->st.CubeState) << percent;
        EXPECT_NE(w->st.CubeState, SolvedCube()) << percent;
        Ui(*w).cmdHYOUJI->click();
        EXPECT_EQ(Seen(), SolvedCube()) << percent;
        Ui(*w).mnuUndo->trigger();  // right after 初期状態: the position before it
        EXPECT_EQ(Seen(), w->st.CubeState) << percent;
        EXPECT_NE(w->st.CubeState, SolvedCube()) << percent;
        w.reset();
    }
}

TEST_F(SeenWindow, AColourSchemeChangeShowsAtOnce) {
    for (int percent : kScales) {
        OpenAt(percent);
        Ui(*w).mnuHaishoku->trigger();
        auto* dialog = w->findChild<ColourSchemeDialog*>();
        ASSERT_NE(dialog, nullptr) << percent;
        const QColor picked(0x20, 0x60, 0xA0);
        dialog->pickColour = [&](const QColor&, QWidget*, const QString&) { return picked; };
        dialog->cmdColour[static_cast<std::size_t>(Face::U)]->click();
        const Cube seen = Seen();
        for (int cell = 1; cell <= 16; ++cell)
            EXPECT_EQ(QColor(RgbOfColor(seen(Face::U, cell))), picked) << percent << " U" << cell;
        EXPECT_EQ(seen(Face::F, 1), SolvedCube()(Face::F, 1)) << percent;
        dialog->cmdStandard->click();
        EXPECT_EQ(Seen(), SolvedCube()) << percent;
        w.reset();
    }
}

// The short solver's progress bar stands under the mode line at every scale (the line's text
// grows with the scale; a bar left at its 100 % place covered it from 150 % on), and the
// scramble line stays inside the client area, under the lowest buttons.
TEST_F(SeenWindow, TheProgressBarAndTheScrambleLineCoverNothing) {
    for (int percent : {75, 100, 150, 200}) {
        OpenAt(percent);
        w->SetModeCaption([] { return QStringLiteral("短手順の表を準備中…"); });
        QWidget* bar = w->ShortSolver().Progress();
        ASSERT_EQ(bar->parentWidget(), Ui(*w).lblM1->parentWidget()) << percent;
        EXPECT_FALSE(bar->geometry().intersects(Ui(*w).lblM1->geometry())) << percent;
        EXPECT_GT(bar->geometry().top(), Ui(*w).lblM1->geometry().top()) << percent;
        QWidget* client = Ui(*w).lblScramble->parentWidget();
        EXPECT_TRUE(client->rect().contains(Ui(*w).lblScramble->geometry())) << percent;
        for (const char* name : {"cmdEND", "cmdTYUSI", "cmdHINT"})
            EXPECT_FALSE(Ui(*w).lblScramble->geometry().intersects(client->findChild<QWidget*>(name)->geometry()))
                << percent << name;
        w.reset();
    }
}

// The button 次の一手 covers no other control at any scale, in either language, and steps aside
// (with 短手順で解く) for 中止 while a solve runs.
TEST_F(SeenWindow, TheNextMoveButtonCoversNothing) {
    for (Language language : {Language::Japanese, Language::English}) {
        SetLanguage(language);
        for (int percent : {75, 100, 150, 200}) {
            OpenAt(percent);
            QWidget* hint = Ui(*w).cmdHINT;
            QWidget* client = hint->parentWidget();
            ASSERT_TRUE(hint->isVisible());
            EXPECT_TRUE(client->rect().contains(hint->geometry())) << percent;
            // Its caption fits.
            EXPECT_LE(hint->fontMetrics().horizontalAdvance(Ui(*w).cmdHINT->text()), hint->width()) << percent;
            for (QWidget* other : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == hint || !other->isVisible()) continue;
                EXPECT_FALSE(hint->geometry().intersects(other->geometry()))
                    << percent << " " << other->objectName().toStdString();
            }
            // 中止 takes its place while a solve runs.
            w->Session().SetMode(Mode::StageSolveRunning);
            EXPECT_FALSE(hint->isVisible()) << percent;
            w->Session().SetMode(Mode::Idle);
            EXPECT_TRUE(hint->isVisible()) << percent;
            w.reset();
        }
    }
    SetLanguage(Language::Japanese);
}
