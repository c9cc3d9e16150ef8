// The main window at other scales than 100 %: the first start's choice, the menu and keys of
// 拡大率, resizing with letterbox, and the drawing, the click targets and the fonts following.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "ui/click_label.h"
#include "ui/colour_editor.h"
#include "ui/history_window.h"
#include "ui/key_help_window.h"
#include "ui/translation.h"
#include "ui/fonts.h"
#include "ui/settings_store.h"
#include "ui/window_scale.h"
#include "view/click_targets.h"
#include "window_fixture.h"

using namespace vx;

TEST(WindowScaleChoice, FirstStartTakesTheLargestListedScaleThatFits) {
    const QSize at100(869, 642), frame(16, 48);
    struct Case {
        QSize available;
        int percent;
    };
    for (const Case& c : std::vector<Case>{
             {{1093, 574}, 75},    // 1366 x 768 at 125 %, less a panel
             {{1366, 728}, 100},   // the same screen at 100 %
             {{1920, 1040}, 150},  // 1920 x 1080
             {{2560, 1400}, 200},
             {{640, 440}, 75},     // nothing fits: the smallest
             {{885, 690}, 100},    // exactly
             {{884, 690}, 75},     // a pixel short
         })
        EXPECT_EQ(FirstStartScale(at100, frame, c.available), c.percent) << c.available.width() << "x" << c.available.height();
}

TEST(WindowScaleChoice, StepsThroughTheListedScales) {
    struct Case {
        int from, steps, to;
    };
    for (const Case& c : std::vector<Case>{{100, 1, 125}, {125, 1, 150}, {150, 1, 200}, {200, 1, 200}, {100, -1, 75},
                                          {75, -1, 75}, {110, 1, 125}, {110, -1, 100}, {300, -1, 200}, {50, 1, 75}})
        EXPECT_EQ(StepScale(c.from, c.steps), c.to) << c.from << " " << c.steps;
}

TEST(WindowScaleChoice, RectanglesScaleByTheirEdges) {
    EXPECT_EQ(ScaleRect(QRect(1, 1, 3, 3), 1.5), QRect(2, 2, 4, 4));  // edges 1.5 -> 2, 6 -> 6
    EXPECT_EQ(ScaleRect(QRect(72, 416, 97, 33), 2.0), QRect(144, 832, 194, 66));
    EXPECT_EQ(ScaleRect(QRect(0, 0, 869, 619), 0.75), QRect(0, 0, 652, 464));
}

namespace {

struct ScaledWindow : vx::testing::WindowTest {
    void SetUp() override {}  // each test opens the window at its scale
    void OpenAt(int percent) {
        StoreScale(percent);
        Open();
    }
    double Scale() const { return w->View().surface.Scale(); }
    // The cube as shown, read at the anchors in pixels of the current scale.
    Cube ShownScaled() {
        const QImage shot = client()->grab().toImage();
        Cube c;
        for (Face f : kAllFaces)
            for (int cell = 1; cell <= 16; ++cell) {
                const int x = ScaledPixels(w->View().AX(f, cell), Scale()), y = ScaledPixels(w->View().AY(f, cell), Scale());
                const QRgb v = shot.pixel(x, y);
                c.s[static_cast<std::size_t>(Sticker(f, cell))] = static_cast<StickerColor>(qRed(v) | (qGreen(v) << 8) | (qBlue(v) << 16));
            }
        return c;
    }
    QWidget* client() { return w->findChild<QWidget*>("ClientArea"); }
};

}  // namespace

