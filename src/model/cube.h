// The cube model: 96 sticker colours in six 16-cell faces, and the three piece-letter tables.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace vx {

// A colour laid out 0x00BBGGRR; pieces are recognised by comparing these values.
using StickerColor = std::int32_t;

// Face order inside the model. It is also the order of the CentreLetters blocks.
enum class Face : std::uint8_t { U = 0, F = 1, R = 2, B = 3, L = 4, D = 5 };

inline constexpr std::array<Face, 6> kAllFaces{Face::U, Face::F, Face::R, Face::B, Face::L, Face::D};

// Colour of each face on the solved cube, indexed by Face.
inline constexpr std::array<StickerColor, 6> FaceColor{
    0xFFFFFF,  // U white
    0x0000E0,  // F red
    0xFF0000,  // R blue
    0x0080FF,  // B orange
    0x00C000,  // L green
    0x00FFFF,  // D yellow
};

// One letter per face colour ("W" for white ...), indexed by Face.
inline constexpr std::array<char, 6> kColourLetter{'W', 'R', 'B', 'O', 'G', 'Y'};

inline constexpr char FaceLetter(Face f) { return "UFRBLD"[static_cast<int>(f)]; }

// Flat sticker index 0..95 of a face and a cell 1..16.
constexpr int Sticker(Face f, int cell) { return static_cast<int>(f) * 16 + cell - 1; }

/*
 Cell numbering, every face seen from outside the cube.

 U (seen from above, B edge at the top)     D (seen from below, B edge at the top)
           B                                           B
       1  2  3  4                                  1  2  3  4
   L   5  6  7  8   R                          R   5  6  7  8   L
       9 10 11 12                                  9 10 11 12
      13 14 15 16                                 13 14 15 16
           F                                           F

 F, R, B, L (seen from outside, U edge at the top): column by column from the
 right-hand column, top to bottom within a column.

      13  9  5  1        right-hand column (1..4) of F touches R, of R touches B,
      14 10  6  2        of B touches L, of L touches F.
      15 11  7  3
      16 12  8  4

 The net, with the side faces in the order L F R B:

                    U: 1  2  3  4
                       5  6  7  8
                       9 10 11 12
                      13 14 15 16
   L: 13  9  5  1 F: 13  9  5  1 R: 13  9  5  1 B: 13  9  5  1
      14 10  6  2    14 10  6  2    14 10  6  2    14 10  6  2
      15 11  7  3    15 11  7  3    15 11  7  3    15 11  7  3
      16 12  8  4    16 12  8  4    16 12  8  4    16 12  8  4
                    D:16 15 14 13     D unfolded below F, seen from below:
                      12 11 10  9     D16 meets F16 and L4, D13 meets F4 and R16,
                       8  7  6  5     D4 meets B4 and L16, D1 meets R4 and B16.
                       4  3  2  1

 Centre cells of every face: 6, 7, 10, 11.
 Corners: U16 F1 R13 | U4 R1 B13 | U1 B1 L13 | U13 L1 F13
          D13 F4 R16 | D1 R4 B16 | D4 B4 L16 | D16 L4 F16
*/
struct Cube {
    std::array<StickerColor, 96> s{};

    StickerColor& operator()(Face f, int cell) { return s[static_cast<std::size_t>(Sticker(f, cell))]; }
    StickerColor operator()(Face f, int cell) const { return s[static_cast<std::size_t>(Sticker(f, cell))]; }
    bool operator==(const Cube&) const = default;
};

// A centre letter: a short text kept inline, so turning a face moves its letters as cheaply
// as its colours. Text longer than its capacity (only a hand-edited saved state has any) is
// cut at a character boundary.
class CentreLetter {
public:
    static constexpr std::size_t kCapacity = 15;
    CentreLetter() = default;
    CentreLetter(std::string_view text) { assign(text); }  // NOLINT: implicit, reads like a string
    CentreLetter& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    std::string_view view() const { return {chars_.data(), size_}; }
    operator std::string_view() const { return view(); }  // NOLINT
    std::string str() const { return std::string(view()); }
    bool operator==(const CentreLetter& o) const { return view() == o.view(); }
    bool operator==(std::string_view o) const { return view() == o; }

private:
    void assign(std::string_view text) {
        std::size_t n = text.size() < kCapacity ? text.size() : kCapacity;
        // Do not split a UTF-8 sequence: back up over continuation bytes.
        if (n < text.size())
            while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        for (std::size_t i = 0; i < n; ++i) chars_[i] = text[i];
        size_ = static_cast<std::uint8_t>(n);
    }
    std::array<char, kCapacity> chars_{};
    std::uint8_t size_ = 0;
};

inline std::ostream& operator<<(std::ostream& os, const CentreLetter& l) { return os << l.view(); }
inline std::string operator+(const std::string& a, const CentreLetter& b) { return a + b.str(); }

// The three letter tables; entry 0 of every array is unused so indices match the 1-based tables.
struct LetterTables {
    std::array<CentreLetter, 25> CentreLetters;  // blocks of 4: U, F, R, B, L, D (cells 6, 7, 10, 11)
    std::array<std::string, 25> EdgeLetters;    // one per edge wing
    std::array<std::string, 9> CornerLetters;   // one per corner
    bool operator==(const LetterTables&) const = default;
};

// The solved cube: every cell of every face in its FaceColor.
Cube SolvedCube();

// Reset contents of the three letter tables.
LetterTables ResetLetterTables();

// True when every face shows sixteen equal colours (whatever colours they are).
bool IsSolved(const Cube& c);

}  // namespace vx
