// A 3x3x3 cube at the level of its pieces, the ground the two-phase search stands on.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace vx::search {

// Cubie cube: corners URF UFL ULB UBR DFR DLF DBL DRB, edges UR UF UL UB DR DF DL DB FR FL BL BR.
// cp[i] / ep[i] name the piece that sits at position i; co[i] / eo[i] its orientation there
// (corners 0..2, a clockwise twist; edges 0..1, a flip), counted against the U/D facelet of corners
// and the U/D (or, in the middle layer, F/B) facelet of edges.
struct Cube333 {
    std::array<std::uint8_t, 8> cp, co;
    std::array<std::uint8_t, 12> ep, eo;
    bool operator==(const Cube333&) const = default;
};

// Moves 0..17: U U2 U' R R2 R' F F2 F' D D2 D' L L2 L' B B2 B'
// (face = m / 3 in the order U R F D L B, power = m % 3 + 1 quarter turns clockwise).
inline constexpr int kMoveCount333 = 18;

Cube333 SolvedCube333();
Cube333 ApplyMove(const Cube333&, int move);
// a then b: the piece permutation of b applied after a's.
Cube333 Multiply(const Cube333& a, const Cube333& b);
Cube333 Inverse(const Cube333&);
// The inverse of a move: U <-> U', U2 stays.
constexpr int InverseMove(int move) { return move / 3 * 3 + 2 - move % 3; }

// Whether the pieces form a reachable cube: both permutations complete and of equal parity,
// twists summing to 0 mod 3, flips to 0 mod 2.
bool IsSolvable333(const Cube333&);

// A uniformly random reachable cube (every one of the 43,252,003,274,489,856,000 equally likely).
Cube333 RandomCube333(std::mt19937_64& rng);

// "U", "U2", "U'" ... for tests and messages.
const char* MoveName333(int move);

}  // namespace vx::search
