#include "model/turns.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace vx {
namespace {

// Strip cycles of each single layer, "+" direction: "F1 L1 B1 R1" means the colour of F1
// moves to L1, L1 to B1, B1 to R1 and R1 back to F1. Outer layers also turn their own face.
struct LayerCycles {
    std::string_view layer;
    char face;  // face turned with the layer, or 0 for an inner slice
    std::string_view cycles;
};

constexpr std::array<LayerCycles, 12> kLayerCycles{{
    {"U", 'U', "F1 L1 B1 R1; F5 L5 B5 R5; F9 L9 B9 R9; F13 L13 B13 R13"},
    {"u", 0, "F2 L2 B2 R2; F6 L6 B6 R6; F10 L10 B10 R10; F14 L14 B14 R14"},
    {"d", 0, "F3 R3 B3 L3; F7 R7 B7 L7; F11 R11 B11 L11; F15 R15 B15 L15"},
    {"D", 'D', "F4 R4 B4 L4; F8 R8 B8 L8; F12 R12 B12 L12; F16 R16 B16 L16"},
    {"F", 'F', "U13 R13 D13 L4; U14 R14 D14 L3; U15 R15 D15 L2; U16 R16 D16 L1"},
    {"f", 0, "U9 R9 D9 L8; U10 R10 D10 L7; U11 R11 D11 L6; U12 R12 D12 L5"},
    {"b", 0, "U5 L12 D5 R5; U6 L11 D6 R6; U7 L10 D7 R7; U8 L9 D8 R8"},
    {"B", 'B', "U1 L16 D1 R1; U2 L15 D2 R2; U3 L14 D3 R3; U4 L13 D4 R4"},
    {"R", 'R', "U4 B16 D13 F1; U8 B15 D9 F2; U12 B14 D5 F3; U16 B13 D1 F4"},
    {"r", 0, "U3 B12 D14 F5; U7 B11 D10 F6; U11 B10 D6 F7; U15 B9 D2 F8"},
    {"l", 0, "U2 F9 D15 B8; U6 F10 D11 B7; U10 F11 D7 B6; U14 F12 D3 B5"},
    {"L", 'L', "U1 F13 D16 B4; U5 F14 D12 B3; U9 F15 D8 B2; U13 F16 D4 B1"},
}};

// A face's own cells under a clockwise quarter turn.
constexpr std::string_view kFaceCycles = "1 4 16 13; 2 8 15 9; 3 12 14 5; 6 7 11 10";

// Tokens made of two single layers turned from the same snapshot; a '-' reverses the second.
struct Combined {
    std::string_view token;
    std::string_view first;
    std::string_view second;
    int secondSign;
};
constexpr std::array<Combined, 9> kCombined{{
    {"Uw", "U", "u", +1}, {"Dw", "D", "d", +1}, {"Fw", "F", "f", +1},
    {"Rw", "R", "r", +1}, {"Lw", "L", "l", +1}, {"Bw", "B", "b", +1},
    {"uw", "u", "d", -1}, {"rw", "r", "l", -1}, {"fw", "f", "b", -1},
}};

// Whole-cube rotations, "+": the faces turned in place and where each cycled face's cells go.
// Cell map: 'i' keeps the cell number, 'v' sends cell i to 17 - i, 'm' sends cell i to m(i),
// the cell a clockwise face turn carries it to.
struct Rotation {
    std::string_view axis;
    char plusFace;
    char minusFace;
    std::string_view moves;  // "R>F:i" = cell i of R goes to F with map i
};
constexpr std::array<Rotation, 3> kRotations{{
    {"X", 'U', 'D', "R>F:i F>L:i L>B:i B>R:i"},
    {"Y", 'F', 'B', "U>R:i R>D:i D>L:v L>U:v"},
    {"Z", 'R', 'L', "F>U:m D>F:m B>D:m U>B:m"},
}};

Face FaceOf(char c) {
    switch (c) {
        case 'U': return Face::U;
        case 'F': return Face::F;
        case 'R': return Face::R;
        case 'B': return Face::B;
        case 'L': return Face::L;
        default: return Face::D;
    }
}

// Parses "F1 L1 B1 R1; ..." into cycles of flat sticker indices (faceless cells use `face`).
std::vector<std::vector<int>> ParseCycles(std::string_view text, char face = 0) {
    std::vector<std::vector<int>> cycles(1);
    std::size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        if (ch == ';') {
            cycles.emplace_back();
            ++i;
        } else if (ch == ' ') {
            ++i;
        } else {
            char f = face;
            if (ch >= 'A' && ch <= 'Z') {
                f = ch;
                ++i;
            }
            int cell = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') cell = cell * 10 + (text[i++] - '0');
            cycles.back().push_back(Sticker(FaceOf(f), cell));
        }
    }
    return cycles;
}

