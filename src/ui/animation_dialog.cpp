#include "ui/animation_dialog.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "files/animation_options.h"
#include "ui/core_texts.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/translation.h"
#include "view/surface.h"

namespace vx {

namespace {

// Right edge of every option's box: the next option on its row, or the dialog's margin.
constexpr int kOptionRightEdge = 4680;
constexpr int kOptionHeight = 375;

}  // namespace

AnimationDialog::AnimationDialog(MainState& st, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      st_(st) {
    setObjectName("ANIME");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    setFont(GothicFont(9));
    setFixedSize(TwipsToPixels(kAnimeClientWidth), TwipsToPixels(kAnimeClientHeight));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(TwipsRect(600, 360, 3600, 300));

    for (std::size_t i = 0; i < kAnimationOptions.size(); ++i) {
        const AnimationOption& o = kAnimationOptions[i];
        int right = kOptionRightEdge;
        for (const AnimationOption& other : kAnimationOptions)
            if (other.top == o.top && other.left > o.left) right = std::min(right, other.left);
        auto* b = new QRadioButton(this);
        b->setObjectName("Option1_" + QString::number(i));
        b->setProperty("index", static_cast<int>(i));
        // The box is as wide as its indicator and caption (a click elsewhere in it would not
        // select it), but never reaches the next option; in the current language's caption.
        const QRect box = TwipsRect(o.left, o.top, right - o.left, kOptionHeight);
        texts_.Bind([b, box, caption = o.caption] {
            b->setText(CoreText(caption));
            b->setGeometry(box.x(), box.y(), std::min(box.width(), b->sizeHint().width()), box.height());
        });
        // Toggled rather than clicked: the arrow keys move the selection too.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option1_Click(static_cast<int>(i));
        });
        Option1[i] = b;
    }

    struct Button {
        QPushButton** slot;
        const char* name;
        std::string_view caption;
        int left;
        void (AnimationDialog::*click)();
    };
    const Button buttons[] = {
        {&Command1, "Command1", kAnimeConfirm, 840, &AnimationDialog::Command1_Click},
        {&Command2, "Command2", kAnimeCancel, 2760, &AnimationDialog::Command2_Click},
    };
    for (const auto& b : buttons) {
        auto* w = new QPushButton(this);
        w->setObjectName(b.name);
        texts_.Bind([w, caption = b.caption] { w->setText(CoreText(caption)); });
        w->setGeometry(TwipsRect(b.left, 2340, 1455, 495));
        connect(w, &QPushButton::clicked, this, b.click);
        *b.slot = w;
    }
    Command1->setDefault(true);
    texts_.Bind([this] {
        setWindowTitle(CoreText(kAnimeCaption));
        Label1->setText(CoreText(kAnimeHeading));
    });

    // The load event: placed from the main window's corner, the current speed selected.
    move(mainWindow->pos() + QPoint(TwipsToPixels(kAnimeOffset), TwipsToPixels(kAnimeOffset)));
    pending_ = OpenAnimationDialog(st_);
    Option1[static_cast<std::size_t>(pending_)]->setChecked(true);
}

void AnimationDialog::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) texts_.Apply();
    QDialog::changeEvent(e);
}

void AnimationDialog::Option1_Click(int index) { pending_ = index; }

void AnimationDialog::Command1_Click() {
    ConfirmAnimationOption(st_, pending_);
    accept();
}

void AnimationDialog::Command2_Click() { reject(); }

}  // namespace vx
