// vorlix444-cli solve --steps [--json], the counts line of apply, and draw: the stage solver's
// solution step by step, read back and played on the position; pictures written without a display.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "cli_run.h"
#include "temp_dir.h"
#include "formula/executor.h"
#include "notation/facelets.h"
#include "notation/notation.h"

using vx::test::CliRun;
using vx::test::RunCli;

namespace {

// A strict reader of the JSON the tool prints: objects, arrays, strings without escapes but \" and
// \\, integers, true and false. Anything else fails the test.
struct Json {
    // Holds one parsed value. A default-constructed Json holds nullptr, which the reader never
    // produces because it does not accept null. The accessors use std::get and map::at, so the
    // wrong kind or a missing key throws std::bad_variant_access or std::out_of_range, and that
    // fails the test that asked.
    std::variant<std::nullptr_t, bool, long, std::string, std::vector<Json>, std::map<std::string, Json>> v;
    const Json& operator[](const std::string& key) const { return std::get<std::map<std::string, Json>>(v).at(key); }
    const std::vector<Json>& array() const { return std::get<std::vector<Json>>(v); }
    const std::string& str() const { return std::get<std::string>(v); }
    long num() const { return std::get<long>(v); }
};

// Reads one value by recursive descent over a string_view with a single cursor p_. No whitespace
// is skipped anywhere, so a successful read also shows that the tool printed compact JSON. Each
// refusal is a std::runtime_error that carries the cursor position.
class JsonReader {
public:
    // The view is kept and not copied, so the text must outlive the reader. Each test passes a
    // view of a CliRun's output that lives through the call.
    explicit JsonReader(std::string_view text) : s_(text) {}
    Json Document() {
        Json j = Value();
        // Anything left after the first value is refused, including a trailing newline, which the
        // tests strip before reading.
        if (p_ != s_.size()) throw std::runtime_error("text after the value at " + std::to_string(p_));
        return j;
    }

private:
    // Returns '\0' past the end, so a loop that waits for a closing character meets '\0' and the
    // checks below throw.
    char Peek() const { return p_ < s_.size() ? s_[p_] : '\0'; }
    void Expect(char c) {
        if (Peek() != c) throw std::runtime_error(std::string("expected ") + c + " at " + std::to_string(p_));
        ++p_;
    }
    std::string String() {
        Expect('"');
        std::string out;
        while (Peek() != '"') {
            if (Peek() == '\0') throw std::runtime_error("unclosed string");
            if (Peek() == '\\') ++p_;
            out.push_back(s_[p_++]);
        }
        ++p_;
        return out;
    }
    Json Value() {
        const char c = Peek();
        // A comma is required before every key but the first. So a trailing comma fails when
        // String meets '}', and an unclosed object fails when Expect(',') meets '\0'. A repeated
        // key keeps its last value.
        if (c == '{') {
            ++p_;
            std::map<std::string, Json> m;
            while (Peek() != '}') {
                if (!m.empty()) Expect(',');
                std::string key = String();
                Expect(':');
                m[key] = Value();
            }
            ++p_;
            return {m};
        }
        // Arrays follow the same comma rule. An unclosed array reaches '\0', which Value refuses
        // with its final throw.
        if (c == '[') {
            ++p_;
            std::vector<Json> a;
            while (Peek() != ']') {
                if (!a.empty()) Expect(',');
                a.push_back(Value());
            }
            ++p_;
            return {a};
        }
        if (c == '"') return {String()};
        // The comma operator first moves past the literal and then returns the value.
        if (s_.substr(p_, 4) == "true") return p_ += 4, Json{true};
        if (s_.substr(p_, 5) == "false") return p_ += 5, Json{false};
        // Only unsigned decimal integers are read, so a minus sign or a leading dot reaches the
        // final throw. For "12", n goes 0, then 1, then 12.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            long n = 0;
            while (std::isdigit(static_cast<unsigned char>(Peek()))) n = n * 10 + (s_[p_++] - '0');
            return {n};
        }
        throw std::runtime_error("unexpected character at " + std::to_string(p_));
    }
    std::string_view s_;
    std::size_t p_ = 0;
};

// Plays formula from start on a headless state and returns the resulting cube. Here it receives
// either the vorlix scramble or text built from Reading::Formula().
vx::Cube Played(vx::Cube start, const std::string& formula) {
    vx::MainState st = vx::HeadlessState(start);
    vx::HeadlessHooks hooks(st);
    vx::Shikiset(st, hooks, formula);
    return st.CubeState;
}

