// ANIME, the animation settings dialog: six turn speeds, one of which switches the animation off.
#pragma once

#include <QDialog>
#include <array>

#include "model/main_state.h"
#include "ui/window_texts.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vx {

// A modeless dialog that lives from its opening to its closing (it deletes itself), so
// every opening starts from the current settings. Opening selects the option of the
// current speed; a speed no option has selects "標準" and becomes 100 at once. "決定"
// stores the pending speed; "キャンセル", Esc and the close box change nothing.
class AnimationDialog : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` is the parent; the dialog opens 4000 twips right of and below its corner.
    AnimationDialog(MainState& st, QWidget* mainWindow);

    // The option whose speed "決定" would store.
    int PendingOption() const { return pending_; }

    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, 6> Option1{};
    QPushButton* Command1 = nullptr;  // 決定
    QPushButton* Command2 = nullptr;  // キャンセル

protected:
    void changeEvent(QEvent* e) override;

private:
    void Option1_Click(int index);
    void Command1_Click();
    void Command2_Click();

    MainState& st_;
    int pending_ = 0;
    WindowTexts texts_;
};

}  // namespace vx
