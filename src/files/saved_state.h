// The saved-state file "C44Jotai.tmp": one cube position, its 96 sticker colours and the
// three letter tables, 152 lines of text ended by CR LF.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "model/main_state.h"

namespace vx {

inline constexpr std::string_view kSavedStateFileName = "C44Jotai.tmp";
inline constexpr std::size_t kSavedStateLineCount = 152;

// Lines   1-96: colours as number text, face by face in this order, cells 1..16 each;
//        97-120: CentreLetters 1..24; 121-144: EdgeLetters 1..24; 145-152: CornerLetters 1..8.
inline constexpr std::array<Face, 6> kSavedFaceOrder{Face::U, Face::R, Face::F, Face::L, Face::B, Face::D};

// The colour texts, indexed by Sticker(face, cell).
using ColourTexts = std::array<std::string, 96>;

// Sets every colour text to its sticker's colour as number text (" 16777215").
void FillColourTexts(const Cube& cube, ColourTexts& texts);

void WriteSavedState(std::ostream& out, const ColourTexts& texts, const LetterTables& tables);

// Reads up to 152 lines into the texts and tables, in file order. Entries beyond the end
// of a short file keep their contents. Lines are taken as they stand (up to 4096 bytes);
// nothing is checked.
void ReadSavedState(std::istream& in, ColourTexts& texts, LetterTables& tables);

// Every colour text read as a number (text that is no number reads 0, black).
Cube CubeFromColourTexts(const ColourTexts& texts);

// The save command: fills st.ColourTexts from the cube and replaces the file whole.
FileResult SaveStateFile(MainState& st, const std::filesystem::path& path);

// The open command: reads the file into st.ColourTexts and st.PieceTables and sets
// CubeState and Snapshot from the 96 colour texts. Record, count, flags and the history
// stay as they are. Only a whole, sound file is taken: a missing, unreadable or short file,
// a line that is no colour or no letters, or a position turns cannot make (with the position
// check's reason) changes nothing and says why.
FileResult LoadStateFile(MainState& st, const std::filesystem::path& path);

}  // namespace vx
