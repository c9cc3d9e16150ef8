/*
 * Builds and drives the colour editor panel: the constructor lays out the palette, start buttons,
 * reason label and 確定 / 取消, and creates disabled shortcuts on the main window. Begin enables those
 * shortcuts, replaces the window's mode caption, takes the editing locks and starts from the
 * current position; StartFrom, Paint and PressAt change only painted_ and redraw through the
 * window. Accept checks painted_ with CheckPosition and either keeps the editor open with the
 * reason or leaves and hands the position to PlaceNewPosition; Cancel only leaves. Leave undoes
 * what Begin set up.
 */
#include "ui/colour_editor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ui/core_texts.h"
#include "ui/fonts.h"
#include "ui/cube_window.h"
#include "ui/qt_text.h"
#include "ui/screen_twips.h"
#include "ui/translation.h"
#include "view/sticker_hit.h"
#include "view/surface.h"

namespace vx {

namespace {

// The palette's captions by key, with the key as %1.
constexpr std::array<const char*, 7> kPaletteNames{QT_TRANSLATE_NOOP("vx::ColourEditor", "%1 不明"),
                                                   QT_TRANSLATE_NOOP("vx::ColourEditor", "%1 白"),
                                                   QT_TRANSLATE_NOOP("vx::ColourEditor", "%1 赤"),
                                                   QT_TRANSLATE_NOOP("vx::ColourEditor", "%1 青"),
                                                   QT_TRANSLATE_NOOP("vx::ColourEditor", "%1 橙"),
                                                   QT_TRANSLATE_NOOP("vx::ColourEditor", "%1 緑"),
                                                   QT_TRANSLATE_NOOP("vx::ColourEditor", "%1 黄")};

QString CssColour(StickerColor c) { return QColor(RgbOfColor(c)).name(); }

// Dark colours get white captions.
bool IsDark(StickerColor c) {
    const QColor q(RgbOfColor(c));
    // Weighted brightness with weights summing to 1000, dark below an average of 128: pure red
    // (255, 0, 0) gives 76245 < 128000, so its caption is white.
    return 299 * q.red() + 587 * q.green() + 114 * q.blue() < 128000;
}

}  // namespace

ColourEditor::ColourEditor(CubeWindow& w, QWidget* parent) : QGroupBox(parent), w_(w) {
    texts_.Bind([this] { setTitle(tr("色を塗る")); });
    setObjectName("ColourEditor");
    setFont(GothicFont(9));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);

    // The palette: the six colours in key order, then unknown; the chosen one is pressed in
    // and framed thickly.
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    // Keys in display order, unknown last; each button's id in the group is its key, which
    // idClicked hands to Choose.
    for (int key : {1, 2, 3, 4, 5, 6, 0}) {
        auto* b = new QToolButton(this);
        const StickerColor c = kPalette[static_cast<std::size_t>(key)];
        b->setObjectName(QStringLiteral("Palette_%1").arg(key));
        texts_.Bind([b, key] {
            b->setText(tr(kPaletteNames[static_cast<std::size_t>(key)]).arg(key));
            b->setToolTip(tr("キー %1").arg(key));
        });
        b->setCheckable(true);
        // As wide as its caption needs (English names are longer), at least the design's 50.
        b->setFixedHeight(26);
        b->setMinimumWidth(50);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setFocusPolicy(Qt::NoFocus);
        // The chosen colour has a thick black border. The style sheet sets no font: the caption's
        // font is the button's own, which the window's scale scales like every other caption's.
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border: 1px solid #808080; }"
                                        "QToolButton:checked { border: 3px solid #000000; }")
                             .arg(CssColour(c), IsDark(c) ? "#FFFFFF" : "#000000"));
        b->setFont(font());
        group_->addButton(b, key);
        // Three to a row: room for the longer English names ("0 Unknown").
        const int slot = key == 0 ? 6 : key - 1;
        grid->addWidget(b, slot / 3, slot % 3);
        Palette[static_cast<std::size_t>(key)] = b;
    }
    connect(group_, &QButtonGroup::idClicked, this, &ColourEditor::Choose);
    layout->addLayout(grid);

    auto* startCaption = new QLabel(this);
    texts_.Bind([startCaption] { startCaption->setText(tr("はじめの色:")); });
    layout->addWidget(startCaption);
    auto* starts = new QHBoxLayout;
    starts->setSpacing(3);
    // Captures the local layout by reference; it is called only inside this constructor.
    auto startButton = [&](QPushButton*& member, const char* name, const char* caption, Start start) {
        member = new QPushButton(this);
        member->setObjectName(name);
        texts_.Bind([b = member, caption] { b->setText(tr(caption)); });
        connect(member, &QPushButton::clicked, this, [this, start] { StartFrom(start); });
        starts->addWidget(member);
    };
    startButton(cmdFromCurrent, "cmdFromCurrent", QT_TR_NOOP("今の配置"), Start::Current);
    startButton(cmdFromSolved, "cmdFromSolved", QT_TR_NOOP("完成"), Start::Solved);
    startButton(cmdFromUnknown, "cmdFromUnknown", QT_TR_NOOP("全部不明"), Start::Unknown);
    layout->addLayout(starts);

    lblReason = new QLabel(this);
    lblReason->setObjectName("lblReason");
    lblReason->setWordWrap(true);
    lblReason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblReason->setMinimumHeight(60);
    QPalette pal = lblReason->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    lblReason->setPalette(pal);
    layout->addWidget(lblReason, 1);

    auto* ends = new QHBoxLayout;
    cmdKAKUTEI = new QPushButton(this);
    cmdKAKUTEI->setObjectName("cmdKAKUTEI");
    cmdTORIKESHI = new QPushButton(this);
    cmdTORIKESHI->setObjectName("cmdTORIKESHI");
    texts_.Bind([this] {
        cmdKAKUTEI->setText(tr("確定"));
        cmdKAKUTEI->setToolTip(tr("色を確かめて、この配置にします (Enter)"));
        cmdTORIKESHI->setText(tr("取消"));
        cmdTORIKESHI->setToolTip(tr("塗る前の配置に戻します (Esc)"));
    });
    connect(cmdKAKUTEI, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cmdTORIKESHI, &QPushButton::clicked, this, &ColourEditor::Cancel);
    ends->addWidget(cmdKAKUTEI);
    ends->addWidget(cmdTORIKESHI);
    layout->addLayout(ends);

    // Keys of the main window while editing (and only then).
    auto key = [&](std::size_t slot, const QKeySequence& seq, auto fn) {
        // Parented to the main window so the keys act while that window is active; they stay
        // disabled until Begin.
        auto* s = new QShortcut(seq, &w_.Window());
        s->setEnabled(false);
        connect(s, &QShortcut::activated, this, fn);
        keys_[slot] = s;
    };
    // Qt::Key_0 + k gives the digit keys 0 to 6, each choosing that palette key.
    for (int k = 0; k <= 6; ++k) key(static_cast<std::size_t>(k), QKeySequence(Qt::Key_0 + k), [this, k] { Choose(k); });
    key(7, QKeySequence(Qt::Key_Escape), [this] { Cancel(); });
    key(8, QKeySequence(Qt::Key_Return), [this] { Accept(); });
    key(9, QKeySequence(Qt::Key_Enter), [this] { Accept(); });

    // Starts with key 1 chosen and the panel hidden until Begin.
    Choose(1);
    hide();
}

