#include "files/settings_file.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

#include "files/number_text.h"
#include "files/text_lines.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

// Reading stops after seven lines, so any further lines in the file are ignored.
constexpr LineLimits kSettingsLimits{.maxLines = 7};

// Places are read in the 32-bit range: a desktop wider than 32767 twips (2184 pixels) is
// common, and the place is checked against the screens anyway.
int ReadPlace(std::string_view text) { return ReadInt32(text); }

std::string Quoted(const fs::path& path) { return "「" + path.filename().string() + "」"; }

// The gap between two rectangles, squared (0 when they touch or overlap).
double GapSquared(const TwipRect& a, const TwipRect& b) {
    // Per axis, the distance between the closed spans [lo1, hi1] and [lo2, hi2]; for example spans
    // 0-100 and 150-300 are 50 apart.
    auto gap = [](std::int64_t lo1, std::int64_t hi1, std::int64_t lo2, std::int64_t hi2) -> std::int64_t {
        if (hi1 < lo2) return lo2 - hi1;
        if (hi2 < lo1) return lo1 - hi2;
        return 0;
    };
    // The ends are summed in 64 bits so left + width cannot overflow int.
    const std::int64_t dx = gap(a.left, std::int64_t{a.left} + a.width, b.left, std::int64_t{b.left} + b.width);
    const std::int64_t dy = gap(a.top, std::int64_t{a.top} + a.height, b.top, std::int64_t{b.top} + b.height);
    // Squared in double because a 64-bit gap squared can exceed the int64 range.
    return static_cast<double>(dx) * static_cast<double>(dx) + static_cast<double>(dy) * static_cast<double>(dy);
}

// The length of the overlap of [lo1, lo1 + len1) and [lo2, lo2 + len2).
std::int64_t Overlap(std::int64_t lo1, std::int64_t len1, std::int64_t lo2, std::int64_t len2) {
    // For example [0, 100) and [50, 200) overlap by 50; disjoint spans give a negative difference,
    // held at 0.
    return std::max<std::int64_t>(0, std::min(lo1 + len1, lo2 + len2) - std::max(lo1, lo2));
}

// Clamps a window edge so the window lies inside [lo, lo + room); a window larger than
// the room is aligned with its start.
int ClampInto(int pos, int size, int lo, int room) {
    // last is the largest start that still fits: pos 30000 and size 3000 in [0, 28800) give last
    // 25800, so the window moves to 25800.
    const std::int64_t last = std::int64_t{lo} + room - size;
    // A window larger than the room makes last fall below lo, and it goes to lo.
    if (last < lo) return lo;
    return static_cast<int>(std::clamp<std::int64_t>(pos, lo, last));
}

}  // namespace

SettingsLines ReadSettings(std::istream& in) {
    SettingsLines lines;
    std::vector<std::string> read = ReadTextLines(in, kSettingsLimits);
    // read holds at most seven lines, so every index fits; the rest stay empty.
    for (std::size_t i = 0; i < read.size(); ++i) lines[i] = std::move(read[i]);
    return lines;
}

void WriteSettings(std::ostream& out, const SettingsLines& lines) {
    WriteTextLines(out, std::vector<std::string_view>(lines.begin(), lines.end()));
}

FileResult LoadSettingsFile(const fs::path& path, SettingsLines& lines) {
    std::string bytes;
    switch (ReadFileHead(path, kSettingsLimits.maxTotalBytes, bytes)) {
    case FileStatus::Ok:
        break;
    case FileStatus::NotFound:
        // No message, so the caller shows nothing for a missing file.
        return {FileStatus::NotFound, {}, {}};
    case FileStatus::NotRegular:
        return {FileStatus::NotRegular, "設定ファイル" + Quoted(path) + "は通常のファイルではないので読みません。既定の設定で起動します。",
                "The settings file “" + path.filename().string() + "” is not a regular file and was not read. Starting with the default settings."};
    // Every other status, Damaged and WriteFailed included, becomes ReadFailed with a message.
    default:
        return {FileStatus::ReadFailed, "設定ファイル" + Quoted(path) + "を読み込めませんでした。既定の設定で起動します。",
                "The settings file “" + path.filename().string() + "” could not be read. Starting with the default settings."};
    }
    std::istringstream in(std::move(bytes));
    lines = ReadSettings(in);
    return {};
}

FileResult SaveSettingsFile(const fs::path& path, const SettingsLines& lines) {
    std::ostringstream out;
    WriteSettings(out, lines);
    if (!WriteFileAtomically(path, out.view()))
        return {FileStatus::WriteFailed, "設定ファイル" + Quoted(path) + "を書き込めませんでした。設定は保存されていません。",
                "The settings file “" + path.filename().string() + "” could not be written. The settings were not saved."};
    return {};
}

