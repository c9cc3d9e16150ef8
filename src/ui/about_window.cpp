/*
 * Builds the fixed-size About dialog: a light yellow background inside a raised frame, an italic
 * title with the platform name on its baseline, version and author lines, and an OK button that
 * accepts and closes it. Sizes and places are given in twips and turned into pixels by the surface
 * helpers, and the dialog is centred on the main window's screen. The author line and button
 * caption are set by Retranslate, once at construction and again on each language change.
 */
#include <QEvent>
#include "ui/about_window.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>

#include "ui/fonts.h"
#include "view/surface.h"

namespace vx {

namespace {

constexpr int kWidthTwips = 6570;
constexpr int kHeightTwips = 3165;
constexpr StickerColor kLightYellow = 0xC0FFFF;

QFont TitleFont(double points, bool bold) {
    QFont f("DejaVu Serif");
    f.setStyleHint(QFont::Serif);
    // Points to pixels at 96 per inch, rounded: 26 points give 26 × 4 / 3 + 0.5 = 35.17, so 35 px;
    // 12 points give 16.5, so 16 px.
    f.setPixelSize(static_cast<int>(points * 4.0 / 3.0 + 0.5));
    f.setBold(bold);
    f.setItalic(true);
    return f;
}

}  // namespace

QString PlatformName(const QString& kernelType) {
    static const struct {
        const char* kernel;
        const char* name;
    } kNames[] = {{"linux", "Linux"},     {"winnt", "Windows"}, {"darwin", "macOS"},
                  {"freebsd", "FreeBSD"}, {"netbsd", "NetBSD"}, {"openbsd", "OpenBSD"}};
    for (const auto& n : kNames)
        if (kernelType == n.kernel) return n.name;
    // A kernel type missing from the table is shown as given; an empty one reads "this system".
    return kernelType.isEmpty() ? QString("this system") : kernelType;
}

AboutWindow::AboutWindow(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("About");
    // Qt deletes the dialog once it closes, so a caller must not keep its pointer past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QString());
    setFont(GothicFont(9.75));
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(RgbOfColor(kLightYellow)));
    setPalette(pal);
    setAutoFillBackground(true);
    // Without a title bar the window would have no edge of its own: a raised border.
    auto* border = new QFrame(this);
    border->setObjectName("Border");
    border->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    border->setGeometry(rect());

    auto label = [this](const char* name, const QString& text, const QFont& font, QPoint at) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setFont(font);
        l->move(at);
        l->adjustSize();
        return l;
    };
    Title = label("Title", "VORLIX 4×4 ", TitleFont(26, true), TwipsRect(480, 300, 0, 0).topLeft());
    // "for Linux" (the system it runs on) stands to the right of the title, on the same base line.
    const QFontMetrics big(Title->font());
    const QFont smallFont = TitleFont(12, false);
    const QFontMetrics small(smallFont);
    Platform = label("Platform", "for " + PlatformName(QSysInfo::kernelType()), smallFont,
                     {Title->x() + big.horizontalAdvance(Title->text()), Title->y() + big.ascent() - small.ascent()});
    Platform->setToolTip(QSysInfo::prettyProductName());
    Version = label("Version", QStringLiteral("Version  " VX_VERSION), GothicFont(11.25), TwipsRect(840, 1440, 0, 0).topLeft());
    Author = label("Author", QString(), GothicFont(9.75), TwipsRect(840, 1920, 0, 0).topLeft());

    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(TwipsRect(4920, 2400, 1215, 495));
    Command1->setDefault(true);
    Command1->setFocus();
    // Retranslate writes to Author and Command1, so it must come after both exist.
    Retranslate();
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    // Centred on the screen of the main window.
    if (const QScreen* s = mainWindow ? mainWindow->screen() : screen()) {
        const QRect g = s->geometry();
        // Example: a 1920-pixel-wide screen at left 0 and a 438-pixel dialog give x = (1920 − 438)
        // / 2 = 741.
        move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
    }
}

void AboutWindow::Retranslate() {
    Author->setText(tr("VORLIX444 開発チーム  2026"));
    Author->adjustSize();
    Command1->setText(tr("OK(&O)"));
}

// Only the author line and button are retranslated; title, platform and version keep their first
// text.
void AboutWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

}  // namespace vx
