#include "model/position_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "model/pieces.h"

namespace vx {

namespace {

constexpr std::array<std::string_view, 6> kColourJa{"白", "赤", "青", "橙", "緑", "黄"};
constexpr std::array<std::string_view, 6> kColourEn{"white", "red", "blue", "orange", "green", "yellow"};
constexpr std::array<std::string_view, 6> kFaceJa{"上面", "前面", "右面", "後面", "左面", "下面"};  // by Face
constexpr std::array<std::string_view, 6> kFaceEn{"up", "front", "right", "back", "left", "down"};

// The opposite colour of each colour index (U-D, F-B, R-L).
constexpr std::array<int, 6> kOpposite{5, 3, 4, 1, 2, 0};

// Corner places 1..8 as the user sees them.
constexpr std::array<std::string_view, 9> kCornerJa{"",
                                                    "上面の右手前の角", "上面の右奥の角", "上面の左奥の角", "上面の左手前の角",
                                                    "下面の右手前の角", "下面の右奥の角", "下面の左奥の角", "下面の左手前の角"};
constexpr std::array<std::string_view, 9> kCornerEn{"",
                                                    "up-front-right corner", "up-right-back corner", "up-back-left corner",
                                                    "up-left-front corner", "down-front-right corner", "down-right-back corner",
                                                    "down-back-left corner", "down-left-front corner"};

// The twelve edges, and which of its two wings a place is: left/right for the edges that run
// across the front, front/back for those that run from front to back, upper/lower for the
// upright ones, always as the cube stands before the user.
constexpr std::array<std::string_view, 13> kEdgeJa{"", "上面と前面", "上面と右面", "上面と後面", "上面と左面",
                                                   "前面と右面", "右面と後面", "後面と左面", "前面と左面",
                                                   "前面と下面", "右面と下面", "後面と下面", "左面と下面"};
constexpr std::array<std::string_view, 13> kEdgeEn{"", "up-front", "up-right", "up-back", "up-left",
                                                   "front-right", "right-back", "back-left", "front-left",
                                                   "front-down", "right-down", "back-down", "left-down"};
enum Side : std::uint8_t { Left, Right, Front, Back, Upper, Lower };
constexpr std::array<std::string_view, 6> kSideJa{"左寄り", "右寄り", "手前寄り", "奥寄り", "上寄り", "下寄り"};
constexpr std::array<std::string_view, 6> kSideEn{"left", "right", "front", "back", "upper", "lower"};
constexpr std::array<Side, 25> kWingSide{Left,                                     // unused
                                         Left,  Right, Front, Back,  Right, Left,  Back,  Front,   // U-F U-R U-B U-L
                                         Upper, Lower, Upper, Lower, Upper, Lower, Upper, Lower,   // F-R R-B B-L F-L
                                         Left,  Right, Front, Back,  Right, Left,  Back,  Front};  // F-D R-D B-D L-D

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

// Colour index 0..5, kUnknown for the editor's grey, kForeign for anything else.
constexpr int kUnknown = 6;
constexpr int kForeign = 7;
int ColourCode(StickerColor colour) {
    const int f = ColourIndexOf(colour);
    if (f >= 0) return f;
    return colour == kUnknownColour ? kUnknown : kForeign;
}

std::string Num(int n) { return std::to_string(n); }

PositionVerdict Fault(PositionFault f, std::string ja, std::string en) { return {f, std::move(ja), std::move(en)}; }

// "白が17枚、黄が15枚" / "white 17, yellow 15" for every colour whose count is not `want`.
std::pair<std::string, std::string> CountList(const std::array<int, 8>& count, int want) {
    std::string ja, en;
    for (std::size_t f = 0; f < 6; ++f) {
        if (count[f] == want) continue;
        if (!ja.empty()) {
            ja += "、";
            en += ", ";
        }
        ja += std::string(kColourJa[f]) + "が" + Num(count[f]) + "枚";
        en += std::string(kColourEn[f]) + " " + Num(count[f]);
    }
    return {ja, en};
}

// The stickers of a piece as the user sees them: "上面が白、前面が赤" / "up white, front red".
template <std::size_t N>
std::pair<std::string, std::string> Stickers(const std::array<Face, N>& faces, const std::array<int, N>& colours) {
    std::string ja, en;
    for (std::size_t k = 0; k < N; ++k) {
        const auto f = static_cast<std::size_t>(faces[k]);
        const auto c = static_cast<std::size_t>(colours[k]);
        if (k > 0) {
            ja += "、";
            en += ", ";
        }
        ja += std::string(kFaceJa[f]) + "が" + std::string(kColourJa[c]);
        en += std::string(kFaceEn[f]) + " " + std::string(kColourEn[c]);
    }
    return {ja, en};
}

std::string WingJa(std::size_t n) {
    return std::string(kEdgeJa[(n + 1) / 2]) + "の間の辺の" + std::string(kSideJa[kWingSide[n]]) + "のかけら";
}
std::string WingEn(std::size_t n) {
    return "the " + std::string(kSideEn[kWingSide[n]]) + " wing of the " + std::string(kEdgeEn[(n + 1) / 2]) + " edge";
}

struct Readings {
    std::array<std::array<int, 3>, 9> corner{};  // colour indices per corner place, in place order
    std::array<std::array<int, 2>, 25> wing{};   // colour indices per wing place
};

// A cube painted in another colour scheme: no piece shows one colour twice, and every colour
// shares a piece with all colours but exactly one, yet these "opposites" are not ours.
bool OtherOpposites(const Readings& r, std::array<int, 6>& opposite) {
    std::array<unsigned, 6> meets{};
    auto meet = [&](int a, int b) {
        meets[static_cast<std::size_t>(a)] |= 1u << b;
        meets[static_cast<std::size_t>(b)] |= 1u << a;
    };
    for (std::size_t p = 1; p <= 8; ++p) {
        const auto& c = r.corner[p];
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) return false;
        meet(c[0], c[1]);
        meet(c[1], c[2]);
        meet(c[0], c[2]);
    }
    for (std::size_t n = 1; n <= 24; ++n) {
        if (r.wing[n][0] == r.wing[n][1]) return false;
        meet(r.wing[n][0], r.wing[n][1]);
    }
    bool ours = true;
    for (std::size_t a = 0; a < 6; ++a) {
        const unsigned never = 0x3Fu & ~meets[a] & ~(1u << a);
        if (std::popcount(never) != 1) return false;
        opposite[a] = std::countr_zero(never);
        ours = ours && opposite[a] == kOpposite[a];
    }
    for (std::size_t a = 0; a < 6; ++a)
        if (opposite[static_cast<std::size_t>(opposite[a])] != static_cast<int>(a)) return false;
    return !ours;
}

enum class CornerReading { Real, Mirrored, Impossible };

// How the corner in place p reads against the corner of its colours, and its twist (0..2,
// counted the same way round in every place) when it is real.
CornerReading ReadCorner(std::size_t p, const std::array<int, 3>& reading, std::size_t& home, int& twist) {
    const unsigned mask = (1u << reading[0]) | (1u << reading[1]) | (1u << reading[2]);
    home = 0;
    for (std::size_t h = 1; h <= 8; ++h)
        if (kHomeCorners[h].mask == mask) home = h;
    if (home == 0) return CornerReading::Impossible;
    std::array<int, 3> homeReading = kHomeCorners[home].reading;
    if (kCornerSense[p] != kCornerSense[home]) std::swap(homeReading[1], homeReading[2]);
    // The reading must be the home reading turned round the corner by t steps; t is the twist.
    auto turnedBy = [&](const std::array<int, 3>& want) {
        for (int t = 0; t < 3; ++t) {
            bool match = true;
            for (std::size_t k = 0; k < 3; ++k)
                if (reading[(k + static_cast<std::size_t>(t)) % 3] != want[k]) match = false;
            if (match) return t;
        }
        return -1;
    };
    const int t = turnedBy(homeReading);
    if (t >= 0) {
        twist = kCornerSense[p] > 0 ? t : (3 - t) % 3;
        return CornerReading::Real;
    }
    return CornerReading::Mirrored;
}

}  // namespace