TEST_F(ScaledWindow, EverythingFollowsTheScale) {
    struct Case {
        int percent;
        QSize client;
        int buttonFontPixels;  // 自動解法: 11.25 points, 15 pixels at 100 %
    };
    for (const Case& c : std::vector<Case>{{75, {652, 464}, 11}, {125, {1086, 774}, 19}, {200, {1738, 1238}, 30}}) {
        SCOPED_TRACE(c.percent);
        OpenAt(c.percent);
        EXPECT_DOUBLE_EQ(Scale(), c.percent / 100.0);
        EXPECT_EQ(client()->size(), c.client);
        EXPECT_EQ(w->centralWidget()->size(), c.client);  // no letterbox at a listed scale
        EXPECT_EQ(w->View().surface.LogicalWidth(), c.client.width());
        EXPECT_EQ(w->View().surface.Image().width(), qRound(869 * std::max(1.0, Scale() * w->View().surface.DevicePixelRatio())));
        EXPECT_EQ(Find<QPushButton>("cmdJIDOU")->geometry(), ScaleRect(TwipsRect(1080, 6240, 1455, 495), Scale()));
        EXPECT_EQ(Find<QPushButton>("cmdJIDOU")->font().pixelSize(), c.buttonFontPixels);
        EXPECT_EQ(Find("Image1_0")->geometry(), ScaleRect(TwipsRect(kImage1[0].x, kImage1[0].y, kImage1[0].w, kImage1[0].h), Scale()));
        // The pictures are painted at their new size, device pixels included.
        const QPixmap pm = Find<ClickLabel>("Image2_0")->pixmap();
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), Find("Image2_0")->size());
        // The drawing: every anchor shows the model, after a click on a scaled picture and on a
        // scaled area over F.
        Click("Image2_0");
        Click("Labn_3");
        EXPECT_EQ(w->st.CubeState, Headless(std::string(FormulaOf(kImage2, 0)) + std::string(FormulaOf(kLabn, 3))));
        EXPECT_EQ(ShownScaled(), w->st.CubeState);
        w->close();
        w.reset();
    }
}

TEST_F(ScaledWindow, KeysAndMenuChooseAndRememberTheScale) {
    OpenAt(100);
    QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Scale(), 1.25);
    EXPECT_EQ(StoredScale(), 125);
    EXPECT_EQ(w->centralWidget()->size(), QSize(1086, 774));
    QTest::keyClick(w.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Scale(), 1.5);
    QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Scale(), 1.0);
    QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);  // held at the smallest
    EXPECT_DOUBLE_EQ(Scale(), 0.75);
    EXPECT_EQ(StoredScale(), 75);
    auto* item = w->findChild<QAction*>("mnuKakudai_200");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_DOUBLE_EQ(Scale(), 2.0);
    EXPECT_EQ(ShownScaled(), w->st.CubeState);
    // Remembered for the next start.
    w->close();
    w.reset();
    Open();
    EXPECT_DOUBLE_EQ(Scale(), 2.0);
    EXPECT_TRUE(w->findChild<QAction*>("mnuKakudai_200")->isChecked());
}

TEST_F(ScaledWindow, ResizingScalesInProportionInsideALetterbox) {
    OpenAt(100);
    w->Shikiset("R+U-");
    const int menu = w->height() - w->centralWidget()->height();
    w->resize(1600, 700 + menu);  // wider than tall: bars left and right
    QTest::qWait(10);
    ASSERT_EQ(w->centralWidget()->size(), QSize(1600, 700));
    EXPECT_DOUBLE_EQ(Scale(), 700.0 / 619);
    EXPECT_EQ(client()->height(), 700);
    EXPECT_EQ(client()->x(), (1600 - client()->width()) / 2);
    const QImage shot = w->centralWidget()->grab().toImage();
    EXPECT_EQ(shot.pixel(3, 350) & 0xFFFFFFu, RgbOfColor(kBackgroundColor) & 0xFFFFFFu);     // the letterbox
    EXPECT_EQ(shot.pixel(1596, 350) & 0xFFFFFFu, RgbOfColor(kBackgroundColor) & 0xFFFFFFu);
    EXPECT_EQ(ShownScaled(), w->st.CubeState);
    // The window cannot be made smaller than 75 %.
    w->resize(100, 100);
    QTest::qWait(10);
    EXPECT_GE(w->centralWidget()->width(), 652);
    EXPECT_GE(w->centralWidget()->height(), 464);
    EXPECT_DOUBLE_EQ(Scale(), 0.75);
}

