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

}  // namespace

TypedText::TypedText(std::string_view typed) : typed_(typed) {
    text_.reserve(typed.size());
    charNumber_.reserve(typed.size());
    origBegin_.reserve(typed.size());
    origEnd_.reserve(typed.size());
    std::size_t number = 0;
    for (std::size_t p = 0; p < typed.size();) {
        const std::size_t n = CharLength(typed, p);
        const std::string_view c = typed.substr(p, n);
        ++number;
        const char ascii = n > 1 ? AsciiFor(CodePoint(c)) : 0;
        const std::string_view out = ascii ? std::string_view(&ascii, 1) : c;
        for (char b : out) {
            text_.push_back(b);
            charNumber_.push_back(number);
            origBegin_.push_back(p);
            origEnd_.push_back(p + n);
        }
        p += n;
    }
}

std::size_t TypedText::CharacterNumber(std::size_t pos) const {
    if (pos < charNumber_.size()) return charNumber_[pos];
    return charNumber_.empty() ? 1 : charNumber_.back() + 1;
}

std::string TypedText::Original(std::size_t begin, std::size_t end) const {
    if (end > text_.size()) end = text_.size();
    if (begin >= end) return {};
    return std::string(typed_.substr(origBegin_[begin], origEnd_[end - 1] - origBegin_[begin]));
}

}  // namespace vx
