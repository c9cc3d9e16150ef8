#include "solver/letter_tables.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

namespace vx {

namespace {

using enum Face;

constexpr int ColourIndex(StickerColor colour) { return ColourIndexOf(colour); }

// Sets a table entry without going through the general string assignment when it already has
// the right length, which it has on every rebuild of a real cube.
void SetEntry(std::string& entry, const char* text, std::size_t len) {
    if (entry.size() == len)
        for (std::size_t k = 0; k < len; ++k) entry[k] = text[k];
    else
        entry.assign(text, len);
}

// The literal rebuild of the twin map: every ordered pair of entries is compared, and every match
// overwrites both entries. Needed only when some letter is missing or a pair occurs more than
// twice, where "last match wins" decides (a one-letter entry "W" reverses to "WW").
void BuildTwinsLiterally(MainState& st) {
    const auto& e = st.PieceTables.EdgeLetters;
    for (std::size_t i = 1; i <= 24; ++i) {
        for (std::size_t j = 1; j <= 24; ++j) {
            std::string reversal;
            if (!e[j].empty()) reversal = {e[j].back(), e[j].front()};
            if (j != i && (e[i] == e[j] || e[i] == reversal)) {
                st.EdgeTwin[i] = static_cast<std::int16_t>(j);
                st.EdgeTwin[j] = static_cast<std::int16_t>(i);
            }
        }
    }
}

}  // namespace

const std::array<EdgePlace, 25> kEdgePlaces{{
    {U, 0, U, 0},
    {U, 14, F, 9},  {U, 15, F, 5},    // 1, 2   U-F
    {U, 12, R, 9},  {U, 8, R, 5},     // 3, 4   U-R
    {U, 3, B, 9},   {U, 2, B, 5},     // 5, 6   U-B
    {U, 5, L, 9},   {U, 9, L, 5},     // 7, 8   U-L
    {F, 2, R, 14},  {F, 3, R, 15},    // 9, 10  F-R
    {R, 2, B, 14},  {R, 3, B, 15},    // 11, 12 R-B
    {B, 2, L, 14},  {B, 3, L, 15},    // 13, 14 B-L
    {F, 14, L, 2},  {F, 15, L, 3},    // 15, 16 F-L
    {F, 12, D, 15}, {F, 8, D, 14},    // 17, 18 F-D
    {R, 12, D, 9},  {R, 8, D, 5},     // 19, 20 R-D
    {B, 12, D, 2},  {B, 8, D, 3},     // 21, 22 B-D
    {L, 12, D, 8},  {L, 8, D, 12},    // 23, 24 L-D
}};

const std::array<CornerPlace, 9> kCornerPlaces{{
    {{U, U, U}, {0, 0, 0}},
    {{U, F, R}, {16, 1, 13}},  // 1 U-F-R
    {{U, R, B}, {4, 1, 13}},   // 2 U-R-B
    {{U, B, L}, {1, 1, 13}},   // 3 U-B-L
    {{U, L, F}, {13, 1, 13}},  // 4 U-L-F
    {{D, F, R}, {13, 4, 16}},  // 5 D-F-R
    {{D, R, B}, {1, 4, 16}},   // 6 D-R-B
    {{D, B, L}, {4, 4, 16}},   // 7 D-B-L
    {{D, L, F}, {16, 4, 16}},  // 8 D-L-F
}};

std::string_view LetterOfColor(StickerColor colour) {
    static constexpr std::array<std::string_view, 6> kLetters{"W", "R", "B", "O", "G", "Y"};
    const int f = ColourIndex(colour);
    return f < 0 ? std::string_view() : kLetters[static_cast<std::size_t>(f)];
}

char LetterCharOfColor(StickerColor colour) {
    const int f = ColourIndex(colour);
    return f < 0 ? '\0' : kColourLetter[static_cast<std::size_t>(f)];
}

void BuildEdgeLetters(MainState& st) {
    const Cube& c = st.CubeState;
    auto& letters = st.PieceTables.EdgeLetters;
    auto& twin = st.EdgeTwin;
    // For every unordered colour pair: how often it occurred, and the last entry that showed it.
    std::array<std::uint8_t, 36> seen{};
    std::array<std::uint8_t, 36> lastEntry{};
    bool literal = false;
    for (std::size_t n = 1; n <= 24; ++n) {
        const EdgePlace& p = kEdgePlaces[n];
        const int a = ColourIndex(c(p.firstFace, p.firstCell));
        const int b = ColourIndex(c(p.secondFace, p.secondCell));
        if (a < 0 || b < 0) {
            char text[2];
            std::size_t len = 0;
            if (a >= 0) text[len++] = kColourLetter[static_cast<std::size_t>(a)];
            if (b >= 0) text[len++] = kColourLetter[static_cast<std::size_t>(b)];
            SetEntry(letters[n], text, len);
            literal = true;
            continue;
        }
        const char text[2] = {kColourLetter[static_cast<std::size_t>(a)], kColourLetter[static_cast<std::size_t>(b)]};
        SetEntry(letters[n], text, 2);
        // Pair this entry with the earlier one of the same pair (entry 0 stands for none and
        // takes the unused write).
        const auto key = static_cast<std::size_t>(std::min(a, b) * 6 + std::max(a, b));
        const std::uint8_t other = lastEntry[key];
        twin[n] = other;
        twin[other] = static_cast<std::int16_t>(n);
        lastEntry[key] = static_cast<std::uint8_t>(n);
        literal |= ++seen[key] > 2;
    }
    twin[0] = 0;
    // With every pair at most twice, each match is the only one for both entries, so the
    // direct pairing above equals the entry-by-entry comparison.
    if (literal) {
        twin.fill(0);
        BuildTwinsLiterally(st);
    }
}

void BuildCornerLetters(MainState& st) {
    // The colour set of each name, as bits of the face colour indices.
    static constexpr auto kNameMasks = [] {
        std::array<unsigned, 8> masks{};
        constexpr std::string_view order = "WRBOGY";
        for (std::size_t k = 0; k < 8; ++k)
            for (char ch : kCornerNames[k]) masks[k] |= 1u << order.find(ch);
        return masks;
    }();
    const Cube& c = st.CubeState;
    for (std::size_t n = 1; n <= 8; ++n) {
        const CornerPlace& p = kCornerPlaces[n];
        char text[3];
        std::size_t len = 0;
        unsigned mask = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const int f = ColourIndex(c(p.faces[k], p.cells[k]));
            if (f < 0) continue;
            text[len++] = kColourLetter[static_cast<std::size_t>(f)];
            mask |= 1u << f;
        }
        std::string& entry = st.PieceTables.CornerLetters[n];
        SetEntry(entry, text, len);
        if (len != 3 || std::popcount(mask) != 3) continue;
        for (std::size_t k = 0; k < 8; ++k)
            if (kNameMasks[k] == mask) entry = kCornerNames[k];
    }
}

}  // namespace vx
