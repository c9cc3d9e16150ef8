// The settings file "RC444.INI": window places, animation settings and whether the
// history window is open, seven lines of text ended by CR LF.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_io.h"
#include "model/main_state.h"

namespace vx {

inline constexpr std::string_view kSettingsFileName = "RC444.INI";

// Lines, line 1 at index 0:
//   1, 2  main window left and top (twips)      5  AnimationSpeed (ms)
//   3, 4  history window left and top (twips)   6  AnimationEnabled (-1 on, 0 off)
//                                               7  HistoryVisible ("-1" open, "0" closed)
using SettingsLines = std::array<std::string, 7>;

// Rectangles and points on the desktop, in twips (15 to a pixel).
struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
};
struct TwipPoint {
    int left = 0, top = 0;
    bool operator==(const TwipPoint&) const = default;
};

// What the window tells the start-up about the desktop.
struct DesktopLayout {
    TwipRect primary;              // the screen a window without saved place is centred on
    std::vector<TwipRect> screens; // the usable area of every screen
    int windowWidth = 0;           // the main window's outer size
    int windowHeight = 0;
};

// Reads up to seven lines; lines missing from the stream stay empty.
SettingsLines ReadSettings(std::istream& in);
void WriteSettings(std::ostream& out, const SettingsLines& lines);

// Reads the file into `lines` (untouched unless the result is Ok). A missing file is
// status NotFound with no message: the defaults apply then and nobody needs telling.
FileResult LoadSettingsFile(const std::filesystem::path& path, SettingsLines& lines);
// Replaces the file whole (see WriteFileAtomically).
FileResult SaveSettingsFile(const std::filesystem::path& path, const SettingsLines& lines);

// The start-up: reads the file into st.SettingsLines and sets AnimationSpeed,
// AnimationEnabled and HistoryVisible from it, or, without a readable file, takes the
// defaults (speed 100, animation on, history closed) and centres the main window on the
// primary screen. Returns where the main window goes, brought onto a screen if needed.
struct StartupSettings {
    TwipPoint mainWindow;
    bool showHistory = false;  // line 7 reads exactly "-1"
    FileResult file;           // a message to show when the file exists but is unreadable
};
StartupSettings LoadSettingsAtStartup(MainState& st, const std::filesystem::path& path, const DesktopLayout& desktop);

// Where the history window opens when it is first brought into being: lines 3 and 4,
// brought onto a screen like the main window (`width` and `height` are its outer size).
TwipPoint HistoryWindowPlace(const MainState& st, int width, int height, std::span<const TwipRect> screens);

// The exit: stores the window places and the animation settings in st.SettingsLines (line
// 7 is HistoryVisible as held) and writes the file.
FileResult SaveSettingsAtExit(MainState& st, const std::filesystem::path& path, TwipPoint mainWindow,
                              TwipPoint historyWindow);

// A window whose title bar would be on no screen is moved onto the nearest one: its top
// strip (450 twips high, and at least 1500 twips or its whole width across) must lie on
// some screen; otherwise it is placed as close as possible to where it was, inside the
// screen nearest to it. With no screens known the place is kept.
TwipPoint KeepOnScreen(TwipRect window, std::span<const TwipRect> screens);

}  // namespace vx
