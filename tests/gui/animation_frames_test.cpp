// Draws every frame of every animated member and checks its regions on the real pixels:
// each anchor floods its own closed region inside the animation box, gaps are closed and
// dark grey, no sticker region is left open, and the separate hidden faces stay untouched.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "animation/animate.h"
#include "animation/frame_tables.h"
#include "formula/executor.h"
#include "recording_host.h"

using namespace vx;

namespace {

// Applied through the host's SetUp before the scrambled runs, so the colour check compares each
// anchor with a sticker of the scrambled model rather than a solved one.
constexpr const char* kScramble = "R+u-F2l+D-b2r-U+f+d2B-L+rw+fw-uw2R-Uw+Fw-Dw2";

// Stickers named like "U 4 8 12 16; D 1-4".
std::set<std::pair<Face, int>> Stickers(const std::string& text) {
    // Reads groups split on ';', each a face letter looked up in "UFRBLD" to index kAllFaces, then
    // single cells or inclusive a-b ranges; the set drops duplicates, so "U 1-2 2" gives U1 and U2
    // once each.
    std::set<std::pair<Face, int>> out;
    std::stringstream groups(text);
    std::string group;
    while (std::getline(groups, group, ';')) {
        std::stringstream in(group);
        char letter = 0;
        in >> letter;
        // An empty or blank group, such as the one after a trailing ';', leaves the letter at 0
        // and adds nothing.
        if (letter == 0) continue;
        const Face f = kAllFaces[std::string("UFRBLD").find(letter)];
        std::string item;
        while (in >> item) {
            const auto dash = item.find('-');
            const int a = std::stoi(item.substr(0, dash));
            // A bare number is a range of one cell, while "5-8" expands to 5, 6, 7 and 8.
            const int b = dash == std::string::npos ? a : std::stoi(item.substr(dash + 1));
            for (int c = a; c <= b; ++c) out.insert({f, c});
        }
    }
    return out;
}

// What each member hides from picture 2 on and brings into view in picture 3.
struct Contents {
    const char* layer;
    const char *plusHidden, *plusArriving, *minusHidden, *minusArriving;
};
// One row per turned layer. For R+, picture 2 loses U 4 8 12 16, and picture 3 shows D 1 5 9 13 in
// their place.
const std::vector<Contents> kContents{
    {"R", "U 4 8 12 16", "D 1 5 9 13", "F 1-4", "B 13-16"},
    {"F", "R 13-16", "L 1-4", "U 13-16", "D 13-16"},
    {"U", "F 1 5 9 13", "B 1 5 9 13", "R 1 5 9 13", "L 1 5 9 13"},
    {"L", "F 13-16", "B 1-4", "U 1 5 9 13", "D 4 8 12 16"},
    {"B", "U 1-4", "D 1-4", "R 1-4", "L 13-16"},
    {"D", "R 4 8 12 16", "L 4 8 12 16", "F 4 8 12 16", "B 4 8 12 16"},
    {"l", "F 9-12", "B 5-8", "U 2 6 10 14", "D 3 7 11 15"},
    {"b", "U 5-8", "D 5-8", "R 5-8", "L 9-12"},
    {"d", "R 3 7 11 15", "L 3 7 11 15", "F 3 7 11 15", "B 3 7 11 15"},
    {"r", "U 3 7 11 15", "D 2 6 10 14", "F 5-8", "B 9-12"},
    {"f", "R 9-12", "L 5-8", "U 9-12", "D 9-12"},
    {"u", "F 2 6 10 14", "B 2 6 10 14", "R 2 6 10 14", "L 2 6 10 14"},
    {"rw", "U 2 3 6 7 10 11 14 15", "D 2 3 6 7 10 11 14 15", "F 5-12", "B 5-12"},
    {"fw", "R 5-12", "L 5-12", "U 5-12", "D 5-12"},
    {"uw", "F 2 3 6 7 10 11 14 15", "B 2 3 6 7 10 11 14 15", "R 2 3 6 7 10 11 14 15", "L 2 3 6 7 10 11 14 15"},
    {"Rw", "U 3 4 7 8 11 12 15 16", "D 1 2 5 6 9 10 13 14", "F 1-8", "B 9-16"},
    {"Fw", "R 9-16", "L 1-8", "U 9-16", "D 9-16"},
    {"Uw", "F 1 2 5 6 9 10 13 14", "B 1 2 5 6 9 10 13 14", "R 1 2 5 6 9 10 13 14", "L 1 2 5 6 9 10 13 14"},
    {"Lw", "F 9-16", "B 1-8", "U 1 2 5 6 9 10 13 14", "D 3 4 7 8 11 12 15 16"},
    {"Bw", "U 1-8", "D 1-8", "R 1-8", "L 9-16"},
    {"Dw", "R 3 4 7 8 11 12 15 16", "L 3 4 7 8 11 12 15 16", "F 3 4 7 8 11 12 15 16", "B 3 4 7 8 11 12 15 16"},
};
// Whole-cube rotations have no Contents row; their anchor counts are checked on their own at the
// end of the last test.
const std::vector<std::string> kRotations{"X", "Y", "Z"};

// The 21 layers of kContents in order, then X, Y and Z, giving 24 members to draw.
std::vector<std::string> AllMembers() {
    std::vector<std::string> out;
    for (const auto& c : kContents) out.push_back(c.layer);
    for (const auto& r : kRotations) out.push_back(r);
    return out;
}

// Connected regions (4-neighbours) of the non-black pixels of the animation box.
struct Regions {
    // Device-pixel rectangle with both corners inside, so its width is right - left + 1.
    QRect box;
    std::vector<int> label;  // per box pixel: -1 for black, else the region number
    std::vector<int> size;
    std::vector<bool> open;  // touches the edge of the box, so a fill there would leak
    // Returns -2 outside the box, -1 on a black pixel, and otherwise the region number.
    int At(QPoint p) const {
        if (!box.contains(p)) return -2;
        return label[static_cast<std::size_t>((p.y() - box.top()) * box.width() + p.x() - box.left())];
    }
};

// Only the low 24 colour bits count, so the alpha byte never makes a pixel non-black.
bool IsBlack(QRgb v) { return (v & 0xFFFFFFu) == 0; }

// Pixel access without QImage::pixel's per-call checks; the surface is Format_RGB32.
QRgb Px(const QImage& img, int x, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]; }

