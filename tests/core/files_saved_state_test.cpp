/*
 * Tests the state file: 152 CRLF lines. The first 96 are colour numbers, 16 per face in
 * kSavedFaceOrder, and the rest are the letters of the piece tables. SaveStateFile and
 * LoadStateFile work on paths and return a FileResult with a status and Japanese and English
 * messages. WriteSavedState and ReadSavedState work on streams and fill ColourTexts and
 * PieceTables. A failed or refused load must leave the state untouched. A good load changes only
 * the cube, Snapshot and piece tables.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fake_command_host.h"
#include "files/saved_state.h"
#include "formula/cube_commands.h"
#include "temp_dir.h"

using namespace vx;
using vx::testing::FakeWindow;
using vx::testing::ReadBytes;
using vx::testing::TempDir;
using vx::testing::WindowHooks;
using vx::testing::WriteBytes;

namespace {

// The reference bytes for a solved cube, compared byte for byte with what SaveStateFile writes.
std::string SolvedFile() { return ReadBytes(std::filesystem::path(VX_TEST_DATA) / "solved_C44Jotai.tmp"); }

// Returns only lines ended by CRLF; a trailing piece without one is dropped, so the size counts
// complete lines.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Builds a state by running a formula through HeadlessHooks, with no window involved.
MainState Turned(std::string_view formula) {
    MainState st;
    HeadlessHooks h(st);
    Shikiset(st, h, formula);
    return st;
}

}  // namespace

TEST(SavedState, SolvedCubeIsWrittenByteForByte) {
    TempDir dir;
    MainState st;
    ASSERT_TRUE(SaveStateFile(st, dir / "C44Jotai.tmp").ok());
    const std::string bytes = ReadBytes(dir / "C44Jotai.tmp");
    EXPECT_EQ(bytes, SolvedFile());
    const std::vector<std::string> lines = SplitCrLf(bytes);
    // 96 colour lines plus 56 letter lines. Index 96 is the first letter line, and 151 is the
    // last.
    ASSERT_EQ(lines.size(), 152u);
    EXPECT_EQ(lines[0], " 16777215");
    EXPECT_EQ(lines[16], " 16711680");
    EXPECT_EQ(lines[32], " 224");
    EXPECT_EQ(lines[96], "W");
    EXPECT_EQ(lines[120], "WR");
    EXPECT_EQ(lines[151], "RGY");
    // Saving also writes the colour texts back into the state, not just into the file.
    EXPECT_EQ(st.ColourTexts[Sticker(Face::R, 1)], " 16711680");  // save fills the colour texts
}

// Loading replaces CubeState, Snapshot and PieceTables. MoveRecord, MoveCount and TimerRunning
// keep the values they had before the load.
TEST(SavedState, OpenRestoresCubeAndTablesAndNothingElse) {
    TempDir dir;
    MainState saved = Turned("R+Uw-fw2X+b-");
    saved.PieceTables.EdgeLetters[3] = "GO";
    saved.PieceTables.CornerLetters[8] = "YOB";
    ASSERT_TRUE(SaveStateFile(saved, dir / "C44Jotai.tmp").ok());

    MainState st;
    FakeWindow w(st);
    WindowHooks h(st, w);
    Shikiset(st, h, "R+");
    st.MoveCount = 4;
    st.TimerRunning = kTrue;
    const FileResult r = LoadStateFile(st, dir / "C44Jotai.tmp");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(st.CubeState, saved.CubeState);
    EXPECT_EQ(st.Snapshot, saved.CubeState);
    EXPECT_EQ(st.PieceTables, saved.PieceTables);
    EXPECT_EQ(st.MoveRecord, "R+");
    EXPECT_EQ(st.MoveCount, 4);
    EXPECT_EQ(st.TimerRunning, kTrue);

    // The record still holds R+ from before the open, so undo turns R- on the opened cube.
    Undo(st, h);
    // The echo is the inverse of the recorded R+, with its trailing blank.
    EXPECT_EQ(h.echoes.back(), "R- ");
    MainState expected = saved;
    HeadlessHooks eh(expected);
    Shikiset(expected, eh, "R-");
    EXPECT_EQ(st.CubeState, expected.CubeState);
}

// Each solved colour line is nine characters plus CRLF, so 11 bytes; N*11 bytes holds exactly the
// first N lines.
TEST(SavedState, ShortFileKeepsTheEntriesItDoesNotReach) {
    const MainState turned = Turned("R+U-");
    std::ostringstream full;
    ColourTexts texts;
    FillColourTexts(turned.CubeState, texts);
    WriteSavedState(full, texts, turned.PieceTables);

    // A fresh window that never opened a file: colours beyond the file's end read black.
    MainState fresh;
    std::istringstream twenty(SolvedFile().substr(0, 20 * 11));  // U and four lines of R
    ReadSavedState(twenty, fresh.ColourTexts, fresh.PieceTables);
    const Cube c = CubeFromColourTexts(fresh.ColourTexts);
    EXPECT_EQ(c(Face::U, 16), 0xFFFFFF);
    EXPECT_EQ(c(Face::R, 4), 0xFF0000);
    EXPECT_EQ(c(Face::R, 5), 0);
    EXPECT_EQ(c(Face::D, 16), 0);
    // Letter lines the file does not reach leave a fresh window's tables equal to
    // ResetLetterTables().
    EXPECT_EQ(fresh.PieceTables, ResetLetterTables());

    // After a full file, a short one replaces only what it has.
    MainState st;
    std::istringstream in(full.str());
    ReadSavedState(in, st.ColourTexts, st.PieceTables);
    // With a full file read first, this 16-line file replaces only the U colours; the other faces
    // and all tables stay as they were.
    std::istringstream shortSolved(SolvedFile().substr(0, 16 * 11));  // face U only
    ReadSavedState(shortSolved, st.ColourTexts, st.PieceTables);
    Cube expected = turned.CubeState;
    for (int cell = 1; cell <= 16; ++cell) expected(Face::U, cell) = 0xFFFFFF;
    EXPECT_EQ(CubeFromColourTexts(st.ColourTexts), expected);
    EXPECT_EQ(st.PieceTables, turned.PieceTables);
}

// A line that does not read as a number, such as "white" or an empty line, reads as colour 0 at
// the stream level. The next line, F2, is still read normally.
TEST(SavedState, LinesThatAreNoNumbersReadBlack) {
    std::string text = SolvedFile();
    text.replace(0, 9, "white");       // line 1
    text.replace(text.find(" 224"), 4, "");  // line 33 empty
    std::istringstream in(text);
    MainState st;
    ReadSavedState(in, st.ColourTexts, st.PieceTables);
    const Cube c = CubeFromColourTexts(st.ColourTexts);
    EXPECT_EQ(c(Face::U, 1), 0);
    EXPECT_EQ(c(Face::F, 1), 0);
    EXPECT_EQ(c(Face::F, 2), 224);
}

// Each failure leaves the cube and colour texts as they were and reports a separate status. A path
// that does not exist gives NotFound, a directory gives ReadFailed, and saving onto that directory
// gives WriteFailed.
TEST(SavedState, MissingOrUnreadableFileChangesNothingAndSaysSo) {
    TempDir dir;
    MainState st = Turned("R+");
    const MainState before = st;
    FileResult r = LoadStateFile(st, dir / "C44Jotai.tmp");
    EXPECT_EQ(r.status, FileStatus::NotFound);
    EXPECT_EQ(r.message, "保存された状態がありません。状態ファイル「C44Jotai.tmp」が見つかりません。");
    std::filesystem::create_directory(dir / "C44Jotai.tmp");
    r = LoadStateFile(st, dir / "C44Jotai.tmp");
    EXPECT_EQ(r.status, FileStatus::ReadFailed);
    EXPECT_EQ(r.message, "状態ファイル「C44Jotai.tmp」を読み込めませんでした。");
    EXPECT_EQ(st.CubeState, before.CubeState);
    EXPECT_EQ(st.ColourTexts, before.ColourTexts);

    r = SaveStateFile(st, dir / "C44Jotai.tmp");
    EXPECT_EQ(r.status, FileStatus::WriteFailed);
    EXPECT_EQ(r.message, "状態ファイル「C44Jotai.tmp」に保存できませんでした。");
    // The failed save must not remove or replace the directory.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "C44Jotai.tmp"));
}

// LoadStateFile checks more than the lenient stream reader. A line count other than 152 is
// refused. So is " 42" where a face colour number belongs, a letter outside W R B O G Y, and a
// position no turns can reach. Each case must give the Damaged status.
TEST(SavedState, HugeOrDamagedFilesAreRefusedWithTheReasonAndChangeNothing) {
    TempDir dir;
    const std::string good = SolvedFile();
    std::string letter = good;
    letter.replace(letter.find("\r\nWR\r\n") + 2, 2, "WX");  // line 121
    std::string twisted;  // the U-F-R corner twisted in place: U16, F1, R13 are lines 16, 33, 29
    {
        std::vector<std::string> lines = SplitCrLf(good);
        lines[15] = " 16711680";  // U16 blue
        lines[28] = " 224";       // R13 red
        lines[32] = " 16777215";  // F1 white
        for (const auto& l : lines) twisted += l + "\r\n";
    }
    std::string many;
    for (int i = 0; i < 500'000; ++i) many += " 42\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"two lines", good.substr(0, 22), "状態ファイル「C44Jotai.tmp」は152行のはずですが、2行しかありません。開きませんでした。"},
        {"empty", "", "状態ファイル「C44Jotai.tmp」は152行のはずですが、0行しかありません。開きませんでした。"},
        {"one endless line first", std::string(3'000'000, '7') + "\r\n" + good,
         "状態ファイル「C44Jotai.tmp」は152行のはずですが、1行しかありません。開きませんでした。"},
        {"no line end at all", std::string(5'000'000, '\0'),
         "状態ファイル「C44Jotai.tmp」は152行のはずですが、1行しかありません。開きませんでした。"},
        {"megabytes of numbers", many,
         "状態ファイル「C44Jotai.tmp」の1行目「 42」が面の色の数値ではありません。ファイルが壊れているので開きませんでした。"},
        {"a letter that is no colour", letter,
         "状態ファイル「C44Jotai.tmp」の121行目「WX」が2文字の色の文字（W R B O G Y）ではありません。ファイルが壊れているので開きませんでした。"},
        {"a twisted corner", twisted,
         "状態ファイル「C44Jotai.tmp」の配置は回して作れない配置なので、開きませんでした。\n"
         "角のねじれが合いません。どれか1つの角が、その場でねじれています。"},
    };
    // Each case starts from Turned("R+"), and all four parts of the state must match their copies
    // afterwards.
    for (const Case& c : cases) {
        WriteBytes(dir / "C44Jotai.tmp", c.bytes);
        MainState st = Turned("R+");
        const MainState before = st;
        const FileResult r = LoadStateFile(st, dir / "C44Jotai.tmp");
        EXPECT_EQ(r.status, FileStatus::Damaged) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
        EXPECT_FALSE(r.english.empty()) << c.name;
        EXPECT_EQ(st.CubeState, before.CubeState) << c.name;
        EXPECT_EQ(st.Snapshot, before.Snapshot) << c.name;
        EXPECT_EQ(st.PieceTables, before.PieceTables) << c.name;
        EXPECT_EQ(st.ColourTexts, before.ColourTexts) << c.name;
    }
}

TEST(SavedState, OnlyRegularFilesAreReadOrReplaced) {
    TempDir dir;
    const auto fifo = dir / "C44Jotai.tmp";
    // mkfifo puts a named pipe where the state file is expected.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    MainState st = Turned("F+");
    const MainState before = st;
    // No writer ever opens the FIFO: an ordinary open would wait for ever.
    const FileResult r = LoadStateFile(st, fifo);
    EXPECT_EQ(r.status, FileStatus::NotRegular);
    EXPECT_EQ(r.message, "状態ファイル「C44Jotai.tmp」は通常のファイルではないので読みません。");
    EXPECT_EQ(st.CubeState, before.CubeState);
    // Saving onto the FIFO fails, and the pipe is left in place.
    EXPECT_EQ(SaveStateFile(st, fifo).status, FileStatus::WriteFailed);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    // A device is no file either.
    EXPECT_EQ(LoadStateFile(st, "/dev/zero").status, FileStatus::NotRegular);
}

// Every prefix of the reference file, from empty to whole, plus 300 seeded random inputs, must
// read without crashing.
TEST(SavedState, RandomAndTruncatedFilesNeverCrash) {
    const std::string good = SolvedFile();
    const std::vector<std::string> goodLines = SplitCrLf(good);
    for (std::size_t n = 0; n <= good.size(); ++n) {
        MainState st;
        std::istringstream in(good.substr(0, n));
        ReadSavedState(in, st.ColourTexts, st.PieceTables);
        // Every complete line has been taken; the one cut short holds its beginning.
        const std::size_t complete = SplitCrLf(good.substr(0, n)).size();
        if (complete > 0 && complete <= 96) {
            const Face face = kSavedFaceOrder[(complete - 1) / 16];
            const int cell = static_cast<int>((complete - 1) % 16) + 1;
            ASSERT_EQ(st.ColourTexts[static_cast<std::size_t>(Sticker(face, cell))], goodLines[complete - 1]);
        }
        (void)CubeFromColourTexts(st.ColourTexts);
    }
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> byte(0, 255), len(0, 4000);
    for (int i = 0; i < 300; ++i) {
        std::string s;
        // Odd rounds use raw bytes; even rounds draw from 20 characters of the file's own
        // alphabet, so the lines look more like real ones.
        for (int k = len(gen); k > 0; --k) s.push_back(static_cast<char>(i % 2 ? byte(gen) : "\r\n -0123456789WRBOGY"[byte(gen) % 20]));
        MainState st;
        std::istringstream in(s);
        ReadSavedState(in, st.ColourTexts, st.PieceTables);
        (void)CubeFromColourTexts(st.ColourTexts);
        // No colour text may exceed 4096 characters, however long the input line.
        for (const auto& t : st.ColourTexts) ASSERT_LE(t.size(), 4096u);
    }
}
