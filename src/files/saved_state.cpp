#include "files/saved_state.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "files/number_text.h"
#include "files/text_lines.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

constexpr LineLimits kStateLimits{.maxLines = kSavedStateLineCount};

std::string Quoted(const fs::path& path) { return "「" + path.filename().string() + "」"; }

// Every line of the file in order, as pointers into the texts and tables.
template <typename Texts, typename Tables, typename Fn>
void ForEachEntry(Texts& texts, Tables& tables, Fn&& fn) {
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
    std::vector<std::string_view> lines;
    lines.reserve(kSavedStateLineCount);
    ForEachEntry(texts, tables, [&](const auto& entry) { lines.push_back(std::string_view(entry)); });
    WriteTextLines(out, lines);
}

void ReadSavedState(std::istream& in, ColourTexts& texts, LetterTables& tables) {
    std::vector<std::string> lines = ReadTextLines(in, kStateLimits);
    std::size_t next = 0;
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
    FillColourTexts(st.CubeState, st.ColourTexts);
    std::ostringstream out;
    WriteSavedState(out, st.ColourTexts, st.PieceTables);
    if (!WriteFileAtomically(path, out.view()))
        return {FileStatus::WriteFailed, "状態ファイル" + Quoted(path) + "に保存できませんでした。"};
    return {};
}

FileResult LoadStateFile(MainState& st, const fs::path& path) {
    std::string bytes;
    switch (ReadFileHead(path, kStateLimits.maxTotalBytes, bytes)) {
    case FileStatus::Ok:
        break;
    case FileStatus::NotFound:
        return {FileStatus::NotFound, "保存された状態がありません。状態ファイル" + Quoted(path) + "が見つかりません。"};
    default:
        return {FileStatus::ReadFailed, "状態ファイル" + Quoted(path) + "を読み込めませんでした。"};
    }
    std::istringstream in(std::move(bytes));
    ReadSavedState(in, st.ColourTexts, st.PieceTables);
    st.CubeState = CubeFromColourTexts(st.ColourTexts);
    st.Snapshot = st.CubeState;
    return {};
}

}  // namespace vx
