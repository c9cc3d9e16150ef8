#include "notation/text_kind.h"

#include "notation/facelets.h"
#include "notation/notation.h"

namespace vx {

TextKind WhatTextLooksLike(std::string_view text) {
    std::size_t letters = 0;
    bool faceLettersOnly = true;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') continue;
        ++letters;
        if (std::string_view("URFDLB").find(ch) == std::string_view::npos) faceLettersOnly = false;
    }
    if (letters == 0) return TextKind::Blank;
    if (faceLettersOnly) return letters == kFaceletCount ? TextKind::Facelets : TextKind::Other;
    for (Notation n : {Notation::Vorlix, Notation::Wca}) {
        const Reading r = ReadTyped(text, n);
        if (r.ok() && !r.tokens.empty()) return TextKind::Formula;
    }
    return TextKind::Other;
}

}  // namespace vx
