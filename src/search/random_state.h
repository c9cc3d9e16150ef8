// Uniformly random 4x4x4 positions, as competitions scramble: every reachable arrangement of the
// pieces equally likely (centres of one colour count as the same).
#pragma once

#include <cstdint>
#include <random>

#include "model/cube.h"

namespace vx::search {

// Random corner permutation, twists summing to 0 mod 3, random wing permutation, random centres;
// in the program's colours, in the standard orientation (white up, red front).
Cube RandomStateCube(std::mt19937_64& rng);

// The same from a seed.
Cube RandomStateCube(std::uint64_t seed);

}  // namespace vx::search
