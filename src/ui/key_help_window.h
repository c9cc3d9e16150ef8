// キー操作: the window that shows which key turns which layer, and the shortcuts of the menus.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "ui/window_texts.h"

class QLabel;
class QMainWindow;
class QPushButton;

namespace vx {

// A modeless window opened from ﾍﾙﾌﾟ → キー操作; it deletes itself when closed. The key
// lines come from the key map itself, so what it shows is what the keys do.
class KeyHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit KeyHelpWindow(QMainWindow* mainWindow);

    // The shortcut lines made anew from the main window's menus.
    void RefreshShortcuts();

    QLabel* Keys = nullptr;       // the key map, one line per layer
    // Ctrl+Z and the other shortcuts: a key (ShortcutKeys_N) and its entry (ShortcutEntry_N) a row.
    QWidget* Shortcuts = nullptr;
    // The rows shown, "keys  entry" a line.
    QString ShortcutsText() const;
    QPushButton* Command1 = nullptr;  // 閉じる

protected:
    void changeEvent(QEvent* e) override;

private:
    QMainWindow* mainWindow_;
    WindowTexts texts_;
};

// The shortcuts of the window, made from the window's own menus (every entry with keys, named
// "menu → entry" in the language now), the player's keys and the menu keys.
struct ShortcutRow {
    QString keys;
    QString what;
};
std::vector<ShortcutRow> ShortcutHelpRows(const QMainWindow& window);
// The same as lines of text, the entries lined up after the longest keys.
QString ShortcutHelpText(const QMainWindow& window);

}  // namespace vx
