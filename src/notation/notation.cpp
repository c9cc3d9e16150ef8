/*
 * Maps the notation and lower-case choices to and from their stored names, sends typed text to the
 * reader for the chosen notation, and turns a Refusal into a message. Messages are built from a
 * table holding one Japanese and one English reason per RefusalKind, the 1-based character
 * position, and the refused token cut to 24 characters.
 */
#include "notation/notation.h"

#include "formula/chars.h"

namespace vx {

// Every value other than Wca is named "vorlix", so a new enumerator needs its own branch here and
// in NotationFromName.
std::string_view NotationName(Notation n) { return n == Notation::Wca ? "wca" : "vorlix"; }

// Names match exactly and case-sensitively; any other string, the empty one included, gives
// nullopt.
std::optional<Notation> NotationFromName(std::string_view name) {
    if (name == "vorlix") return Notation::Vorlix;
    if (name == "wca") return Notation::Wca;
    return std::nullopt;
}

// Joins the tokens with nothing between them, the back-to-back form that SplitFormula in the
// printer splits again.
std::string Reading::Formula() const {
    std::string out;
    for (const auto& t : tokens) out += t;
    return out;
}

std::string_view LowercaseName(Lowercase l) { return l == Lowercase::Slice ? "slice" : "wide"; }

std::optional<Lowercase> LowercaseFromName(std::string_view name) {
    if (name == "wide") return Lowercase::Wide;
    if (name == "slice") return Lowercase::Slice;
    return std::nullopt;
}

Reading ReadTyped(std::string_view typed, Notation notation, Lowercase lowercase) {
    // The Lowercase choice only reaches the standard reader; program notation has no lower-case
    // reading to choose.
    return notation == Notation::Wca ? ReadStandardNotation(typed, lowercase) : ReadProgramNotation(typed);
}

namespace {

struct Reason {
    RefusalKind kind;
    const char* ja;
    const char* en;
};

// The texts state the limits 100000 and 64 literally, so they must change together with
// kMaxTypedTurns and kMaxNesting.
constexpr Reason kReasons[] = {
    {RefusalKind::NotAToken,
     "VORLIX 記法の手は、層の名前（U D F B R L、u d f b r l、Uw Dw Fw Bw Rw Lw、uw rw fw、X Y Z）に"
     "向き（+ - 2）を付けたものです。標準記法の式なら、記法を「標準 (WCA)」にしてください。",
     "a move of the VORLIX notation is a layer (U D F B R L, u d f b r l, Uw Dw Fw Bw Rw Lw, uw rw fw, "
     "X Y Z) and a direction (+ - 2); for standard notation use --notation wca"},
    {RefusalKind::UnknownMove,
     "標準記法の手ではありません。面 U D F B R L、2 層 Uw（u）、層の番号 2R 3Rw 2-3Rw、持ち替え x y z、"
     "向きは ' と 2 です。VORLIX 記法の式なら、記法を「VORLIX」にしてください。",
     "not a move of standard notation (faces U D F B R L, two layers Uw or u, layer numbers 2R 3Rw 2-3Rw, "
     "rotations x y z, directions ' and 2); for the VORLIX notation use --notation vorlix"},
    {RefusalKind::SliceMove,
     "4×4×4 には真ん中の 1 層がありません（M E S は奇数の立方体の手です）。中の 2 層は "
     "2-3Lw（m）、2-3Dw（e）、2-3Fw（s）と書きます。",
     "a 4x4x4 has no single middle layer (M, E and S belong to odd cubes); the two middle layers are "
     "2-3Lw (m), 2-3Dw (e) and 2-3Fw (s)"},
    {RefusalKind::NoSuchLayer, "4×4×4 の層は、面から数えて 1 から 4 までです。",
     "a 4x4x4 has the layers 1 to 4 counted from a face"},
    {RefusalKind::WholeCube, "4 層すべてを回すのは持ち替えです。x y z と書きます。",
     "all four layers are the whole cube: write x, y or z"},
    {RefusalKind::LayerRange, "層の範囲は外側の層から内側の層へ、w を付けて書きます（2-3Rw）。",
     "a range of layers runs from the outer to the inner layer and takes a w (2-3Rw)"},
    {RefusalKind::NumberNotAllowed, "x y z と m e s には層の番号を付けません。",
     "x, y, z and m, e, s take no layer number"},
    {RefusalKind::BadAmount,
     "手の回数は 1 回（R）、逆回り（R'）、2 回（R2、R2'）だけです。繰り返し (…)n の n は 1 以上です。",
     "a move turns once (R), back (R') or twice (R2, R2'); a repetition (...)n needs n of 1 or more"},
    {RefusalKind::MissingBlank, "手と手の間には空白が要ります（R U）。",
     "moves must be separated by blanks (R U)"},
    {RefusalKind::Unclosed, "この括弧を閉じる括弧がありません。", "this bracket is never closed"},
    {RefusalKind::Unexpected, "ここに来るはずのない記号です。", "this sign does not belong here"},
    {RefusalKind::BracketWithoutSeparator, "[A, B]（交換子）か [A: B]（共役）と書きます。",
     "write [A, B] (commutator) or [A: B] (conjugate)"},
    {RefusalKind::TooLong, "式が長すぎます（100000 手まで）。", "the formula is too long (at most 100000 turns)"},
    {RefusalKind::TooDeep, "括弧が深すぎます（64 段まで）。", "brackets are nested too deeply (at most 64)"},
};

// Linear search over the table; a kind without a row falls back to the NotAToken reason instead of
// failing.
const Reason& ReasonFor(RefusalKind kind) {
    for (const auto& r : kReasons)
        if (r.kind == kind) return r;
    return kReasons[0];
}

// The token as shown in a message: at most 24 characters, then an ellipsis.
std::string Shown(const std::string& token) {
    std::size_t p = 0;
    // Counts characters with CharLength rather than bytes, so a multi-byte character is never cut
    // in half. Example: a 30-character token keeps its first 24 and gains "…", while a token of
    // exactly 24 is shown whole.
    for (int n = 0; n < 24 && p < token.size(); ++n) p += CharLength(token, p);
    return p < token.size() ? token.substr(0, p) + "…" : token;
}

}  // namespace

std::string RefusalMessageJa(const Refusal& r) {
    // Adds a second line saying the formula was not run; the English message has no such line.
    return std::to_string(r.position) + " 文字目の「" + Shown(r.token) + "」は読めません。" + ReasonFor(r.kind).ja +
           "\n式は実行していません。";
}

std::string_view RefusalReasonJa(RefusalKind kind) { return ReasonFor(kind).ja; }

// Exposes the same cut the built-in messages use, so a window that words its own message shows the
// token identically.
std::string ShownToken(const std::string& token) { return Shown(token); }

std::string RefusalMessageEn(const Refusal& r) {
    return "character " + std::to_string(r.position) + ", \"" + Shown(r.token) + "\": " + ReasonFor(r.kind).en;
}

}  // namespace vx
