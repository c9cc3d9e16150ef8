/*
 * Models the 3x3x3 cube as corner and edge permutations with orientations, built from six
 * quarter-turn tables. Every operation goes through Multiply: ApplyMove multiplies by one of the
 * 18 move cubes, which are made once from those tables on first use. Inverse, the solvability test
 * and the random generator work on the same four arrays, and the generator keeps the conditions
 * the test checks.
 */
#include "search/cube333.h"

#include <algorithm>

namespace vx::search {

namespace {

// The quarter turns of U R F D L B as cubes: position i receives the piece from position cp[i].
constexpr Cube333 kFaceTurns[6] = {
    // U
    {{3, 0, 1, 2, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 0, 0, 0},
     {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // R
    {{4, 1, 2, 0, 7, 5, 6, 3}, {2, 0, 0, 1, 1, 0, 0, 2},
     {8, 1, 2, 3, 11, 5, 6, 7, 4, 9, 10, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // F
    {{1, 5, 2, 3, 0, 4, 6, 7}, {1, 2, 0, 0, 2, 1, 0, 0},
     {0, 9, 2, 3, 4, 8, 6, 7, 1, 5, 10, 11}, {0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0}},
    // D
    {{0, 1, 2, 3, 5, 6, 7, 4}, {0, 0, 0, 0, 0, 0, 0, 0},
     {0, 1, 2, 3, 5, 6, 7, 4, 8, 9, 10, 11}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // L
    {{0, 2, 6, 3, 4, 1, 5, 7}, {0, 1, 2, 0, 0, 2, 1, 0},
     {0, 1, 10, 3, 4, 5, 9, 7, 8, 2, 6, 11}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // B
    {{0, 1, 3, 7, 4, 5, 2, 6}, {0, 0, 1, 2, 0, 0, 2, 1},
     {0, 1, 2, 11, 4, 5, 6, 10, 8, 9, 3, 7}, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1}},
};

// The 18 move cubes, indexed as face * 3 + (quarter turns - 1).
struct MoveCubes {
    std::array<Cube333, kMoveCount333> m;
    MoveCubes() {
        for (int f = 0; f < 6; ++f) {
            Cube333 c = kFaceTurns[f];
            // c starts as the quarter turn and is multiplied by it again after each store, so p =
            // 0, 1, 2 store one, two and three quarter turns; the product made after p = 2 is
            // thrown away.
            for (int p = 0; p < 3; ++p) {
                m[static_cast<std::size_t>(f * 3 + p)] = c;
                c = Multiply(c, kFaceTurns[f]);
            }
        }
    }
};

// Built on first call and shared after that; C++ makes the initialisation of a local static happen
// once even across threads.
const MoveCubes& Moves() {
    static const MoveCubes moves;
    return moves;
}

// True when the N values are distinct and all below N, which together make them a permutation of
// 0..N-1.
template <std::size_t N>
bool IsPermutation(const std::array<std::uint8_t, N>& p) {
    std::array<bool, N> seen{};
    for (auto v : p) {
        if (v >= N || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

// Inversion count mod 2, in O(N^2); for example {1, 0, 2} has one inversion and gives 1.
template <std::size_t N>
int Parity(const std::array<std::uint8_t, N>& p) {
    int s = 0;
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j) s ^= p[j] < p[i] ? 1 : 0;
    return s;
}

}  // namespace

Cube333 SolvedCube333() {
    Cube333 c{};
    for (std::uint8_t i = 0; i < 8; ++i) c.cp[i] = i;
    for (std::uint8_t i = 0; i < 12; ++i) c.ep[i] = i;
    return c;
}

Cube333 Multiply(const Cube333& a, const Cube333& b) {
    Cube333 r;
    for (std::size_t i = 0; i < 8; ++i) {
        // The piece at i after b is the one a put at b's source position b.cp[i]; that piece's
        // twist under a is added to b's twist at i.
        r.cp[i] = a.cp[b.cp[i]];
        r.co[i] = static_cast<std::uint8_t>((a.co[b.cp[i]] + b.co[i]) % 3);
    }
    for (std::size_t i = 0; i < 12; ++i) {
        r.ep[i] = a.ep[b.ep[i]];
        r.eo[i] = static_cast<std::uint8_t>(a.eo[b.ep[i]] ^ b.eo[i]);
    }
    return r;
}

Cube333 Inverse(const Cube333& c) {
    Cube333 r;
    for (std::size_t i = 0; i < 8; ++i) r.cp[c.cp[i]] = static_cast<std::uint8_t>(i);
    // Chosen so that Multiply(c, r) gives every corner twist 0: r's twist cancels the twist c gave
    // to the piece that r brings to i.
    for (std::size_t i = 0; i < 8; ++i) r.co[i] = static_cast<std::uint8_t>((3 - c.co[r.cp[i]]) % 3);
    for (std::size_t i = 0; i < 12; ++i) r.ep[c.ep[i]] = static_cast<std::uint8_t>(i);
    for (std::size_t i = 0; i < 12; ++i) r.eo[i] = c.eo[r.ep[i]];
    return r;
}

Cube333 ApplyMove(const Cube333& c, int move) {
    return Multiply(c, Moves().m[static_cast<std::size_t>(move)]);
}

// The permutation checks come first because equal parity only means something for whole
// permutations.
bool IsSolvable333(const Cube333& c) {
    if (!IsPermutation(c.cp) || !IsPermutation(c.ep)) return false;
    if (Parity(c.cp) != Parity(c.ep)) return false;
    int twist = 0, flip = 0;
    for (auto v : c.co) {
        if (v > 2) return false;
        twist += v;
    }
    for (auto v : c.eo) {
        if (v > 1) return false;
        flip += v;
    }
    return twist % 3 == 0 && flip % 2 == 0;
}

Cube333 RandomCube333(std::mt19937_64& rng) {
    Cube333 c = SolvedCube333();
    auto below = [&rng](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    // Fisher-Yates: position i swaps with a uniform choice among 0..i, so each of the 8! orders is
    // equally likely.
    for (int i = 7; i > 0; --i) std::swap(c.cp[static_cast<std::size_t>(i)], c.cp[static_cast<std::size_t>(below(i + 1))]);
    for (int i = 11; i > 0; --i) std::swap(c.ep[static_cast<std::size_t>(i)], c.ep[static_cast<std::size_t>(below(i + 1))]);
    // Swapping two edges flips the edge parity, and this maps the mismatched edge orders
    // one-to-one onto the matching ones, so each reachable order stays equally likely.
    if (Parity(c.cp) != Parity(c.ep)) std::swap(c.ep[10], c.ep[11]);
    int twist = 0, flip = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        c.co[i] = static_cast<std::uint8_t>(below(3));
        twist += c.co[i];
    }
    // Closes the twist sum at 0 mod 3; for example, if the first seven twists sum to 8, co[7] = (3
    // - 2) % 3 = 1.
    c.co[7] = static_cast<std::uint8_t>((3 - twist % 3) % 3);
    for (std::size_t i = 0; i < 11; ++i) {
        c.eo[i] = static_cast<std::uint8_t>(below(2));
        flip += c.eo[i];
    }
    // The last flip makes the flip sum even.
    c.eo[11] = static_cast<std::uint8_t>(flip % 2);
    return c;
}

// Any move outside 0..17 gets the name "?".
const char* MoveName333(int move) {
    static const char* const kNames[kMoveCount333] = {"U", "U2", "U'", "R", "R2", "R'", "F", "F2", "F'",
                                                      "D", "D2", "D'", "L", "L2", "L'", "B", "B2", "B'"};
    return move >= 0 && move < kMoveCount333 ? kNames[move] : "?";
}

}  // namespace vx::search