TEST_F(ScaledWindow, FirstStartChoosesAScaleThatFitsTheScreen) {
    SetFirstStartScale(0);
    Open();
    SetFirstStartScale(100);
    // The test platform's screen (800 x 600) holds the window whole only at 75 %.
    const QSize available = w->screen()->availableGeometry().size();
    if (available == QSize(800, 600)) {
        EXPECT_DOUBLE_EQ(Scale(), 0.75);
    }
    EXPECT_LE(w->frameGeometry().width(), available.width());
    EXPECT_LE(w->frameGeometry().height(), available.height());
    // Nothing is written until the user chooses.
    EXPECT_EQ(StoredScale(), 0);
}

TEST_F(ScaledWindow, ScalesThatDoNotFitTheScreenAreOfferedDisabled) {
    // The test platform's screen (800 pixels wide) has room for the window at 75 % only.
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (available.width() >= 869 + 16 || available.height() < 700) GTEST_SKIP();
    SetScalesLimitedByScreen(true);
    OpenAt(200);  // remembered from a larger screen: taken down to what fits
    EXPECT_DOUBLE_EQ(Scale(), 0.75);
    EXPECT_LE(w->frameGeometry().height(), available.height());
    w->findChild<QMenu*>("mnuKakudai")->aboutToShow();
    for (int p : kScalePercents) {
        const QAction* a = w->findChild<QAction*>("mnuKakudai_" + QString::number(p));
        SCOPED_TRACE(p);
        EXPECT_EQ(a->isEnabled(), p == 75);
        EXPECT_EQ(a->text().contains("画面に収まりません"), p != 75);
    }
    EXPECT_FALSE(w->findChild<QAction*>("mnuKakudaiUp")->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Scale(), 0.75);
    EXPECT_EQ(StoredScale(), 200);  // kept for the larger screen
    SetScalesLimitedByScreen(false);
}

TEST_F(ScaledWindow, OtherWindowsFollowTheScale) {
    OpenAt(100);
    HistoryWindow* history = w->History();
    history->show();
    const int fontAt100 = history->cmdNYURYOK->font().pixelSize();
    const QSize sizeAt100 = history->size();
    w->findChild<QAction*>("mnuKakudai_200")->trigger();
    EXPECT_EQ(history->cmdNYURYOK->font().pixelSize(), 2 * fontAt100);
    EXPECT_EQ(history->size(), 2 * sizeAt100);
    EXPECT_EQ(history->cmdNYURYOK->geometry(), ScaleRect(history->cmdNYURYOK->property("vxGeometryAt100").toRect(), 2.0));
    // A window shown later (the animation dialog) takes the scale as it opens; a dialog laid out
    // by its layout grows with its fonts.
    w->findChild<QAction*>("mnuANIME")->trigger();
    QWidget* anime = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "ANIME" && top->isVisible()) anime = top;
    ASSERT_NE(anime, nullptr);
    EXPECT_DOUBLE_EQ(anime->property("vxWindowScale").toDouble(), 2.0);
    anime->close();
    // Back at 75 %: the history window too.
    w->findChild<QAction*>("mnuKakudai_75")->trigger();
    EXPECT_EQ(history->cmdNYURYOK->font().pixelSize(), qRound(0.75 * fontAt100));
}

// A window the user resized keeps the user's size in proportion through every change of scale,
// whether the window is scaled as a whole (help) or lays itself out (player).
TEST_F(ScaledWindow, AResizedWindowKeepsTheUsersSizeInProportion) {
    OpenAt(100);
    Ui(*w).mnuHELPON->trigger();
    Ui(*w).mnuPLAYER->trigger();
    const auto shown = [](const char* name) -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name && top->isVisible()) return top;
        return nullptr;
    };
    const auto at = [](QSize size, double scale) { return ScaleRect(QRect(QPoint(0, 0), size), scale).size(); };
    struct Case {
        const char* name;
        std::vector<int> percents;
    };
    // (the player needs more than the tests' screen above 100 %)
    for (const Case& c : {Case{"HelpWindow", {125, 100, 75}}, Case{"PlayerWindow", {75}}}) {
        SCOPED_TRACE(c.name);
        QWidget* window = shown(c.name);
        ASSERT_NE(window, nullptr);
        w->findChild<QAction*>("mnuKakudai_100")->trigger();
        double scale = 1.0;
        QSize user = window->size() - QSize(40, 30);
        for (int percent : c.percents) {
            SCOPED_TRACE(percent);
            // The user's own size, then another scale.
            user = user.expandedTo(window->minimumSizeHint()) + QSize(37, 23);
            window->resize(user);
            ASSERT_EQ(window->size(), user);
            w->findChild<QAction*>(QStringLiteral("mnuKakudai_%1").arg(percent))->trigger();
            // In proportion, no smaller than its contents need.
            EXPECT_EQ(window->size(), at(user, percent / 100.0 / scale).expandedTo(window->minimumSizeHint()));
            scale = percent / 100.0;
            user = window->size();
        }
        window->close();
    }
}

