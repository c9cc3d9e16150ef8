#include "notation/text_kind.h"

#include "notation/facelets.h"
#include "notation/notation.h"

namespace vx {

TextKind WhatTextLooksLike(std::string_view text) {
    std::size_t letters = 0, faceLetters = 0;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') continue;
        ++letters;
        if (std::string_view("URFDLB").find(ch) != std::string_view::npos) ++faceLetters;
    }
    if (letters == 0) return TextKind::Blank;
    if (faceLetters == letters && letters == kFaceletCount) return TextKind::Facelets;
    // Face letters with a few others among them are a facelet string with a slip ("X" for "U")
    // more likely than a formula, even where they read as one.
    if (faceLetters * 10 >= letters * 9) return TextKind::Other;
    for (Notation n : {Notation::Vorlix, Notation::Wca}) {
        const Reading r = ReadTyped(text, n);
        if (r.ok() && !r.tokens.empty()) return TextKind::Formula;
    }
    return TextKind::Other;
}

}  // namespace vx
