// Move counts of a formula in the three usual metrics: OBTM, STM (block turns) and ETM.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

// How the program's tokens count (a half turn counts like a quarter turn in every metric):
//
//   token                          OBTM  STM  ETM
//   U D F B R L     outer layer       1    1    1
//   Uw .. Lw        two outer layers  1    1    1
//   u d f b r l     one inner layer   2    1    1   (2R is Rw R': two outer-block turns)
//   uw rw fw        both middle ones  2    1    1   (2-3Rw is 3Rw R')
//   X Y Z           the whole cube    0    0    1
//
// OBTM (outer block turn metric) counts turns of blocks that hold an outer layer; a block of inner
// layers alone counts as the two outer-block turns it is made of. STM (block turn metric) counts
// every turn of one block of adjacent layers as one. ETM (execution turn metric) counts every token,
// rotations too. A token the program has no turn for turns nothing and counts only in ETM.
// Three layers from one face (3Rw) are written "Z+ L+" in the program's tokens: 1 in OBTM and STM,
// 2 in ETM.
struct MoveCounts {
    int obtm = 0;
    int stm = 0;
    int etm = 0;

    MoveCounts& operator+=(const MoveCounts& o) {
        obtm += o.obtm;
        stm += o.stm;
        etm += o.etm;
        return *this;
    }
    friend MoveCounts operator+(MoveCounts a, const MoveCounts& b) { return a += b; }
    bool operator==(const MoveCounts&) const = default;
};

// One token of the program ("R+", "r2", "Uw-", "uw+", "X-").
MoveCounts CountToken(std::string_view token);

// A formula as Shikiset reads it, tokens back to back ("r+U-r-"); also the move record, which is the
// same tokens newest first.
MoveCounts CountFormula(std::string_view formula);

// Tokens one by one, as a reading of typed text or a solver's phase gives them.
MoveCounts CountTokens(const std::vector<std::string>& tokens);

// "obtm N stm N etm N", the counts as the command-line tool prints them.
std::string CountsText(const MoveCounts& c);

}  // namespace vx
