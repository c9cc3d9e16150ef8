#include "notation/typed_text.h"

#include <cstdint>

#include "formula/chars.h"

namespace vx {

namespace {

// The code point of one UTF-8 character (as CharLength measured it); a malformed byte reads as
// itself, which is no look-alike.
std::uint32_t CodePoint(std::string_view c) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(c[i])); };
    switch (c.size()) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return c.empty() ? 0 : b(0);
    }
}

// The ASCII character a look-alike stands for, or 0 when the character stands for itself.
char AsciiFor(std::uint32_t cp) {
    if (cp >= 0xFF01 && cp <= 0xFF5E) return static_cast<char>(cp - 0xFF01 + 0x21);  // full-width forms
    switch (cp) {
        case 0x3000:  // ideographic space
        case 0x00A0:  // no-break space, as web pages copy it
            return ' ';
        case 0x2212:  // minus sign
        case 0x2010:  // hyphen
        case 0x2011:  // non-breaking hyphen
        case 0x2013:  // en dash
        case 0x2014:  // em dash
            return '-';
        case 0x2019:  // right single quotation mark
        case 0x2018:  // left single quotation mark
        case 0x2032:  // prime
        case 0x00B4:  // acute accent
            return '\'';
        default: return 0;
    }
}

// One character of the original as it reads: its ASCII form, or itself.
std::string_view Normalised(std::string_view c, char& ascii) {
    ascii = c.size() > 1 ? AsciiFor(CodePoint(c)) : 0;
    return ascii ? std::string_view(&ascii, 1) : c;
}

}  // namespace

TypedText::TypedText(std::string_view typed) : typed_(typed) {
    text_.reserve(typed.size());
    char ascii = 0;
    for (std::size_t p = 0; p < typed.size();) {
        const std::size_t n = CharLength(typed, p);
        text_ += Normalised(typed.substr(p, n), ascii);
        p += n;
    }
}

TypedText::Origin TypedText::OriginOf(std::size_t pos) const {
    Origin o;
    std::size_t out = 0;
    char ascii = 0;
    for (std::size_t p = 0; p < typed_.size();) {
        const std::size_t n = CharLength(typed_, p);
        ++o.number;
        out += Normalised(typed_.substr(p, n), ascii).size();
        if (out > pos) {
            o.begin = p;
            o.end = p + n;
            return o;
        }
        p += n;
    }
    return o;
}

std::size_t TypedText::CharacterNumber(std::size_t pos) const {
    if (pos < text_.size()) return OriginOf(pos).number;
    return (text_.empty() ? 0 : OriginOf(text_.size() - 1).number) + 1;
}

std::string TypedText::Original(std::size_t begin, std::size_t end) const {
    if (end > text_.size()) end = text_.size();
    if (begin >= end) return {};
    const std::size_t from = OriginOf(begin).begin;
    return std::string(typed_.substr(from, OriginOf(end - 1).end - from));
}

}  // namespace vx
