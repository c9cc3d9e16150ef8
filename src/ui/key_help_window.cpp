#include "ui/key_help_window.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/key_map.h"
#include "ui/player_window.h"
#include "ui/translation.h"

namespace vx {

namespace {

// A menu's or an entry's text without its mnemonic: "ﾌｧｲﾙ(&F)" is "ﾌｧｲﾙ", "&Save" is "Save".
QString Plain(QString text) {
    static const QRegularExpression kMnemonic(QStringLiteral("\\(&.\\)"));
    text.remove(kMnemonic);
    return text.remove('&');
}

QString Line(const QString& keys, const QString& what) { return QStringLiteral("  %1  %2\n").arg(keys, -20).arg(what); }

// Every entry of `menu` (and of its submenus) that has keys, as "menu → entry".
void AddEntries(const QMenu& menu, const QString& path, QString& text) {
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        const QString name = path + QStringLiteral(" → ") + Plain(a->text());
        if (const QMenu* sub = a->menu()) {
            AddEntries(*sub, name, text);
            continue;
        }
        QStringList keys;
        for (const QKeySequence& k : a->shortcuts()) keys << k.toString(QKeySequence::NativeText);
        if (!keys.isEmpty()) text += Line(keys.join(QStringLiteral(", ")), name);
    }
}

}  // namespace

QString ShortcutHelpText(const QMainWindow& window) {
    QString text;
    QStringList mnemonics, titles;
    for (const QAction* top : window.menuBar()->actions()) {
        const QMenu* menu = top->menu();
        if (!menu) continue;
        AddEntries(*menu, Plain(top->text()), text);
        const qsizetype amp = top->text().indexOf('&');
        if (amp >= 0 && amp + 1 < top->text().size()) {
            mnemonics << top->text().mid(amp + 1, 1).toUpper();
            titles << Plain(top->text());
        }
    }
    for (const PlayerWindow::Key& k : PlayerWindow::kKeys)
        text += Line(QString::fromUtf8(k.name), KeyHelpWindow::tr("再生: %1").arg(PlayerWindow::tr(k.what)));
    text += Line(QStringLiteral("F10"), KeyHelpWindow::tr("メニュー"));
    text += Line(QStringLiteral("Alt+") + mnemonics.join(QStringLiteral(" / ")),
                 KeyHelpWindow::tr("%1 のメニュー").arg(titles.join(QStringLiteral(" / "))));
    return text;
}

KeyHelpWindow::KeyHelpWindow(QMainWindow* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow) {
    setObjectName("KeyHelp");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(GothicFont(9.75));

    auto* intro = new QLabel(this);
    intro->setObjectName("Intro");
    // The key lines line up in columns: every character of the fixed-pitch gothic face is
    // one or two columns wide.
    Keys = new QLabel(this);
    Keys->setObjectName("Keys");
    Keys->setFont(GothicFont(9.75));
    Keys->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* shortcutsTitle = new QLabel(this);
    Shortcuts = new QLabel(this);
    Shortcuts->setObjectName("Shortcuts");
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    texts_.Bind([=, this] {
        setWindowTitle(tr("キー操作"));
        intro->setText(tr("メインウィンドウが選ばれているとき、キーでキューブを回せます。\n"
                          "キーはキーボード上の位置で決まります（AZERTY や Dvorak の配列でも同じ位置のキー）。\n"
                          "層の名前・標準記法での名前・時計回り（+）のキー・反時計回り（-）のキー:"));
        Keys->setText(KeyMapText().chopped(1));
        shortcutsTitle->setText(tr("ショートカット:"));
        RefreshShortcuts();
        Command1->setText(tr("閉じる"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(Keys);
    layout->addWidget(shortcutsTitle);
    layout->addWidget(Shortcuts);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Once every window and menu has its texts in a new language, the shortcut lines name them.
    OnLanguageChanged(this, [this] { RefreshShortcuts(); });
}

void KeyHelpWindow::RefreshShortcuts() { Shortcuts->setText(ShortcutHelpText(*mainWindow_).chopped(1)); }

void KeyHelpWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) texts_.Apply();
    QDialog::changeEvent(e);
}

}  // namespace vx
