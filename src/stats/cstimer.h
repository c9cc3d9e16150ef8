// csTimer's export files: its JSON (every session, with the timer's properties) and its CSV
// (one session). A file is read whole before anything is handed over, so a refused file leaves
// nothing half-read; a refusal names what is wrong and where (line, column, session, solve).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stats/solve.h"

namespace vx::stats {

struct TimerSession {
    std::string name;
    // The session's number in csTimer's file ("session3" -> 3).
    int number = 0;
    std::vector<Solve> solves;
    // The session's entry of csTimer's "sessionData" as it came (compact JSON), or empty.
    std::string data;

    bool operator==(const TimerSession&) const = default;
};

struct TimerLibrary {
    std::vector<TimerSession> sessions;
    // csTimer's "properties" object (compact JSON; empty when the file had none) and any other
    // members of the file, kept so that an export gives them back.
    std::string properties;
    std::vector<std::pair<std::string, std::string>> otherMembers;

    bool operator==(const TimerLibrary&) const = default;
};

enum class ImportCode : std::uint8_t {
    None,
    Empty,              // no text at all
    NotJson,            // bad JSON syntax (the detail says which)
    NotAnObject,        // the file is not a JSON object
    SessionNotArray,    // "sessionN" is not a list
    SolveNotArray,      // an entry is not [[penalty, ms], scramble, comment, date]
    SolveTooShort,
    BadPenalty,         // not 0, 2000 or -1
    BadTime,            // not a whole, non-negative number of milliseconds
    BadScramble,        // not a string
    BadComment,
    BadDate,            // not a whole number of seconds
    BadSessionData,     // properties.sessionData is not JSON text of an object
    DuplicateSession,   // the same "sessionN" twice
    // CSV
    BadHeader,          // the first line is not No.;Time;Comment;Scramble;Date;P.1
    WrongFieldCount,
    BadCsvTime,         // the Time column is not 12.34, 12.34+ or DNF(12.34)
    BadCsvDate,         // not YYYY-MM-DD HH:MM:SS
    UnclosedQuote,
    NotText,            // bytes that are not UTF-8 text
};

struct ImportError {
    ImportCode code = ImportCode::None;
    // Where: line and column from 1 (0 when the whole file is meant), the session's key in the
    // file ("session2") and the solve's number in it (from 1; 0 for none).
    std::size_t line = 0;
    std::size_t column = 0;
    std::string session;
    std::size_t solve = 0;
    std::string detail;  // the JSON syntax error or the bad text itself, in English codes
    bool ok() const { return code == ImportCode::None; }
};

struct LibraryReading {
    TimerLibrary library;
    ImportError error;
};

// A csTimer JSON export. Sessions come in the file's order; a session's name is taken from
// properties.sessionData (its number as text when it has none).
LibraryReading ReadCsTimerJson(std::string_view text);
// The JSON export of `library`: compact, the sessions as "session<number>" in order, then
// "properties" with each session's sessionData entry (its "name" set to the session's name).
// A file read and written back gives the same text when it was written compactly.
std::string WriteCsTimerJson(const TimerLibrary& library);

// A csTimer CSV export of one session (named `name`); dates are read as UTC.
LibraryReading ReadCsTimerCsv(std::string_view text, std::string_view name);
std::string WriteCsTimerCsv(const TimerSession& session);

// "YYYY-MM-DD HH:MM:SS" (UTC) of seconds since 1970 and back.
std::string DateText(std::int64_t seconds);
bool ParseDateText(std::string_view text, std::int64_t& seconds);

}  // namespace vx::stats
