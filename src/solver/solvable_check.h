// The solver's refusal: a position the position check does not pass is not solved.
#pragma once

#include <string>
#include <string_view>

#include "model/position_check.h"

namespace vx {

// The first thing found wrong with a position (PositionFault::None for a real cube).
inline PositionFault CheckSolvable(const Cube& c) { return CheckPosition(c).fault; }

// What the window's message box says when it refuses to solve a position; the reason follows
// on a line of its own.
inline constexpr std::string_view kUnsolvablePositionMessage = "この配置は回して作れない配置なので、解くことができません。";

inline std::string UnsolvableMessage(const PositionVerdict& v) {
    return std::string(kUnsolvablePositionMessage) + "\n" + v.japanese;
}

}  // namespace vx
