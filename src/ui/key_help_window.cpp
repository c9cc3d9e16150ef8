#include "ui/key_help_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/key_map.h"

namespace vx {

QString ShortcutHelpText() {
    return KeyHelpWindow::tr("  Ctrl+Z                １手戻す（崩す・初期状態・開くの直後は、その前の状態に戻す）") + "\n" +
           KeyHelpWindow::tr("  Ctrl+Y, Ctrl+Shift+Z  やり直し（１手戻した手をもう一度回す）") + "\n" +
           KeyHelpWindow::tr("  Ctrl+S                保存") + "\n" + KeyHelpWindow::tr("  Ctrl+O                開く") +
           "\n" + KeyHelpWindow::tr("  Ctrl+T                タイマー") + "\n" + KeyHelpWindow::tr("  F1                    ヘルプ") + "\n" +
           KeyHelpWindow::tr("  F10                   メニュー") + "\n" +
           KeyHelpWindow::tr("  Ctrl+H                次の一手（自動解法の次の手）") + "\n" +
           KeyHelpWindow::tr("  Ctrl+P                再生（解法を一手ずつ見る）") + "\n" +
           KeyHelpWindow::tr("  ← / →                 再生: １手戻る / １手進む") + "\n" +
           KeyHelpWindow::tr("  Home / End            再生: 最初 / 最後") + "\n" +
           KeyHelpWindow::tr("  Space                 再生: 再生 / 一時停止") + "\n" +
           KeyHelpWindow::tr("  1–9, 0                再生: １〜10番目の段階の初めへ") + "\n" +
           KeyHelpWindow::tr("  Alt+F / E / S / H     ﾌｧｲﾙ / 編集 / 設定 / ﾍﾙﾌﾟ のメニュー") + "\n";
}

KeyHelpWindow::KeyHelpWindow(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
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
                          "層の名前・時計回り（+）のキー・反時計回り（-）のキー:"));
        Keys->setText(KeyMapText().chopped(1));
        shortcutsTitle->setText(tr("ショートカット:"));
        Shortcuts->setText(ShortcutHelpText().chopped(1));
        Command1->setText(tr("閉じる"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(Keys);
    layout->addWidget(shortcutsTitle);
    layout->addWidget(Shortcuts);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void KeyHelpWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) texts_.Apply();
    QDialog::changeEvent(e);
}

}  // namespace vx