// キー操作 at every scale in both languages: every entry of the shortcut list starts in one
// column, right of the widest keys (the scale keys' long cell, the player's arrows), and every
// text shows whole inside the window, also after the language changed with the window open; the
// window fits a full-HD screen at the scales the main window does there.
TEST_F(ScaledWindow, TheKeyWindowsColumnsLineUp) {
    for (Language language : {Language::Japanese, Language::English})
        for (int percent : {75, 100, 150, 200}) {
            SCOPED_TRACE(percent);
            SCOPED_TRACE(language == Language::English ? "en" : "ja");
            OpenAt(percent);
            Ui(*w).mnuKeys->trigger();
            auto* keys = w->findChild<KeyHelpWindow*>("KeyHelp");
            ASSERT_NE(keys, nullptr);
            ASSERT_TRUE(keys->isVisible());
            SetLanguage(language);  // the list made anew in the open window
            EXPECT_DOUBLE_EQ(keys->property("vxWindowScale").toDouble(), percent / 100.0);
            keys->layout()->activate();
            EXPECT_TRUE(keys->ShortcutsText().contains("Ctrl++, Ctrl+=, Ctrl+Shift++"));
            int entryX = -1;
            for (int row = 0;; ++row) {
                auto* key = keys->findChild<QLabel*>(QStringLiteral("ShortcutKeys_%1").arg(row));
                auto* entry = keys->findChild<QLabel*>(QStringLiteral("ShortcutEntry_%1").arg(row));
                if (!key || !entry) {
                    EXPECT_GT(row, 10);
                    break;
                }
                const QRect k(key->mapTo(keys, QPoint(0, 0)), key->size()), e(entry->mapTo(keys, QPoint(0, 0)), entry->size());
                if (entryX < 0) entryX = e.x();
                EXPECT_EQ(e.x(), entryX) << entry->text().toStdString();
                EXPECT_LT(k.x() + key->sizeHint().width(), entryX) << key->text().toStdString();
                for (QLabel* l : {key, entry}) {
                    EXPECT_TRUE(l->isVisible()) << l->text().toStdString();
                    EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
                    EXPECT_TRUE(keys->rect().contains(QRect(l->mapTo(keys, QPoint(0, 0)), l->size()))) << l->text().toStdString();
                }
            }
            EXPECT_GE(keys->Keys->width(), keys->Keys->sizeHint().width());
            // Up to 150 % it fits a full-HD screen with a title bar and borders, as the main window does.
            if (percent <= 150) {
                EXPECT_TRUE(FitsAt(100, keys->size(), QSize(16, 48), QSize(1920, 1080))) << keys->width() << "x" << keys->height();
            }
            keys->close();
            SetLanguage(Language::Japanese);
            w->close();
            w.reset();
        }
}

// The scramble's line under the cube keeps its size through rescales (a change of scale, the
// colour editor opening beside the cube): a wrapped caption is measured at its own width.
TEST_F(ScaledWindow, TheScrambleLineKeepsItsSizeThroughRescales) {
    OpenAt(100);
    QTest::mouseClick(Ui(*w).cmdRND, Qt::LeftButton);
    auto* line = Find<QLabel>("lblScramble");
    ASSERT_FALSE(line->text().isEmpty());
    const int pixels = line->font().pixelSize();
    w->findChild<QAction*>("mnuKakudai_75")->trigger();
    w->findChild<QAction*>("mnuKakudai_100")->trigger();
    EXPECT_EQ(line->font().pixelSize(), pixels);
    w->Editor().Begin();
    QTest::qWait(10);
    EXPECT_EQ(line->font().pixelSize(), pixels);
    w->Editor().Cancel();
}

