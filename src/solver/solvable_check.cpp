#include "solver/solvable_check.h"

#include <array>
#include <cstdint>

#include "solver/letter_tables.h"

namespace vx {

namespace {

constexpr int ColourIndex(StickerColor colour) { return ColourIndexOf(colour); }

constexpr bool Opposite(int a, int b) {
    // U-D, F-B, R-L.
    constexpr std::array<int, 6> kOpposite{5, 3, 4, 1, 2, 0};
    return kOpposite[static_cast<std::size_t>(a)] == b;
}

// Corner places 1..4 are read (U sticker, then the two sides) turning one way round the corner,
// places 5..8 (D sticker first) the other way, as seen from outside. A corner keeps its stickers'
// order round itself, so in a place of the other sense it reads reversed.
constexpr std::array<int, 9> kCornerSense{0, 1, 1, 1, 1, -1, -1, -1, -1};

// A wing never flips in place: turns carry each wing from place to place so that it shows its
// two colours in the order its place allows. With the sense of place n below, the wing in place n
// is the one of its pair given by (first colour comes first in the face order) xor the sense.
// On the solved cube the two places of one edge have opposite senses; the middle edges read
// their upper wing (9, 11, 13) the other way round from the rest.
constexpr std::array<int, 25> kWingSense{0,                        // unused
                                         0, 1, 0, 1, 0, 1, 0, 1,   // U-F, U-R, U-B, U-L
                                         1, 0, 1, 0, 1, 0, 0, 1,   // F-R, R-B, B-L, F-L
                                         0, 1, 0, 1, 0, 1, 0, 1};  // F-D, R-D, B-D, L-D

int WingKind(std::size_t n, int first, int second) { return (first < second ? 0 : 1) ^ kWingSense[n]; }

bool ColourCountsRight(const Cube& c) {
    std::array<int, 6> count{};
    for (StickerColor colour : c.s) {
        const int f = ColourIndex(colour);
        if (f < 0) return false;
        ++count[static_cast<std::size_t>(f)];
    }
    for (int n : count)
        if (n != 16) return false;
    return true;
}

bool CentresRight(const Cube& c) {
    std::array<int, 6> count{};
    for (Face f : kAllFaces)
        for (int cell : {6, 7, 10, 11}) ++count[static_cast<std::size_t>(ColourIndex(c(f, cell)))];
    for (int n : count)
        if (n != 4) return false;
    return true;
}

// What each corner place shows on the solved cube: its colour set (as bits of the colour
// indices) and its reading.
struct HomeCorner {
    unsigned mask = 0;
    std::array<int, 3> reading{};
};
constexpr std::array<HomeCorner, 9> kHomeCorners = [] {
    std::array<HomeCorner, 9> homes{};
    for (std::size_t h = 1; h <= 8; ++h)
        for (std::size_t k = 0; k < 3; ++k) {
            const int colour = static_cast<int>(kCornerPlaces[h].faces[k]);  // a face's own colour index
            homes[h].reading[k] = colour;
            homes[h].mask |= 1u << colour;
        }
    return homes;
}();

PositionFault CheckCorners(const Cube& c) {
    std::array<bool, 9> seen{};
    int twist = 0;
    for (std::size_t p = 1; p <= 8; ++p) {
        const CornerPlace& place = kCornerPlaces[p];
        std::array<int, 3> reading{};
        unsigned mask = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            reading[k] = ColourIndex(c(place.faces[k], place.cells[k]));
            mask |= 1u << reading[k];
        }
        // The corner whose home place shows these three colours on the solved cube.
        std::size_t home = 0;
        for (std::size_t h = 1; h <= 8; ++h)
            if (kHomeCorners[h].mask == mask) home = h;
        std::array<int, 3> homeReading = kHomeCorners[home].reading;
        if (home == 0 || seen[home]) return PositionFault::Corner;
        seen[home] = true;
        if (kCornerSense[p] != kCornerSense[home]) std::swap(homeReading[1], homeReading[2]);
        // The reading must be the home reading turned round the corner by t steps; t is the twist.
        int t = -1;
        for (int r = 0; r < 3; ++r) {
            bool match = true;
            for (int k = 0; k < 3; ++k)
                if (reading[static_cast<std::size_t>((k + r) % 3)] != homeReading[static_cast<std::size_t>(k)]) match = false;
            if (match) t = r;
        }
        if (t < 0) return PositionFault::Corner;
        twist += kCornerSense[p] > 0 ? t : (3 - t) % 3;
    }
    return twist % 3 == 0 ? PositionFault::None : PositionFault::CornerTwist;
}

bool WingsRight(const Cube& c) {
    std::array<bool, 72> seen{};
    for (std::size_t n = 1; n <= 24; ++n) {
        const EdgePlace& p = kEdgePlaces[n];
        const int a = ColourIndex(c(p.firstFace, p.firstCell));
        const int b = ColourIndex(c(p.secondFace, p.secondCell));
        if (a == b || Opposite(a, b)) return false;
        const auto key = static_cast<std::size_t>(((a < b ? a * 6 + b : b * 6 + a) << 1) | WingKind(n, a, b));
        if (seen[key]) return false;
        seen[key] = true;
    }
    return true;
}

}  // namespace

PositionFault CheckSolvable(const Cube& c) {
    if (!ColourCountsRight(c)) return PositionFault::ColourCount;
    if (!CentresRight(c)) return PositionFault::CentreColours;
    if (const PositionFault corners = CheckCorners(c); corners != PositionFault::None) return corners;
    if (!WingsRight(c)) return PositionFault::EdgeWing;
    return PositionFault::None;
}

}  // namespace vx
