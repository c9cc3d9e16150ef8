// The main window's controls: its menus, buttons, labels, the rotation frame and the click targets
// round the cube, built from the window's design tables (places in twips at 100 %, captions, fonts)
// and wired to the window's commands. The window holds one of these and no widget of its own; what
// the controls show (enabled, visible, captions) is set here from what the window tells them.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "session/action_table.h"
#include "ui/translation.h"
#include "ui/window_texts.h"

class QAction;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QWidget;

namespace vx {

class ClickLabel;

// What the controls ask of the window: one entry per button, label and menu entry (named as the
// window's design names the control), one for every click target round the cube, and the choices.
class MainWindowCommands {
public:
    virtual void cmdJIDOU_Click() = 0;
    virtual void cmdSTOP_Click() = 0;
    virtual void cmdTYUSI_Click() = 0;
    virtual void cmdHYOUJI_Click() = 0;
    virtual void cmdRND_Click() = 0;
    virtual void cmdEND_Click() = 0;
    virtual void cmdModosi_Click() = 0;
    virtual void cmdTimer_Click() = 0;
    virtual void cmdTANTEJUN_Click() = 0;
    virtual void Label13_Click() = 0;
    virtual void mnuHOZON_Click() = 0;
    virtual void mnuLOAD_Click() = 0;
    virtual void mnuEND_Click() = 0;
    virtual void mnuUndo_Click() = 0;
    virtual void mnuRedo_Click() = 0;
    virtual void mnuRestore_Click() = 0;
    virtual void mnuNURI_Click() = 0;
    virtual void mnuCOPY_Click() = 0;
    virtual void mnuPASTE_Click() = 0;
    virtual void mnuRireki_Click() = 0;
    virtual void mnuANIME_Click() = 0;
    virtual void mnuHaishoku_Click() = 0;
    virtual void mnuVer_Click() = 0;
    virtual void mnuHELPON_Click() = 0;
    virtual void mnuKeys_Click() = 0;
    virtual void mnuTANCOPY_Click() = 0;
    virtual void mnuTimer_Click() = 0;
    virtual void mnuHINT_Click() = 0;
    virtual void mnuPLAYER_Click() = 0;
    // A picture or an area round the cube: its formula (one of the click-target tables').
    virtual void TurnTarget_Click(std::string_view formula) = 0;
    // 設定 → 言語 / Language.
    virtual void ChooseLanguage(Language language) = 0;

protected:
    ~MainWindowCommands() = default;
};

class MainWindowControls {
    // The texts are the main window's: they are translated in its context.
    Q_DECLARE_TR_FUNCTIONS(vx::MainWindow)

public:
    // Builds every control into the window's menu bar and its client area (laid out at 100 %; the
    // window's scaling takes them from there) and connects each to `commands`.
    MainWindowControls(QMainWindow& window, QWidget& client, MainWindowCommands& commands);
    MainWindowControls(const MainWindowControls&) = delete;
    MainWindowControls& operator=(const MainWindowControls&) = delete;

    // Every text again in the language now (the captions sized to their texts refitted).
    void Retranslate();
    // The controls as the mode has them: each enabled as `allowedNow` says for its action (the
    // actions that change the cube, which also wait while the queue holds them) or as `allowed`
    // says (the others); a solve and the colour editor take the turning controls out of the way.
    void FollowMode(Mode mode, const std::function<bool(Action)>& allowedNow,
                    const std::function<bool(Action)>& allowed);

    // The edit menu's entries: enabled, and the restore entry named after what it restores
    // (empty: nothing kept). `zRestores`: Ctrl+Z is shown on the restore entry, not on １手戻す.
    struct EditEntries {
        bool undo = false;
        bool redo = false;
        bool restore = false;
        bool zRestores = false;
        QString restoreWord;
    };
    void ShowEditEntries(const EditEntries& entries);
    bool Built() const { return mnuUndo != nullptr; }