// A button's picture (the colour swatches of 配色) follows the scale with its caption, drawn
// at its size.
TEST_F(ScaledWindow, ButtonPicturesFollowTheScale) {
    for (int percent : {75, 200}) {
        SCOPED_TRACE(percent);
        OpenAt(percent);
        Ui(*w).mnuHaishoku->trigger();
        QWidget* dialog = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "HAISHOKU" && top->isVisible()) dialog = top;
        ASSERT_NE(dialog, nullptr);
        auto* swatch = dialog->findChild<QPushButton*>("cmdColour_U");
        ASSERT_NE(swatch, nullptr);
        const QSize size = ScaleRect(QRect(0, 0, 28, 18), percent / 100.0).size();
        EXPECT_EQ(swatch->iconSize(), size);
        EXPECT_EQ(swatch->icon().pixmap(size).size(), size);
        dialog->close();
        w->close();
        w.reset();
    }
}

TEST_F(ScaledWindow, ThePaletteFitsItsPanelAtEveryScale) {
    for (int percent : {75, 100, 200}) {
        SCOPED_TRACE(percent);
        OpenAt(percent);
        ColourEditor& editor = w->Editor();
        editor.Begin();
        QTest::qWait(10);
        // The colour buttons' captions grow with the scale like the caption above them.
        auto* swatch = editor.findChild<QAbstractButton*>("Palette_1");
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(QFontInfo(swatch->font()).pixelSize(), QFontInfo(editor.font()).pixelSize());
        const QRect panel = editor.rect();
        std::vector<QRect> taken;
        for (QWidget* c : editor.findChildren<QWidget*>()) {
            if (!c->isVisible() || !(qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c))) continue;
            const QRect r(c->mapTo(&editor, QPoint(0, 0)), c->size());
            EXPECT_TRUE(panel.contains(r)) << c->objectName().toStdString();
            for (const QRect& other : taken) EXPECT_FALSE(r.intersects(other)) << c->objectName().toStdString();
            taken.push_back(r);
        }
        editor.Cancel();
        w->close();
        w.reset();
    }
}

// The mode line's messages shown while the turning controls are out (an on-screen solve, the
// short solver's answers in idle mode) cover none of them: a longer text takes a second line in
// the free band under the line, at every scale and in both languages.
TEST_F(ScaledWindow, TheModeLineCoversNoControlBesideIt) {
    const std::pair<const char*, const char*> messages[] = {
        {"vx::MainWindow", "画面で解いています（タイマー計測中）"},
        {"vx::MainWindow", "短手順: コピーする手順がまだありません。"},
        {"vx::ShortSolveController", "短手順: すでに揃っています。"},
        {"vx::ShortSolveController", "短手順: キューブが動いたので中止しました。"},
        {"vx::ShortSolveController", "短手順の表を準備中…"},
        {"vx::ShortSolveController", "ランダムな状態を作成中…"},
    };
    for (Language language : {Language::Japanese, Language::English})
        for (int percent : {75, 100, 200}) {
            SCOPED_TRACE(percent);
            SCOPED_TRACE(language == Language::English ? "en" : "ja");
            OpenAt(percent);
            SetLanguage(language);
            QWidget* line = Ui(*w).lblM1;
            for (auto [context, text] : messages) {
                w->SetModeCaption([context, text] { return QCoreApplication::translate(context, text); });
                const QRect r = line->geometry();
                EXPECT_TRUE(client()->rect().contains(r)) << text;
                for (QWidget* c : client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (c == line || !c->isVisibleTo(client())) continue;
                    EXPECT_FALSE(r.intersects(c->geometry())) << text << " covers " << c->objectName().toStdString();
                }
                EXPECT_GE(line->height() * line->width(), line->sizeHint().width() * line->fontMetrics().height())
                    << text;  // the whole text has room
            }
            w->close();
            w.reset();
        }
    SetLanguage(Language::Japanese);
}
