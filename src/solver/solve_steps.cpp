/*
 * Splits a headless run of the stage solver into the steps it announces, names the pieces each
 * step or short-solver phase places, finds those pieces' stickers in any position, and plans
 * hints. SolveInSteps passes one StepRecorder to SolveCube as both executor hooks and host, so
 * each BeginStep opens a step and each echoed formula is filed under the latest one. Token offsets
 * are then summed step by step. HintPlanner::Next replays such a solution token by token and keeps
 * the position before each token, so a later position found among them continues the same plan.
 */
#include "solver/solve_steps.h"

#include <array>
#include <string_view>

#include "formula/executor.h"
#include "model/pieces.h"
#include "notation/printer.h"
#include "solver/solvable_check.h"

namespace vx {

namespace {

// A headless run that files every formula under the step announced last.
class StepRecorder final : public ExecutorHooks, public HeadlessSolverHost {
public:
    explicit StepRecorder(MainState& st) : st_(st) {}

    void AnimateTurn(std::string_view, std::string_view) override {}
    // Keeps Snapshot equal to the cube after every turn of the headless run.
    void RedrawAfterTurn() override { st_.Snapshot = st_.CubeState; }
    void ShowMoveCount(int) override {}
    // The solver's formulas hold no blanks, so the echo without its blanks is the formula as passed.
    void Listin(std::string_view echo) override {
        std::string formula;
        formula.reserve(echo.size());
        for (char c : echo)
            if (c != ' ') formula.push_back(c);
        if (steps.empty()) steps.push_back({});  // every stage announces its step first; kept safe
        steps.back().formulas.push_back(std::move(formula));
    }

    void BeginStep(SolveStep step) override {
        steps.push_back({});
        steps.back().step = step;
    }