// A move "a goes to b" is stored as to[a] = b; it becomes from[b] = a at the end.
using Moves = std::array<int, 96>;

Moves Identity() {
    Moves m{};
    for (int i = 0; i < 96; ++i) m[static_cast<std::size_t>(i)] = i;
    return m;
}

void AddCycles(Moves& to, const std::vector<std::vector<int>>& cycles, int sign) {
    for (const auto& c : cycles) {
        const std::size_t n = c.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t next = sign > 0 ? (k + 1) % n : (k + n - 1) % n;
            to[static_cast<std::size_t>(c[k])] = c[next];
        }
    }
}

void AddFaceTurn(Moves& to, QuarterTurn& t, char face, int sign) {
    AddCycles(to, ParseCycles(kFaceCycles, face), sign);
    t.faceTurn[static_cast<std::size_t>(FaceOf(face))] = static_cast<std::int8_t>(sign);
}

void AddLayer(Moves& to, QuarterTurn& t, std::string_view layer, int sign) {
    for (const auto& l : kLayerCycles) {
        if (l.layer != layer) continue;
        AddCycles(to, ParseCycles(l.cycles), sign);
        if (l.face) AddFaceTurn(to, t, l.face, sign);
    }
}

int CellMap(char map, int i) {
    static constexpr std::array<int, 17> m{0, 4, 8, 12, 16, 3, 7, 11, 15, 2, 6, 10, 14, 1, 5, 9, 13};
    if (map == 'v') return 17 - i;
    if (map == 'm') return m[static_cast<std::size_t>(i)];
    return i;
}

void AddRotation(Moves& to, QuarterTurn& t, const Rotation& r, int sign) {
    AddFaceTurn(to, t, r.plusFace, sign);
    AddFaceTurn(to, t, r.minusFace, -sign);
    // "+" moves cell i of P to cell map(i) of Q; "-" is the exact inverse.
    for (std::size_t k = 0; k + 5 < r.moves.size() + 1; k += 6) {
        const Face p = FaceOf(r.moves[k]);
        const Face q = FaceOf(r.moves[k + 2]);
        const char map = r.moves[k + 4];
        for (int i = 1; i <= 16; ++i) {
            const int a = Sticker(p, i);
            const int b = Sticker(q, CellMap(map, i));
            if (sign > 0)
                to[static_cast<std::size_t>(a)] = b;
            else
                to[static_cast<std::size_t>(b)] = a;
        }
    }
}

QuarterTurn Finish(const Moves& to, QuarterTurn t) {
    for (int a = 0; a < 96; ++a) t.from[static_cast<std::size_t>(to[static_cast<std::size_t>(a)])] = static_cast<std::uint8_t>(a);
    t.movedCount = 0;
    for (std::size_t i = 0; i < 96; ++i)
        if (t.from[i] != i) t.moves[t.movedCount++] = {static_cast<std::uint8_t>(i), t.from[i]};
    return t;
}

// Every turn by its layer token, and a direct index for the lookup of every quarter turn: the
// token's first character, whether a "w" follows, and the direction.
struct TurnTable {
    std::vector<std::pair<std::string, std::array<QuarterTurn, 2>>> entries;  // [0] "+", [1] "-"
    std::array<std::array<std::array<const QuarterTurn*, 2>, 2>, 128> index{};  // [c][w][d]
};

