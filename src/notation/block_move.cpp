#include "notation/block_move.h"

#include <array>
#include <string_view>

namespace vx {

namespace {

// The program's layers seen from one face: each turns with the face (+1) or against it (-1).
struct SignedLayer {
    std::string_view layer;
    int sign;
};

struct FaceLayers {
    char face;
    SignedLayer first;     // layer 1
    SignedLayer second;    // layer 2
    SignedLayer third;     // layer 3
    SignedLayer fourth;    // layer 4
    SignedLayer outerTwo;  // layers 1-2
    SignedLayer middle;    // layers 2-3
    SignedLayer innerTwo;  // layers 3-4
    SignedLayer whole;     // layers 1-4
};

// Inner slices turn like their own face ("d" like D), the middle pairs uw, rw, fw like u, r, f,
// the rotations X, Y, Z like U, F, R.
constexpr std::array<FaceLayers, 6> kFaces{{
    {'U', {"U", 1}, {"u", 1}, {"d", -1}, {"D", -1}, {"Uw", 1}, {"uw", 1}, {"Dw", -1}, {"X", 1}},
    {'D', {"D", 1}, {"d", 1}, {"u", -1}, {"U", -1}, {"Dw", 1}, {"uw", -1}, {"Uw", -1}, {"X", -1}},
    {'F', {"F", 1}, {"f", 1}, {"b", -1}, {"B", -1}, {"Fw", 1}, {"fw", 1}, {"Bw", -1}, {"Y", 1}},
    {'B', {"B", 1}, {"b", 1}, {"f", -1}, {"F", -1}, {"Bw", 1}, {"fw", -1}, {"Fw", -1}, {"Y", -1}},
    {'R', {"R", 1}, {"r", 1}, {"l", -1}, {"L", -1}, {"Rw", 1}, {"rw", 1}, {"Lw", -1}, {"Z", 1}},
    {'L', {"L", 1}, {"l", 1}, {"r", -1}, {"R", -1}, {"Lw", 1}, {"rw", -1}, {"Rw", -1}, {"Z", -1}},
}};

void Append(const SignedLayer& l, int amount, std::vector<std::string>& tokens) {
    std::string t(l.layer);
    t.push_back(amount == 2 ? '2' : (amount * l.sign > 0 ? '+' : '-'));
    tokens.push_back(std::move(t));
}

}  // namespace

void AppendTokens(const BlockMove& m, std::vector<std::string>& tokens) {
    const FaceLayers* f = &kFaces[0];
    for (const auto& candidate : kFaces)
        if (candidate.face == m.face) f = &candidate;
    const int a = m.amount;
    switch (m.outer * 10 + m.inner) {
        case 11: Append(f->first, a, tokens); break;
        case 22: Append(f->second, a, tokens); break;
        case 33: Append(f->third, a, tokens); break;
        case 44: Append(f->fourth, a, tokens); break;
        case 12: Append(f->outerTwo, a, tokens); break;
        case 23: Append(f->middle, a, tokens); break;
        case 34: Append(f->innerTwo, a, tokens); break;
        case 14: Append(f->whole, a, tokens); break;
        case 13:  // the whole cube, then the fourth layer back
            Append(f->whole, a, tokens);
            Append(f->fourth, a == 2 ? 2 : -a, tokens);
            break;
        case 24:  // the whole cube, then the first layer back
            Append(f->whole, a, tokens);
            Append(f->first, a == 2 ? 2 : -a, tokens);
            break;
        default: break;
    }
}

}  // namespace vx
