#include "ui/key_help_window.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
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

// Every entry of `menu` (and of its submenus) that has keys, as "menu → entry".
void AddEntries(const QMenu& menu, const QString& path, std::vector<ShortcutRow>& rows) {
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        const QString name = path + QStringLiteral(" → ") + Plain(a->text());
        if (const QMenu* sub = a->menu()) {
            AddEntries(*sub, name, rows);
            continue;
        }
        QStringList keys;
        for (const QKeySequence& k : a->shortcuts()) keys << k.toString(QKeySequence::NativeText);
        if (!keys.isEmpty()) rows.push_back({keys.join(QStringLiteral(", ")), name});
    }
}

}  // namespace

std::vector<ShortcutRow> ShortcutHelpRows(const QMainWindow& window) {
    std::vector<ShortcutRow> rows;
    QStringList mnemonics, titles;
    for (const QAction* top : window.menuBar()->actions()) {
        const QMenu* menu = top->menu();
        if (!menu) continue;
        AddEntries(*menu, Plain(top->text()), rows);
        const qsizetype amp = top->text().indexOf('&');
        if (amp >= 0 && amp + 1 < top->text().size()) {
            mnemonics << top->text().mid(amp + 1, 1).toUpper();
            titles << Plain(top->text());
        }
    }
    for (const PlayerWindow::Key& k : PlayerWindow::kKeys)
        rows.push_back({QString::fromUtf8(k.name), KeyHelpWindow::tr("再生: %1").arg(PlayerWindow::tr(k.what))});
    rows.push_back({QStringLiteral("F10"), KeyHelpWindow::tr("メニュー")});
    rows.push_back({QStringLiteral("Alt+") + mnemonics.join(QStringLiteral(" / ")),
                    KeyHelpWindow::tr("%1 のメニュー").arg(titles.join(QStringLiteral(" / ")))});
    return rows;
}

QString ShortcutHelpText(const QMainWindow& window) {
    const std::vector<ShortcutRow> rows = ShortcutHelpRows(window);
    qsizetype widest = 0;
    for (const ShortcutRow& r : rows) widest = std::max(widest, r.keys.size());
    QString text;
    for (const ShortcutRow& r : rows) text += QStringLiteral("  %1  %2\n").arg(r.keys, -static_cast<int>(widest)).arg(r.what);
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
    // A key and its entry in columns of their own, so long keys and wide arrows line up in
    // every font and at every scale.
    Shortcuts = new QWidget(this);
    Shortcuts->setObjectName("Shortcuts");
    auto* grid = new QGridLayout(Shortcuts);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(0);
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

    // The key map and the shortcuts side by side: one above the other, the window would be taller
    // than a full-HD screen at 150 %.
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* keysColumn = new QVBoxLayout;
    keysColumn->addWidget(intro);
    keysColumn->addWidget(Keys);
    keysColumn->addStretch();
    auto* shortcutsColumn = new QVBoxLayout;
    shortcutsColumn->addWidget(shortcutsTitle);
    shortcutsColumn->addWidget(Shortcuts);
    shortcutsColumn->addStretch();
    columns->addLayout(keysColumn);
    columns->addSpacing(24);
    columns->addLayout(shortcutsColumn);
    layout->addLayout(columns);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Once every window and menu has its texts in a new language, the shortcut lines name them.
    OnLanguageChanged(this, [this] { RefreshShortcuts(); });
}

void KeyHelpWindow::RefreshShortcuts() {
    auto* grid = static_cast<QGridLayout*>(Shortcuts->layout());
    qDeleteAll(Shortcuts->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    int row = 0;
    for (const ShortcutRow& r : ShortcutHelpRows(*mainWindow_)) {
        auto* keys = new QLabel(r.keys, Shortcuts);
        keys->setObjectName(QStringLiteral("ShortcutKeys_%1").arg(row));
        auto* what = new QLabel(r.what, Shortcuts);
        what->setObjectName(QStringLiteral("ShortcutEntry_%1").arg(row));
        grid->addWidget(keys, row, 0);
        grid->addWidget(what, row, 1);
        // (made anew in an open window on a change of language)
        keys->show();
        what->show();
        ++row;
    }
}

QString KeyHelpWindow::ShortcutsText() const {
    QString text;
    for (int row = 0;; ++row) {
        const auto* keys = Shortcuts->findChild<QLabel*>(QStringLiteral("ShortcutKeys_%1").arg(row));
        const auto* what = Shortcuts->findChild<QLabel*>(QStringLiteral("ShortcutEntry_%1").arg(row));
        if (!keys || !what) return text;
        text += keys->text() + QStringLiteral("  ") + what->text() + '\n';
    }
}

void KeyHelpWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) texts_.Apply();
    QDialog::changeEvent(e);
}

}  // namespace vx
