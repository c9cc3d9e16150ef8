// The animation dialog ANIME and the About window.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSysInfo>

#include "ui/about_window.h"
#include "ui/animation_dialog.h"
#include "ui/fonts.h"
#include "window_fixture.h"

using namespace vx;
using vx::testing::WindowTest;

namespace {

// Fixture over WindowTest's main window w; OpenAnime goes through the menu action and finds the
// dialog by the object name "ANIME", so a null result means no dialog was made under that name.
struct Dialogs : WindowTest {
    AnimationDialog* OpenAnime() {
        Ui(*w).mnuANIME->trigger();
        return w->findChild<AnimationDialog*>("ANIME");
    }
    // Lets a dialog that closed itself be deleted.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace

TEST_F(Dialogs, AnimeShowsSixSpeedsPlacedFromTheMainWindow) {
    AnimationDialog* d = OpenAnime();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle(), "動作表示の設定");
    EXPECT_EQ(d->size(), QSize(337, 204));
    // The dialog is placed from the main window, 267 pixels right of and below its position, not
    // centred on the screen.
    EXPECT_EQ(d->pos(), w->pos() + QPoint(267, 267));
    EXPECT_EQ(d->Label1->text(), "回転動作のスピード");
    EXPECT_EQ(d->Command1->text(), "決定");
    EXPECT_EQ(d->Command2->text(), "キャンセル");
    struct Option {
        const char* caption;
        int left, top;
    };
    // Captions and twip positions are indexed like Option1, so options[3] describes the button at
    // index 3; this is not the on-screen order, since index 1 sits right of index 2 on the same
    // row.
    const Option options[] = {{"標準", 840, 840},         {"遅い", 3120, 840},       {"速い", 1920, 840},
                              {"動作表示なし", 840, 1800}, {"とても遅い", 2280, 1320}, {"とても速い", 840, 1320}};
    for (int i = 0; i < 6; ++i) {
        QRadioButton* b = d->Option1[static_cast<std::size_t>(i)];
        EXPECT_EQ(b->objectName(), "Option1_" + QString::number(i));
        EXPECT_EQ(b->text(), options[i].caption);
        // Only the top-left corner is compared; the zero width and height make the rectangle just
        // a point.
        EXPECT_EQ(b->pos(), TwipsRect(options[i].left, options[i].top, 0, 0).topLeft()) << i;
        for (QRadioButton* other : d->Option1)  // no caption runs under another option
            if (other != b) {
                EXPECT_FALSE(b->geometry().intersects(other->geometry())) << i;
            }
    }
    // A second click brings the same dialog forward; once closed, it is gone.
    Ui(*w).mnuANIME->trigger();
    // The second trigger must not build another AnimationDialog; findChildren counts every one
    // under w.
    EXPECT_EQ(w->findChildren<AnimationDialog*>().size(), 1);
    d->close();
    Flush();
    EXPECT_EQ(w->findChild<AnimationDialog*>(), nullptr);
}

// Opening selects the option of the current speed; "決定" stores the chosen one and switches
// the animation by it, "キャンセル" and the close box change nothing; an unknown speed is
// set to 100 as soon as the dialog opens.
TEST_F(Dialogs, AnimeSelectionAndResult) {
    // The three ways to end the dialog: the 決定 button, the キャンセル button, or close() as the close
    // box would.
    enum class Close { Confirm, Cancel, CloseBox };
    struct Case {
        int speed;
        Flag animation;
        int selected;  // at opening
        int click;     // -1: none
        Close close;
        int speedAfter;
        Flag animationAfter;
    };
    // Openings at 300, 150, 50 and 0 check options 4, 1, 2 and 3, and 100 or the unmatched 75
    // check option 0. Confirming option 3 stores 0 with animation off, option 5 stores 25 with it
    // on, and option 0 or 4 keeps the speed and turns animation on, so {100, kFalse} ends as {100,
    // kTrue}.
    const Case cases[] = {
        {300, kTrue, 4, -1, Close::Confirm, 300, kTrue},   {100, kFalse, 0, -1, Close::Confirm, 100, kTrue},
        {100, kTrue, 0, 3, Close::Confirm, 0, kFalse},     {0, kFalse, 3, 5, Close::Confirm, 25, kTrue},
        {150, kTrue, 1, 5, Close::Cancel, 150, kTrue},     {50, kTrue, 2, 1, Close::CloseBox, 50, kTrue},
        {75, kTrue, 0, -1, Close::Cancel, 100, kTrue},     {75, kFalse, 0, 2, Close::CloseBox, 100, kFalse},
    };
    for (const Case& c : cases) {
        // The state is set before each opening because the checked option is compared against it;
        // the previous pass's dialog is already deleted.
        w->st.AnimationSpeed = c.speed;
        w->st.AnimationEnabled = c.animation;
        AnimationDialog* d = OpenAnime();
        ASSERT_NE(d, nullptr);
        const std::string name = std::to_string(c.speed) + " click " + std::to_string(c.click);
        EXPECT_TRUE(d->Option1[static_cast<std::size_t>(c.selected)]->isChecked()) << name;
        // 75 matches no option, so opening alone has already replaced it with 100.
        if (c.speed == 75) {
            EXPECT_EQ(w->st.AnimationSpeed, 100) << name;  // before any button
        }
        // -1 means no click, so the option checked at opening stays chosen.
        if (c.click >= 0) QTest::mouseClick(d->Option1[static_cast<std::size_t>(c.click)], Qt::LeftButton);
        switch (c.close) {
        case Close::Confirm: QTest::mouseClick(d->Command1, Qt::LeftButton); break;
        case Close::Cancel: QTest::mouseClick(d->Command2, Qt::LeftButton); break;
        case Close::CloseBox: d->close(); break;
        }
        // Without the flush, findChild below would still find the closed dialog.
        Flush();
        EXPECT_EQ(w->findChild<AnimationDialog*>(), nullptr) << name;
        EXPECT_EQ(w->st.AnimationSpeed, c.speedAfter) << name;
        EXPECT_EQ(w->st.AnimationEnabled, c.animationAfter) << name;
    }
}

TEST(About, NamesTheSystemItRunsOn) {
    const struct {
        const char* kernel;
        const char* name;
    } cases[] = {{"linux", "Linux"},     {"winnt", "Windows"}, {"darwin", "macOS"}, {"freebsd", "FreeBSD"},
                 {"netbsd", "NetBSD"},   {"openbsd", "OpenBSD"}, {"qnx", "qnx"},   {"", "this system"}};
    // Going by the cases, qnx comes back unchanged and an empty kernel type gives "this system".
    for (const auto& c : cases) EXPECT_EQ(PlatformName(c.kernel), c.name) << c.kernel;
}

TEST_F(Dialogs, AboutIsCentredWithoutTitleAndClosesWithOk) {
    Ui(*w).mnuVer->trigger();
    auto* a = w->findChild<AboutWindow*>("About");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), "");
    // None of the close, minimise/maximise or system-menu hints may be set.
    EXPECT_FALSE(a->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint));
    EXPECT_EQ(a->size(), QSize(438, 211));
    EXPECT_EQ(a->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    const QRect screen = w->screen()->geometry();
    // Centred on w's screen by the window's own size: on a 1920×1080 screen at the origin, x =
    // (1920 − 438) / 2 = 741 and y = 869 / 2 = 434, the half dropped.
    EXPECT_EQ(a->pos(), QPoint(screen.left() + (screen.width() - 438) / 2, screen.top() + (screen.height() - 211) / 2));
    EXPECT_EQ(a->Title->text(), "VORLIX 4×4 ");
    EXPECT_TRUE(a->Title->font().bold() && a->Title->font().italic());
#ifdef Q_OS_LINUX
    EXPECT_EQ(a->Platform->text(), "for Linux");  // the system it runs on, never "for Windows" here
#endif
    EXPECT_EQ(a->Platform->text(), "for " + PlatformName(QSysInfo::kernelType()));
    // The platform label may begin up to 8 pixels left of the title's right edge, and no further.
    EXPECT_GE(a->Platform->x(), a->Title->x() + a->Title->width() - 8);
    // The form "Version  X.Y" (two blanks) with the project's one version.
    EXPECT_TRUE(QRegularExpression("^Version  [0-9]+\\.[0-9]+$").match(a->Version->text()).hasMatch()) << a->Version->text().toStdString();
    EXPECT_EQ(a->Version->text(), QString("Version  ") + VX_VERSION);
    EXPECT_EQ(a->Command1->text(), "OK(&O)");
    EXPECT_TRUE(a->Command1->isDefault());
    // Each descendant widget's geometry must lie inside the window's own rectangle, so nothing is
    // cut off by the fixed 438×211 size.
    for (QWidget* c : a->findChildren<QWidget*>()) EXPECT_TRUE(a->rect().contains(c->geometry())) << c->objectName().toStdString();

    Ui(*w).mnuVer->trigger();
    EXPECT_EQ(w->findChildren<AboutWindow*>().size(), 1);
    // OK closes the window; it leaves the child list only once the deferred delete is flushed.
    QTest::mouseClick(a->Command1, Qt::LeftButton);
    Flush();
    EXPECT_EQ(w->findChild<AboutWindow*>(), nullptr);
}