StartupSettings LoadSettingsAtStartup(MainState& st, const fs::path& path, const DesktopLayout& desktop) {
    StartupSettings out;
    SettingsLines lines;
    out.file = LoadSettingsFile(path, lines);
    TwipPoint place;
    if (out.file.ok()) {
        place = {ReadPlace(lines[0]), ReadPlace(lines[1])};
        st.AnimationSpeed = ReadInt16(lines[4]);
        st.AnimationEnabled = ReadInt16(lines[5]);
    } else {
        // Centred on the primary screen; lines 3, 4, 6 and 7 stay empty (the history window
        // later opens at the top-left corner, closed).
        auto centre = [](int lo, int room, int size) {
            // C++ division rounds towards zero, so a negative spare is adjusted: room 1000 and
            // size 1201 give spare -201 and (-202) / 2 = -101, the floor of -100.5; a spare of 400
            // gives 200.
            const std::int64_t spare = std::int64_t{room} - size;  // halved towards minus infinity
            return static_cast<int>(lo + (spare >= 0 ? spare / 2 : (spare - 1) / 2));
        };
        place = {centre(desktop.primary.left, desktop.primary.width, desktop.windowWidth),
                 centre(desktop.primary.top, desktop.primary.height, desktop.windowHeight)};
        lines = {};
        lines[0] = NumberText(place.left);
        lines[1] = NumberText(place.top);
        lines[4] = "100";
        st.AnimationSpeed = 100;
        st.AnimationEnabled = kTrue;
    }
    st.SettingsLines = lines;
    st.HistoryVisible = lines[6];
    out.showHistory = lines[6] == "-1";
    // The place is checked against the screens with the window's current size, since no size is
    // saved.
    out.mainWindow = KeepOnScreen({place.left, place.top, desktop.windowWidth, desktop.windowHeight}, desktop.screens);
    return out;
}

TwipPoint HistoryWindowPlace(const MainState& st, int width, int height, std::span<const TwipRect> screens) {
    // Empty lines read 0, so without saved places the history window starts at the desktop origin
    // and is then kept on screen.
    return KeepOnScreen({ReadPlace(st.SettingsLines[2]), ReadPlace(st.SettingsLines[3]), width, height}, screens);
}

FileResult SaveSettingsAtExit(MainState& st, const fs::path& path, TwipPoint mainWindow, TwipPoint historyWindow) {
    // The lines are updated in MainState before writing, so they hold the new places even if the
    // write fails.
    SettingsLines& l = st.SettingsLines;
    l[0] = NumberText(mainWindow.left);
    l[1] = NumberText(mainWindow.top);
    l[2] = NumberText(historyWindow.left);
    l[3] = NumberText(historyWindow.top);
    l[4] = NumberText(st.AnimationSpeed);
    l[5] = NumberText(st.AnimationEnabled);
    l[6] = st.HistoryVisible;
    return SaveSettingsFile(path, l);
}

TwipPoint KeepOnScreen(TwipRect window, std::span<const TwipRect> screens) {
    constexpr int kTitleStrip = 450;      // 30 pixels: where the window is grabbed
    constexpr int kMinVisibleWidth = 1500;  // 100 pixels of it
    const TwipPoint kept{window.left, window.top};
    if (screens.empty()) return kept;
    // A zero or negative size is raised to 1 and a small window needs only its own size: a window
    // 800 twips wide must lie wholly across one screen, while one 3000 wide needs 1500 twips of
    // overlap.
    const int strip = std::min(kTitleStrip, std::max(window.height, 1));
    const int needWidth = std::min(kMinVisibleWidth, std::max(window.width, 1));
    for (const TwipRect& s : screens) {
        // The strip must lie wholly within one screen's height and overlap that same screen
        // enough; a window whose top is above every screen fails this and is moved.
        const bool stripInside = window.top >= s.top && std::int64_t{window.top} + strip <= std::int64_t{s.top} + s.height;
        if (stripInside && Overlap(window.left, window.width, s.left, s.width) >= needWidth) return kept;
    }
    const TwipRect* nearest = &screens.front();
    // The strict comparison keeps the earliest screen on ties; a window touching or overlapping a
    // screen has gap 0.
    for (const TwipRect& s : screens)
        if (GapSquared(window, s) < GapSquared(window, *nearest)) nearest = &s;
    // Each axis is clamped separately, so the window moves the least distance that puts it inside
    // the nearest screen.
    return {ClampInto(window.left, window.width, nearest->left, nearest->width),
            ClampInto(window.top, window.height, nearest->top, nearest->height)};
}

}  // namespace vx
