#include "ui/window_scale.h"
#include "ui/translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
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
constexpr char kMinimumAt100[] = "vxMinimumAt100";
constexpr char kMaximumAt100[] = "vxMaximumAt100";
constexpr char kIconSizeAt100[] = "vxIconSizeAt100";
// The scale a window other than the main one was last laid out at, and the size it was given.
constexpr char kWindowScale[] = "vxWindowScale";
constexpr char kSizeGiven[] = "vxSizeGiven";

int Scaled(int v, double scale) { return static_cast<int>(std::lround(v * scale)); }

int& FirstStartOverride() {
    static int percent = 0;
    return percent;
}

bool& ScalesLimitedByScreen() {
    static bool limited = true;
    return limited;
}

// A size limit at 100 % at `scale`; no limit (0, or Qt's largest) stays none.
int ScaledLimit(int v, double scale) { return v <= 0 || v >= QWIDGETSIZE_MAX ? v : std::max(1, Scaled(v, scale)); }

// The smallest and largest sizes a widget was given at 100 %, at `scale` (the sizes a layout
// holds it to: a palette button's fixed height).
void ScaleSizeLimits(QWidget* w, double scale) {
    if (!w->property(kMinimumAt100).isValid()) {
        w->setProperty(kMinimumAt100, w->minimumSize());
        w->setProperty(kMaximumAt100, w->maximumSize());
    }
    const QSize minimum = w->property(kMinimumAt100).toSize(), maximum = w->property(kMaximumAt100).toSize();
    w->setMinimumSize(ScaledLimit(minimum.width(), scale), ScaledLimit(minimum.height(), scale));
    w->setMaximumSize(ScaledLimit(maximum.width(), scale), ScaledLimit(maximum.height(), scale));
}

bool InLayout(const QLayout* layout, const QWidget* w) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) return true;
        if (item->layout() && InLayout(item->layout(), w)) return true;
    }
    return false;
}

// Whether a layout places the widget (its own geometry is then the layout's to set).
bool PlacedByLayout(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && InLayout(parent->layout(), w);
}

// The windows that follow the main window's scale: the program's own windows and dialogs, not
// the main window, menus, tooltips or pop-ups.
bool FollowsScale(const QWidget* w) {
    if (!w->isWindow() || qobject_cast<const QMainWindow*>(w)) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

}  // namespace

bool FitsAt(int percent, QSize at100, QSize frame, QSize available) {
    const double s = percent / 100.0;
    return Scaled(at100.width(), s) + frame.width() <= available.width() &&
           Scaled(at100.height(), s) + frame.height() <= available.height();
}

int FirstStartScale(QSize at100, QSize frame, QSize available) {
    for (auto it = kScalePercents.rbegin(); it != kScalePercents.rend(); ++it)
        if (FitsAt(*it, at100, frame, available)) return *it;
    return kScalePercents.front();
}

void SetScalesLimitedByScreen(bool limited) { ScalesLimitedByScreen() = limited; }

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
        // Fonts a widget only inherits follow its parent's.
        if (c->testAttribute(Qt::WA_SetFont)) ScaleFont(c, scale);
        // A button's picture grows with its caption.
        if (auto* button = qobject_cast<QAbstractButton*>(c); button && !button->icon().isNull()) {
            if (!button->property(kIconSizeAt100).isValid()) button->setProperty(kIconSizeAt100, button->iconSize());
            button->setIconSize(ScaleRect(QRect(QPoint(0, 0), button->property(kIconSizeAt100).toSize()), scale).size());
        }
        if (PlacedByLayout(c)) {
            // Its layout places it from its size hint (which follows the font) within its limits.
            ScaleSizeLimits(c, scale);
            continue;
        }
        if (!c->property(kGeometryAt100).isValid()) c->setProperty(kGeometryAt100, c->geometry());
        c->setGeometry(ScaleRect(c->property(kGeometryAt100).toRect(), scale));
        // Line heights do not grow quite in proportion with the font: a caption that would
        // no longer fit its box takes the next smaller size.
        auto* label = qobject_cast<QLabel*>(c);
        if (!label || label->text().isEmpty()) continue;
        // A wrapped caption needs the height of its lines at its own width.
        const auto needed = [label] {
            return label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        };
        if (needed() <= label->height()) continue;
        if (!c->testAttribute(Qt::WA_SetFont)) ScaleFont(c, scale);
        QFont f = c->font();
        while (f.pixelSize() > 6 && needed() > label->height()) {
            f.setPixelSize(f.pixelSize() - 1);
            c->setFont(f);
        }
    }
}