TurnTable BuildTable() {
    TurnTable table;
    table.entries.reserve(kLayerCycles.size() + kCombined.size() + kRotations.size());
    auto make = [&](std::string_view name, auto&& fill) {
        std::array<QuarterTurn, 2> both{};
        for (int d = 0; d < 2; ++d) {
            Moves to = Identity();
            QuarterTurn t;
            fill(to, t, d == 0 ? +1 : -1);
            both[static_cast<std::size_t>(d)] = Finish(to, t);
        }
        table.entries.emplace_back(std::string(name), both);
    };
    for (const auto& l : kLayerCycles)
        make(l.layer, [&](Moves& to, QuarterTurn& t, int s) { AddLayer(to, t, l.layer, s); });
    for (const auto& c : kCombined)
        make(c.token, [&](Moves& to, QuarterTurn& t, int s) {
            AddLayer(to, t, c.first, s);
            AddLayer(to, t, c.second, s * c.secondSign);
        });
    for (const auto& r : kRotations)
        make(r.axis, [&](Moves& to, QuarterTurn& t, int s) { AddRotation(to, t, r, s); });
    for (const auto& [name, both] : table.entries) {
        auto& slot = table.index[static_cast<std::size_t>(name[0])][name.size() == 2 ? 1 : 0];
        slot[0] = &both[0];
        slot[1] = &both[1];
    }
    return table;
}

const TurnTable& Table() {
    static const TurnTable table = BuildTable();
    return table;
}

bool IsRotationAxis(std::string_view s) { return s == "X" || s == "Y" || s == "Z"; }

void RotateBlock(LetterTables& tables, int face, int sign) {
    // Entries e1..e4 stand for centre cells 6, 7, 10, 11; "+" moves e1->e2->e4->e3.
    auto* e = &tables.CentreLetters[static_cast<std::size_t>(face * 4 + 1)];
    if (sign > 0) {
        std::swap(e[0], e[2]);  // e1 <- e3
        std::swap(e[2], e[3]);  // e3 <- e4
        std::swap(e[3], e[1]);  // e4 <- e2, e2 <- old e1
    } else {
        std::swap(e[0], e[1]);  // e1 <- e2
        std::swap(e[1], e[3]);  // e2 <- e4
        std::swap(e[3], e[2]);  // e4 <- e3, e3 <- old e1
    }
}

}  // namespace

const QuarterTurn* FindTurn(std::string_view layer, std::string_view direction) {
    std::size_t d;
    if (direction == "+")
        d = 0;
    else if (direction == "-")
        d = 1;
    else
        return nullptr;
    if (layer.empty() || layer.size() > 2 || static_cast<unsigned char>(layer[0]) >= 128) return nullptr;
    if (layer.size() == 2 && layer[1] != 'w') return nullptr;
    return Table().index[static_cast<std::size_t>(layer[0])][layer.size() - 1][d];
}

void ApplyTurn(const QuarterTurn& t, const Cube& snapshot, Cube& cube, LetterTables& tables) {
    // The count is read once: the compiler cannot tell that the stores leave the table alone.
    const std::size_t count = t.movedCount;
    for (std::size_t k = 0; k < count; ++k) cube.s[t.moves[k][0]] = snapshot.s[t.moves[k][1]];
    for (int f = 0; f < 6; ++f)
        if (t.faceTurn[static_cast<std::size_t>(f)] != 0) RotateBlock(tables, f, t.faceTurn[static_cast<std::size_t>(f)]);
}

void RotateFace(const Cube& snapshot, Cube& cube, LetterTables& tables, std::string_view face,
                std::string_view direction) {
    if (face.size() != 1 || std::string_view("UFRBLD").find(face[0]) == std::string_view::npos) return;
    int sign;
    if (direction == "+")
        sign = 1;
    else if (direction == "-")
        sign = -1;
    else
        return;
    Moves to = Identity();
    QuarterTurn t;
    AddFaceTurn(to, t, face[0], sign);
    t = Finish(to, t);
    // Only the face's own cells come from the snapshot.
    const int base = static_cast<int>(FaceOf(face[0])) * 16;
    for (int i = base; i < base + 16; ++i) cube.s[static_cast<std::size_t>(i)] = snapshot.s[t.from[static_cast<std::size_t>(i)]];
    RotateBlock(tables, static_cast<int>(FaceOf(face[0])), sign);
}

void TurnLayer(const Cube& snapshot, Cube& cube, LetterTables& tables, std::string_view layer,
               std::string_view direction) {
    if (IsRotationAxis(layer)) return;
    if (const QuarterTurn* t = FindTurn(layer, direction)) ApplyTurn(*t, snapshot, cube, tables);
}

void RotateCube(const Cube& snapshot, Cube& cube, LetterTables& tables, std::string_view axis,
                std::string_view direction) {
    if (!IsRotationAxis(axis)) return;
    if (const QuarterTurn* t = FindTurn(axis, direction)) ApplyTurn(*t, snapshot, cube, tables);
}

}  // namespace vx
