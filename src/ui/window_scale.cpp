#include "ui/window_scale.h"
#include "ui/translation.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/settings_store.h"
#include "view/surface.h"

namespace vx {

namespace {

constexpr char kScaleKey[] = "view/scale";
// What each widget was at 100 %, kept on the widget itself.
constexpr char kGeometryAt100[] = "vxGeometryAt100";
constexpr char kFontPixelsAt100[] = "vxFontPixelsAt100";
constexpr char kFontPointsAt100[] = "vxFontPointsAt100";

int Scaled(int v, double scale) { return static_cast<int>(std::lround(v * scale)); }

int& FirstStartOverride() {
    static int percent = 0;
    return percent;
}

}  // namespace

int FirstStartScale(QSize at100, QSize frame, QSize available) {
    for (auto it = kScalePercents.rbegin(); it != kScalePercents.rend(); ++it) {
        const double s = *it / 100.0;
        if (Scaled(at100.width(), s) + frame.width() <= available.width() &&
            Scaled(at100.height(), s) + frame.height() <= available.height())
            return *it;
    }
    return kScalePercents.front();
}

int StepScale(int percent, int steps) {
    auto it = std::lower_bound(kScalePercents.begin(), kScalePercents.end(), percent);
    auto i = static_cast<int>(it - kScalePercents.begin());
    // A percent between two listed ones steps up to the next one above, down to the one below.
    if (it == kScalePercents.end() || *it != percent) {
        if (steps > 0) --steps;
        else if (steps < 0) { --i; ++steps; }
    }
    i = std::clamp(i + steps, 0, static_cast<int>(kScalePercents.size()) - 1);
    return kScalePercents[static_cast<std::size_t>(i)];
}

int StoredScale() {
    bool ok = false;
    const int v = OpenSettingsStore()->value(kScaleKey).toInt(&ok);
    if (!ok || std::find(kScalePercents.begin(), kScalePercents.end(), v) == kScalePercents.end()) return 0;
    return v;
}

void StoreScale(int percent) { OpenSettingsStore()->setValue(kScaleKey, percent); }

void SetFirstStartScale(int percent) { FirstStartOverride() = percent; }

QRect ScaleRect(QRect at100, double scale) {
    const int left = Scaled(at100.left(), scale), top = Scaled(at100.top(), scale);
    return {left, top, Scaled(at100.left() + at100.width(), scale) - left,
            Scaled(at100.top() + at100.height(), scale) - top};
}

void ScaleFont(QWidget* w, double scale) {
    if (!w->property(kFontPixelsAt100).isValid() && !w->property(kFontPointsAt100).isValid()) {
        if (w->font().pixelSize() > 0)
            w->setProperty(kFontPixelsAt100, w->font().pixelSize());
        else
            w->setProperty(kFontPointsAt100, w->font().pointSizeF());
    }
    QFont f = w->font();
    if (const QVariant px = w->property(kFontPixelsAt100); px.isValid())
        f.setPixelSize(std::max(1, Scaled(px.toInt(), scale)));
    else
        f.setPointSizeF(std::max(1.0, w->property(kFontPointsAt100).toDouble() * scale));
    w->setFont(f);
}

void PlaceScaled(QWidget* w, QWidget* area, QRect at100, double scale) {
    w->setParent(area);
    w->setProperty(kGeometryAt100, at100);
    w->setGeometry(ScaleRect(at100, scale));
    ScaleFont(w, scale);
}

void ScaleWidgets(QWidget* root, double scale) {
    ScaleFont(root, scale);
    for (QWidget* c : root->findChildren<QWidget*>()) {
        if (c->isWindow()) continue;
        if (!c->property(kGeometryAt100).isValid()) c->setProperty(kGeometryAt100, c->geometry());
        c->setGeometry(ScaleRect(c->property(kGeometryAt100).toRect(), scale));
        // Fonts a widget only inherits follow its parent's.
        if (c->testAttribute(Qt::WA_SetFont)) ScaleFont(c, scale);
        // Line heights do not grow quite in proportion with the font: a caption that would
        // no longer fit its box takes the next smaller size.
        auto* label = qobject_cast<QLabel*>(c);
        if (!label || label->text().isEmpty() || label->sizeHint().height() <= label->height()) continue;
        if (!c->testAttribute(Qt::WA_SetFont)) ScaleFont(c, scale);
        QFont f = c->font();
        while (f.pixelSize() > 6 && label->sizeHint().height() > label->height()) {
            f.setPixelSize(f.pixelSize() - 1);
            c->setFont(f);
        }
    }
}

ScaledClientHost::ScaledClientHost(QWidget* client, QSize at100, std::function<void(double)> rescaled,
                                   QWidget* parent)
    : QWidget(parent), client_(client), at100_(at100), rescaled_(std::move(rescaled)) {
    setObjectName("ScaledClientHost");
    client_->setParent(this);
    client_->move(0, 0);
    // The letterbox shows the client area's own background colour.
    setPalette(client_->palette());
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ScaledClientHost::SetPreferredScale(double scale) {
    preferred_ = scale;
    updateGeometry();
}

QSize ScaledClientHost::sizeHint() const { return ScaleRect(QRect(QPoint(0, 0), at100_), preferred_).size(); }

QSize ScaledClientHost::minimumSizeHint() const {
    return ScaleRect(QRect(QPoint(0, 0), at100_), kSmallestScale).size();
}

void ScaledClientHost::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    double s = std::min(static_cast<double>(width()) / at100_.width(), static_cast<double>(height()) / at100_.height());
    s = std::max(s, kSmallestScale);
    // A window sized to a listed scale shows exactly that scale, whatever the rounding.
    for (int p : kScalePercents)
        if (std::abs(s - p / 100.0) * at100_.height() < 1.5) s = p / 100.0;
    if (s != scale_) {
        scale_ = s;
        ScaleWidgets(client_, s);
        client_->setFixedSize(ScaleRect(QRect(QPoint(0, 0), at100_), s).size());
        if (rescaled_) rescaled_(s);
    }
    client_->move(std::max(0, (width() - client_->width()) / 2), std::max(0, (height() - client_->height()) / 2));
}

WindowScale::WindowScale(QMainWindow& window, QWidget* client, QMenu* before, std::function<void(double)> rescaled)
    : QObject(&window), window_(window) {
    const QSize at100 = client->size();
    client->setMinimumSize(0, 0);
    client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    host_ = new ScaledClientHost(client, at100, std::move(rescaled));
    window_.setCentralWidget(host_);

    mnuHYOUJI = new QMenu(window_.menuBar());
    mnuHYOUJI->setObjectName("mnuHYOUJI");
    mnuHYOUJI->setFont(window_.menuBar()->font());
    window_.menuBar()->insertMenu(before ? before->menuAction() : nullptr, mnuHYOUJI);
    mnuKakudai = mnuHYOUJI->addMenu(QString());
    mnuKakudai->setObjectName("mnuKakudai");
    mnuKakudai->setFont(window_.menuBar()->font());
    group_ = new QActionGroup(this);
    for (int p : kScalePercents) {
        QAction* a = mnuKakudai->addAction(QString::number(p) + " %");
        a->setObjectName("mnuKakudai_" + QString::number(p));
        a->setCheckable(true);
        a->setData(p);
        group_->addAction(a);
        if (p == 100) a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
        connect(a, &QAction::triggered, this, [this, p] { Choose(p); });
    }
    mnuKakudai->addSeparator();
    QAction* larger = mnuKakudai->addAction(QString());
    larger->setObjectName("mnuKakudaiUp");
    // Ctrl+plus as typed on most keyboards (with or without Shift), and on the number pad.
    larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)});
    connect(larger, &QAction::triggered, this, [this] { Choose(StepScale(chosen_, 1)); });
    QAction* smaller = mnuKakudai->addAction(QString());
    smaller->setObjectName("mnuKakudaiDown");
    smaller->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(smaller, &QAction::triggered, this, [this] { Choose(StepScale(chosen_, -1)); });
    retranslate_ = [this, larger, smaller] {
        mnuHYOUJI->setTitle(tr("表示"));
        mnuKakudai->setTitle(tr("拡大率"));
        larger->setText(tr("拡大"));
        smaller->setText(tr("縮小"));
    };
    retranslate_();
    OnLanguageChanged(this, retranslate_);
    // The keys work wherever the focus is in the window, the menu closed.
    window_.addActions(mnuKakudai->actions());

    chosen_ = StoredScale();
    if (chosen_ == 0) chosen_ = FirstStartOverride();
    if (chosen_ == 0) {
        // Until the user chooses, the scale follows the screen at every start (nothing is
        // written). The frame is not known before the window is shown: a title bar and
        // borders of usual size.
        const QSize at100Window(at100.width(), at100.height() + window_.menuBar()->sizeHint().height());
        const QScreen* screen = window_.screen();
        chosen_ = screen ? FirstStartScale(at100Window, QSize(16, 48), screen->availableGeometry().size()) : 100;
    }
    ApplyChosen();
}

void WindowScale::ApplyChosen() {
    const double s = chosen_ / 100.0;
    for (QAction* a : group_->actions()) a->setChecked(a->data().toInt() == chosen_);
    ScaleFont(window_.menuBar(), s);
    for (QMenu* m : window_.menuBar()->findChildren<QMenu*>()) ScaleFont(m, s);
    host_->SetPreferredScale(s);
}

void WindowScale::Choose(int percent) {
    chosen_ = percent;
    StoreScale(percent);
    ApplyChosen();
    if (window_.isMaximized() || window_.isFullScreen()) window_.showNormal();
    FitWindow();
}

void WindowScale::FitWindow() {
    window_.layout()->invalidate();
    window_.resize(window_.sizeHint());
}

}  // namespace vx
