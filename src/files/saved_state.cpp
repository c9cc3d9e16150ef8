/*
 * Writes and reads the 152-line saved state and checks a loaded file before it reaches the main
 * state. ForEachEntry fixes the one line order that writing, lenient reading and loading share.
 * Saving turns the cube into colour texts, joins them with the letter tables as CR LF lines and
 * hands the text to WriteFileAtomically. Loading reads at most 1 MiB, checks the line count, then
 * each line's form, then whether turns can make the position, and only then copies texts, tables
 * and cube into MainState.
 */
#include "files/saved_state.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "files/number_text.h"
#include "files/text_lines.h"
#include "model/position_check.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

// Reading stops after 152 lines, so a longer file is taken by its first 152; the 4096-byte line
// cap and 1 MiB total cap are the LineLimits defaults.
constexpr LineLimits kStateLimits{.maxLines = kSavedStateLineCount};

// The file name alone, in the corner brackets the Japanese messages quote names with.
std::string Quoted(const fs::path& path) { return "「" + path.filename().string() + "」"; }

// Every line of the file in order, as pointers into the texts and tables.
template <typename Texts, typename Tables, typename Fn>
void ForEachEntry(Texts& texts, Tables& tables, Fn&& fn) {
    // Texts and Tables are template parameters, so one walk serves const objects for writing and
    // non-const ones for reading. The letter tables are walked from index 1, so index 0 of each is
    // never written or read; 96 + 24 + 24 + 8 gives the 152 lines.
    for (Face f : kSavedFaceOrder)
        for (int cell = 1; cell <= 16; ++cell) fn(texts[static_cast<std::size_t>(Sticker(f, cell))]);
    for (std::size_t i = 1; i <= 24; ++i) fn(tables.CentreLetters[i]);
    for (std::size_t i = 1; i <= 24; ++i) fn(tables.EdgeLetters[i]);
    for (std::size_t i = 1; i <= 8; ++i) fn(tables.CornerLetters[i]);
}

}  // namespace

void FillColourTexts(const Cube& cube, ColourTexts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = NumberText(cube.s[i]);
}

void WriteSavedState(std::ostream& out, const ColourTexts& texts, const LetterTables& tables) {
    // The views point into texts and tables, which stay alive until WriteTextLines has returned.
    std::vector<std::string_view> lines;
    lines.reserve(kSavedStateLineCount);
    ForEachEntry(texts, tables, [&](const auto& entry) { lines.push_back(std::string_view(entry)); });
    WriteTextLines(out, lines);
}

void ReadSavedState(std::istream& in, ColourTexts& texts, LetterTables& tables) {
    std::vector<std::string> lines = ReadTextLines(in, kStateLimits);
    std::size_t next = 0;
    // The bound check skips entries past a short file, so they keep what they held: a 150-line
    // file leaves CornerLetters[7] and [8] unchanged.
    ForEachEntry(texts, tables, [&](auto& entry) {
        if (next < lines.size()) entry = std::string_view(lines[next++]);
    });
}

Cube CubeFromColourTexts(const ColourTexts& texts) {
    Cube c;
    for (std::size_t i = 0; i < texts.size(); ++i) c.s[i] = ReadInt32(texts[i]);
    return c;
}

FileResult SaveStateFile(MainState& st, const fs::path& path) {
    // st.ColourTexts is refreshed from the cube before writing, so it holds the cube's colours
    // even if the write then fails.
    FillColourTexts(st.CubeState, st.ColourTexts);
    std::ostringstream out;
    WriteSavedState(out, st.ColourTexts, st.PieceTables);
    if (!WriteFileAtomically(path, out.view()))
        return {FileStatus::WriteFailed, "状態ファイル" + Quoted(path) + "に保存できませんでした。", "cannot write " + path.string()};
    return {};
}

