#include "ui/key_help_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/key_map.h"

namespace vx {

QString ShortcutHelpText() {
    return QStringLiteral(
        "  Ctrl+Z                １手戻す（崩す・初期状態・開くの直後は、その前の状態に戻す）\n"
        "  Ctrl+Y, Ctrl+Shift+Z  やり直し（１手戻した手をもう一度回す）\n"
        "  Ctrl+S                保存\n"
        "  Ctrl+O                開く\n"
        "  F1                    ヘルプ\n"
        "  F10                   メニュー\n"
        "  Alt+F / E / S / H     ﾌｧｲﾙ / 編集 / 設定 / ﾍﾙﾌﾟ のメニュー\n");
}

KeyHelpWindow::KeyHelpWindow(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("KeyHelp");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle("キー操作");
    setFont(GothicFont(9.75));

    auto* intro = new QLabel(
        "メインウィンドウが選ばれているとき、キーでキューブを回せます。\n"
        "キーはキーボード上の位置で決まります（AZERTY や Dvorak の配列でも同じ位置のキー）。\n"
        "層の名前・時計回り（+）のキー・反時計回り（-）のキー:",
        this);
    intro->setObjectName("Intro");
    // The key lines line up in columns: every character of the fixed-pitch gothic face is
    // one or two columns wide.
    Keys = new QLabel(KeyMapText().chopped(1), this);
    Keys->setObjectName("Keys");
    Keys->setFont(GothicFont(9.75));
    Keys->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* shortcutsTitle = new QLabel("ショートカット:", this);
    Shortcuts = new QLabel(ShortcutHelpText().chopped(1), this);
    Shortcuts->setObjectName("Shortcuts");
    Command1 = new QPushButton("閉じる", this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(Keys);
    layout->addWidget(shortcutsTitle);
    layout->addWidget(Shortcuts);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace vx