QString ColourEditor::Reason() const { return lblReason->text(); }

void ColourEditor::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        texts_.Apply();
        // The reason is rebuilt too, since it is composed from a tr text and the fault text.
        ShowReason();
    }
    QGroupBox::changeEvent(e);
}

void ColourEditor::ShowReason() {
    if (refused_)
        lblReason->setText(tr("この配置にはできません。%1").arg(PositionFaultText(*refused_)));
    else
        lblReason->clear();
}

void ColourEditor::Begin() {
    // A second Begin would overwrite captionBefore_ with the editing caption, so it returns early.
    if (editing_) return;
    editing_ = true;
    for (QShortcut* s : keys_) s->setEnabled(true);
    // Saved before it is replaced so Leave can restore it.
    captionBefore_ = w_.ModeCaption();
    w_.SetModeCaption([] { return tr("色の入力中"); });
    w_.SetEditingLocks(true);
    show();
    raise();
    StartFrom(Start::Current);
}

void ColourEditor::StartFrom(Start start) {
    switch (start) {
        case Start::Current: painted_ = w_.Session().State().CubeState; break;
        case Start::Solved: painted_ = SolvedCube(); break;
        case Start::Unknown: painted_.s.fill(kUnknownColour); break;
    }
    // Any new start or paint drops the previous refusal, since it described another position.
    refused_.reset();
    lblReason->clear();
    Redraw();
}

void ColourEditor::Choose(int key) {
    // Out-of-range keys are ignored; setChecked in the exclusive group unchecks the others and
    // does not emit idClicked, so Choose is not re-entered.
    if (key < 0 || key > 6) return;
    chosen_ = key;
    Palette[static_cast<std::size_t>(key)]->setChecked(true);
}

void ColourEditor::Paint(Face face, int cell) {
    if (!editing_) return;
    // The palette index is the chosen key, so key 0 paints unknown.
    painted_(face, cell) = kPalette[static_cast<std::size_t>(chosen_)];
    refused_.reset();
    lblReason->clear();
    Redraw();
}

void ColourEditor::PressAt(QPoint pixels) {
    if (!editing_) return;
    // The client area is laid out at the window's scale; the stickers' places are in twips at 100 %.
    const double scale = w_.View().surface.Scale();
    // Pixels are divided by the scale to undo it, then converted to twips: at 150 % a press at
    // pixel 300 counts as pixel 200 at 100 %, times kTwipsPerPixel.
    const auto twips = [scale](int p) { return static_cast<int>(std::lround(p * kTwipsPerPixel / scale)); };
    // A press that misses every sticker does nothing.
    if (const auto hit = StickerAt(w_.View(), twips(pixels.x()), twips(pixels.y()))) Paint(hit->face, hit->cell);
}

bool ColourEditor::Accept() {
    if (!editing_) return false;
    const PositionVerdict verdict = CheckPosition(painted_);
    if (!verdict.ok()) {
        refused_ = verdict;
        ShowReason();
        QApplication::beep();
        return false;
    }
    // Leave runs first, so the locks are released and the caption restored before the window takes
    // the new position.
    const Cube accepted = painted_;
    Leave();
    w_.PlaceNewPosition(accepted, Replacement::ColourEdit);
    return true;
}

void ColourEditor::Cancel() {
    if (!editing_) return;
    Leave();
    // With editing_ now false, the redraw shows the window's own cube.
    w_.RedrawCube();
}

void ColourEditor::Leave() {
    editing_ = false;
    // Disabling the shortcuts gives the digit, Escape and Enter keys back to the main window.
    for (QShortcut* s : keys_) s->setEnabled(false);
    refused_.reset();
    lblReason->clear();
    hide();
    w_.SetEditingLocks(false);
    w_.SetModeCaption(captionBefore_);
}

void ColourEditor::Redraw() { w_.RedrawCube(); }

}  // namespace vx
