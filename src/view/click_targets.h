// The controls round and over the cube drawing that turn the cube with one click, as data.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace vx {

// One control of a click array: its index, place and size in twips (Image1: inside its
// frame; all others: on the main window), the formula a click runs, and its caption
// (Image1: the small caption above the picture; Label1: the label's text).
struct ClickTarget {
    int index;
    int x, y, w, h;
    std::string_view formula;
    std::string_view caption;
};

// One control array: its name ("Image2") and its members.
struct ClickArray {
    std::string_view name;
    std::span<const ClickTarget> targets;
};

// Rotation pictures in the frame "  面の持ち変え ", three rows of three.
extern const std::array<ClickTarget, 9> kImage1;
// Turn pictures, in pairs ("+" and "-") under the caption of their layer.
extern const std::array<ClickTarget, 30> kImage2;
// Layer names: a click gives a half turn. 面 a face, 次面 the second layer, 中面 the middle pair.
extern const std::array<ClickTarget, 15> kLabel1;
// Invisible areas over U, F and R: near each end of each row and column, one area turns that
// row or column towards that end; four more between the middle rows or columns turn the pair.
extern const std::array<ClickTarget, 20> kLabel2;  // over U
extern const std::array<ClickTarget, 20> kLabn;    // over F
extern const std::array<ClickTarget, 20> kLabp;    // over R

// The six arrays in the order their controls are created (later ones lie on top).
extern const std::array<ClickArray, 6> kClickArrays;

// The formula of the member with this index; empty for an index the array does not hold.
std::string_view FormulaOf(std::span<const ClickTarget> targets, int index);

}  // namespace vx