// Scans the box row by row and floods each unlabelled non-black pixel with an explicit stack over
// its four neighbours. A pixel is labelled when pushed, so it is never pushed twice, and a region
// is open once any of its pixels lies on the box's outer row or column.
Regions FindRegions(const QImage& img, qreal dpr, double scale) {
    Regions r;
    // Twips to device pixels with the scale factor held at no less than 1. Scale 0.75 at ratio 1
    // uses 1, while scale 1.25 at ratio 1.5 uses 1.875.
    auto dev = [&](int tw) { return static_cast<int>(std::lround(TwipsToPixels(tw) * std::max(1.0, scale * dpr))); };
    r.box = QRect(QPoint(dev(kAnimationBoxLeft), dev(kAnimationBoxTop)),
                  QPoint(dev(kAnimationBoxRight), dev(kAnimationBoxBottom)));
    const int w = r.box.width(), h = r.box.height();
    // -1 marks both black and not-yet-reached pixels; black ones stay -1 because the flood skips
    // them.
    r.label.assign(static_cast<std::size_t>(w * h), -1);
    std::vector<int> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto i = static_cast<std::size_t>(y * w + x);
            if (r.label[i] != -1 || IsBlack(Px(img, x + r.box.left(), y + r.box.top()))) continue;
            const int id = static_cast<int>(r.size.size());
            r.size.push_back(0);
            r.open.push_back(false);
            r.label[i] = id;
            stack.assign(1, static_cast<int>(i));
            while (!stack.empty()) {
                const int j = stack.back();
                stack.pop_back();
                // Recovers the box coordinates from the flat index y * w + x.
                const int px = j % w, py = j / w;
                ++r.size[static_cast<std::size_t>(id)];
                if (px == 0 || py == 0 || px == w - 1 || py == h - 1) r.open[static_cast<std::size_t>(id)] = true;
                const int nx[4] = {px - 1, px + 1, px, px}, ny[4] = {py, py, py - 1, py + 1};
                for (int n = 0; n < 4; ++n) {
                    if (nx[n] < 0 || ny[n] < 0 || nx[n] >= w || ny[n] >= h) continue;
                    const auto k = static_cast<std::size_t>(ny[n] * w + nx[n]);
                    if (r.label[k] != -1 || IsBlack(Px(img, nx[n] + r.box.left(), ny[n] + r.box.top()))) continue;
                    r.label[k] = id;
                    stack.push_back(static_cast<int>(k));
                }
            }
        }
    return r;
}