    std::vector<SolutionStep> steps;

private:
    MainState& st_;
};

// The colours of faces 0 to 5; the piece tables below name pieces by them.
constexpr StickerColor W = FaceColor[0], R = FaceColor[1], B = FaceColor[2], O = FaceColor[3], G = FaceColor[4],
                       Y = FaceColor[5];

// Built once, on the first call; a step given nothing here, such as FinalRotation, keeps an empty
// set. The parity and orientation steps reuse the permutation steps' yellow pieces, so they mark
// the same stickers.
const std::array<PieceSet, kSolveStepCount>& PieceTable() {
    static const std::array<PieceSet, kSolveStepCount> table = [] {
        std::array<PieceSet, kSolveStepCount> t;
        auto at = [&](SolveStep s) -> PieceSet& { return t[static_cast<std::size_t>(s)]; };
        at(SolveStep::CentresWhite).centres = {W};
        at(SolveStep::CentresYellow).centres = {Y};
        at(SolveStep::CentresRed).centres = {R};
        at(SolveStep::CentresBlue).centres = {B};
        at(SolveStep::CentresOrangeGreen).centres = {O, G};
        at(SolveStep::EdgePairing).edges = {{W, R}, {W, B}, {W, O}, {W, G}, {B, O}, {O, G},
                                            {G, R}, {B, R}, {Y, B}, {Y, R}, {Y, G}, {Y, O}};
        at(SolveStep::Cross).edges = {{W, R}, {W, B}, {W, O}, {W, G}};
        at(SolveStep::FirstLayerCorners).corners = {{W, R, B}, {W, B, O}, {W, O, G}, {W, G, R}};
        at(SolveStep::MiddleLayer).edges = {{B, O}, {O, G}, {G, R}, {B, R}};
        const std::vector<std::array<StickerColor, 3>> yellowCorners{{R, B, Y}, {R, G, Y}, {O, G, Y}, {B, O, Y}};
        const std::vector<std::array<StickerColor, 2>> yellowEdges{{Y, B}, {Y, R}, {Y, G}, {Y, O}};
        for (SolveStep s : {SolveStep::CornerPermutation, SolveStep::CornerOrientation}) at(s).corners = yellowCorners;
        for (SolveStep s : {SolveStep::EdgePermutation, SolveStep::PllParity, SolveStep::EdgeOrientation,
                            SolveStep::OllParity})
            at(s).edges = yellowEdges;
        return t;
    }();
    return table;
}

// Matches the two colours in either order, so both wings of one edge match the same entry.
bool SameColours(StickerColor a, StickerColor b, const std::array<StickerColor, 2>& e) {
    return (a == e[0] && b == e[1]) || (a == e[1] && b == e[0]);
}

// Order is ignored: any turn or reading direction of a corner matches, as long as each wanted
// colour is among the three.
bool SameColours(const std::array<StickerColor, 3>& c, const std::array<StickerColor, 3>& want) {
    for (StickerColor x : want)
        if (c[0] != x && c[1] != x && c[2] != x) return false;
    return true;
}

// A rotation token starts with X, Y or Z, as "X+"; every other token is a turn.
bool IsRotation(std::string_view token) {
    return !token.empty() && (token[0] == 'X' || token[0] == 'Y' || token[0] == 'Z');
}

}  // namespace

const PieceSet& PiecesPlacedBy(SolveStep step) { return PieceTable()[static_cast<std::size_t>(step)]; }

const PieceSet& PiecesPlacedByPhase(std::string_view phase) {
    // The short solver works in the frame where each face shows its own colour: the first phase
    // gathers the centres of U's and D's colours, the next two place every centre and edge, the
    // last (or the fallback) every piece.
    static const PieceSet none;
    static const PieceSet upDownCentres = [] {
        PieceSet p;
        p.centres = {W, Y};
        return p;
    }();
    static const PieceSet centresAndEdges = [] {
        PieceSet p;
        p.centres = {W, R, B, O, G, Y};
        p.edges = PiecesPlacedBy(SolveStep::EdgePairing).edges;
        return p;
    }();
    static const PieceSet everything = [] {
        PieceSet p = centresAndEdges;
        p.corners = PiecesPlacedBy(SolveStep::FirstLayerCorners).corners;
        for (const auto& c : PiecesPlacedBy(SolveStep::CornerPermutation).corners) p.corners.push_back(c);
        return p;
    }();
    // The names are compared exactly; any other string, including the rotation phase, gets the
    // empty set.
    if (phase == "センター（一軸）") return upDownCentres;
    if (phase == "センター（三軸）・エッジの組分け" || phase == "センター完成・エッジのペア") return centresAndEdges;
    if (phase == "3×3×3" || phase == "段階解法") return everything;
    return none;
}

// Marks by colour, not by home: a centre cell of any face showing a wanted colour, and every place
// whose edge or corner colours match an entry, wherever that piece now sits.
std::bitset<96> StickersOf(const Cube& cube, const PieceSet& set) {
    std::bitset<96> marked;
    for (Face f : kAllFaces)
        for (int cell : {6, 7, 10, 11})
            for (StickerColor c : set.centres)
                if (cube(f, cell) == c) marked.set(static_cast<std::size_t>(Sticker(f, cell)));
    // Places are numbered from 1; element 0 of the place tables is skipped.
    for (std::size_t n = 1; n < kEdgePlaces.size(); ++n) {
        const EdgePlace& p = kEdgePlaces[n];
        const StickerColor a = cube(p.firstFace, p.firstCell), b = cube(p.secondFace, p.secondCell);
        for (const auto& e : set.edges) {
            if (!SameColours(a, b, e)) continue;
            marked.set(static_cast<std::size_t>(Sticker(p.firstFace, p.firstCell)));
            marked.set(static_cast<std::size_t>(Sticker(p.secondFace, p.secondCell)));
        }
    }
    for (std::size_t n = 1; n < kCornerPlaces.size(); ++n) {
        const CornerPlace& p = kCornerPlaces[n];
        const std::array<StickerColor, 3> colours{cube(p.faces[0], p.cells[0]), cube(p.faces[1], p.cells[1]),
                                                  cube(p.faces[2], p.cells[2])};
        for (const auto& c : set.corners) {
            if (!SameColours(colours, c)) continue;
            for (std::size_t k = 0; k < 3; ++k) marked.set(static_cast<std::size_t>(Sticker(p.faces[k], p.cells[k])));
        }
    }
    return marked;
}

std::string SolutionStep::Formula() const {
    std::string out;
    // No separator is added, so the result holds the tokens back to back.
    for (const std::string& f : formulas) out += f;
    return out;
}

std::vector<std::string> StagedSolution::Tokens() const {
    std::vector<std::string> tokens;
    for (const SolutionStep& s : steps)
        for (const std::string& f : s.formulas)
            for (std::string_view t : SplitFormula(f)) tokens.emplace_back(t);
    return tokens;
}

StagedSolution SolveInSteps(const Cube& position) {
    MainState st = HeadlessState(position);
    StepRecorder recorder(st);
    StagedSolution out;
    out.outcome = SolveCube(st, recorder, recorder);
    out.steps = std::move(recorder.steps);
    // Running offset: steps with 3 and 5 tokens get firstToken 0 and 3, leaving next at 8.
    std::size_t next = 0;
    for (SolutionStep& s : out.steps) {
        s.firstToken = next;
        for (const std::string& f : s.formulas) s.tokenCount += SplitFormula(f).size();
        next += s.tokenCount;
    }
    return out;
}

std::optional<std::size_t> HintPlanner::Find(const Cube& position) const {
    // The last match: a position the plan passes twice is continued from its later visit.
    for (std::size_t i = before_.size(); i-- > 0;)
        if (before_[i] == position) return i;
    return std::nullopt;
}

// Collects tokens from `token` through the first turn, so "X+" followed by "R+" gives both, with
// the step of "R+".
Hint HintPlanner::HintAt(std::size_t token) const {
    Hint hint;
    for (std::size_t i = token; i < tokens_.size(); ++i) {
        hint.tokens.push_back(tokens_[i]);
        if (IsRotation(tokens_[i])) continue;
        hint.kind = Hint::Kind::Move;
        hint.step = stepOf_[i];
        return hint;
    }
    // Only rotations remain: they are dropped and the hint reports failure.
    hint.tokens.clear();
    hint.kind = Hint::Kind::Failed;  // only rotations left, yet the cube is not solved
    return hint;
}

Hint HintPlanner::Next(const Cube& position) {
    // Refusal is checked before the solved test, so a uniform cube in impossible colours is
    // refused rather than reported solved.
    if (CheckSolvable(position) != PositionFault::None) return {Hint::Kind::Refused, {}, {}};
    if (IsSolved(position)) return {Hint::Kind::Solved, {}, {}};
    // A position already on the stored plan is continued without solving again.
    if (const auto at = Find(position)) return HintAt(*at);

    const StagedSolution solution = SolveInSteps(position);
    // The old plan is cleared before the outcome is checked, so a failed solve leaves no stale
    // plan for Find.
    tokens_.clear();
    stepOf_.clear();
    before_.clear();
    if (solution.outcome != SolveOutcome::Solved) return {Hint::Kind::Failed, {}, {}};
    MainState st = HeadlessState(position);
    HeadlessHooks hooks(st);
    for (const SolutionStep& s : solution.steps)
        for (const std::string& f : s.formulas)
            for (std::string_view t : SplitFormula(f)) {
                tokens_.emplace_back(t);
                stepOf_.push_back(s.step);
                // Stored before the token is played, so before_[i] is the position from which
                // token i is the next move; Find matches against these.
                before_.push_back(st.CubeState);
                Shikiset(st, hooks, t);
            }
    return HintAt(0);
}

}  // namespace vx
