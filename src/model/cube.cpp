/*
 * Builds the solved cube and the reset letter tables, and tests whether a cube is solved.
 */
#include "model/cube.h"

namespace vx {

Cube SolvedCube() {
    Cube c;
    for (Face f : kAllFaces)
        for (int i = 1; i <= 16; ++i) c(f, i) = FaceColor[static_cast<int>(f)];
    return c;
}

LetterTables ResetLetterTables() {
    LetterTables t;
    static constexpr const char* kCentre = "WRBOGY";
    // Centre cells go in blocks of four per face: i = 5..8 gives (i-1)/4 = 1, so letter R; each
    // entry views one character of the static string.
    for (int i = 1; i <= 24; ++i) t.CentreLetters[static_cast<std::size_t>(i)] = std::string_view(&kCentre[(i - 1) / 4], 1);
    static constexpr std::array<const char*, 12> kEdges{"WR", "WB", "WO", "WG", "RB", "BO",
                                                        "OG", "RG", "RY", "BY", "OY", "GY"};
    // Two wings per edge: i = 3 and 4 both give index 1, which is WB.
    for (int i = 1; i <= 24; ++i) t.EdgeLetters[static_cast<std::size_t>(i)] = kEdges[static_cast<std::size_t>((i - 1) / 2)];
    static constexpr std::array<const char*, 8> kCorners{"WRB", "WBO", "WOG", "WRG", "RBY", "BOY", "OGY", "RGY"};
    for (int i = 1; i <= 8; ++i) t.CornerLetters[static_cast<std::size_t>(i)] = kCorners[static_cast<std::size_t>(i - 1)];
    return t;
}

bool IsSolved(const Cube& c) {
    for (Face f : kAllFaces)
        for (int i = 2; i <= 16; ++i)
            if (c(f, i) != c(f, 1)) return false;
    return true;
}

}  // namespace vx
