#include "animation/animate.h"

#include <array>

#include "animation/frame_tables.h"

namespace vx {

namespace {

using namespace frames;

struct Dispatch {
    std::array<std::string_view, 3> names;
    std::array<const TurnFrames*, 3> frames;
};

// Looked up in this order; the first entry naming the layer plays it. The double layers
// come last: their names match no earlier entry, so they only add to the table.
constexpr std::array<Dispatch, 19> kDispatch{{
    {{"X", "Y", "Z"}, {&kRotationX, &kRotationY, &kRotationZ}},
    {{"R"}, {&kOuterR}},
    {{"F"}, {&kOuterF}},
    {{"U"}, {&kOuterU}},
    {{"D"}, {&kOuterD}},
    {{"L"}, {&kOuterL}},
    {{"B"}, {&kOuterB}},
    {{"r", "rw"}, {&kSliceR, &kPairRw}},
    {{"f", "fw"}, {&kSliceF, &kPairFw}},
    {{"u", "uw"}, {&kSliceU, &kPairUw}},
    {{"d"}, {&kSliceD}},
    {{"l"}, {&kSliceL}},
    {{"b"}, {&kSliceB}},
    {{"Rw"}, {&kDoubleRw}},
    {{"Fw"}, {&kDoubleFw}},
    {{"Uw"}, {&kDoubleUw}},
    {{"Dw"}, {&kDoubleDw}},
    {{"Lw"}, {&kDoubleLw}},
    {{"Bw"}, {&kDoubleBw}},
}};

void DrawLines(CubeView& v, std::span<const LinePoint> points) {
    std::size_t n = 0;  // points drawn so far in the current polyline
    for (std::size_t i = 0; i < points.size(); ++i) {
        const LinePoint p = points[i];
        if (p.x == kLineEnd.x && p.y == kLineEnd.y) {
            n = 0;
        } else {
            if (n == 1) v.Sen1(points[i - 1].x, points[i - 1].y, p.x, p.y);
            if (n >= 2) v.Sen1(99, 0, p.x, p.y);
            ++n;
        }
    }
}

// One picture: anchors and cut points set, the box wiped, lines, stickers in their
// colours before the turn, the gaps, and the wait.
void PlayFrame(AnimationHost& host, const TurnFrames& t, const TurnPicture& picture,
               std::span<const FillPoint> fills) {
    CubeView& v = host.View();
    const Cube& cube = host.State().CubeState;
    for (const FillPoint& f : fills) {
        v.AX(f.face, f.cell) = f.x;
        v.AY(f.face, f.cell) = f.y;
    }
    // The turn's fixed cut points are set again for every picture: a turn clicked during the
    // previous picture's wait has put its own cut points in their place.
    for (const CutPoint& c : t.fixedCuts) {
        v.CutX[static_cast<std::size_t>(c.cell)] = c.x;
        v.CutY[static_cast<std::size_t>(c.cell)] = c.y;
    }
    for (const CutPoint& c : picture.cuts) {
        v.CutX[static_cast<std::size_t>(c.cell)] = c.x;
        v.CutY[static_cast<std::size_t>(c.cell)] = c.y;
    }
    v.surface.FillBox(kAnimationBoxLeft, kAnimationBoxTop, kAnimationBoxRight, kAnimationBoxBottom, kBackgroundColor);
    for (const auto& chunk : picture.lines) DrawLines(v, chunk);
    for (const FillPoint& f : fills) v.NURI(v.AX(f.face, f.cell), v.AY(f.face, f.cell), cube(f.face, f.cell));
    for (std::size_t cell = 1; cell <= static_cast<std::size_t>(t.cutCells); ++cell)
        v.NURI(v.CutX[cell], v.CutY[cell], CutColor);
    // Marks last: they keep off the lines, so no later fill of this picture could leak.
    for (const FillPoint& f : fills) v.Mark(v.AX(f.face, f.cell), v.AY(f.face, f.cell), cube(f.face, f.cell));
    host.Delay(host.State().AnimationSpeed);
}

void PlayTurn(AnimationHost& host, const TurnFrames& t, std::string_view direction) {
    const bool plus = direction == "+" || direction == "2";
    if (!plus && direction != "-") return;
    for (std::size_t k = 0; k < 3; ++k) {
        if (plus)
            PlayFrame(host, t, t.pictures[k], t.plus[k]);
        else
            PlayFrame(host, t, t.pictures[2 - k], t.minus[k]);
    }
}

}  // namespace

const TurnFrames* FindTurnFrames(std::string_view layer) {
    for (const auto& d : kDispatch)
        for (std::size_t i = 0; i < d.names.size(); ++i)
            if (!d.names[i].empty() && d.names[i] == layer) return d.frames[i];
    return nullptr;
}

void AnimateTurn(AnimationHost& host, std::string_view layer, std::string_view direction) {
    if (host.State().Scrambling == kTrue) return;
    if (const TurnFrames* t = FindTurnFrames(layer)) PlayTurn(host, *t, direction);
}

}  // namespace vx
