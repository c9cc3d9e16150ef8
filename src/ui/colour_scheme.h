// 配色: the sticker colours and marks the user chose, their place in the settings store, and the
// dialog that changes them.
#pragma once

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>

#include "ui/window_texts.h"
#include "view/sticker_palette.h"

class QPushButton;
class QRadioButton;

namespace vx {

// The remembered palette ("colours/U" .. "colours/D" as "#rrggbb", "colours/marks" as "none",
// "letters" or "symbols"); the standard one when nothing (or nothing readable) is kept.
StickerPalette LoadPalette();
void StorePalette(const StickerPalette& palette);

// A modeless dialog that deletes itself on closing. Each change takes effect at once: it is
// remembered and handed to `changed`, which redraws the cube.
//   One button per face colour opens Qt's colour dialog; "標準の色に戻す" brings back the
//   standard colours; the marks are "なし", "面の文字" (U, F, R, B, L, D: the face whose
//   centre has that colour on the solved cube) or "記号" (a shape per colour).
class ColourSchemeDialog : public QDialog {
    Q_OBJECT
public:
    using Changed = std::function<void(const StickerPalette&)>;
    // Asks for a colour; an invalid colour means "cancelled". Tests put their own in its place.
    using ColourPicker = std::function<QColor(const QColor& initial, QWidget* parent, const QString& title)>;

    ColourSchemeDialog(const StickerPalette& current, Changed changed, QWidget* parent);

    const StickerPalette& Palette() const { return palette_; }

    ColourPicker pickColour;
    std::array<QPushButton*, 6> cmdColour{};  // indexed by Face, named "cmdColour_U" ..
    QPushButton* cmdStandard = nullptr;       // 標準の色に戻す
    std::array<QRadioButton*, 3> optMark{};   // なし, 面の文字, 記号
    QPushButton* cmdClose = nullptr;          // 閉じる

protected:
    void changeEvent(QEvent* e) override;

private:
    void PickColour(Face face);
    void SetMark(StickerMark mark);
    // Swatches and checks from the palette; then remembered and handed on.
    void Apply();
    void ShowPalette();

    StickerPalette palette_;
    Changed changed_;
    WindowTexts texts_;
};

}  // namespace vx
