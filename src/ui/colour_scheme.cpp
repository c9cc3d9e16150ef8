#include "ui/colour_scheme.h"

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
#include "view/surface.h"

namespace vx {

namespace {

constexpr std::array<const char*, 3> kMarkNames{"none", "letters", "symbols"};
// Face names as the layer captions of the window give them.
constexpr std::array<const char*, 6> kFaceNames{"上面", "前面", "右面", "後面", "左面", "下面"};

QColor ColourOf(StickerColor c) { return QColor(RgbOfColor(c)); }

StickerColor StickerColorOf(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QString Key(Face f) { return QString("colours/") + FaceLetter(f); }

QIcon Swatch(StickerColor c) {
    QPixmap pm(28, 18);
    pm.fill(Qt::black);
    QPainter p(&pm);
    p.fillRect(pm.rect().adjusted(1, 1, -1, -1), ColourOf(c));
    return QIcon(pm);
}

}  // namespace

StickerPalette LoadPalette() {
    StickerPalette p;
    const auto store = OpenSettingsStore();
    for (Face f : kAllFaces) {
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
    setWindowTitle(QString::fromUtf8("配色"));
    setAttribute(Qt::WA_DeleteOnClose);
    pickColour = [](const QColor& initial, QWidget* p, const QString& title) {
        return QColorDialog::getColor(initial, p, title);
    };

    auto* colours = new QGroupBox(QString::fromUtf8("面の色"), this);
    auto* grid = new QGridLayout(colours);
    for (Face f : kAllFaces) {
        const auto i = static_cast<std::size_t>(f);
        auto* b = new QPushButton(QString::fromUtf8(kFaceNames[i]) + " (" + FaceLetter(f) + ")", colours);
        b->setObjectName(QString("cmdColour_") + FaceLetter(f));
        b->setIconSize(QSize(28, 18));
        connect(b, &QPushButton::clicked, this, [this, f] { PickColour(f); });
        grid->addWidget(b, static_cast<int>(i) / 2, static_cast<int>(i) % 2);
        cmdColour[i] = b;
    }
    cmdStandard = new QPushButton(QString::fromUtf8("標準の色に戻す"), colours);
    cmdStandard->setObjectName("cmdStandard");
    connect(cmdStandard, &QPushButton::clicked, this, [this] {
        palette_.Reset();
        Apply();
    });
    grid->addWidget(cmdStandard, 3, 0, 1, 2);

    auto* marks = new QGroupBox(QString::fromUtf8("シールの印"), this);
    auto* markRow = new QHBoxLayout(marks);
    const std::array<const char*, 3> markCaptions{"なし", "面の文字", "記号"};
    for (std::size_t i = 0; i < optMark.size(); ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(markCaptions[i]), marks);
        o->setObjectName("optMark_" + QString::number(i));
        connect(o, &QRadioButton::clicked, this, [this, i] { SetMark(static_cast<StickerMark>(i)); });
        markRow->addWidget(o);
        optMark[i] = o;
    }

    cmdClose = new QPushButton(QString::fromUtf8("閉じる"), this);
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto* column = new QVBoxLayout(this);
    column->addWidget(colours);
    column->addWidget(marks);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    column->addLayout(bottom);
    ShowPalette();
}

void ColourSchemeDialog::PickColour(Face face) {
    const auto i = static_cast<std::size_t>(face);
    const QColor c = pickColour(ColourOf(palette_.Chosen(face)), this,
                                QString::fromUtf8(kFaceNames[i]) + " (" + FaceLetter(face) + QString::fromUtf8(") の色"));
    if (!c.isValid()) return;
    palette_.Choose(face, StickerColorOf(c));
    Apply();
}

void ColourSchemeDialog::SetMark(StickerMark mark) {
    palette_.mark = mark;
    Apply();
}

void ColourSchemeDialog::ShowPalette() {
    for (Face f : kAllFaces) cmdColour[static_cast<std::size_t>(f)]->setIcon(Swatch(palette_.Chosen(f)));
    cmdStandard->setEnabled(!palette_.IsStandard());
    optMark[static_cast<std::size_t>(palette_.mark)]->setChecked(true);
}

void ColourSchemeDialog::Apply() {
    ShowPalette();
    StorePalette(palette_);
    if (changed_) changed_(palette_);
}

}  // namespace vx
