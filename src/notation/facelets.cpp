#include "notation/facelets.h"

#include <array>

#include "model/pieces.h"

namespace vx {

namespace {

// The faces of the string in its order, and the face letter of each solved colour (by Face).
constexpr std::array<Face, 6> kStringFaces{Face::U, Face::R, Face::F, Face::D, Face::L, Face::B};

constexpr bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// The face whose solved colour this letter names, or -1.
constexpr int FaceOfLetter(char ch) {
    switch (ch) {
        case 'U': return static_cast<int>(Face::U);
        case 'R': return static_cast<int>(Face::R);
        case 'F': return static_cast<int>(Face::F);
        case 'D': return static_cast<int>(Face::D);
        case 'L': return static_cast<int>(Face::L);
        case 'B': return static_cast<int>(Face::B);
        default: return -1;
    }
}

PositionVerdict Malformed(std::string ja, std::string en) {
    return {PositionFault::Malformed, std::move(ja), std::move(en)};
}

}  // namespace

FaceletPlace FaceletPlaceOf(std::size_t index) {
    const Face face = kStringFaces[index / 16];
    const int row = static_cast<int>(index % 16) / 4, col = static_cast<int>(index % 4);
    switch (face) {
        case Face::U: return {face, 4 * row + col + 1};          // as our U: from above, B at the top
        case Face::D: return {face, 16 - (4 * row + col)};       // our D has B at the top: turned half round
        default: return {face, 4 * (3 - col) + row + 1};         // sides: columns from the right-hand one
    }
}

std::string FaceletsOf(const Cube& c) {
    std::string out(kFaceletCount, '?');
    for (std::size_t i = 0; i < kFaceletCount; ++i) {
        const FaceletPlace p = FaceletPlaceOf(i);
        const int f = ColourIndexOf(c(p.face, p.cell));  // the index of a colour is its solved face
        if (f >= 0) out[i] = FaceLetter(static_cast<Face>(f));
    }
    return out;
}

FaceletReading ReadFacelets(std::string_view text) {
    // Blanks and line ends are dropped wherever they stand: before and after the string, between
    // its six faces, between rows of four.
    std::string letters;
    letters.reserve(kFaceletCount);
    for (char ch : text)
        if (!IsBlank(ch)) letters.push_back(ch);
    FaceletReading r;
    if (letters.size() != kFaceletCount) {
        r.verdict = Malformed("配置の文字列は96文字のはずですが、" + std::to_string(letters.size()) + "文字です。",
                              "a facelet string has 96 letters, this one " + std::to_string(letters.size()));
        return r;
    }
    for (std::size_t i = 0; i < kFaceletCount; ++i) {
        const int f = FaceOfLetter(letters[i]);
        if (f < 0) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto ch = static_cast<unsigned char>(letters[i]);
            const std::string shown =
                ch >= 0x21 && ch < 0x7F ? std::string(1, letters[i]) : std::string{'0', 'x', kHex[ch >> 4], kHex[ch & 15]};
            r.verdict = Malformed("配置の文字列の" + std::to_string(i + 1) + "文字目「" + shown +
                                      "」は面の文字（U R F D L B）ではありません。",
                                  "letter " + std::to_string(i + 1) + " of the facelet string, '" + shown +
                                      "', is not a face letter (U R F D L B)");
            return r;
        }
        const FaceletPlace p = FaceletPlaceOf(i);
        r.cube(p.face, p.cell) = FaceColor[static_cast<std::size_t>(f)];
    }
    r.verdict = CheckPosition(r.cube);
    return r;
}

}  // namespace vx
