/*
 * Counts the program's tokens in three metrics by looking each token's layer up in a fixed table.
 * A formula or token list is summed token by token through MoveCounts::operator+=. A token that
 * does not end in a direction, or whose layer is not in the table, counts as a rotation does: 1 in
 * ETM only.
 */
#include "notation/metrics.h"

#include <array>

#include "notation/printer.h"

namespace vx {

namespace {

struct LayerCount {
    std::string_view layer;
    MoveCounts counts;
};

constexpr MoveCounts kOuterBlock{1, 1, 1};
constexpr MoveCounts kInnerBlock{2, 1, 1};
constexpr MoveCounts kRotation{0, 0, 1};
// Same value as kRotation: a token with no turn still costs one ETM, as the header says.
constexpr MoveCounts kNoTurn{0, 0, 1};

constexpr std::array<LayerCount, 24> kLayerCounts{{
    {"U", kOuterBlock},  {"D", kOuterBlock},  {"F", kOuterBlock},  {"B", kOuterBlock},
    {"R", kOuterBlock},  {"L", kOuterBlock},  {"Uw", kOuterBlock}, {"Dw", kOuterBlock},
    {"Fw", kOuterBlock}, {"Bw", kOuterBlock}, {"Rw", kOuterBlock}, {"Lw", kOuterBlock},
    {"u", kInnerBlock},  {"d", kInnerBlock},  {"f", kInnerBlock},  {"b", kInnerBlock},
    {"r", kInnerBlock},  {"l", kInnerBlock},  {"uw", kInnerBlock}, {"rw", kInnerBlock},
    {"fw", kInnerBlock}, {"X", kRotation},    {"Y", kRotation},    {"Z", kRotation},
}};

}  // namespace

MoveCounts CountToken(std::string_view token) {
    if (token.size() < 2) return kNoTurn;
    const char direction = token.back();
    if (direction != '+' && direction != '-' && direction != '2') return kNoTurn;
    // The layer is everything before the direction, so "Uw2" looks up "Uw"; matching is exact and
    // case-sensitive, so "x+" counts as no turn.
    const std::string_view layer = token.substr(0, token.size() - 1);
    for (const LayerCount& row : kLayerCounts)
        if (row.layer == layer) return row.counts;
    return kNoTurn;
}

MoveCounts CountFormula(std::string_view formula) {
    MoveCounts total;
    // Example: "r+U-r-" sums r+ (2,1,1), U- (1,1,1) and r- (2,1,1) to obtm 5 stm 3 etm 3.
    for (std::string_view token : SplitFormula(formula)) total += CountToken(token);
    return total;
}

MoveCounts CountTokens(const std::vector<std::string>& tokens) {
    MoveCounts total;
    for (const std::string& token : tokens) total += CountToken(token);
    return total;
}

std::string CountsText(const MoveCounts& c) {
    return "obtm " + std::to_string(c.obtm) + " stm " + std::to_string(c.stm) + " etm " + std::to_string(c.etm);
}

}  // namespace vx
