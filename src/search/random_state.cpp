#include "search/random_state.h"

#include <algorithm>
#include <array>

#include "search/short_pieces.h"

namespace vx::search {

namespace {
int Below(std::mt19937_64& rng, int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); }

template <std::size_t N>
void Shuffle(std::array<int, N>& a, std::mt19937_64& rng) {
    for (int i = static_cast<int>(N) - 1; i > 0; --i) std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(Below(rng, i + 1))]);
}
}  // namespace

Cube RandomStateCube(std::mt19937_64& rng) {
    const PieceMaps& p = Pieces();
    Cube c = SolvedCube();
    auto colourOf = [](int sticker) { return FaceColor[static_cast<std::size_t>(sticker / 16)]; };
    // Corners: corner k's stickers (U/D first, then clockwise) carry the colours of piece perm[k],
    // turned by twist[k]; with the twists summing to 0 mod 3 turns can reach it.
    std::array<int, 8> perm{};
    for (int i = 0; i < 8; ++i) perm[static_cast<std::size_t>(i)] = i;
    Shuffle(perm, rng);
    std::array<int, 8> twist{};
    int sum = 0;
    for (int k = 0; k < 7; ++k) sum += twist[static_cast<std::size_t>(k)] = Below(rng, 3);
    twist[7] = (3 - sum % 3) % 3;
    for (std::size_t k = 0; k < 8; ++k)
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t from = (j + 3 - static_cast<std::size_t>(twist[k])) % 3;
            c.s[p.cornerSticker[k][j]] = colourOf(p.cornerSticker[static_cast<std::size_t>(perm[k])][from]);
        }
    // Wings: any permutation; each wing shows its colours the one way its new slot allows.
    std::array<int, 24> wings{};
    for (int i = 0; i < 24; ++i) wings[static_cast<std::size_t>(i)] = i;
    Shuffle(wings, rng);
    for (std::size_t w = 0; w < 24; ++w)
        for (std::size_t j = 0; j < 2; ++j)
            c.s[p.wingSticker[w][j]] = colourOf(p.wingSticker[static_cast<std::size_t>(wings[w])][j]);
    // Centres: four of each colour anywhere.
    std::array<int, 24> centres{};
    for (int i = 0; i < 24; ++i) centres[static_cast<std::size_t>(i)] = i / 4;
    Shuffle(centres, rng);
    for (std::size_t k = 0; k < 24; ++k) c.s[p.centreSticker[k]] = FaceColor[static_cast<std::size_t>(centres[k])];
    return c;
}

Cube RandomStateCube(std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    return RandomStateCube(rng);
}

}  // namespace vx::search
