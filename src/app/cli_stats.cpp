// stats FILE [--json]: the figures of every session of a csTimer JSON or CSV export or of the
// program's solve database.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_commands.h"
#include "app/cli_notation.h"
#include "files/file_io.h"
#include "stats/cstimer.h"
#include "stats/json.h"
#include "stats/session_stats.h"
#include "stats/time_text.h"

#ifdef VX_HAVE_STORE
#include "store/cli_store.h"
#endif

namespace vx::cli {

namespace {

using namespace vx::stats;

// 2^30 bytes, the 1 GiB named in the refusal message. A file is refused above this size before any
// parsing starts.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

// The English words for a refused timer file.
std::string ImportWords(const ImportError& e) {
    // ImportCode::None adds no words, so only the position part, if any, would be returned.
    std::string what;
    switch (e.code) {
        case ImportCode::None: break;
        case ImportCode::Empty: what = "the file is empty"; break;
        case ImportCode::NotJson: what = "this is not valid JSON (" + e.detail + ")"; break;
        case ImportCode::NotAnObject: what = "a csTimer file is one JSON object"; break;
        case ImportCode::SessionNotArray: what = "a session must be a list of solves"; break;
        case ImportCode::SolveNotArray: what = "a solve must be a list [[penalty, ms], scramble, comment, date]"; break;
        case ImportCode::SolveTooShort: what = "a solve needs its time, scramble, comment and date"; break;
        case ImportCode::BadPenalty: what = "the penalty must be 0, 2000 (+2) or -1 (DNF)"; break;
        case ImportCode::BadTime: what = "the time must be a whole, non-negative number of milliseconds"; break;
        case ImportCode::BadScramble: what = "the scramble must be text"; break;
        case ImportCode::BadComment: what = "the comment must be text"; break;
        case ImportCode::BadDate: what = "the date must be a whole number of seconds"; break;
        case ImportCode::BadSessionData: what = "properties.sessionData is not JSON text of an object"; break;
        case ImportCode::DuplicateSession: what = "the same session stands twice"; break;
        case ImportCode::BadHeader: what = "the first line must be No.;Time;Comment;Scramble;Date;P.1"; break;
        case ImportCode::WrongFieldCount: what = "the line has another number of fields than the header"; break;
        case ImportCode::BadCsvTime: what = "the time \"" + e.detail + "\" is not like 12.34, 12.34+ or DNF(12.34)"; break;
        case ImportCode::BadCsvDate: what = "the date \"" + e.detail + "\" is not like 2024-01-31 12:34:56"; break;
        case ImportCode::UnclosedQuote: what = "a quoted field is not closed"; break;
        case ImportCode::NotText: what = "the file holds bytes that are not UTF-8 text"; break;
    }
    std::string where;
    // A line of 0 means the reader gave no position, so no "line, column" part is written.
    if (e.line) where = "line " + std::to_string(e.line) + ", column " + std::to_string(e.column);
    if (!e.session.empty() || e.solve) {
        std::string in = e.session;
        if (e.solve) in += (in.empty() ? "" : " ") + std::string("solve ") + std::to_string(e.solve);
        where += (where.empty() ? "" : " ") + ("(" + in + ")");
    }
    // Without a position or a session, the words stand alone.
    return where.empty() ? what : where + ": " + what;
}

// A missing figure becomes JSON null and a DNF becomes the string "DNF". Anything else is a plain
// number of milliseconds, so a reader can tell the three apart.
void PrintJsonTime(std::string& out, const Single& s) {
    if (!s.HasValue()) out += "null";
    else if (s.IsDnf()) out += "\"DNF\"";
    else out += std::to_string(*s.value);
}

// An average is written as its rounded milliseconds, not its exact value.
void PrintJsonTime(std::string& out, const Average& a) {
    if (!a.HasValue()) out += "null";
    else if (a.IsDnf()) out += "\"DNF\"";
    else out += std::to_string(a.RoundedMs());
}

// Indexed by the same k as Figures::rolling, up to kAverageKinds. These names must therefore stand
// in the order of the rolling figures.
constexpr const char* kAverageNames[] = {"mo3", "ao5", "ao12", "ao50", "ao100"};

// Builds a new SessionStats from the session's solves on every call. Each printer calls it once
// per session.
Figures FiguresOf(const TimerSession& s) {
    std::vector<Value> values;
    values.reserve(s.solves.size());
    for (const auto& solve : s.solves) values.push_back(ValueOf(solve));
    SessionStats stats;
    stats.Recompute(values);
    return stats.Get();
}

// Builds the whole object in one string and writes it with one call. Its shape is
// {"sessions":[{"name","count","best","worst","mean","mo3":{"current","best"},…}]}.
void PrintJson(const TimerLibrary& lib) {
    std::string out = "{\"sessions\":[";
    for (std::size_t i = 0; i < lib.sessions.size(); ++i) {
        const auto& s = lib.sessions[i];
        const Figures f = FiguresOf(s);
        // Every session but the first is preceded by a comma.
        if (i) out += ',';
        out += "{\"name\":";
        json::AppendString(out, s.name);
        out += ",\"count\":" + std::to_string(f.count) + ",\"best\":";
        PrintJsonTime(out, f.best);
        out += ",\"worst\":";
        PrintJsonTime(out, f.worst);
        out += ",\"mean\":";
        PrintJsonTime(out, f.mean);
        for (std::size_t k = 0; k < kAverageKinds; ++k) {
            out += ",\"" + std::string(kAverageNames[k]) + "\":{\"current\":";
            PrintJsonTime(out, f.rolling[k].current);
            out += ",\"best\":";
            PrintJsonTime(out, f.rolling[k].best);
            out += '}';
        }
        out += '}';
    }
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
}

void PrintText(const TimerLibrary& lib) {
    for (std::size_t i = 0; i < lib.sessions.size(); ++i) {
        const auto& s = lib.sessions[i];
        const Figures f = FiguresOf(s);
        // One blank line separates two sessions; none follows the last.
        if (i) std::putchar('\n');
        std::printf("session: %s\n", s.name.c_str());
        std::printf("count: %zu (DNF %zu)\n", f.count, f.dnfCount);
        std::printf("best: %s\nworst: %s\nmean: %s\n", SingleText(f.best).c_str(), SingleText(f.worst).c_str(),
                    AverageText(f.mean).c_str());
        for (std::size_t k = 0; k < kAverageKinds; ++k) {
            std::printf("%s: current %s best %s\n", kAverageNames[k], AverageText(f.rolling[k].current).c_str(),
                        AverageText(f.rolling[k].best).c_str());
        }
    }
}

// The SQLite file header is the 16 bytes "SQLite format 3" and a NUL. Giving the length 16 keeps
// the NUL, which the literal alone would drop. A file shorter than 16 bytes never matches.
bool IsSqlite(std::string_view head) { return head.starts_with(std::string_view("SQLite format 3\0", 16)); }

}  // namespace

// Reads the arguments, the file and its format, then prints the figures. A usage error returns
// kStatusRefused, a refused file returns 1, and success returns 0.
int Stats(const Args& args) {
    bool asJson = false;
    std::optional<std::string_view> file;
    // "--json" may stand anywhere. Every argument not starting with "--" is taken as the file, so
    // "-" or "-x" count as file names.
    for (const auto a : args) {
        if (a == "--json") {
            asJson = true;
        } else if (a.starts_with("--")) {
            // The comma runs UsageError first and then returns kStatusRefused.
            return UsageError("unknown option " + std::string(a)), kStatusRefused;
        } else if (file) {
            return UsageError("stats takes one FILE"), kStatusRefused;
        } else {
            file = a;
        }
    }
    if (!file) return UsageError("stats needs a FILE (a csTimer JSON or CSV export, or a solve database)"), kStatusRefused;
    const std::filesystem::path path{std::string(*file)};
    const std::string name(*file);
    std::error_code ec;
    // ReadFileHead would report a directory only as "it cannot be read", so a directory is named
    // here first.
    if (std::filesystem::is_directory(path, ec)) {
        std::fprintf(stderr, "vorlix444-cli: %s refused: it is a directory, not a file\n", name.c_str());
        return 1;
    }
    std::string text;
    // Asking for one byte past the limit lets the size check below tell a file of exactly 1 GiB,
    // which is kept, from a larger one.
    const FileStatus st = ReadFileHead(path, kMaxFileBytes + 1, text);
    if (st != FileStatus::Ok) {
        const char* why = st == FileStatus::NotFound     ? "there is no such file"
                          : st == FileStatus::NotRegular ? "it is not a regular file"
                                                         : "it cannot be read";
        std::fprintf(stderr, "vorlix444-cli: %s refused: %s\n", name.c_str(), why);
        return 1;
    }
    if (text.size() > kMaxFileBytes) {
        std::fprintf(stderr, "vorlix444-cli: %s refused: it is larger than 1 GiB\n", name.c_str());
        return 1;
    }
    LibraryReading reading;
    // The first bytes alone decide between the database and the text readers.
    if (IsSqlite(text)) {
#ifdef VX_HAVE_STORE
        std::string error;
        if (!store::ReadDatabaseForCli(path, reading.library, error)) {
            std::fprintf(stderr, "vorlix444-cli: %s refused: %s\n", name.c_str(), error.c_str());
            return 1;
        }
#else
        // Without store support a database is refused, rather than read as CSV.
        std::fprintf(stderr, "vorlix444-cli: %s refused: this build reads no solve database\n", name.c_str());
        return 1;
#endif
    } else {
        // A UTF-8 byte-order mark and leading blanks are skipped. The JSON reader is chosen only
        // when the first other character is '{'. An empty or all-blank file goes to the CSV
        // reader.
        std::size_t first = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        while (first < text.size() && (text[first] == ' ' || text[first] == '\n' || text[first] == '\r' || text[first] == '\t')) ++first;
        if (first < text.size() && text[first] == '{') {
            reading = ReadCsTimerJson(std::string_view(text).substr(first));
            // Positions count from the file's start: the blank lines skipped come back.
            if (!reading.error.ok() && reading.error.line) {
                reading.error.line += static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(first), '\n'));
            }
        } else {
            // The CSV reader gets the whole text, mark included. The session is named after the
            // file's stem, so "times.csv" gives "times".
            reading = ReadCsTimerCsv(text, path.stem().string());
        }
        if (!reading.error.ok()) {
            std::fprintf(stderr, "vorlix444-cli: %s refused: %s\n", name.c_str(), ImportWords(reading.error).c_str());
            return 1;
        }
    }
    // Nothing is printed unless the whole file was read without an error.
    if (asJson) PrintJson(reading.library);
    else PrintText(reading.library);
    return 0;
}

}  // namespace vx::cli