// For example, Where("R", true, 1) gives "R+ frame 1".
std::string Where(const std::string& layer, bool plus, int frame) {
    return layer + (plus ? "+" : "-") + " frame " + std::to_string(frame);
}

// Checks one drawn frame against its table. Returns the number of failures.
int CheckFrame(const QImage& before, const QImage& img, qreal dpr, double scale, const StickerPalette& palette,
               const MainState& st, const TurnFrames& t,
               std::span<const FillPoint> fills, const std::array<QPoint, 6>& cuts, bool rotation,
               const std::string& where) {
    // Failures are reported with ADD_FAILURE and counted, so every fault of a frame is listed
    // instead of stopping at the first.
    int failures = 0;
    auto fail = [&](const std::string& what) {
        ADD_FAILURE() << where << ": " << what;
        ++failures;
    };
    const Regions r = FindRegions(img, dpr, scale);
    auto dev = [&](int tw) { return static_cast<int>(std::lround(TwipsToPixels(tw) * std::max(1.0, scale * dpr))); };
    std::map<int, std::string> owner;
    // An anchor must land in a closed region that no other anchor holds, of at least four pixels,
    // painted in the palette's shown colour. The first four faults return before the region is
    // recorded, so a bad anchor claims nothing.
    auto claim = [&](int x, int y, StickerColor want, const std::string& name) {
        const QPoint p(dev(x), dev(y));
        const int id = r.At(p);
        if (id == -2) return fail(name + " lies outside the animation box");
        if (id == -1) return fail(name + " lies on a line");
        if (r.open[static_cast<std::size_t>(id)]) return fail(name + " floods an open region");
        if (owner.count(id)) return fail(name + " fills the region of " + owner[id]);
        owner[id] = name;
        if (r.size[static_cast<std::size_t>(id)] < 4) fail(name + " has a region of under four pixels");
        const QRgb v = img.pixel(p) & 0xFFFFFFu;
        if (v != (RgbOfColor(palette.Shown(want)) & 0xFFFFFFu)) fail(name + " is not shown in its colour");
    };
    for (const FillPoint& f : fills) {
        const std::string name = std::string(1, FaceLetter(f.face)) + std::to_string(f.cell);
        // The expected colour comes from the model's current sticker, which checks that scrambled
        // positions are drawn from the state and not from a fixed picture.
        claim(f.x, f.y, st.CubeState(f.face, f.cell), name);
    }
    // Cut cells are numbered from 1, and cuts holds their anchors at those indices.
    for (int c = 1; c <= t.cutCells; ++c)
        claim(cuts[static_cast<std::size_t>(c)].x(), cuts[static_cast<std::size_t>(c)].y(), CutColor,
              "cut cell " + std::to_string(c));
    // Every closed region belongs to some sticker or gap, and the outside stays background.
    // Where two lines meet at a narrow angle their pixels can enclose a speck of one to
    // three pixels; that is no region of the picture.
    const int speck = static_cast<int>(std::lround(4 * std::max(1.0, dpr * dpr * scale * scale)));
    // With speck at 4 * max(1, (dpr * scale)^2), ratio 2 ignores regions under 16 pixels and ratio
    // 1.5 under 9. Open regions are outside the cube and are never required to be filled.
    for (std::size_t id = 0; id < r.size.size(); ++id) {
        if (r.open[id] || r.size[id] < speck) continue;
        if (!owner.count(static_cast<int>(id))) fail("a closed region of " + std::to_string(r.size[id]) + " pixels is left unfilled");
    }
    // Both colours are reduced to 24 bits so they compare with the masked pixels.
    const QRgb background = RgbOfColor(kBackgroundColor) & 0xFFFFFFu, cut = RgbOfColor(CutColor) & 0xFFFFFFu;
    bool leak = false, grey = false;
    QPoint leakAt;
    // Inside the box: the outside of the cube stays background, and grey shows only in gaps.
    for (int y = r.box.top(); y <= r.box.bottom(); ++y)
        for (int x = r.box.left(); x <= r.box.right(); ++x) {
            const QRgb v = Px(img, x, y) & 0xFFFFFFu;
            if (v == cut) grey = true;
            const int id = r.At(QPoint(x, y));
            // Only the first open-region pixel that is not background is kept as the leak's place.
            if (id >= 0 && r.open[static_cast<std::size_t>(id)] && v != background && !leak) leak = true, leakAt = {x, y};
        }
    // Outside the box nothing changes: the drawings of L, B and D keep the old position.
    const auto rowBytes = static_cast<std::size_t>(img.width()) * sizeof(QRgb);
    // Compares the whole surface with the copy taken before the turn: rows outside the box that
    // match byte for byte are skipped, and inside the box's rows only the columns outside it are
    // checked.
    for (int y = 0; y < img.height() && !leak; ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const bool inBox = y >= r.box.top() && y <= r.box.bottom();
        if (!inBox && std::memcmp(a, b, rowBytes) == 0) continue;
        for (int x = 0; x < img.width(); ++x) {
            if (inBox && x >= r.box.left() && x <= r.box.right()) continue;
            if (((a[x] ^ b[x]) & 0xFFFFFFu) != 0) {
                leak = true, leakAt = {x, y};
                break;
            }
        }
    }
    if (leak)
        fail("a fill leaks onto the background or the drawings beside the cube, at device pixel (" +
             std::to_string(leakAt.x()) + ", " + std::to_string(leakAt.y()) + ")");
    // Grey is allowed in a layer turn's gaps, but a rotation turns the whole cube and has no gap
    // to show it.
    if (rotation && grey) fail("a rotation shows the inside of the cube");
    return failures;
}

