#include "animation/animate.h"

#include <array>

namespace vx {

namespace {

using FrameProcedure = void (*)(AnimationHost&, std::string_view layer, std::string_view direction);

// Frame procedures; each draws nothing until its pictures exist.
void WholeCube(AnimationHost&, std::string_view, std::string_view) {}
void OuterR(AnimationHost&, std::string_view, std::string_view) {}
void OuterF(AnimationHost&, std::string_view, std::string_view) {}
void OuterU(AnimationHost&, std::string_view, std::string_view) {}
void OuterD(AnimationHost&, std::string_view, std::string_view) {}
void OuterL(AnimationHost&, std::string_view, std::string_view) {}
void OuterB(AnimationHost&, std::string_view, std::string_view) {}
void SliceR(AnimationHost&, std::string_view, std::string_view) {}
void SliceF(AnimationHost&, std::string_view, std::string_view) {}
void SliceU(AnimationHost&, std::string_view, std::string_view) {}
void SliceD(AnimationHost&, std::string_view, std::string_view) {}
void SliceL(AnimationHost&, std::string_view, std::string_view) {}
void SliceB(AnimationHost&, std::string_view, std::string_view) {}

struct Dispatch {
    std::array<std::string_view, 3> names;
    FrameProcedure procedure;
};

// Looked up in this order; the first entry naming the layer plays it.
constexpr std::array<Dispatch, 13> kDispatch{{
    {{"X", "Y", "Z"}, &WholeCube},
    {{"R"}, &OuterR},
    {{"F"}, &OuterF},
    {{"U"}, &OuterU},
    {{"D"}, &OuterD},
    {{"L"}, &OuterL},
    {{"B"}, &OuterB},
    {{"r", "rw"}, &SliceR},
    {{"f", "fw"}, &SliceF},
    {{"u", "uw"}, &SliceU},
    {{"d"}, &SliceD},
    {{"l"}, &SliceL},
    {{"b"}, &SliceB},
}};

}  // namespace

void AnimateTurn(AnimationHost& host, std::string_view layer, std::string_view direction) {
    if (host.State().Scrambling == kTrue) return;
    for (const auto& d : kDispatch)
        for (std::string_view n : d.names)
            if (!n.empty() && n == layer) {
                d.procedure(host, layer, direction);
                return;
            }
}

}  // namespace vx
