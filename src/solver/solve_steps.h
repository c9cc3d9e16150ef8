// The stage solver's solution split into its named steps, the pieces each step places, and the hint
// of the next move.
#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cube.h"
#include "solver/solve_step.h"
#include "solver/solver_driver.h"

namespace vx {

// Pieces named by their colours, so they can be found in any position: the centre stickers of some
// colours, the two wings of some edges, some corners.
struct PieceSet {
    std::vector<StickerColor> centres;
    std::vector<std::array<StickerColor, 2>> edges;
    std::vector<std::array<StickerColor, 3>> corners;
    bool empty() const { return centres.empty() && edges.empty() && corners.empty(); }
};

// The pieces a step places (the rotation at the end places none).
const PieceSet& PiecesPlacedBy(SolveStep step);
// The pieces a phase of the short solver places, by the name the short solver gives it ("センター
// （一軸）": the centres of the U and D colours; the next phase every centre and edge; 3×3×3 and the
// stage solver's fallback every piece); none for its rotation or a name it does not give.
const PieceSet& PiecesPlacedByPhase(std::string_view phase);

// The stickers (flat index 0..95, as Sticker(face, cell)) of the pieces of `set` where they are in
// `cube`: what a picture outlines, or leaves undimmed, to show them.
std::bitset<96> StickersOf(const Cube& cube, const PieceSet& set);

// One step of a solution: the formulas it ran, as the solver passed them to the executor (tokens
// back to back), and where its tokens begin among all the solution's tokens.
struct SolutionStep {
    SolveStep step = SolveStep::CentresWhite;
    std::vector<std::string> formulas;
    std::size_t firstToken = 0;
    std::size_t tokenCount = 0;
    std::string Formula() const;  // the formulas back to back
};

struct StagedSolution {
    SolveOutcome outcome = SolveOutcome::Refused;
    std::vector<SolutionStep> steps;  // every step the solver began, in order; empty for a solved cube
    std::vector<std::string> Tokens() const;  // all tokens in order ("R+", "uw-", "X+")
};

// Solves a copy of `position` headless with the stage solver and splits its solution into the steps
// the stages announce. Refused (no steps) for a position turns cannot reach; Solved with no steps for
// a solved cube. Every formula of the solve belongs to exactly one step.
StagedSolution SolveInSteps(const Cube& position);

// What the stage solver would do next from a position.
struct Hint {
    enum class Kind { Move, Solved, Refused, Failed };
    Kind kind = Kind::Failed;
    SolveStep step = SolveStep::CentresWhite;  // the step the move belongs to (Kind::Move)
    // The solver's rotations before its next turn (often none), then that turn: playing them all
    // moves the cube one turn further along the solution.
    std::vector<std::string> tokens;
};

// The next move of the stage solver. A planner keeps the solution it last worked out: a position
// on that solution (the user followed the hints, or stepped back along them) continues it, so the
// hints lead to the solved cube even where a fresh solve from the middle of a step would start the
// step differently; any other position is solved afresh.
class HintPlanner {
public:
    Hint Next(const Cube& position);

private:
    std::vector<std::string> tokens_;
    std::vector<SolveStep> stepOf_;   // per token
    std::vector<Cube> before_;        // the position before each token
    std::optional<std::size_t> Find(const Cube& position) const;
    Hint HintAt(std::size_t token) const;
};

}  // namespace vx
