#include "solver/letter_tables.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace vx {

namespace {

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
        if (len != 3) continue;  // a name's mask has three bits, so a match means three colours
        for (std::size_t k = 0; k < 8; ++k)
            if (kNameMasks[k] == mask) SetEntry(entry, kCornerNames[k].data(), 3);
    }
}

LetterTables LetterTablesOf(const Cube& c) {
    MainState st;
    st.CubeState = c;
    st.PieceTables = ResetLetterTables();
    std::size_t entry = 1;
    for (Face f : kAllFaces)
        for (int cell : {6, 7, 10, 11}) st.PieceTables.CentreLetters[entry++] = LetterOfColor(c(f, cell));
    BuildEdgeLetters(st);
    BuildCornerLetters(st);
    return st.PieceTables;
}

}  // namespace vx
