// Turn animation: three intermediate pictures per quarter turn, drawn on the cube view.
#pragma once

#include <string_view>

#include "model/main_state.h"
#include "view/cube_view.h"

namespace vx {

// Colour of the inside of the cube where a turning part has moved away from a resting part.
inline constexpr StickerColor CutColor = 0x404040;

// Everything but the whole view is kept by a picture: only this box is wiped per frame,
// so the separate drawings of L, B and D keep showing the position before the turn.
inline constexpr int kAnimationBoxLeft = 3600;
inline constexpr int kAnimationBoxTop = 2000;
inline constexpr int kAnimationBoxRight = 7200;
inline constexpr int kAnimationBoxBottom = 5500;

// What the frame procedures need from the window.
class AnimationHost {
public:
    virtual ~AnimationHost() = default;
    virtual CubeView& View() = 0;
    virtual const MainState& State() const = 0;
    // Shows the picture just drawn and waits `ms` milliseconds while serving window events.
    virtual void Delay(int ms) = 0;
};

// Plays the pictures of one quarter turn of `layer` ("R", "rw", "X", ...) in `direction`
// ("+" and "2" play the "+" pictures, "-" plays them backwards). Returns at once while
// Scrambling, or for a layer or direction that has no pictures.
void AnimateTurn(AnimationHost& host, std::string_view layer, std::string_view direction);

}  // namespace vx