// The scramble is always played in its vorlix form from the solved cube, whichever notation the
// tool was given.
vx::Cube ScrambleOf(const std::string& formula) { return Played(vx::SolvedCube(), formula); }

// Splits on '\n' with std::getline, so a final newline adds no empty element: "a\nb\n" gives {"a",
// "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

// Checks the JSON by adding up. Each stage's obtm, stm and etm must sum to the top-level totals.
// All stages' moves, read back in the notation asked for and played after the scramble, must leave
// the cube solved.
TEST(CliSteps, JsonIsOneObjectWhoseMovesSolveThePositionInEitherNotation) {
    const std::string scramble = "R+u-F2b+Lw-d2";
    for (const char* notation : {"vorlix", "wca"}) {
        // The scramble is read in the notation too.
        const std::string typed = std::string(notation) == "wca" ? "\"R 2U' F2 2B Lw' 2D2\"" : scramble;
        // The wca form is the same scramble in WCA notation. It is quoted so that its spaces and
        // apostrophes arrive as one FORMULA argument.
        const CliRun r = RunCli(std::string("solve --steps --json --notation ") + notation + " " + typed);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.out.back(), '\n');
        // The only newline is the last character, so the whole object sits on one line. The reader
        // then gets the text without that newline.
        ASSERT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line";
        Json doc;
        ASSERT_NO_THROW(doc = JsonReader(std::string_view(r.out).substr(0, r.out.size() - 1)).Document()) << r.out;
        EXPECT_EQ(std::get<bool>(doc["solved"].v), true);
        long obtm = 0, stm = 0, etm = 0;
        std::string moves;
        std::vector<std::string> names;
        for (const Json& stage : doc["stages"].array()) {
            names.push_back(stage["name"].str());
            std::string stageMoves;
            // Each move is followed by a space, e.g. "R U' " for two moves, and ReadTyped must
            // accept that trailing space.
            for (const Json& m : stage["moves"].array()) stageMoves += m.str() + " ";
            // Each stage's counts are its own moves' counts.
            const vx::Reading read = vx::ReadTyped(stageMoves, vx::NotationFromName(notation).value());
            ASSERT_TRUE(read.ok()) << stageMoves;
            // etm counts one per listed move, so it equals the length of the move list. For every
            // stage, stm must not exceed obtm.
            EXPECT_EQ(stage["etm"].num(), static_cast<long>(stage["moves"].array().size()));
            EXPECT_LE(stage["stm"].num(), stage["obtm"].num());
            obtm += stage["obtm"].num();
            stm += stage["stm"].num();
            etm += stage["etm"].num();
            // Formula() strings are joined with no separator, the same way the vorlix scramble
            // itself is written.
            moves += read.Formula();
        }
        EXPECT_EQ(doc["obtm"].num(), obtm);
        EXPECT_EQ(doc["stm"].num(), stm);
        EXPECT_EQ(doc["etm"].num(), etm);
        EXPECT_TRUE(vx::IsSolved(Played(ScrambleOf(scramble), moves)));
        // The stage solver reports at least ten stages, and the sixth, at index 5, is edge
        // pairing.
        ASSERT_GE(names.size(), 10u);
        EXPECT_EQ(names.front(), "white centres");
        EXPECT_EQ(names[5], "edge pairing");
        EXPECT_EQ(names.back(), "final rotation");
    }
}

// Text mode is told apart by line shape: lines indented by two spaces are formulas, and lines
// containing ": obtm " are stage headings. The formulas must equal plain solve's lines except its
// last, so --steps adds headings and totals without changing the moves.
TEST(CliSteps, TextListsTheSameFormulasAsSolveUnderStepHeadings) {
    const std::string scramble = "r+U2f-R+D-b2";
    const CliRun plain = RunCli("solve " + scramble);
    const CliRun steps = RunCli("solve --steps " + scramble);
    ASSERT_EQ(steps.status, 0) << steps.err;
    std::vector<std::string> formulas;
    int headings = 0;
    for (const std::string& line : Lines(steps.out)) {
        if (line.starts_with("  "))
            formulas.push_back(line.substr(2));
        else if (line.find(": obtm ") != std::string::npos)
            ++headings;
    }
    std::vector<std::string> expected = Lines(plain.out);
    const std::string last = expected.back();  // "moves: N solved: yes"
    expected.pop_back();
    EXPECT_EQ(formulas, expected);
    EXPECT_GE(headings, 10);
    EXPECT_EQ(Lines(steps.out).back(), last) << "the move count is the solver's own";
    // The line just before the solver's own count is the sum over all stages.
    EXPECT_TRUE(Lines(steps.out)[Lines(steps.out).size() - 2].starts_with("total: obtm "));
}