// Draws one member in one direction and checks each of its three pictures. Returns 1 after a
// single failure when the member has no frame table or the turn does not record exactly three
// pictures.
int CheckMember(const std::string& layer, bool plus, bool scrambled, qreal dpr, double scale = 1.0,
                const StickerPalette& palette = {}) {
    RecordingHost h(dpr, scale, palette);
    if (scrambled) h.SetUp(kScramble);
    // Taken before the turn, so it holds the previous position against which CheckFrame finds
    // changes outside the box.
    const QImage before = h.view.surface.Image().copy();
    const TurnFrames* t = FindTurnFrames(layer);
    if (!t) {
        ADD_FAILURE() << layer << " has no frames";
        return 1;
    }
    AnimateTurn(h, layer, plus ? "+" : "-");
    if (h.pictures.size() != 3) {
        ADD_FAILURE() << layer << " drew " << h.pictures.size() << " pictures";
        return 1;
    }
    const bool rotation = layer == "X" || layer == "Y" || layer == "Z";
    int failures = 0;
    for (int k = 0; k < 3; ++k) {
        // Cut cells are set once per turn and per picture; the view only keeps the last frame's.
        std::array<QPoint, 6> cuts{};
        // Fixed cut anchors go in first; a picture's own anchor for the same cell then replaces
        // them.
        for (const CutPoint& c : t->fixedCuts) cuts[static_cast<std::size_t>(c.cell)] = {c.x, c.y};
        // A - turn shows the pictures in reverse, so its first picture uses the cuts of table
        // picture 3.
        for (const CutPoint& c : t->pictures[static_cast<std::size_t>(plus ? k : 2 - k)].cuts)
            cuts[static_cast<std::size_t>(c.cell)] = {c.x, c.y};
        const auto fills = plus ? t->plus[static_cast<std::size_t>(k)] : t->minus[static_cast<std::size_t>(k)];
        failures += CheckFrame(before, h.pictures[static_cast<std::size_t>(k)], dpr, scale, palette, h.st, *t, fills, cuts,
                               rotation,
                               Where(layer, plus, k + 1) + (scrambled ? " (scrambled)" : "") +
                                   (dpr != 1.0 ? " at ratio " + QString::number(dpr).toStdString() : "") +
                                   (scale != 1.0 ? " at scale " + QString::number(scale).toStdString() : ""));
    }
    return failures;
}

}  // namespace

