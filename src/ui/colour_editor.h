// The colour editor: paint a real cube's colours into the main window, check them, accept.
#pragma once

#include <QGroupBox>
#include <array>
#include <functional>
#include <optional>

#include "model/cube.h"
#include "model/position_check.h"
#include "ui/window_texts.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QShortcut;
class QToolButton;

namespace vx {

class CubeWindow;

// A panel in the main window (where the rotation frame stands, which editing hides) with a
// palette of the six colours and "unknown", three ways to start, and 確定 / 取消. While it is
// open the drawing shows the painted cube, a click on any of the 96 stickers (the three faces
// of the cube and the separate drawings of L, B and D) paints it in the chosen colour, keys
// 1-6 and 0 choose the colour, Escape cancels and Enter accepts. The window's own cube is not
// touched until an accepted position replaces it, so cancelling brings back exactly what was.
class ColourEditor : public QGroupBox {
    Q_OBJECT
public:
    // The palette: keys 1..6 are the face colours in the order U, F, R, B, L, D (白 赤 青 橙 緑
    // 黄), key 0 is unknown.
    static constexpr std::array<StickerColor, 7> kPalette{kUnknownColour, FaceColor[0], FaceColor[1], FaceColor[2],
                                                          FaceColor[3],   FaceColor[4], FaceColor[5]};
    enum class Start { Current, Solved, Unknown };

    explicit ColourEditor(CubeWindow& w, QWidget* parent);

    bool Editing() const { return editing_; }
    // Enters the editing mode from the current position (a no-op while editing).
    void Begin();
    // Paints every sticker anew: the window's current position, the solved cube, or all unknown.
    void StartFrom(Start start);
    // Chooses the colour of palette key 0..6.
    void Choose(int key);
    int Chosen() const { return chosen_; }
    // Paints one sticker in the chosen colour and draws it.
    void Paint(Face face, int cell);
    // A press on the drawing at this point (logical pixels): paints the sticker there, if any.
    void PressAt(QPoint pixels);
    // 確定: a position the check refuses keeps the editor open and shows the reason; a sound
    // one replaces the window's position (as 開く does) and ends the editing. True if accepted.
    bool Accept();
    // 取消: ends the editing; the window shows its own, untouched position again.
    void Cancel();
    const Cube& Painted() const { return painted_; }
    // The reason of the last refused accept (empty after a start or a paint).
    QString Reason() const;

    std::array<QToolButton*, 7> Palette{};  // named "Palette_0" .. "Palette_6" by key
    QPushButton* cmdKAKUTEI = nullptr;      // 確定
    QPushButton* cmdTORIKESHI = nullptr;    // 取消
    QPushButton* cmdFromCurrent = nullptr;
    QPushButton* cmdFromSolved = nullptr;
    QPushButton* cmdFromUnknown = nullptr;
    QLabel* lblReason = nullptr;

protected:
    void changeEvent(QEvent* e) override;

private:
    void ShowReason();
    void Leave();
    void Redraw();

    CubeWindow& w_;
    QButtonGroup* group_ = nullptr;
    std::array<QShortcut*, 10> keys_{};  // 0..6, Escape, Enter, Return
    Cube painted_;
    std::function<QString()> captionBefore_;
    std::optional<PositionVerdict> refused_;  // shown under the palette until the next change
    WindowTexts texts_;
    int chosen_ = 1;
    bool editing_ = false;
};

}  // namespace vx
