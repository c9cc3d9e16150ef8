// The named steps of the stage solver, in the order a solve runs them.
#pragma once

#include <cstdint>

namespace vx {

// Each stage announces its steps through SolverHost::BeginStep before the step's first formula.
// The centres are built one colour after the other (the fifth colour's step leaves the sixth colour
// complete as well); the parity steps run only when the last layer has a 4x4x4 parity.
enum class SolveStep : std::uint8_t {
    CentresWhite,        // the four white centres onto one face
    CentresYellow,       // yellow, opposite white
    CentresRed,
    CentresBlue,
    CentresOrangeGreen,  // orange, and with it the green ones on the last face
    EdgePairing,         // the twelve edges, two wings each, into pairs
    Cross,               // white up, red right; the four white edges
    FirstLayerCorners,   // the four white corners: the first layer is complete
    MiddleLayer,         // turned over, the four edges of the middle layer
    CornerPermutation,   // yellow up: the yellow corners to their places
    EdgePermutation,     // the yellow edges to their places
    PllParity,           // an exchange of two edges, which no 3x3x3 needs
    CornerOrientation,   // the yellow corners twisted until yellow is up
    EdgeOrientation,     // the yellow edges flipped until yellow is up
    OllParity,           // a single flipped edge, which no 3x3x3 has
    FinalRotation,       // the solved cube turned back (a rotation, no move)
};

inline constexpr int kSolveStepCount = 16;

// The four stages of the solver (and the rotation after them) that the steps belong to.
enum class SolveStage : std::uint8_t { Centres, EdgePairs, FirstTwoLayers, LastLayer, Finish };

constexpr SolveStage StageOf(SolveStep s) {
    if (s <= SolveStep::CentresOrangeGreen) return SolveStage::Centres;
    if (s == SolveStep::EdgePairing) return SolveStage::EdgePairs;
    if (s <= SolveStep::MiddleLayer) return SolveStage::FirstTwoLayers;
    if (s <= SolveStep::OllParity) return SolveStage::LastLayer;
    return SolveStage::Finish;
}

}  // namespace vx