// Draws all 24 members, both directions, solved and scrambled: 96 runs. Failures are reported
// inside CheckMember, so the counts it returns are not used here.
TEST(AnimationFrames, EveryAnchorFillsItsOwnClosedRegion) {
    for (const std::string& layer : AllMembers())
        for (bool plus : {true, false})
            for (bool scrambled : {false, true}) CheckMember(layer, plus, scrambled, 1.0);
}

// Device ratios 1.5 and 2 make dev scale twips by 1.5 and 2, which tests the regions at those
// pixel sizes.
TEST(AnimationFrames, RegionsHoldOnHighDensityScreens) {
    for (const std::string& layer : AllMembers())
        for (qreal ratio : {1.5, 2.0})
            for (bool plus : {true, false}) CheckMember(layer, plus, true, ratio);
}

// At ratio 1, scale 0.75 is held at 1 by dev's floor, while 1.25 and 2 enlarge the drawing.
TEST(AnimationFrames, RegionsHoldAtEveryScale) {
    for (const std::string& layer : AllMembers())
        for (double scale : {0.75, 1.25, 2.0})
            for (bool plus : {true, false}) CheckMember(layer, plus, true, 1.0, scale);
}

// Each face gets its own chosen colour, so claim compares anchors with palette.Shown of that
// colour instead of the default palette.
TEST(AnimationFrames, PicturesShowTheChosenColours) {
    StickerPalette palette;
    const std::array<StickerColor, 6> chosen{0xE0E0E0, 0x4040FF, 0xFF8000, 0x00A0FF, 0x808000, 0x80FFFF};
    for (Face f : kAllFaces) palette.Choose(f, chosen[static_cast<std::size_t>(f)]);
    for (const char* layer : {"R", "uw", "Fw", "d", "X"})
        for (bool plus : {true, false}) CheckMember(layer, plus, true, 1.0, 1.0, palette);
}

// Checks only the frame tables, without drawing. Picture 1 expects all 48 visible stickers,
// picture 2 drops the hidden ones, and picture 3 adds the arriving ones. R+ therefore expects 48,
// then 44, then 48 again with D 1 5 9 13 in place of U's right column.
TEST(AnimationFrames, EachFrameFillsTheStickersItsMemberShows) {
    const std::set<std::pair<Face, int>> visible = Stickers("U 1-16; F 1-16; R 1-16");
    for (const Contents& c : kContents) {
        const TurnFrames* t = FindTurnFrames(c.layer);
        ASSERT_NE(t, nullptr) << c.layer;
        for (bool plus : {true, false}) {
            const auto hidden = Stickers(plus ? c.plusHidden : c.minusHidden);
            const auto arriving = Stickers(plus ? c.plusArriving : c.minusArriving);
            for (int k = 0; k < 3; ++k) {
                std::set<std::pair<Face, int>> want;
                for (const auto& s : visible)
                    if (k == 0 || !hidden.count(s)) want.insert(s);
                if (k == 2) want.insert(arriving.begin(), arriving.end());
                std::set<std::pair<Face, int>> got;
                const auto fills = plus ? t->plus[static_cast<std::size_t>(k)] : t->minus[static_cast<std::size_t>(k)];
                // A failed insert means the table has two anchors for the same sticker.
                for (const FillPoint& f : fills) EXPECT_TRUE(got.insert({f.face, f.cell}).second) << Where(c.layer, plus, k + 1);
                EXPECT_EQ(got, want) << Where(c.layer, plus, k + 1);
            }
        }
    }
    // Rotations have no cut cells and expect 48 anchors in pictures 1 and 3 but 32 in picture 2.
    for (const std::string& layer : kRotations) {
        const TurnFrames* t = FindTurnFrames(layer);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cutCells, 0);
        for (int k = 0; k < 3; ++k) {
            const std::size_t want = k == 1 ? 32 : 48;
            EXPECT_EQ(t->plus[static_cast<std::size_t>(k)].size(), want) << layer;
            EXPECT_EQ(t->minus[static_cast<std::size_t>(k)].size(), want) << layer;
        }
    }
}
