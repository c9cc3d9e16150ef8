// Every caption of every window fits its control: the fixed layouts in twips must not cut
// off a character at the fonts the windows use. Run once in Japanese and once in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "ui/about_window.h"
#include "ui/animation_dialog.h"
#include "ui/core_texts.h"
#include "ui/fonts.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/solver_message.h"
#include "ui/window_scale.h"
#include "ui/translation.h"

using namespace vx;

namespace {

// The captions of `window` that do not fit, as "name 'caption' needs WxH, has WxH".
std::vector<std::string> ClippedCaptions(const QWidget& window) {
    std::vector<std::string> out;
    for (const QWidget* c : window.findChildren<QWidget*>()) {
        QString text;
        QSize need;
        QSize has = c->size();
        const QFontMetrics fm(c->font());
        if (const auto* l = qobject_cast<const QLabel*>(c)) {
            text = l->text();
            need = l->sizeHint();
            // A wrapped caption is measured at its own width.
            if (l->wordWrap()) need = QSize(std::min(need.width(), has.width()), l->heightForWidth(has.width()));
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(c)) {
            text = b->text();
            QString shown = text;
            shown.remove('&');
            need = QSize(fm.horizontalAdvance(shown) + 8, fm.height() + 4);  // a little room for the bevel
            if (!qobject_cast<const QPushButton*>(c)) need = b->sizeHint();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(c)) {
            text = g->title();
            need = QSize(fm.horizontalAdvance(text) + 16, 0);
            has.setHeight(0);
        }
        if (text.isEmpty() || (need.width() <= has.width() && need.height() <= has.height())) continue;
        out.push_back(c->objectName().toStdString() + " '" + text.toStdString() + "' needs " +
                      std::to_string(need.width()) + "x" + std::to_string(need.height()) + ", has " +
                      std::to_string(has.width()) + "x" + std::to_string(has.height()));
    }
    return out;
}

}  // namespace

class CaptionsFit : public ::testing::TestWithParam<Language> {};

namespace vx {
void PrintTo(Language language, std::ostream* os) { *os << LanguageCode(language).toStdString(); }
}  // namespace vx

TEST_P(CaptionsFit, InEveryWindow) {
    // The program's own font, as its main() sets it.
    const QFont before = QApplication::font();
    QApplication::setFont(GothicFont(9));
    SetLanguage(GetParam());
    {
        MainWindow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        AnimationDialog anime(w.st, &w);
        AboutWindow about(&w);
        SolverMessage messg(&w);
        messg.Prepare([] { return CoreText("六面が完成しました。"); }, [] { return CoreText("確認"); });
        w.SetModeCaption([] { return StageCaption("センターキューブを４枚ずつ揃えます。  2面完成しました。"); });
        const std::vector<QWidget*> windows{&w, w.History(), &anime, &about, &messg};
        for (QWidget* win : windows) {
            EXPECT_EQ(ClippedCaptions(*win), std::vector<std::string>{}) << win->objectName().toStdString();
        }
    }
    SetLanguage(Language::Japanese);
    QApplication::setFont(before);
}

TEST(CaptionsFit, InTheMainWindowAtEveryListedScale) {
    const QFont before = QApplication::font();
    QApplication::setFont(GothicFont(9));
    for (int percent : kScalePercents) {
        StoreScale(percent);
        MainWindow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_DOUBLE_EQ(w.View().surface.Scale(), percent / 100.0);
        w.SetModeCaption([] { return StageCaption("センターキューブを４枚ずつ揃えます。  2面完成しました。"); });
        EXPECT_EQ(ClippedCaptions(w), std::vector<std::string>{}) << percent << " %";
    }
    QApplication::setFont(before);
}
INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionsFit, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return LanguageCode(info.param).toStdString(); });