std::string_view ColourNameJapanese(StickerColor colour) {
    const int f = ColourIndexOf(colour);
    return f < 0 ? std::string_view("?") : kColourJa[static_cast<std::size_t>(f)];
}

std::string_view ColourNameEnglish(StickerColor colour) {
    const int f = ColourIndexOf(colour);
    return f < 0 ? std::string_view("?") : kColourEn[static_cast<std::size_t>(f)];
}

PositionVerdict CheckPosition(const Cube& c) {
    // Colours: too many of one colour first (that is wrong whatever the unknown stickers become),
    // then stickers of no face colour, then unknown ones; after that every colour is on 16.
    std::array<int, 8> count{};
    for (StickerColor colour : c.s) ++count[static_cast<std::size_t>(ColourCode(colour))];
    bool over = false;
    for (std::size_t f = 0; f < 6; ++f) over = over || count[f] > 16;
    if (over || (count[kUnknown] == 0 && count[kForeign] == 0 && count != std::array<int, 8>{16, 16, 16, 16, 16, 16, 0, 0})) {
        auto [ja, en] = CountList(count, 16);
        return Fault(PositionFault::ColourCount, "色の枚数が合いません。" + ja + "です（どの色も16枚です）。",
                     "wrong colour counts: " + en + " (each colour is on 16 stickers)");
    }
    if (count[kForeign] > 0)
        return Fault(PositionFault::ColourCount, "どの面の色でもないシールが" + Num(count[kForeign]) + "枚あります。",
                     Num(count[kForeign]) + " sticker(s) have a colour that is none of the six");
    if (count[kUnknown] > 0)
        return Fault(PositionFault::Unknown, "色の決まっていないシールが" + Num(count[kUnknown]) + "枚残っています。",
                     Num(count[kUnknown]) + " sticker(s) are still unknown");

    std::array<int, 8> centres{};
    for (Face f : kAllFaces)
        for (int cell : {6, 7, 10, 11}) ++centres[static_cast<std::size_t>(ColourIndexOf(c(f, cell)))];
    if (centres != std::array<int, 8>{4, 4, 4, 4, 4, 4, 0, 0}) {
        auto [ja, en] = CountList(centres, 4);
        return Fault(PositionFault::CentreColours, "中心のシールは各色4枚のはずですが、" + ja + "です。",
                     "the centre stickers hold each colour 4 times, but: " + en);
    }

    Readings r;
    for (std::size_t p = 1; p <= 8; ++p)
        for (std::size_t k = 0; k < 3; ++k)
            r.corner[p][k] = ColourIndexOf(c(kCornerPlaces[p].faces[k], kCornerPlaces[p].cells[k]));
    for (std::size_t n = 1; n <= 24; ++n) {
        const EdgePlace& e = kEdgePlaces[n];
        r.wing[n] = {ColourIndexOf(c(e.firstFace, e.firstCell)), ColourIndexOf(c(e.secondFace, e.secondCell))};
    }

    static constexpr std::string_view kOurSchemeJa = "（このプログラムでは白と黄、赤と橙、青と緑が向かい合います）";
    static constexpr std::string_view kOurSchemeEn = " (here white faces yellow, red faces orange, blue faces green)";
    if (std::array<int, 6> opposite{}; OtherOpposites(r, opposite)) {
        std::size_t a = 0;
        while (opposite[a] == kOpposite[a]) ++a;
        const auto b = static_cast<std::size_t>(opposite[a]);
        return Fault(PositionFault::ColourScheme,
                     "別の配色のキューブの色です。" + std::string(kColourJa[a]) + "の向かいが" + std::string(kColourJa[b]) +
                         "になっています" + std::string(kOurSchemeJa) + "。",
                     "the colours of a cube with another colour scheme: " + std::string(kColourEn[a]) + " is opposite " +
                         std::string(kColourEn[b]) + std::string(kOurSchemeEn));
    }

    // Corners: colours first, piece by piece, then the mirrored scheme, then each mirrored corner.
    std::array<CornerReading, 9> readings{};
    std::array<std::size_t, 9> homes{};
    int twistSum = 0, mirrored = 0;
    for (std::size_t p = 1; p <= 8; ++p) {
        const auto& rc = r.corner[p];
        // The corner named with its stickers, made only for a message.
        auto where = [&] {
            auto [ja, en] = Stickers(kCornerPlaces[p].faces, rc);
            return std::pair{std::string(kCornerJa[p]) + "（" + ja + "）", "the " + std::string(kCornerEn[p]) + " (" + en + ")"};
        };
        if (rc[0] == rc[1] || rc[1] == rc[2] || rc[0] == rc[2]) {
            const auto [whereJa, whereEn] = where();
            return Fault(PositionFault::Corner, whereJa + "は同じ色を2つ持ち、そのような角はありません。",
                         whereEn + " shows one colour twice; no corner has those colours");
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const int x = rc[k], y = rc[(k + 1) % 3];
            if (kOpposite[static_cast<std::size_t>(x)] == y) {
                const auto lo = static_cast<std::size_t>(std::min(x, y)), hi = static_cast<std::size_t>(std::max(x, y));
                const auto [whereJa, whereEn] = where();
                return Fault(PositionFault::Corner,
                             whereJa + "は向かい合う色の" + std::string(kColourJa[lo]) + "と" + std::string(kColourJa[hi]) +
                                 "を持ち、そのような角はありません。",
                             whereEn + " has the opposite colours " + std::string(kColourEn[lo]) + " and " +
                                 std::string(kColourEn[hi]) + "; no corner has those colours");
            }
        }
        int twist = 0;
        readings[p] = ReadCorner(p, rc, homes[p], twist);
        twistSum += twist;
        if (readings[p] == CornerReading::Mirrored) ++mirrored;
    }
    if (mirrored == 8)
        return Fault(PositionFault::ColourScheme,
                     "別の配色のキューブの色です。どの角も色の並びがこのプログラムの配色を鏡に映したものです"
                     "（白を上、赤を前にすると右は青です）。",
                     "the colours of a cube with another colour scheme: every corner is the mirror image of this "
                     "program's (with white up and red in front, blue is on the right)");
    for (std::size_t p = 1; p <= 8; ++p) {
        if (readings[p] != CornerReading::Mirrored) continue;
        auto [ja, en] = Stickers(kCornerPlaces[p].faces, r.corner[p]);
        return Fault(PositionFault::Corner,
                     std::string(kCornerJa[p]) + "（" + ja + "）は色の並びが鏡に映したように逆で、そのような角はありません。",
                     "the " + std::string(kCornerEn[p]) + " (" + en +
                         ") shows its colours in mirrored order; no corner has them that way round");
    }

    // Wings: colours, then how often each colour pair occurs, and which way each reads.
    std::array<std::uint8_t, 36> pairCount{};
    std::array<std::array<std::uint8_t, 3>, 36> pairPlaces{};
    std::array<std::uint8_t, 72> kindSeen{};
    for (std::size_t n = 1; n <= 24; ++n) {
        const int a = r.wing[n][0], b = r.wing[n][1];
        if (a == b || kOpposite[static_cast<std::size_t>(a)] == b) {
            const EdgePlace& e = kEdgePlaces[n];
            auto [ja, en] = Stickers(std::array<Face, 2>{e.firstFace, e.secondFace}, r.wing[n]);
            const std::string whyJa = a == b ? "は同じ色を2つ持ち" : "は向かい合う色を持ち";
            const std::string whyEn = a == b ? " shows one colour twice" : " has two opposite colours";
            return Fault(PositionFault::Edge, WingJa(n) + "（" + ja + "）" + whyJa + "、そのような辺のかけらはありません。",
                         WingEn(n) + " (" + en + ")" + whyEn + "; no edge wing has those colours");
        }
        const auto key = static_cast<std::size_t>(std::min(a, b) * 6 + std::max(a, b));
        if (pairCount[key] < 3) pairPlaces[key][pairCount[key]] = static_cast<std::uint8_t>(n);
        ++pairCount[key];
        ++kindSeen[(key << 1) | static_cast<std::size_t>((a < b ? 0 : 1) ^ kWingSense[n])];
    }

    for (std::size_t p = 1; p <= 8; ++p)
        for (std::size_t q = p + 1; q <= 8; ++q) {
            if (homes[p] != homes[q]) continue;
            std::string ja, en;
            for (std::size_t k = 0; k < 3; ++k) {
                const auto f = static_cast<std::size_t>(kHomeCorners[homes[p]].reading[k]);
                ja += std::string(k ? "・" : "") + std::string(kColourJa[f]);
                en += std::string(k ? ", " : "") + std::string(kColourEn[f]);
            }
            return Fault(PositionFault::PiecesAlike,
                         std::string(kCornerJa[p]) + "と" + std::string(kCornerJa[q]) + "が同じ色（" + ja +
                             "）の角です。この色の角は1つしかありません。",
                         "the " + std::string(kCornerEn[p]) + " and the " + std::string(kCornerEn[q]) +
                             " have the same colours (" + en + "); there is only one such corner");
        }
    for (std::size_t key = 0; key < 36; ++key) {
        if (pairCount[key] <= 2) continue;
        const std::size_t a = key / 6, b = key % 6;
        std::string ja, en;
        for (std::size_t k = 0; k < 3; ++k) {
            ja += std::string(k ? "、" : "") + WingJa(pairPlaces[key][k]);
            en += std::string(k ? "; " : "") + WingEn(pairPlaces[key][k]);
        }
        return Fault(PositionFault::PiecesAlike,
                     std::string(kColourJa[a]) + "と" + std::string(kColourJa[b]) + "の辺のかけらが" + Num(pairCount[key]) +
                         "つあります（" + ja + "）。この色の辺のかけらは2つです。",
                     Num(pairCount[key]) + " edge wings are " + std::string(kColourEn[a]) + " and " +
                         std::string(kColourEn[b]) + " (" + en + "); there are only 2 such wings");
    }

    if (twistSum % 3 != 0)
        return Fault(PositionFault::CornerTwist, "角のねじれが合いません。どれか1つの角が、その場でねじれています。",
                     "the corner twists do not add up: a corner is twisted in place");

    for (std::size_t key = 0; key < 36; ++key) {
        if (pairCount[key] != 2 || kindSeen[key << 1] == 1) continue;
        const std::size_t a = key / 6, b = key % 6;
        const std::size_t n1 = pairPlaces[key][0], n2 = pairPlaces[key][1];
        return Fault(PositionFault::EdgeWing,
                     std::string(kColourJa[a]) + "と" + std::string(kColourJa[b]) + "の辺のかけら2つ（" + WingJa(n1) + "、" +
                         WingJa(n2) + "）の片方が裏返しになっています。",
                     "one of the two " + std::string(kColourEn[a]) + "-" + std::string(kColourEn[b]) + " edge wings (" +
                         WingEn(n1) + "; " + WingEn(n2) + ") is mirrored");
    }
    return {};
}

}  // namespace vx
