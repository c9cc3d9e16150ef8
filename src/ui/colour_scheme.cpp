/*
 * Loads, stores and edits the sticker colours and marks. LoadPalette and StorePalette map a
 * StickerPalette to settings keys: one colour name per face plus the mark's name. The dialog keeps
 * its own copy of the palette; each change through a face button, the standard button or a mark
 * option goes through Apply, which redraws the controls, stores the palette and hands it to the
 * changed callback at once, so closing the dialog has nothing to discard.
 */
#include "ui/colour_scheme.h"

#include <QEvent>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/settings_store.h"
#include "ui/window_scale.h"
#include "view/surface.h"

namespace vx {

namespace {

// Indexed by StickerMark's value; the settings hold the name, not the number.
constexpr std::array<const char*, 3> kMarkNames{"none", "letters", "symbols"};
// Face names as the layer captions of the window give them.
// The faces' buttons and the colour dialog's titles, with the face's letter as %1.
constexpr std::array<const char*, 6> kFaceNames{
    QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "上面 (%1)"), QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "前面 (%1)"),
    QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "右面 (%1)"), QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "後面 (%1)"),
    QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "左面 (%1)"), QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "下面 (%1)")};
constexpr std::array<const char*, 6> kFaceColourTitles{
    QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "上面 (%1) の色"), QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "前面 (%1) の色"),
    QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "右面 (%1) の色"), QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "後面 (%1) の色"),
    QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "左面 (%1) の色"), QT_TRANSLATE_NOOP("vx::ColourSchemeDialog", "下面 (%1) の色")};

QColor ColourOf(StickerColor c) { return QColor(RgbOfColor(c)); }