void ScaleWindow(QWidget* window, double scale) {
    // A window the user resized since it was last scaled keeps that size in proportion: its size
    // at 100 % is taken anew from its size at the old scale.
    const QVariant given = window->property(kSizeGiven), old = window->property(kWindowScale);
    const bool resizedByUser = given.isValid() && old.toDouble() > 0 && window->size() != given.toSize();
    const QSize userAt100 = resizedByUser ? ScaleRect(window->rect(), 1.0 / old.toDouble()).size() : QSize();
    if (auto* self = dynamic_cast<SelfScaling*>(window)) {
        self->SetScale(scale);
        if (resizedByUser) window->resize(ScaleRect(QRect(QPoint(0, 0), userAt100), scale).size().expandedTo(window->minimumSizeHint()));
    } else {
        const bool laidOut = window->layout() != nullptr;
        if (resizedByUser || !window->property(kGeometryAt100).isValid())
            window->setProperty(kGeometryAt100, QRect(QPoint(0, 0), resizedByUser ? userAt100 : window->size()));
        ScaleSizeLimits(window, scale);
        ScaleWidgets(window, scale);
        // Its size at 100 % (its own or the user's) in proportion; a layout may need more.
        QSize size = ScaleRect(window->property(kGeometryAt100).toRect(), scale).size();
        if (laidOut) {
            window->layout()->invalidate();
            size = size.expandedTo(window->minimumSizeHint());
        }
        window->resize(size);
    }
    window->setProperty(kWindowScale, scale);
    // Kept on its screen: no larger than the room, moved inside it.
    if (const QScreen* screen = window->screen()) {
        const QRect room = screen->availableGeometry();
        if (window->width() > room.width() || window->height() > room.height())
            window->resize(window->size().boundedTo(room.size()));
        if (window->isVisible()) {
            const QRect frame = window->frameGeometry();
            const int x = std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width()));
            const int y = std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
            if (x != frame.x() || y != frame.y()) window->move(x, y);
        }
    }
    window->setProperty(kSizeGiven, window->size());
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
    at100Window_ = QSize(at100.width(), at100.height() + window_.menuBar()->sizeHint().height());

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
    QAction* larger = larger_ = mnuKakudai->addAction(QString());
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
        mnuHYOUJI->setTitle(tr("表示(&V)"));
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
        const QScreen* screen = window_.screen();
        chosen_ = screen ? FirstStartScale(at100Window_, QSize(16, 48), screen->availableGeometry().size()) : 100;
    }
    // A scale remembered from a larger screen is taken down to one that fits this one (the
    // choice stays remembered for the larger screen).
    chosen_ = Fitting(chosen_);
    connect(mnuKakudai, &QMenu::aboutToShow, this, &WindowScale::OfferFitting);
    qApp->installEventFilter(this);
    ApplyChosen();
}

bool WindowScale::Fits(int percent) const {
    if (!ScalesLimitedByScreen()) return true;
    const QScreen* screen = window_.screen();
    if (!screen) return true;
    // The title bar and borders once the window is shown; of usual size before.
    const QSize frame = window_.isVisible() && window_.frameGeometry().size() != window_.size()
                            ? window_.frameGeometry().size() - window_.size()
                            : QSize(16, 48);
    return FitsAt(percent, at100Window_, frame, screen->availableGeometry().size());
}

int WindowScale::Fitting(int percent) const {
    for (auto it = kScalePercents.rbegin(); it != kScalePercents.rend(); ++it)
        if (*it <= percent && Fits(*it)) return *it;
    return kScalePercents.front();
}

void WindowScale::OfferFitting() {
    for (QAction* a : group_->actions()) {
        const int p = a->data().toInt();
        const bool fits = p == kScalePercents.front() || Fits(p);
        a->setEnabled(fits);
        a->setText(fits ? QString::number(p) + " %" : tr("%1 %（画面に収まりません）").arg(p));
    }
    larger_->setEnabled(Fits(StepScale(chosen_, 1)));
}

bool WindowScale::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const double s = chosen_ / 100.0;
        if (FollowsScale(w) && w->property(kWindowScale).toDouble() != s) ScaleWindow(w, s);
    }
    return QObject::eventFilter(watched, event);
}

void WindowScale::ApplyChosen() {
    const double s = chosen_ / 100.0;
    for (QAction* a : group_->actions()) a->setChecked(a->data().toInt() == chosen_);
    ScaleFont(window_.menuBar(), s);
    for (QMenu* m : window_.menuBar()->findChildren<QMenu*>()) ScaleFont(m, s);
    host_->SetPreferredScale(s);
    OfferFitting();
    // The other windows: those shown now at once, the hidden ones when they are next shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (FollowsScale(w) && w->isVisible() && w->property(kWindowScale).toDouble() != s) ScaleWindow(w, s);
}

void WindowScale::Choose(int percent) {
    if (percent != kScalePercents.front() && !Fits(percent)) {
        // Only a key or an old menu can ask for it: the menu offers it disabled.
        QApplication::beep();
        OfferFitting();
        return;
    }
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