namespace {

// The lines of a saved state that are no valid entry: a colour line must give one of the six
// face colours, a letter line one (centres), two (edge wings) or three (corners) colour letters.
bool ValidColourLine(std::string_view line) {
    // The lenient reader accepts blanks, a sign, decimals and an exponent, so " 5.4" reads 5 and
    // is valid only if 5 is one of the FaceColor values.
    const StickerColor c = ReadInt32(line);
    for (StickerColor f : FaceColor)
        if (c == f) return true;
    return false;
}

bool ValidLetterLine(std::string_view line, std::size_t letters) {
    // Lines are compared as read, with no trimming, so a trailing blank or a lowercase letter
    // makes the line invalid.
    if (line.size() != letters) return false;
    for (char ch : line)
        if (std::string_view("WRBOGY").find(ch) == std::string_view::npos) return false;
    return true;
}

std::string Shown(std::string_view line) {
    // Caps a quoted bad line at 20 bytes plus an ellipsis, so one long damaged line cannot flood
    // the message.
    constexpr std::size_t kMax = 20;
    return line.size() > kMax ? std::string(line.substr(0, kMax)) + "…" : std::string(line);
}

}  // namespace

FileResult LoadStateFile(MainState& st, const fs::path& path) {
    const std::string name = path.filename().string();
    std::string bytes;
    switch (ReadFileHead(path, kStateLimits.maxTotalBytes, bytes)) {
    case FileStatus::Ok:
        break;
    case FileStatus::NotFound:
        return {FileStatus::NotFound, "保存された状態がありません。状態ファイル" + Quoted(path) + "が見つかりません。",
                "cannot read " + path.string() + ": there is no such file"};
    case FileStatus::NotRegular:
        return {FileStatus::NotRegular, "状態ファイル" + Quoted(path) + "は通常のファイルではないので読みません。",
                "cannot read " + path.string() + ": not a regular file"};
    // Every other status, Damaged and WriteFailed included, is reported as ReadFailed.
    default:
        return {FileStatus::ReadFailed, "状態ファイル" + Quoted(path) + "を読み込めませんでした。",
                "cannot read " + path.string()};
    }
    std::istringstream in(std::move(bytes));
    const std::vector<std::string> lines = ReadTextLines(in, kStateLimits);
    const std::string refusedJa = "状態ファイル" + Quoted(path);
    const std::string refusedEn = path.string();
    // ReadTextLines returns at most 152 lines, so only a shortfall needs checking; extra lines in
    // the file are ignored.
    if (lines.size() < kSavedStateLineCount)
        return {FileStatus::Damaged,
                refusedJa + "は152行のはずですが、" + std::to_string(lines.size()) + "行しかありません。開きませんでした。",
                refusedEn + " has " + std::to_string(lines.size()) + " lines; a saved state has 152"};
    for (std::size_t i = 0; i < kSavedStateLineCount; ++i) {
        const bool colour = i < 96;
        const std::size_t letters = i < 120 ? 1 : i < 144 ? 2 : 3;
        if (colour ? ValidColourLine(lines[i]) : ValidLetterLine(lines[i], letters)) continue;
        const std::string what = colour ? "面の色の数値" : std::to_string(letters) + "文字の色の文字（W R B O G Y）";
        const std::string whatEn = colour ? "the number of a face colour" : std::to_string(letters) + " colour letter(s) (W R B O G Y)";
        return {FileStatus::Damaged,
                refusedJa + "の" + std::to_string(i + 1) + "行目「" + Shown(lines[i]) + "」が" + what +
                    "ではありません。ファイルが壊れているので開きませんでした。",
                refusedEn + " line " + std::to_string(i + 1) + " \"" + Shown(lines[i]) + "\" is not " + whatEn};
    }
    // Works on copies so a failed position check leaves MainState unchanged; the copies start from
    // the current tables, so anything ForEachEntry does not visit, such as index 0, keeps its
    // value.
    ColourTexts texts = st.ColourTexts;
    LetterTables tables = st.PieceTables;
    std::size_t next = 0;
    // All 152 lines exist here, so next never runs past the vector.
    ForEachEntry(texts, tables, [&](auto& entry) { entry = std::string_view(lines[next++]); });
    const Cube cube = CubeFromColourTexts(texts);
    // Checked last, after every line has its form, because the check needs the whole cube.
    if (const PositionVerdict verdict = CheckPosition(cube); !verdict.ok())
        return {FileStatus::Damaged,
                refusedJa + "の配置は回して作れない配置なので、開きませんでした。\n" + verdict.japanese,
                refusedEn + " holds a position that turns cannot make: " + verdict.english};
    // Committed together only after every check has passed, with Snapshot set to the loaded cube
    // as well.
    st.ColourTexts = texts;
    st.PieceTables = tables;
    st.CubeState = cube;
    st.Snapshot = st.CubeState;
    return {};
}

}  // namespace vx
