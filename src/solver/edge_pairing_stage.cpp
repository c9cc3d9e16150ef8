#include "solver/edge_pairing_stage.h"

#include <array>
#include <string_view>

#include "solver/letter_tables.h"
#include "solver/stage_support.h"

namespace vx {

namespace {

// Bring-in, used when U-F is paired: the first edge in this list whose two wings differ is
// turned into U-F.
struct BringInRow {
    int firstEntry;
    int secondEntry;
    std::string_view formula;
};
constexpr std::array<BringInRow, 11> kBringIn{{
    {3, 4, "U+"},      // U-R
    {7, 8, "U-"},      // U-L
    {9, 10, "F-"},     // F-R
    {11, 12, "R2F-"},  // R-B
    {13, 14, "L2F+"},  // B-L
    {15, 16, "F+"},    // F-L
    {17, 18, "F2"},    // F-D
    {19, 20, "R+F-"},  // R-D
    {21, 22, "D2F2"},  // B-D
    {23, 24, "D+F2"},  // L-D
    {5, 6, "U2"},      // U-B
}};

// First setup, by EdgeTwin[1]: brings the wing that belongs with wing 1 to wing place 5 (U-B,
// nearer R) and leaves both U-F wings where they are. Empty: no setup (5 is already there).
constexpr std::array<std::string_view, 25> kFirstSetup{
    "",           "",           "",         "F-U-F+",     "R+B+",  // 0..4
    "",           "F-U+R+B+F+", "F+U+F-",   "L-B-",       "R2B+",  // 5..9
    "R-D+B2",     "R+D+B2",     "B+",       "B-",         "L+F+U+F-",  // 10..14
    "L+D-B2",     "L2B-",       "D+R-B+",   "F-R2B+F+",   "R-B+",  // 15..19
    "D+B2",       "B+R-F-U-F+", "B2",       "L+B-",       "F+L2U+F-",  // 20..24
};

// The two pairing formulas: each joins the wing at place 5 to the wing at place 1 and stores
// the new pair away (A on R-B, B on B-L). The wing that stood at place 10 (A) or 15 (B) ends at
// place 1, so when it belongs with the wing at place 2, U-F is paired too.
constexpr std::string_view kPairingFormulaA = "r-U-R+U+r+";
constexpr std::string_view kPairingFormulaB = "r-U+L-U-r+";

// Second setup, by EdgeTwin[2]: brings the wing that belongs with wing 2 to the place the
// following pairing formula expects (10 for A, 15 for B; the row for 23 brings it to 15 and is
// followed by A). Entries without a setup and with A cover 1, 2, 5, 6, 10 and any other value.
struct SecondSetup {
    std::string_view setup;
    std::string_view pairing;
};
constexpr SecondSetup kA{"", kPairingFormulaA};
constexpr std::array<SecondSetup, 25> kSecondSetup{{
    kA,                               // 0
    kA,                               // 1
    kA,                               // 2
    {"R-", kPairingFormulaA},         // 3
    {"R-uw+", kPairingFormulaB},      // 4
    kA,                               // 5
    kA,                               // 6 (both partners in U-B: only wing 1 is paired)
    {"L+", kPairingFormulaB},         // 7
    {"L+uw-", kPairingFormulaA},      // 8
    {"uw+", kPairingFormulaB},        // 9
    kA,                               // 10 (already in place for A)
    {"R2", kPairingFormulaA},         // 11
    {"uw+", kPairingFormulaA},        // 12
    {"L2uw-", kPairingFormulaA},      // 13
    {"L2", kPairingFormulaB},         // 14
    {"", kPairingFormulaB},           // 15
    {"uw-", kPairingFormulaA},        // 16
    {"U+F-U-", kPairingFormulaA},     // 17
    {"D+R+", kPairingFormulaA},       // 18
    {"R+uw+", kPairingFormulaB},      // 19
    {"R+", kPairingFormulaA},         // 20
    {"B+R2B-", kPairingFormulaA},     // 21
    {"B+R2B-uw+", kPairingFormulaB},  // 22
    {"L+uw-", kPairingFormulaA},      // 23
    {"L-", kPairingFormulaB},         // 24
}};

// The last two edges, when U-F and U-B hold each other's wings. Crossed: wing 1 belongs at
// place 5 and wing 2 at place 6; the other way round, 6 and 5.
constexpr std::string_view kCrossedFormula = "F+uw+F+l+F+U-R+F-U+l-";
constexpr std::string_view kReverseCrossedFormula = "l+F+U-R+F-U+l-";

// A real cube needs well under this many passes; the bound only stops an inconsistent one.
constexpr int kMaxPasses = 64;

std::size_t TwinIndex(const MainState& st, std::size_t n) {
    const int t = st.EdgeTwin[n];
    return t >= 0 && t <= 24 ? static_cast<std::size_t>(t) : 0;
}

bool Crossed(const MainState& st) { return st.EdgeTwin[1] == 5 && st.EdgeTwin[2] == 6; }
bool ReverseCrossed(const MainState& st) { return st.EdgeTwin[1] == 6 && st.EdgeTwin[2] == 5; }

void ShowPairedCount(MainState& st, SolverHost& host, int count) {
    st.StepText = " " + NumberText(count) + "ペアーできました。";
    ShowStageAndStep(st, host);
}

}  // namespace

int CountPairedEdges(const MainState& st) {
    int count = 0;
    for (std::size_t k = 1; k <= 12; ++k)
        if (st.EdgeTwin[2 * k - 1] == static_cast<std::int16_t>(2 * k)) ++count;
    return count;
}

void PairEdges(MainState& st, ExecutorHooks& hooks, SolverHost& host) {
    if (AbortAsked(st, hooks)) return;
    int count = 0;
    st.StageText = "エッジキューブのペアーをつくります。";
    ShowStageText(st, host);
    host.BeginStep(SolveStep::EdgePairing);
    for (int pass = 0; count != 12; ++pass) {
        if (AbortAsked(st, hooks)) return;
        if (pass == kMaxPasses) return;
        const auto& letters = st.PieceTables.EdgeLetters;

        BuildEdgeLetters(st);
        if (st.EdgeTwin[1] == 2) {
            for (const BringInRow& row : kBringIn) {
                if (letters[static_cast<std::size_t>(row.firstEntry)] == letters[static_cast<std::size_t>(row.secondEntry)]) continue;
                Shikiset(st, hooks, row.formula);
                break;
            }
        }

        BuildEdgeLetters(st);
        Shikiset(st, hooks, kFirstSetup[TwinIndex(st, 1)]);

        BuildEdgeLetters(st);
        const SecondSetup& second = kSecondSetup[TwinIndex(st, 2)];
        Shikiset(st, hooks, second.setup);
        Shikiset(st, hooks, second.pairing);

        BuildEdgeLetters(st);
        count = CountPairedEdges(st);
        ShowPairedCount(st, host, count);

        // The last-two check also runs below seven pairs when U-F and U-B are crossed: the
        // next pass's pairing formula would split the F-R pair into them again, for ever.
        if (count < 7 && !Crossed(st)) continue;
        if (Crossed(st))
            Shikiset(st, hooks, kCrossedFormula);
        else if (ReverseCrossed(st))
            Shikiset(st, hooks, kReverseCrossedFormula);
        BuildEdgeLetters(st);
        count = CountPairedEdges(st);
        ShowPairedCount(st, host, count);
    }
    st.StageText = "エッジキューブのペアーは完成しました。";
    ShowStageText(st, host);
    for (int i = 0; i < 10; ++i) host.Wait(st.AnimationSpeed);
}

}  // namespace vx
