#include "solver/first_two_layers_stage.h"

#include <array>
#include <string>
#include <string_view>

#include "solver/letter_tables.h"
#include "solver/stage_support.h"

namespace vx {

namespace {

using enum Face;

struct Cell {
    Face face;
    int cell;
};

// White up: the first side face whose centre cell 6 is white gives the rotation.
struct Reorientation {
    Face face;
    std::string_view rotation;
};
constexpr std::array<Reorientation, 5> kWhiteUp{{
    {F, "Z+"}, {R, "Y-"}, {B, "Z-"}, {L, "Y+"}, {D, "Z2"},
}};
// Red right, once white is up.
constexpr std::array<Reorientation, 3> kRedRight{{{F, "X-"}, {B, "X+"}, {L, "X2"}}};

// The pieces in the order they are placed; after each one an "X+" brings the next one's side
// colours round.
constexpr std::array<std::string_view, 4> kCrossEdges{"WR", "WB", "WO", "WG"};
constexpr std::array<std::string_view, 4> kWhiteCorners{"WRB", "WBO", "WOG", "WRG"};
constexpr std::array<std::string_view, 4> kMiddleEdges{"BO", "OG", "GR", "BR"};

// Edge slot k (1..12) is read from EdgeLetters entry 2k. The white edge is wanted at slot 2
// (U-R) with white on U: by slot, the test cell, the formula when it shows the U colour, and the
// formula otherwise.
struct EdgeCase {
    Cell test;
    std::string_view whenShowing;
    std::string_view otherwise;
};
constexpr std::array<EdgeCase, 13> kWhiteEdgeCases{{
    {{U, 1}, "", ""},                        // 0: unused
    {{U, 14}, "F+U+F-U-", "F+R+"},            // 1 U-F
    {{U, 8}, "", "R-U+F-U-"},                 // 2 U-R
    {{U, 2}, "B-U-B+U+", "B-R-"},             // 3 U-B
    {{U, 5}, "L2D2R2", "L+U+F+U-"},           // 4 U-L
    {{F, 2}, "R+", "U+F-U-"},                 // 5 F-R
    {{R, 2}, "U-B+U+", "R-"},                 // 6 R-B
    {{B, 2}, "B2R-B2", "U-B-U+"},             // 7 B-L
    {{F, 14}, "F2R+F2", "U+F+U-"},            // 8 F-L
    {{D, 14}, "D+R2", "F-R+F+"},              // 9 F-D
    {{D, 5}, "R2", "D-F-R+F+"},               // 10 R-D
    {{D, 3}, "D-R2", "D2F-R+F+"},             // 11 B-D
    {{D, 12}, "D2R2", "D+F-R+F+"},            // 12 L-D
}};

// The white corner is wanted at place 1 (U-F-R) with white on U16: by place, the two test
// cells and the formulas for white on the first, on the second, or on the remaining cell.
struct CornerCase {
    Cell first;
    Cell second;
    std::string_view onFirst;
    std::string_view onSecond;
    std::string_view onThird;
};
constexpr std::array<CornerCase, 9> kWhiteCornerCases{{
    {{U, 1}, {U, 1}, "", "", ""},                                                       // 0: unused
    {{U, 16}, {F, 1}, "", "F+D+F-D-F+D+F-", "R-D-R+D+R-D-R+"},                          // 1 U-F-R
    {{U, 4}, {R, 1}, "B-D-B+F+D+F-", "R+D2R-D+F+D+F-", "B-D-B+R-D-R+"},                 // 2 U-R-B
    {{U, 1}, {B, 1}, "L-D-L+D-F+D+F-", "B+D+B-R-D+R+", "L-D-L+F+D-F-"},                 // 3 U-B-L
    {{U, 13}, {F, 13}, "L+D+L-R-D-R+", "F-D2F+D-R-D-R+", "L+D+L-F+D+F-"},               // 4 U-L-F
    {{D, 13}, {F, 4}, "R-D2R+D+R-D-R+", "F+D+F-", "R-D-R+"},                            // 5 D-F-R
    {{D, 1}, {R, 4}, "D-R-D2R+D+R-D-R+", "D-F+D+F-", "D-R-D-R+"},                       // 6 D-R-B
    {{D, 4}, {B, 4}, "D2R-D2R+D+R-D-R+", "D2F+D+F-", "D2R-D-R+"},                       // 7 D-B-L
    {{D, 16}, {F, 16}, "D+F+D2F-D-F+D+F-", "D+R-D-R+", "D+F+D+F-"},                     // 8 D-L-F
}};

// The middle edge is wanted at slot 5 (F-R) with the R colour on R: by slot 1..8, the test
// cell, the formula when it shows the R colour, and the formula otherwise.
constexpr std::array<EdgeCase, 9> kMiddleEdgeCases{{
    {{U, 1}, "", ""},                                                                  // 0: unused
    {{U, 14}, "U+R+U+R-U-F-U-F+", "U2F-U-F+U+R+U+R-"},                                  // 1 U-F
    {{U, 8}, "U2R+U+R-U-F-U-F+", "U-F-U-F+U+R+U+R-"},                                   // 2 U-R
    {{U, 2}, "U-R+U+R-U-F-U-F+", "F-U-F+U+R+U+R-"},                                     // 3 U-B
    {{U, 5}, "R+U+R-U-F-U-F+", "U+F-U-F+U+R+U+R-"},                                     // 4 U-L
    {{R, 14}, "", "R+U+R-U-F-U-F+U-R+U+R-U-F-U-F+"},                                    // 5 F-R
    {{R, 2}, "R2D2L2U2L2D2", "D+B+U+R-U-B-D-F-R+F+"},                                   // 6 R-B
    {{L, 14}, "L2B-U-D+R2U+D-F2B+L2", "L+R+B+L+F+U-F-L-B-R-U+L-"},                      // 7 B-L
    {{F, 15}, "D-L-U-F+U+L+D+R+F-R-", "F2D2B2U2B2D2"},                                  // 8 F-L
}};

// The last slot among 1..lastSlot whose entry 2k holds the pair; `found` keeps its value when
// none does, so a missing piece reuses the previous piece's slot.
void FindEdgeSlot(const MainState& st, std::string_view pair, int lastSlot, int& found) {
    for (int k = 1; k <= lastSlot; ++k)
        if (SamePair(st.PieceTables.EdgeLetters[static_cast<std::size_t>(2 * k)], pair)) found = k;
}

StickerColor At(const MainState& st, Cell c) { return st.CubeState(c.face, c.cell); }

void PlaceEdge(MainState& st, ExecutorHooks& hooks, const EdgeCase& row, StickerColor colour) {
    Shikiset(st, hooks, At(st, row.test) == colour ? row.whenShowing : row.otherwise);
}

}  // namespace

void SolveFirstTwoLayers(MainState& st, ExecutorHooks& hooks, SolverHost& host) {
    if (AbortAsked(st, hooks)) return;
    st.StageText = "白の面を揃えます。";
    st.StepText = "エッジキューブを配置します。";
    ShowStageAndStep(st, host);
    host.BeginStep(SolveStep::Cross);

    const StickerColor white = FaceColor[static_cast<std::size_t>(U)];
    const StickerColor red = FaceColor[static_cast<std::size_t>(F)];
    if (st.CubeState(U, 6) != white) {
        for (const Reorientation& r : kWhiteUp) {
            if (st.CubeState(r.face, 6) != white) continue;
            Shikiset(st, hooks, r.rotation);
            break;
        }
    }
    if (st.CubeState(R, 6) != red) {
        for (const Reorientation& r : kRedRight) {
            if (st.CubeState(r.face, 6) != red) continue;
            Shikiset(st, hooks, r.rotation);
            break;
        }
    }

    int slot = 0;
    for (std::string_view edge : kCrossEdges) {
        BuildEdgeLetters(st);
        FindEdgeSlot(st, edge, 12, slot);
        // Slot 0 (the first white edge not found) executes only the rotation.
        if (slot != 0) PlaceEdge(st, hooks, kWhiteEdgeCases[static_cast<std::size_t>(slot)], st.CubeState(U, 6));
        Shikiset(st, hooks, "X+");
    }
    Shikiset(st, hooks, "X+");

    if (AbortAsked(st, hooks)) return;
    st.StepText = "コーナーキューブを配置します。";
    ShowStageAndStep(st, host);
    host.BeginStep(SolveStep::FirstLayerCorners);
    int place = 0;
    for (std::string_view corner : kWhiteCorners) {
        BuildCornerLetters(st);
        for (int k = 1; k <= 8; ++k)
            if (st.PieceTables.CornerLetters[static_cast<std::size_t>(k)] == corner) place = k;
        // Place 0 (no white corner found yet) executes only the rotation.
        if (place != 0) {
            const CornerCase& row = kWhiteCornerCases[static_cast<std::size_t>(place)];
            const StickerColor up = st.CubeState(U, 6);
            if (At(st, row.first) == up)
                Shikiset(st, hooks, row.onFirst);
            else if (At(st, row.second) == up)
                Shikiset(st, hooks, row.onSecond);
            else
                Shikiset(st, hooks, row.onThird);
        }
        Shikiset(st, hooks, "X+");
    }

    // The middle layer: turn the cube over so the white layer is at the bottom.
    st.StageText = "白の完全一面ができました。";
    st.StepText = "逆さまにして、中段のエッジキューブを揃えます。";
    ShowStageAndStep(st, host);
    host.AddHistorySeparator();
    host.BeginStep(SolveStep::MiddleLayer);
    Shikiset(st, hooks, "Z+Z+");
    if (AbortAsked(st, hooks)) return;
    slot = 0;
    for (std::string_view edge : kMiddleEdges) {
        BuildEdgeLetters(st);
        FindEdgeSlot(st, edge, 8, slot);
        // Slot 0 (the first middle edge not found) executes nothing before the rotation.
        if (slot != 0) PlaceEdge(st, hooks, kMiddleEdgeCases[static_cast<std::size_t>(slot)], st.CubeState(R, 6));
        Shikiset(st, hooks, "X-");
    }
    st.StageText = "中段がすべて揃いました。";
    st.StepText = "次に上段を揃えます。";
    ShowStageAndStep(st, host);
    host.AddHistorySeparator();
}

}  // namespace vx