    // The mode and stage line: a text longer than its room beside it takes a second line under it.
    void ShowModeCaption(const QString& text);
    // A control a controller placed in the client area (the short solver's progress bar): the
    // mode line keeps clear of its place, shown or not.
    void KeepClearOf(QWidget* w);
    // The scramble line (empty: none).
    void ShowScramble(const QString& text);
    // The drawing's scale or pixel ratio changed: the pictures repainted at their new size, the
    // captions sized to their texts refitted.
    void Rescale(double scale, qreal devicePixelRatio);
    // 停止/再開 and 中止 shown or hidden; 停止/再開 shown pressed or not, without its toggle running.
    void ShowSolveButtons(bool pause, bool abort);
    void ShowPausePressed(bool pressed);
    // At start no solve runs: pause and abort hidden, the choices as remembered.
    void ShowIdle();
    // The time and move-count labels.
    void SetTimeText(const QString& text);
    QString TimeText() const;
    void SetCountText(const QString& text);
    // The scramble the user chose in 設定 (25 random turns or a random state; remembered).
    bool RandomStateScramble() const;
    // The menu 表示 goes before this one (the window's scaling makes it).
    QMenu* HelpMenu() const { return mnuHELP; }
    // The language entry checked.
    void ShowLanguage(Language language);

private:
    void BuildMenus();
    void BuildLanguageMenu();
    void BuildSolveEntries();
    void BuildStudyEntries();
    void BuildButtonsAndLabels();
    void BuildFrame();
    void BuildClickTargets();
    void FitCaptions();
    void FitModeCaption();

    QMainWindow& window_;
    QWidget& client_;
    MainWindowCommands& commands_;
    WindowTexts texts_;
    double scale_ = 1.0;
    std::vector<QPointer<QWidget>> keepClear_;

    // Named as the window's design names them (and as their object names, by which tests and
    // accessibility tools find them).
    QPushButton* cmdJIDOU = nullptr;
    QPushButton* cmdSTOP = nullptr;
    QPushButton* cmdTYUSI = nullptr;
    QPushButton* cmdHYOUJI = nullptr;
    QPushButton* cmdRND = nullptr;
    QPushButton* cmdEND = nullptr;
    QPushButton* cmdModosi = nullptr;
    QPushButton* cmdTimer = nullptr;
    QPushButton* cmdTANTEJUN = nullptr;  // 短手順で解く
    QPushButton* cmdHINT = nullptr;      // 次の一手 (as the menu entry, Ctrl+H)
    QLabel* lblM1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblJikan = nullptr;
    ClickLabel* Label13 = nullptr;
    QLabel* lblTESU = nullptr;
    QLabel* lblScramble = nullptr;  // the last scramble, in the chosen notation (empty: none)
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 3> Label3{};  // the "180°" captions in the frame
    std::array<ClickLabel*, 9> Image1{};
    std::array<ClickLabel*, 30> Image2{};
    std::array<ClickLabel*, 15> Label1{};
    std::array<ClickLabel*, 20> Label2{};
    std::array<ClickLabel*, 20> Labn{};
    std::array<ClickLabel*, 20> Labp{};

    QMenu* mnuFILE = nullptr;
    QAction* mnuHOZON = nullptr;
    QAction* mnuLOAD = nullptr;
    QAction* mnuEND = nullptr;
    QMenu* mnuEDIT = nullptr;
    QAction* mnuUndo = nullptr;     // "１手戻す" Ctrl+Z; right after 崩す, 初期状態 or 開く it restores
    QAction* mnuRedo = nullptr;     // "やり直し" Ctrl+Y, Ctrl+Shift+Z
    QAction* mnuRestore = nullptr;  // "元に戻す（崩す）" and the like
    QAction* mnuNURI = nullptr;     // 色を塗る
    QAction* mnuCOPY = nullptr;     // 配置をコピー
    QAction* mnuPASTE = nullptr;    // 配置を貼り付け
    QMenu* mnuSettei = nullptr;
    QAction* mnuRireki = nullptr;
    QAction* mnuANIME = nullptr;
    QAction* mnuKuzusiKaiten = nullptr;  // 崩す: 25 random turns
    QAction* mnuKuzusiJoutai = nullptr;  // 崩す: a random state
    QAction* mnuHaishoku = nullptr;      // 配色: sticker colours and marks
    QMenu* mnuKAIHOU = nullptr;          // 解法
    QAction* mnuJIDOU = nullptr;
    QAction* mnuTANTEJUN = nullptr;
    QAction* mnuTANCOPY = nullptr;
    QAction* mnuTimer = nullptr;   // タイマー Ctrl+T: the timer window
    QAction* mnuHINT = nullptr;    // 次の一手 (Ctrl+H)
    QAction* mnuPLAYER = nullptr;  // 再生 (Ctrl+P)
    QMenu* mnuLanguage = nullptr;  // 設定 → 言語 / Language
    QAction* mnuJapanese = nullptr;
    QAction* mnuEnglish = nullptr;
    QMenu* mnuHELP = nullptr;
    QAction* mnuVer = nullptr;
    QAction* mnuHELPON = nullptr;
    QAction* mnuKeys = nullptr;  // "キー操作"
};

}  // namespace vx