// A solved cube gives an empty stage list and zero totals. --json without --steps is a usage error
// with status 2, both alone and with --short.
TEST(CliSteps, ASolvedCubeHasNoStagesAndTheOptionsAreChecked) {
    EXPECT_EQ(RunCli("solve --steps --json").out, "{\"stages\":[],\"obtm\":0,\"stm\":0,\"etm\":0,\"solved\":true}\n");
    struct Case {
        const char* args;
        const char* err;
    };
    for (const Case& c : {Case{"solve --json R+", "--json goes with --steps"},
                          Case{"solve --short --json R+", "--json goes with --steps"}}) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_TRUE(r.err.starts_with(std::string("vorlix444-cli: ") + c.err)) << r.err;
    }
    // A position turns cannot reach is refused as solve refuses it.
    const CliRun refused = RunCli("solve --steps --json --facelets " + std::string(96, 'U'));
    // A refused position exits with 1, not the usage status 2, and prints nothing on stdout, so no
    // partial JSON appears.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
}

// The formula mixes a wide turn, a slice, a layer range and a rotation. The metrics count them
// differently and give obtm 5, stm 3 and etm 5 for these four tokens.
TEST(CliSteps, ApplyAddsTheCountsLine) {
    const CliRun r = RunCli("apply --notation wca \"3Rw 2R' 2-3Uw2 y\"");
    // The newlines on both sides make the counts a whole line of their own.
    EXPECT_NE(r.out.find("\ncounts: obtm 5 stm 3 etm 5\n"), std::string::npos) << r.out;
}

TEST(CliDraw, WritesPngAndSvgWithoutADisplay) {
#if !VX_HAVE_PICTURE
    GTEST_SKIP() << "built without Qt: the tool draws no pictures";
#endif
    // The directory is named by process id, so concurrent test processes do not write to the same
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("vx_draw_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The env prefix removes the display variables from the tool's environment. Drawing must then
    // succeed without a window system and print nothing on stderr.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    // The upper-case .SVG extension must still be accepted as an SVG output.
    const std::string png = (dir / "cube.png").string(), svg = (dir / "net.SVG").string();
    const CliRun a = RunCli("draw --notation wca \"R U' 2R\" --output " + png + " --size 200", noDisplay);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.err, "");
    // Sixteen facelets per face in U R F D L B order, each face one colour: a solved cube drawn as
    // a flat net.
    const CliRun b = RunCli("draw --net --facelets " + std::string(16, 'U') + std::string(16, 'R') + std::string(16, 'F') +
                                std::string(16, 'D') + std::string(16, 'L') + std::string(16, 'B') + " --output " + svg,
                            noDisplay);
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(b.err, "");
    std::ifstream pngIn(png, std::ios::binary), svgIn(svg);
    const std::string pngBytes((std::istreambuf_iterator<char>(pngIn)), {});
    const std::string svgText((std::istreambuf_iterator<char>(svgIn)), {});
    // The first eight bytes must be the PNG file signature.
    EXPECT_EQ(pngBytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // 200 pixels wide: the width is the big-endian number at byte 16 of the header.
    ASSERT_GE(pngBytes.size(), 24u);
    // Only the low two bytes of the four-byte width are compared. 200 fits in one byte, so byte 18
    // is 0 and byte 19 is 200.
    EXPECT_EQ((static_cast<unsigned char>(pngBytes[18]) << 8) | static_cast<unsigned char>(pngBytes[19]), 200);
    EXPECT_NE(svgText.find("<svg"), std::string::npos);
    // With no <image> element, the net is drawn as vector shapes rather than embedded as a bitmap.
    EXPECT_EQ(svgText.find("<image"), std::string::npos);
    // The solved cube's six colours as fills (white, red, blue, orange, green, yellow).
    for (const char* fill : {"#ffffff", "#e00000", "#0000ff", "#ff8000", "#00c000", "#ffff00"})
        EXPECT_NE(svgText.find(std::string("fill=\"") + fill + "\""), std::string::npos) << fill;
    std::filesystem::remove_all(dir);
}

// Usage mistakes exit with 2, and an output file that cannot be written exits with 1. Every
// message starts with the tool's name. Without --notation, "R'" is refused at its second
// character.
TEST(CliDraw, RefusesWhatItCannotDraw) {
#if !VX_HAVE_PICTURE
    GTEST_SKIP() << "built without Qt: the tool draws no pictures";
#endif
    struct Case {
        const char* args;
        int status;
        const char* err;
    };
    for (const Case& c : {Case{"draw R+", 2, "draw needs --output FILE"},
                          Case{"draw --output cube.jpg", 2, "--output needs a FILE ending in .png or .svg"},
                          Case{"draw --output a.png --size 4", 2, "--size needs a width in pixels"},
                          Case{"draw --output a.png --size wide", 2, "--size needs a width in pixels"},
                          Case{"draw --output a.png R+ U+", 2, "draw takes one FORMULA"},
                          Case{"draw --output a.png --state x --facelets y", 2, "--state and --facelets exclude each other"},
                          Case{"draw --output a.png \"R'\"", 2, "character 2"},
                          Case{"draw --output /nonexistent/dir/a.png R+", 1, "cannot write /nonexistent/dir/a.png"}}) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_TRUE(r.err.starts_with(std::string("vorlix444-cli: ") + c.err)) << c.args << ": " << r.err;
    }
}

