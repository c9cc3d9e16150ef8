// Reading typed formulas in either notation into the program's tokens, and why a text is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// VORLIX: the program's own tokens ("R+", "uw-", "Fw2", "X+"). Wca: the standard notation
// of the cubing world ("R", "U'", "Rw2", "2R", "2-3Rw", "x", "(R U)2", "[R, U]", "// ...").
enum class Notation { Vorlix, Wca };

// "vorlix" or "wca" (the names the command-line tool and the settings store use).
std::string_view NotationName(Notation n);
std::optional<Notation> NotationFromName(std::string_view name);

// How standard notation reads a lower-case outer letter without a layer number ("r", "u2"):
// Wide, the two outer layers (r = Rw, as cubers write today); Slice, the inner layer next to
// that face alone (r = 2R, the older 4x4x4 usage). Numbered forms ("3r", "2-3r") read the same
// either way.
enum class Lowercase { Wide, Slice };
// "wide" or "slice".
std::string_view LowercaseName(Lowercase l);
std::optional<Lowercase> LowercaseFromName(std::string_view name);

// Why a typed text was refused. Nothing of a refused text turns.
enum class RefusalKind {
    NotAToken,        // program notation: not a layer of the program followed by "+", "-" or "2"
    UnknownMove,      // standard notation: a character that starts no move
    SliceMove,        // M, E, S: no single middle layer on a 4x4x4
    NoSuchLayer,      // 5R, 0R, 5Rw: beyond the four layers
    WholeCube,        // 4Rw, 1-4Rw: all four layers are a rotation (x, y, z)
    LayerRange,       // 3-2Rw: the inner layer before the outer one; 2-3R without "w"
    NumberNotAllowed, // 2x, 3m: a layer number on a move that takes none
    BadAmount,        // R3, R0, R'2: a move turns once, twice, or back (', 2, 2')
    MissingBlank,     // RU, (R U)2R: moves must be separated by blanks
    Unclosed,         // "(" or "[" without its ")" or "]"
    Unexpected,       // ")", "]", "," or ":" where none belongs
    BracketWithoutSeparator,  // [R U] without "," or ":"
    TooLong,          // more than kMaxTypedTurns turns once repetitions are written out
    TooDeep,          // brackets nested deeper than kMaxNesting
};

inline constexpr std::size_t kMaxTypedTurns = 100000;
inline constexpr int kMaxNesting = 64;

struct Refusal {
    RefusalKind kind = RefusalKind::NotAToken;
    std::size_t position = 1;  // character number (from 1) in the typed text where `token` starts
    std::string token;         // the refused token as it was typed
};

// The result of reading: the program's tokens ("R+", "Z+", "L-", ...) or a refusal.
struct Reading {
    std::vector<std::string> tokens;
    std::optional<Refusal> refusal;
    // A lower-case outer letter without a layer number was read, so the Lowercase choice
    // decided what turned.
    bool lowercaseRead = false;

    bool ok() const { return !refusal.has_value(); }
    // The tokens back to back, as Shikiset reads a formula.
    std::string Formula() const;
};

// Reads text a person typed. Look-alike characters count as their ASCII forms (see TypedText);
// blanks and line ends separate tokens. Program notation: every token is a layer of the program
// with a direction, a token typed without one gets "+" ("RU" runs R+U+). Standard notation: the
// moves, rotations, repetitions, commutators and conjugates of the cubing world, written out as
// the program's tokens. Text of blanks only (or comments only) reads as no tokens.
Reading ReadTyped(std::string_view typed, Notation notation, Lowercase lowercase = Lowercase::Wide);
Reading ReadProgramNotation(std::string_view typed);
Reading ReadStandardNotation(std::string_view typed, Lowercase lowercase = Lowercase::Wide);

// The message for a refusal: Japanese for the window, English for the command-line tool.
// Both name the token and its character position and say why.
std::string RefusalMessageJa(const Refusal& r);
std::string RefusalMessageEn(const Refusal& r);
// The pieces of those messages, for a window that words them itself: why (in Japanese, a fixed
// text per kind) and the token as shown (at most 24 characters, then an ellipsis).
std::string_view RefusalReasonJa(RefusalKind kind);
std::string ShownToken(const std::string& token);

}  // namespace vx
