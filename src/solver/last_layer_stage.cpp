#include "solver/last_layer_stage.h"

#include <array>
#include <string>
#include <string_view>

#include "model/cube.h"
#include "solver/letter_tables.h"
#include "solver/stage_support.h"

namespace vx {

namespace {

using enum Face;

// After the first "X+" the cube stands yellow up, blue front, red right. Top piece number n
// (1..4) belongs at corner place n and edge slot n (EdgeLetters entry 2n):
//   1 "RBY" U-F-R, edge "YB"   2 "RGY" U-R-B, edge "YR"
//   3 "OGY" U-B-L, edge "YG"   4 "BOY" U-L-F, edge "YO"
constexpr std::array<std::string_view, 5> kTopCorners{"", "RBY", "RGY", "OGY", "BOY"};
constexpr std::array<std::string_view, 5> kTopEdges{"", "YB", "YR", "YG", "YO"};

// A real cube has two corners in place after at most three "U+".
constexpr int kMaxCornerSearchTurns = 4;

struct PatternFormula {
    std::string_view pattern;
    std::string_view formula;
};
struct PatternTwoFormulas {
    std::string_view pattern;
    std::string_view first;
    std::string_view second;
};

// By the corners in place (their numbers in increasing order): the formula that exchanges the
// other two.
constexpr std::array<PatternFormula, 7> kCornerPermutations{{
    {"1234", ""},
    {"12", "B-F+U+R+U-R-F-U-B+"},  // exchanges 3 and 4
    {"23", "R-F+R+F-U-F-U+F+U+"},  // 1 and 4
    {"34", "F+R-F-R+U+R+U-R-U-"},  // 1 and 2
    {"14", "L+R-U-F-U+F+R+U+L-"},  // 2 and 3
    {"13", "F+U+R+U-R-F-U-"},      // 2 and 4
    {"24", "F+R+U+R-U-F-U+"},      // 1 and 3
}};

// One edge in place, the other three in a cycle: tested row by row on p1..p4 (the slot of each
// top edge), the first row whose two conditions hold gives the formula.
struct ThreeCycle {
    int edgeA, slotA, edgeB, slotB;
    std::string_view formula;
};
constexpr std::array<ThreeCycle, 8> kEdgeThreeCycles{{
    {1, 1, 2, 4, "U2B+U2B-U-B+U-B-"},  // slots hold 1, 3, 4, 2
    {1, 1, 2, 3, "B+U+B-U+B+U2B-U2"},  // 1, 4, 2, 3
    {2, 2, 1, 4, "L-U-L+U-L-U2L+U2"},  // 3, 2, 4, 1
    {2, 2, 1, 3, "U2L-U2L+U+L-U+L+"},  // 4, 2, 1, 3
    {3, 3, 1, 2, "F+U+F-U+F+U2F-U2"},  // 4, 1, 3, 2
    {3, 3, 1, 4, "U2F+U2F-U-F+U-F-"},  // 2, 4, 3, 1
    {4, 4, 1, 2, "U2R-U2R+U+R-U+R+"},  // 3, 1, 2, 4
    {4, 4, 1, 3, "R-U-R+U-R-U2R+U2"},  // 2, 3, 1, 4
}};

// Two edges in place, the other two exchanged (a state no 3x3x3 has), by the edge pattern: the
// number of the edge found at slots 1 to 4.
constexpr std::array<PatternFormula, 6> kEdgeExchanges{{
    {"2134", "R+B+l2F2U2l2U2F2l2B-R-"},  // slots 1 and 2, both end flipped
    {"3214", "l2F2U2l2U2F2l2"},          // slots 1 and 3
    {"4231", "F+R+b2R2U2b2U2R2b2R-F-"},  // slots 1 and 4, both end flipped
    {"1324", "R-F-l2F2U2l2U2F2l2F+R+"},  // slots 2 and 3, both end flipped
    {"1432", "b2R2U2b2U2R2b2"},          // slots 2 and 4
    {"1243", "L+F+l2F2U2l2U2F2l2F-L-"},  // slots 3 and 4, both end flipped
}};

// No edge in place: the double exchanges in one formula; each four-cycle as a three-cycle of
// slots 1, 2, 3 followed by the single exchange that remains, as two separate formulas.
constexpr std::array<PatternTwoFormulas, 9> kEdgeDerangements{{
    {"2143", "L+U+F+U-F-L-R+B+U+B-U-R-", ""},
    {"3412", "F+B+U2F-B-R-L-U2R+L+", ""},
    {"4321", "F+U+R+U-R-F-B+L+U+L-U-B-", ""},
    {"4123", "R2U+F+B-R2F-B+U+R2", "L+F+l2F2U2l2U2F2l2F-L-"},
    {"3142", "R2U+F+B-R2F-B+U+R2", "b2R2U2b2U2R2b2"},
    {"2413", "R2U-B-F+R2B+F-U-R2", "L+F+l2F2U2l2U2F2l2F-L-"},
    {"4312", "R2U-B-F+R2B+F-U-R2", "b2R2U2b2U2R2b2"},
    {"2341", "R2U-B-F+R2B+F-U-R2", "F+R+b2R2U2b2U2R2b2R-F-"},
    {"3421", "R2U+F+B-R2F-B+U+R2", "F+R+b2R2U2b2U2R2b2R-F-"},
}};

// Corner codes: where the U-coloured sticker of top corner place 1..4 is, "0" on U, "1" on the
// first side cell of the place's reading order, "2" on the other.
struct CornerCells {
    std::array<int, 3> cells;
    std::array<Face, 3> faces;
};
constexpr std::array<CornerCells, 4> kTopCornerCells{{
    {{16, 1, 13}, {U, F, R}},  // 1 U-F-R
    {{4, 1, 13}, {U, R, B}},   // 2 U-R-B
    {{1, 1, 13}, {U, B, L}},   // 3 U-B-L
    {{13, 1, 13}, {U, L, F}},  // 4 U-L-F
}};

// No corner correct.
constexpr std::array<PatternFormula, 6> kTwistsNoneCorrect{{
    {"1122", "R-U-F-U+F+R+L+U+F+U-F-L-"},
    {"1212", "U+F-U-F2R-F-R2U-R-U2B-U-B2L-B-L2U-L-U+"},
    {"1221", "F+R+U+R-U-F-B-R-U-R+U+B+"},
    {"2112", "B-U-R-U+R+B+F+U+R+U-R-F-"},
    {"2121", "U-R+U+R2F+R+F2U+F+U2L+U+L2B+L+B2U+B+U-"},
    {"2211", "L+F+U+F-U-L-R-F-U-F+U+R+"},
}};
// One corner correct; the other three are twisted the same way.
constexpr std::array<PatternFormula, 8> kTwistsOneCorrect{{
    {"0111", "U+B-U-B2L-B-L2U-L-U+"},
    {"0222", "U-L+U+L2B+L+B2U+B+U-"},
    {"1011", "U+L-U-L2F-L-F2U-F-U+"},
    {"2022", "U-F+U+F2L+F+L2U+L+U-"},
    {"1101", "U+F-U-F2R-F-R2U-R-U+"},
    {"2202", "U-R+U+R2F+R+F2U+F+U-"},
    {"1110", "U+R-U-R2B-R-B2U-B-U+"},
    {"2220", "U-B+U+B2R+B+R2U+R+U-"},
}};
// Two corners correct; the other two are twisted opposite ways.
constexpr std::array<PatternFormula, 12> kTwistsTwoCorrect{{
    {"0012", "R-U-R+U-R-U2R+L+U+L-U+L+U2L-"},
    {"0021", "L+U2L-U-L+U-L-R-U2R+U+R-U+R+"},
    {"1002", "F-U2F+U+F-U+F+B+U2B-U-B+U-B-"},
    {"2001", "B+U+B-U+B+U2B-F-U-F+U-F-U2F+"},
    {"1200", "L-U-L+U-L-U2L+R+U+R-U+R+U2R-"},
    {"2100", "R+U2R-U-R+U-R-L-U2L+U+L-U+L+"},
    {"0120", "F+U+F-U+F+U2F-B-U-B+U-B-U2B+"},
    {"0210", "B-U2B+U+B-U+B+F+U2F-U-F+U-F-"},
    {"0102", "R-F-U2F+U+F-U+F+B+U2B-U-B+U-B-R+"},
    {"0201", "R-B+U+B-U+B+U2B-F-U-F+U-F-U2F+R+"},
    {"1020", "F-L+U2L-U-L+U-L-R-U2R+U+R-U+R+F+"},
    {"2010", "F-R-U-R+U-R-U2R+L+U+L-U+L+U2L-F+"},
}};

// Edge flips: the test cells of slots 1..4 (U-F, U-R, U-B, U-L); the edge pattern lists the
// slots whose test cell shows the U colour.
constexpr std::array<int, 4> kTopEdgeTestCells{14, 8, 2, 9};
constexpr std::string_view kFlipAllFour = "rw+U-rw+U-rw+U-rw2U+rw+U+rw+U+rw+";
// Two edges correct: flips the other two.
constexpr std::array<PatternFormula, 6> kFlipsTwoCorrect{{
    {"12", "uw-L+uw-L+uw-L+uw-L+B+uw-B+uw-B+uw-B+uw-"},  // flips 3 and 4
    {"13", "fw-U+fw-U+fw-U+fw-U2fw-U+fw-U+fw-U+fw-"},    // 2 and 4
    {"14", "uw-B+uw-B+uw-B+uw-B+R+uw-R+uw-R+uw-R+uw-"},  // 2 and 3
    {"23", "uw-F+uw-F+uw-F+uw-F+L+uw-L+uw-L+uw-L+uw-"},  // 1 and 4
    {"24", "rw+U+rw+U+rw+U+rw+U2rw+U+rw+U+rw+U+rw+"},    // 1 and 3
    {"34", "uw-R+uw-R+uw-R+uw-R+F+uw-F+uw-F+uw-F+uw-"},  // 1 and 2
}};
// Three edges correct (a single flipped edge, which no 3x3x3 has): flips the fourth.
constexpr std::array<PatternFormula, 4> kFlipsThreeCorrect{{
    {"123", "U-l2B2r-F2l+F2U2l+U2l-U2r+U2B2l2U+"},  // flips 4
    {"124", "U+b2L2f+R2b-R2U2b-U2b+U2f-U2L2b2U-"},  // 3
    {"134", "b2L2f+R2b-R2U2b-U2b+U2f-U2L2b2"},      // 2
    {"234", "l2B2r-F2l+F2U2l+U2l-U2r+U2B2l2"},      // 1
}};
// One edge correct: a two-edge flip, then the single flip of the third wrong edge.
constexpr std::array<PatternTwoFormulas, 4> kFlipsOneCorrect{{
    {"1", "uw-L+uw-L+uw-L+uw-L+B+uw-B+uw-B+uw-B+uw-", "b2L2f+R2b-R2U2b-U2b+U2f-U2L2b2"},  // 3, 4; then 2
    {"2", "uw-L+uw-L+uw-L+uw-L+B+uw-B+uw-B+uw-B+uw-", "l2B2r-F2l+F2U2l+U2l-U2r+U2B2l2"},  // 3, 4; then 1
    {"3", "fw-U+fw-U+fw-U+fw-U2fw-U+fw-U+fw-U+fw-", "l2B2r-F2l+F2U2l+U2l-U2r+U2B2l2"},    // 2, 4; then 1
    {"4", "rw+U+rw+U+rw+U+rw+U2rw+U+rw+U+rw+U+rw+", "b2L2f+R2b-R2U2b-U2b+U2f-U2L2b2"},    // 1, 3; then 2
}};

// A short pattern text ("1234", "0120") built on the stack.
struct Pattern {
    std::array<char, 4> text{};
    std::size_t size = 0;
    void Add(char c) { text[size++] = c; }
    std::string_view View() const { return {text.data(), size}; }
};

template <std::size_t N>
const PatternFormula* FindRow(const std::array<PatternFormula, N>& table, std::string_view pattern) {
    for (const PatternFormula& row : table)
        if (row.pattern == pattern) return &row;
    return nullptr;
}

template <std::size_t N>
const PatternTwoFormulas* FindRow(const std::array<PatternTwoFormulas, N>& table, std::string_view pattern) {
    for (const PatternTwoFormulas& row : table)
        if (row.pattern == pattern) return &row;
    return nullptr;
}

void RunRow(MainState& st, ExecutorHooks& hooks, const PatternFormula* row) {
    if (row) Shikiset(st, hooks, row->formula);
}

// Turns the top layer until two corners are in place, then exchanges the other two. False when
// the corner pattern is one no real cube has, which ends the stage.
bool PermuteTopCorners(MainState& st, ExecutorHooks& hooks) {
    Pattern corners;
    for (int turns = 0;; ++turns) {
        BuildCornerLetters(st);
        corners = Pattern();
        for (std::size_t n = 1; n <= 4; ++n)
            if (st.PieceTables.CornerLetters[n] == kTopCorners[n]) corners.Add(static_cast<char>('0' + n));
        if (corners.size >= 2 || turns == kMaxCornerSearchTurns) break;
        Shikiset(st, hooks, "U+");
    }
    const PatternFormula* cornerRow = FindRow(kCornerPermutations, corners.View());
    if (!cornerRow) return false;
    Shikiset(st, hooks, cornerRow->formula);
    return true;
}

// Puts the top edges in their slots, by how many already are. An odd exchange (two edges, or the
// exchange after a four-cycle's three-cycle) is the parity step of its own.
void PermuteTopEdges(MainState& st, ExecutorHooks& hooks, SolverHost& host) {
    BuildEdgeLetters(st);
    std::array<int, 5> slotOf{};  // p1..p4: the slot of each top edge, 0 if not found
    Pattern edges;
    int inPlace = 0;
    for (std::size_t k = 1; k <= 4; ++k) {
        for (std::size_t e = 1; e <= 4; ++e) {
            if (!SamePair(st.PieceTables.EdgeLetters[2 * k], kTopEdges[e])) continue;
            slotOf[e] = static_cast<int>(k);
            edges.Add(static_cast<char>('0' + e));
            break;
        }
    }
    for (std::size_t e = 1; e <= 4; ++e)
        if (slotOf[e] == static_cast<int>(e)) ++inPlace;
    switch (inPlace) {
        case 1:
            for (const ThreeCycle& row : kEdgeThreeCycles) {
                if (slotOf[static_cast<std::size_t>(row.edgeA)] != row.slotA ||
                    slotOf[static_cast<std::size_t>(row.edgeB)] != row.slotB)
                    continue;
                Shikiset(st, hooks, row.formula);
                break;
            }
            break;
        case 2:
            if (const PatternFormula* row = FindRow(kEdgeExchanges, edges.View())) {
                host.BeginStep(SolveStep::PllParity);
                Shikiset(st, hooks, row->formula);
            }
            break;
        case 0:
            if (const PatternTwoFormulas* row = FindRow(kEdgeDerangements, edges.View())) {
                Shikiset(st, hooks, row->first);
                if (!row->second.empty()) host.BeginStep(SolveStep::PllParity);
                Shikiset(st, hooks, row->second);
            }
            break;
        default: break;  // 4: nothing to do; 3 cannot occur
    }
}

// The corner codes of the top places; a place with no U-coloured sticker gets "?", which no
// table lists.
Pattern TopCornerCodes(const MainState& st) {
    const StickerColor up = st.CubeState(U, 6);
    Pattern codes;
    for (const CornerCells& place : kTopCornerCells) {
        char code = '?';
        for (std::size_t k = 0; k < 3 && code == '?'; ++k)
            if (st.CubeState(place.faces[k], place.cells[k]) == up) code = static_cast<char>('0' + k);
        codes.Add(code);
    }
    return codes;
}

}  // namespace

void SolveLastLayer(MainState& st, ExecutorHooks& hooks, SolverHost& host) {
    if (AbortAsked(st, hooks)) return;
    st.StageText = "上段のコーナーキューブ移動中";
    st.StepText.clear();
    ShowStageAndStep(st, host);
    host.BeginStep(SolveStep::CornerPermutation);
    Shikiset(st, hooks, "X+");
    if (!PermuteTopCorners(st, hooks)) return;

    st.StageText = "上段のエッジキューブ移動中";
    st.StepText.clear();
    ShowStageAndStep(st, host);
    if (AbortAsked(st, hooks)) return;
    host.BeginStep(SolveStep::EdgePermutation);
    PermuteTopEdges(st, hooks, host);

    st.StageText = "上段のコーナーキューブの向きを変えています。";
    st.StepText.clear();
    if (AbortAsked(st, hooks)) return;
    ShowStageAndStep(st, host);
    host.AddHistorySeparator();
    host.BeginStep(SolveStep::CornerOrientation);
    const Pattern codes = TopCornerCodes(st);
    int correct = 0;
    for (std::size_t k = 0; k < codes.size; ++k)
        if (codes.text[k] == '0') ++correct;
    switch (correct) {
        case 0: RunRow(st, hooks, FindRow(kTwistsNoneCorrect, codes.View())); break;
        case 1: RunRow(st, hooks, FindRow(kTwistsOneCorrect, codes.View())); break;
        case 2: RunRow(st, hooks, FindRow(kTwistsTwoCorrect, codes.View())); break;
        case 3: return;  // no real cube has exactly one twisted corner
        default: break;
    }
    if (AbortAsked(st, hooks)) return;

    st.StageText = "上段のエッジキューブの向きを変えています。";
    st.StepText.clear();
    ShowStageAndStep(st, host);
    host.BeginStep(SolveStep::EdgeOrientation);
    Pattern flips;
    const StickerColor up = st.CubeState(U, 6);
    for (std::size_t k = 0; k < 4; ++k)
        if (st.CubeState(U, kTopEdgeTestCells[k]) == up) flips.Add(static_cast<char>('1' + k));
    switch (flips.size) {
        case 0: Shikiset(st, hooks, kFlipAllFour); break;
        case 1:
            // Three edges to flip: two of them, then the single flip.
            if (const PatternTwoFormulas* row = FindRow(kFlipsOneCorrect, flips.View())) {
                Shikiset(st, hooks, row->first);
                host.BeginStep(SolveStep::OllParity);
                Shikiset(st, hooks, row->second);
            }
            break;
        case 2: RunRow(st, hooks, FindRow(kFlipsTwoCorrect, flips.View())); break;
        case 3:
            if (const PatternFormula* row = FindRow(kFlipsThreeCorrect, flips.View())) {
                host.BeginStep(SolveStep::OllParity);
                Shikiset(st, hooks, row->formula);
            }
            break;
        default: break;
    }

    // The solved message only for a cube that is solved: an inconsistent cube that got this far
    // ends here, with the stop-watch running and the label as it is, like an abort.
    if (!IsSolved(st.CubeState)) return;
    host.StopTimer();
    st.StageText = "全面が完成しました。";
    st.StepText.clear();
    ShowStageAndStep(st, host);
    host.ShowSolverMessage("六面が完成しました。", "確認");
    host.BeginStep(SolveStep::FinalRotation);
    Shikiset(st, hooks, "Y2X+");
    host.SetStageCaption("手動モード");
}

}  // namespace vx