// The short solver's phases as stages: the same object, each phase under its English name, the
// moves (read back in either notation) solving the position, and the solver's own move count.
TEST(CliSteps, ShortSolverPhasesAsStagesInEitherNotation) {
    // XDG_CACHE_HOME points at a fresh temporary directory, so the short solver's runs below start
    // from an empty cache.
    vx::testing::TempDir cache;
    ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    const std::string scramble = "R+u-F2b+Lw-d2";
    const CliRun plain = RunCli("solve --short " + scramble);
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string movesLine = Lines(plain.out).back();  // "moves: N solved: yes"
    // Each stage name must come from this list. Phases without moves are left out, so not every
    // name has to appear.
    const std::vector<std::string> known{"rotation", "centres on one axis", "centres on three axes, edge groups",
                                         "centres solved, edges paired", "3x3x3", "stage solver"};
    for (const char* notation : {"vorlix", "wca"}) {
        const std::string typed = std::string(notation) == "wca" ? "\"R 2U' F2 2B Lw' 2D2\"" : scramble;
        const CliRun r = RunCli(std::string("solve --short --steps --json --notation ") + notation + " " + typed);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line";
        Json doc;
        ASSERT_NO_THROW(doc = JsonReader(std::string_view(r.out).substr(0, r.out.size() - 1)).Document()) << r.out;
        EXPECT_EQ(std::get<bool>(doc["solved"].v), true);
        long obtm = 0, stm = 0, etm = 0;
        std::string moves;
        ASSERT_FALSE(doc["stages"].array().empty());
        for (const Json& stage : doc["stages"].array()) {
            EXPECT_NE(std::find(known.begin(), known.end(), stage["name"].str()), known.end()) << stage["name"].str();
            std::string stageMoves;
            for (const Json& m : stage["moves"].array()) stageMoves += m.str() + " ";
            const vx::Reading read = vx::ReadTyped(stageMoves, vx::NotationFromName(notation).value());
            ASSERT_TRUE(read.ok()) << stageMoves;
            EXPECT_FALSE(stage["moves"].array().empty()) << "a phase without moves is left out";
            EXPECT_EQ(stage["etm"].num(), static_cast<long>(stage["moves"].array().size()));
            obtm += stage["obtm"].num();
            stm += stage["stm"].num();
            etm += stage["etm"].num();
            moves += read.Formula();
        }
        EXPECT_EQ(doc["obtm"].num(), obtm);
        EXPECT_EQ(doc["stm"].num(), stm);
        EXPECT_EQ(doc["etm"].num(), etm);
        // The concatenated phase moves, played after the scramble, must solve it, just as the
        // stage solver's moves do.
        EXPECT_TRUE(vx::IsSolved(Played(ScrambleOf(scramble), moves)));
    }
    // The text: phase headings with their counts, the formulas indented, the solver's own count last.
    const CliRun text = RunCli("solve --short --steps " + scramble);
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.back(), movesLine);
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("total: obtm "));
    // Indented formula lines are joined without separators and played in vorlix form.
    std::string formulas;
    for (const std::string& line : lines)
        if (line.starts_with("  ")) formulas += line.substr(2);
    EXPECT_TRUE(vx::IsSolved(Played(ScrambleOf(scramble), formulas)));
    // The solved cube: no stages; an impossible one refused as solve --short refuses it.
    EXPECT_EQ(RunCli("solve --short --steps --json").out, "{\"stages\":[],\"obtm\":0,\"stm\":0,\"etm\":0,\"solved\":true}\n");
    // The same refusal as for the stage solver: status 1 and an empty stdout.
    const CliRun refused = RunCli("solve --short --steps --json --facelets " + std::string(96, 'U'));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
}
