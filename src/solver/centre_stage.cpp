#include "solver/centre_stage.h"

#include <array>
#include <string_view>

#include "solver/stage_support.h"

namespace vx {

namespace {

using enum Face;

// The faces in the order they are built on U: the reorientation that brings the next face's
// centres up (finished faces go where no test looks for the target), and the target colour.
struct CentreFace {
    std::string_view reorientation;
    Face targetColourOf;
    SolveStep step;
};
constexpr std::array<CentreFace, 5> kCentreFaces{{
    {"", U, SolveStep::CentresWhite},          // 1 white
    {"Z2", D, SolveStep::CentresYellow},       // 2 yellow; white now on D
    {"Y-", F, SolveStep::CentresRed},          // 3 red; yellow on L, white on R
    {"Z+", R, SolveStep::CentresBlue},         // 4 blue; red on B
    {"Z+", B, SolveStep::CentresOrangeGreen},  // 5 orange; blue on B, red on D
}};

constexpr std::array<int, 4> kCentreCells{6, 7, 10, 11};

// Setups by centre cell (index into kCentreCells): the F turn that brings F s to F6, and the D
// turn that brings D s to D10.
constexpr std::array<std::string_view, 4> kFSetup{"", "F-", "F+", "F2"};
constexpr std::array<std::string_view, 4> kDSetup{"D-", "D2", "", "D+"};

// One insertion by the face on which the target centre was found, tested in this order: turn
// that face's centres to F (or use D directly), set up, insert into U6, turn back.
//   "r+U-r-": U6 takes F6, old U6 goes to U10, old U10 to F7, old F7 up to F6.
//   "r2U-r2": U6 takes D10, old U6 goes to U10, old U10 to D6, old D6 to D10.
struct CentreInsertion {
    Face source;
    std::string_view turnIn;
    bool fromD;
    std::string_view turnBack;
};
constexpr std::array<CentreInsertion, 5> kInsertions{{
    {F, "", false, ""},
    {R, "uw+", false, "uw-"},
    {L, "uw-", false, "uw+"},
    {B, "uw2", false, "uw2"},
    {D, "", true, ""},
}};

// The pattern of U6, U7, U10, U11 ("1" where the target colour is), the U turn that keeps the
// target out of U10 before the next insertion, and how many target centres U then holds.
struct CentrePatternRow {
    std::string_view pattern;
    std::string_view uTurn;
    int count;
};
constexpr std::array<CentrePatternRow, 15> kCentrePatterns{{
    {"1000", "", 1},   {"0100", "", 1},   {"0010", "U+", 1}, {"0001", "", 1},
    {"1100", "", 2},   {"1010", "U+", 2}, {"1001", "", 2},   {"0110", "U+", 2},
    {"0101", "", 2},   {"0011", "U2", 2}, {"1110", "U+", 3}, {"1101", "", 3},
    {"1011", "U2", 3}, {"0111", "U-", 3}, {"1111", "", 4},
}};

// The row of kCentrePatterns for each pattern read as four bits (U6 the highest), -1 for none.
constexpr auto kPatternRow = [] {
    std::array<int, 16> rows{};
    rows.fill(-1);
    for (std::size_t r = 0; r < kCentrePatterns.size(); ++r) {
        std::size_t bits = 0;
        for (char c : kCentrePatterns[r].pattern) bits = bits * 2 + (c == '1' ? 1 : 0);
        if (rows[bits] < 0) rows[bits] = static_cast<int>(r);  // the first equal row decides
    }
    return rows;
}();

// Every pass over the four cells brings at least one more target centre to U on a real cube, so
// a face needs at most five passes; the bound only stops an inconsistent cube.
constexpr int kMaxPassesPerFace = 16;

void InsertCentre(MainState& st, ExecutorHooks& hooks, StickerColor target, std::size_t cellIndex) {
    const int s = kCentreCells[cellIndex];
    for (const CentreInsertion& row : kInsertions) {
        if (st.CubeState(row.source, s) != target) continue;
        if (row.fromD) {
            Shikiset(st, hooks, kDSetup[cellIndex]);
            Shikiset(st, hooks, "r2U-r2");
        } else {
            Shikiset(st, hooks, row.turnIn);
            Shikiset(st, hooks, kFSetup[cellIndex]);
            Shikiset(st, hooks, "r+U-r-");
            Shikiset(st, hooks, row.turnBack);
        }
        return;
    }
}

void CheckCentrePattern(MainState& st, ExecutorHooks& hooks, StickerColor target, int& count) {
    std::size_t bits = 0;
    for (int cell : kCentreCells) bits = bits * 2 + (st.CubeState(U, cell) == target ? 1 : 0);
    const int r = kPatternRow[bits];
    if (r < 0) return;  // "0000": nothing, and the count stays
    const CentrePatternRow& row = kCentrePatterns[static_cast<std::size_t>(r)];
    Shikiset(st, hooks, row.uTurn);
    count = row.count;
}

}  // namespace

void SolveCentres(MainState& st, ExecutorHooks& hooks, SolverHost& host) {
    st.StageText = "センターキューブを４枚ずつ揃えます。";
    ShowStageText(st, host);
    host.ShowPauseAbort();
    for (std::size_t n = 0; n < kCentreFaces.size(); ++n) {
        if (AbortAsked(st, hooks)) return;
        host.BeginStep(kCentreFaces[n].step);
        Shikiset(st, hooks, kCentreFaces[n].reorientation);
        const StickerColor target = FaceColor[static_cast<std::size_t>(kCentreFaces[n].targetColourOf)];
        int count = 0;
        for (int pass = 0; count != 4; ++pass) {
            if (AbortAsked(st, hooks)) return;
            if (pass == kMaxPassesPerFace) return;
            for (std::size_t k = 0; k < kCentreCells.size(); ++k) {
                InsertCentre(st, hooks, target, k);
                CheckCentrePattern(st, hooks, target, count);
            }
        }
        st.StepText = " " + NumberText(static_cast<int>(n) + 1) + "面完成しました。";
        ShowStageAndStep(st, host);
    }
    st.StageText = "センターキューブは６面完成しました。";
    ShowStageText(st, host);
    for (int i = 0; i < 10; ++i) host.Wait(st.AnimationSpeed);
}

}  // namespace vx
