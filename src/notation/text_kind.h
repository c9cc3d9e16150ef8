// What a pasted or typed text looks like, so that a box that cannot use it can say what it is:
// a facelet string pasted into the formula box, a formula given where a position is wanted.
#pragma once

#include <string_view>

namespace vx {

enum class TextKind {
    Blank,     // nothing but blanks and line ends
    Facelets,  // 96 face letters U R F D L B (blanks and line ends between them ignored)
    Formula,   // reads as a formula in the program's notation or in standard notation, and
               // less than nine tenths of it are face letters (the rest: directions, lower-case
               // layers, rotations, brackets, ...)
    Other,
};

// Text of face letters alone is a formula too ("RU" runs R+U+), so it is Facelets when there
// are exactly 96 of them and Other otherwise; so is text of nine tenths face letters (a facelet
// string with a slip): neither kind can be told for sure.
TextKind WhatTextLooksLike(std::string_view text);

}  // namespace vx