// Packs red into the low byte, then green, then blue; alpha is dropped.
StickerColor StickerColorOf(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QString Key(Face f) { return QString("colours/") + FaceLetter(f); }

// The colour in a black line, drawn at its size at every listed scale (an icon is never drawn
// larger than its largest picture).
QIcon Swatch(StickerColor c) {
    QIcon icon;
    for (int percent : kScalePercents) {
        // One pixmap per listed scale, filled black and then filled again inside a one-pixel
        // margin, which leaves the black line.
        QPixmap pm(ScaleRect(QRect(0, 0, 28, 18), percent / 100.0).size());
        pm.fill(Qt::black);
        QPainter p(&pm);
        p.fillRect(pm.rect().adjusted(1, 1, -1, -1), ColourOf(c));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace

StickerPalette LoadPalette() {
    StickerPalette p;
    const auto store = OpenSettingsStore();
    for (Face f : kAllFaces) {
        // A missing or unparseable value gives an invalid QColor, and that face keeps its default
        // colour.
        const QColor c(store->value(Key(f)).toString());
        if (c.isValid()) p.Choose(f, StickerColorOf(c));
    }
    const QString mark = store->value("colours/marks").toString();
    for (std::size_t i = 0; i < kMarkNames.size(); ++i)
        if (mark == kMarkNames[i]) p.mark = static_cast<StickerMark>(i);
    return p;
}

void StorePalette(const StickerPalette& palette) {
    const auto store = OpenSettingsStore();
    for (Face f : kAllFaces) {
        // A face at its standard colour has its key removed, so only changed colours are written;
        // the mark is always written.
        if (palette.Chosen(f) == FaceColor[static_cast<std::size_t>(f)])
            store->remove(Key(f));
        else
            store->setValue(Key(f), ColourOf(palette.Chosen(f)).name());
    }
    store->setValue("colours/marks", kMarkNames[static_cast<std::size_t>(palette.mark)]);
}

ColourSchemeDialog::ColourSchemeDialog(const StickerPalette& current, Changed changed, QWidget* parent)
    : QDialog(parent), palette_(current), changed_(std::move(changed)) {
    setObjectName("HAISHOKU");

    setAttribute(Qt::WA_DeleteOnClose);
    // Replaceable hook; QColorDialog::getColor returns an invalid colour when the user cancels,
    // which PickColour treats as no change.
    pickColour = [](const QColor& initial, QWidget* p, const QString& title) {
        return QColorDialog::getColor(initial, p, title);
    };

    auto* colours = new QGroupBox(this);
    auto* grid = new QGridLayout(colours);
    for (Face f : kAllFaces) {
        const auto i = static_cast<std::size_t>(f);
        auto* b = new QPushButton(colours);
        texts_.Bind([b, i, f] { b->setText(tr(kFaceNames[i]).arg(FaceLetter(f))); });
        b->setObjectName(QString("cmdColour_") + FaceLetter(f));
        b->setIconSize(QSize(28, 18));
        connect(b, &QPushButton::clicked, this, [this, f] { PickColour(f); });
        // Two faces per row (i / 2, i % 2) fill three rows; the standard button spans row 3 below
        // them.
        grid->addWidget(b, static_cast<int>(i) / 2, static_cast<int>(i) % 2);
        cmdColour[i] = b;
    }
    cmdStandard = new QPushButton(colours);
    cmdStandard->setObjectName("cmdStandard");
    connect(cmdStandard, &QPushButton::clicked, this, [this] {
        palette_.Reset();
        Apply();
    });
    grid->addWidget(cmdStandard, 3, 0, 1, 2);

    auto* marks = new QGroupBox(this);
    auto* markRow = new QHBoxLayout(marks);
    // Index matches StickerMark, as in kMarkNames.
    static constexpr std::array<const char*, 3> markCaptions{QT_TR_NOOP("なし"), QT_TR_NOOP("面の文字"), QT_TR_NOOP("記号")};
    for (std::size_t i = 0; i < optMark.size(); ++i) {
        auto* o = new QRadioButton(marks);
        texts_.Bind([o, i] { o->setText(tr(markCaptions[i])); });
        o->setObjectName("optMark_" + QString::number(i));
        // Clicked, not toggled: ShowPalette's setChecked does not emit clicked, so it does not
        // call SetMark back.
        connect(o, &QRadioButton::clicked, this, [this, i] { SetMark(static_cast<StickerMark>(i)); });
        markRow->addWidget(o);
        optMark[i] = o;
    }

    cmdClose = new QPushButton(this);
    cmdClose->setObjectName("cmdClose");
    texts_.Bind([=, this] {
        setWindowTitle(tr("配色"));
        colours->setTitle(tr("面の色"));
        cmdStandard->setText(tr("標準の色に戻す"));
        marks->setTitle(tr("シールの印"));
        cmdClose->setText(tr("閉じる"));
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto* column = new QVBoxLayout(this);
    column->addWidget(colours);
    column->addWidget(marks);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    column->addLayout(bottom);
    // Shows the starting swatches, the standard button's state and the checked mark.
    ShowPalette();
}

void ColourSchemeDialog::PickColour(Face face) {
    const auto i = static_cast<std::size_t>(face);
    const QColor c = pickColour(ColourOf(palette_.Chosen(face)), this,
                                tr(kFaceColourTitles[i]).arg(FaceLetter(face)));
    if (!c.isValid()) return;
    palette_.Choose(face, StickerColorOf(c));
    Apply();
}

void ColourSchemeDialog::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) texts_.Apply();
    QDialog::changeEvent(e);
}

void ColourSchemeDialog::SetMark(StickerMark mark) {
    palette_.mark = mark;
    Apply();
}

void ColourSchemeDialog::ShowPalette() {
    for (Face f : kAllFaces) cmdColour[static_cast<std::size_t>(f)]->setIcon(Swatch(palette_.Chosen(f)));
    // Disabled when the palette is already standard, as there is nothing to reset.
    cmdStandard->setEnabled(!palette_.IsStandard());
    optMark[static_cast<std::size_t>(palette_.mark)]->setChecked(true);
}

void ColourSchemeDialog::Apply() {
    ShowPalette();
    StorePalette(palette_);
    // With no callback the palette is only stored.
    if (changed_) changed_(palette_);
}

}  // namespace vx
