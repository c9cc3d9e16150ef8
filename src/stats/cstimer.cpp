/*
 * Reads and writes csTimer's two export formats. The JSON reader walks the top-level object itself
 * with a json::Reader, so a bad session or solve is refused with its key, solve number, line and
 * column, while other members are parsed whole by the same reader. Properties are read only after
 * the closing brace, so names from sessionData reach sessions wherever they stand. The JSON writer
 * rebuilds sessionData from the sessions and gives back unknown members and properties as compact
 * text. The CSV side splits ';' records with quotes, checks the header, and converts times and UTC
 * date text through DateText and ParseDateText, which rest on a day-count conversion.
 */
#include "stats/cstimer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

#include "stats/json.h"
#include "stats/time_text.h"

namespace vx::stats {

namespace {

using json::Value;
using Type = json::Value::Type;

// Maps a reader error to the English code placed in ImportError::detail; SyntaxAt replaces None
// with a concrete code before calling this, so None only yields an empty detail if passed
// directly.
const char* SyntaxDetail(json::ErrorCode e) {
    switch (e) {
        case json::ErrorCode::None: return "";
        case json::ErrorCode::UnexpectedEnd: return "unexpected-end";
        case json::ErrorCode::UnexpectedCharacter: return "unexpected-character";
        case json::ErrorCode::BadString: return "bad-string";
        case json::ErrorCode::BadNumber: return "bad-number";
        case json::ErrorCode::TooDeep: return "too-deep";
        case json::ErrorCode::TrailingText: return "trailing-text";
    }
    return "";
}

// "session12" -> 12.
std::optional<int> SessionNumber(std::string_view key) {
    // Bare "session" has no number, and keys whose digits run past nine are refused outright;
    // from_chars takes no '+', and the n < 0 test refuses "session-3".
    if (!key.starts_with("session") || key.size() == 7 || key.size() > 16) return std::nullopt;
    int n = 0;
    const auto digits = key.substr(7);
    // Requiring r.ptr at the end means the whole rest must be digits: "session3a" stops at 'a', is
    // not a session key and lands among the other members.
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || n < 0) return std::nullopt;
    if (std::to_string(n) != digits) return std::nullopt;  // "session01" is not csTimer's
    return n;
}

// One import run: reader_ walks text_, sessions collect in lib_, and a failing helper leaves its
// refusal in result_ and returns false so Run can hand it back; ReadCsTimerJson makes a fresh one
// per call.
class JsonImport {
public:
    explicit JsonImport(std::string_view text) : text_(text), reader_(text) {}

    // Reads '{', then each member in turn: sessionN keys go to ReadSession and are checked as they
    // stream, and any other key's value is parsed whole. "properties" is held back until the
    // object is closed and no trailing text follows; only then do sessions get default names and
    // ReadProperties its chance to rename them. Every refusal goes through Refuse, so it carries
    // an empty library.
    LibraryReading Run() {
        LibraryReading out;
        if (reader_.AtEnd()) return Refuse(ImportCode::Empty, std::string::npos);
        // Anything other than an object is still parsed so that broken text reports a syntax error
        // rather than NotAnObject; e.g. "[1," gives NotJson, while "[1]" gives NotAnObject.
        if (reader_.Peek() != '{') {
            if (!reader_.ParseValue()) return Syntax();
            return Refuse(ImportCode::NotAnObject, std::string::npos);
        }
        reader_.Take('{');
        std::optional<Value> properties;
        std::size_t propertiesOffset = 0;
        if (!reader_.Take('}')) {
            while (true) {
                // Blanks are skipped first so keyAt is the key's opening quote, which is where a
                // duplicate session is reported.
                const std::size_t keyAt = (reader_.SkipBlanks(), reader_.pos());
                auto key = reader_.ParseString();
                if (!key) return Syntax();
                if (!reader_.Take(':')) return SyntaxAt(reader_.pos());
                // Duplicates are found by number among the sessions read so far; since "session01"
                // is not a session key, two keys can only clash as exact repeats.
                if (const auto number = SessionNumber(*key)) {
                    for (const auto& s : lib_.sessions) {
                        if (s.number == *number) return Refuse(ImportCode::DuplicateSession, keyAt, *key);
                    }
                    TimerSession session;
                    session.number = *number;
                    // ReadSession has already stored its refusal in result_.
                    if (!ReadSession(*key, session)) return std::move(result_);
                    lib_.sessions.push_back(std::move(session));
                } else {
                    auto v = reader_.ParseValue();
                    if (!v) return Syntax();
                    // A repeated "properties" member replaces the earlier one.
                    if (*key == "properties") {
                        propertiesOffset = v->offset;
                        properties = std::move(*v);
                    } else {
                        // Kept as compact text, so an export writes it back without its original
                        // spacing.
                        lib_.otherMembers.emplace_back(std::move(*key), json::Write(*v));
                    }
                }
                if (reader_.Take('}')) break;
                if (!reader_.Take(',')) return SyntaxAt(reader_.pos());
            }
        }
        // Text after the closing brace, such as a second object, is refused as trailing text.
        if (!reader_.AtEnd()) return SyntaxAt(reader_.pos(), json::ErrorCode::TrailingText);
        // The default name is the number as text; ReadProperties overrides it for sessions named
        // in sessionData.
        for (auto& s : lib_.sessions) s.name = std::to_string(s.number);
        if (properties && !ReadProperties(*properties, propertiesOffset)) return std::move(result_);
        out.library = std::move(lib_);
        return out;
    }

private:
    // Builds a reading with an empty library and the error alone. npos leaves line and column at
    // 0, meaning the whole file; any other byte offset becomes a 1-based line and column.
    LibraryReading Refuse(ImportCode code, std::size_t offset, std::string session = {}, std::size_t solve = 0,
                          std::string detail = {}) {
        LibraryReading r;
        r.error.code = code;
        if (offset != std::string::npos) {
            const auto [line, column] = json::LineColumn(text_, offset);
            r.error.line = line;
            r.error.column = column;
        }
        r.error.session = std::move(session);
        r.error.solve = solve;
        r.error.detail = std::move(detail);
        return r;
    }
    // Uses the code and position the reader recorded at its own failure.
    LibraryReading Syntax() { return SyntaxAt(reader_.errorOffset(), reader_.error()); }
    LibraryReading SyntaxAt(std::size_t offset, json::ErrorCode code = json::ErrorCode::None) {
        // Failures found here, such as a missing ':' or ',', carry no reader code, so the kind
        // comes from the offset: at or past the end of text it is unexpected-end, otherwise
        // unexpected-character.
        if (code == json::ErrorCode::None) {
            code = offset >= text_.size() ? json::ErrorCode::UnexpectedEnd : json::ErrorCode::UnexpectedCharacter;
        }
        return Refuse(ImportCode::NotJson, offset, {}, 0, SyntaxDetail(code));
    }

    // Streams one session's array: each element is parsed as a whole Value and then checked by
    // ReadSolve, so a refusal points at the offending item together with the session key and the
    // solve's 1-based number.
    bool ReadSession(const std::string& key, TimerSession& session) {
        const std::size_t at = (reader_.SkipBlanks(), reader_.pos());
        if (reader_.Peek() != '[') {
            // A broken non-array value reports its syntax error first; only a well-formed
            // non-array gets SessionNotArray, placed at the value's start.
            if (!reader_.ParseValue()) return result_ = Syntax(), false;
            return result_ = Refuse(ImportCode::SessionNotArray, at, key), false;
        }
        reader_.Take('[');
        // An empty array is a session with no solves.
        if (reader_.Take(']')) return true;
        while (true) {
            auto entry = reader_.ParseValue();
            if (!entry) return result_ = Syntax(), false;
            Solve solve;
            // The first entry gets 1 because no solves are stored yet.
            const std::size_t number = session.solves.size() + 1;
            if (const auto bad = ReadSolve(*entry, solve)) {
                result_ = Refuse(bad->first, bad->second, key, number);
                return false;
            }
            session.solves.push_back(std::move(solve));
            if (reader_.Take(']')) return true;
            if (!reader_.Take(',')) return result_ = SyntaxAt(reader_.pos()), false;
        }
    }

    // The refusal and where, or nothing for a good entry.
    static std::optional<std::pair<ImportCode, std::size_t>> ReadSolve(const Value& e, Solve& solve) {
        // Checks run in entry order (shape, length, time pair, penalty, milliseconds, scramble,
        // comment, date), so the first problem found is the one reported, at that item's offset.
        if (e.type != Type::Array) return std::pair{ImportCode::SolveNotArray, e.offset};
        if (e.items.size() < 4) return std::pair{ImportCode::SolveTooShort, e.offset};
        const Value& time = e.items[0];
        if (time.type != Type::Array || time.items.size() < 2) return std::pair{ImportCode::BadTime, time.offset};
        // Integer accepts only whole-number text, so 2000.0 or 2e3 is a BadPenalty even though
        // equal in value.
        const auto penalty = time.items[0].Integer();
        if (!penalty || (*penalty != 0 && *penalty != 2000 && *penalty != -1)) {
            return std::pair{ImportCode::BadPenalty, time.items[0].offset};
        }
        const auto ms = time.items[1].Integer();
        if (!ms || *ms < 0) return std::pair{ImportCode::BadTime, time.items[1].offset};
        if (e.items[1].type != Type::String) return std::pair{ImportCode::BadScramble, e.items[1].offset};
        if (e.items[2].type != Type::String) return std::pair{ImportCode::BadComment, e.items[2].offset};
        const auto date = e.items[3].Integer();
        if (!date) return std::pair{ImportCode::BadDate, e.items[3].offset};
        solve.timeMs = *ms;
        // -1 marks DNF and 2000 a +2; timeMs keeps the recorded milliseconds as they stand,
        // whatever the penalty.
        solve.penalty = *penalty == -1 ? Penalty::Dnf : *penalty == 2000 ? Penalty::Plus2 : Penalty::None;
        solve.scramble = e.items[1].text;
        solve.comment = e.items[2].text;
        solve.date = *date;
        // Items past the first two of the time pair, and past the first four of the entry, are
        // kept as text, each led by a comma, so the writer can paste them back after the known
        // items; e.g. [[0,12345,7],"R","",100,9] gives timeExtra ",7" and extra ",9".
        for (std::size_t i = 2; i < time.items.size(); ++i) {
            solve.timeExtra += ',';
            json::Append(solve.timeExtra, time.items[i]);
        }
        for (std::size_t i = 4; i < e.items.size(); ++i) {
            solve.extra += ',';
            json::Append(solve.extra, e.items[i]);
        }
        return std::nullopt;
    }

    // Keeps the properties as compact text. If they hold a sessionData string, that string is
    // parsed as its own JSON document, which must be an object keyed by session number whose
    // entries are objects.
    bool ReadProperties(const Value& properties, std::size_t offset) {
        lib_.properties = json::Write(properties);
        // Properties that are not an object, or that have no sessionData, are kept but name
        // nothing.
        const Value* data = properties.type == Type::Object ? properties.Find("sessionData") : nullptr;
        if (!data) return true;
        // Refusals point at the sessionData value, or at the properties when that offset is 0.
        const auto bad = [&] { return result_ = Refuse(ImportCode::BadSessionData, data->offset ? data->offset : offset), false; };
        if (data->type != Type::String) return bad();
        const auto parsed = json::Parse(data->text);
        if (!parsed.value || parsed.value->type != Type::Object) return bad();
        std::vector<TimerSession> onlyInData;
        for (const auto& [key, entry] : parsed.value->members) {
            int number = 0;
            // The key must be an int in full: "3" passes, while "3a" or an empty key is refused;
            // from_chars also takes a leading '-'.
            const auto r = std::from_chars(key.data(), key.data() + key.size(), number);
            if (r.ec != std::errc() || r.ptr != key.data() + key.size()) return bad();
            if (entry.type != Type::Object) return bad();
            auto it = std::find_if(lib_.sessions.begin(), lib_.sessions.end(), [&](const TimerSession& s) { return s.number == number; });
            // Sessions met only here are added after all sessions from the file, in sessionData's
            // member order.
            if (it == lib_.sessions.end()) {
                // A session csTimer knows without a list of solves: an empty session.
                TimerSession empty;
                empty.number = number;
                empty.name = std::to_string(number);
                onlyInData.push_back(std::move(empty));
                // The iterator points at onlyInData's last element; later push_backs may move the
                // vector, but it is looked up afresh each round.
                it = onlyInData.end() - 1;
            }
            // The entry is stored whole so the writer can give it back with only its name brought
            // up to date.
            it->data = json::Write(entry);
            if (const Value* name = entry.Find("name")) {
                // A number name is taken as its source text, e.g. 3 gives "3"; other types leave
                // the default name.
                if (name->type == Type::String || name->type == Type::Number) it->name = name->text;
            }
        }
        for (auto& s : onlyInData) lib_.sessions.push_back(std::move(s));
        return true;
    }

    std::string_view text_;
    json::Reader reader_;
    TimerLibrary lib_;
    LibraryReading result_;
};

}  // namespace

// A fresh JsonImport per call, so no state carries over between files.
LibraryReading ReadCsTimerJson(std::string_view text) { return JsonImport(text).Run(); }

namespace {

// The sessionData entry of a session: the one it came with, its name brought up to date.
Value SessionDataEntry(const TimerSession& s, std::size_t rank) {
    Value entry;
    if (!s.data.empty()) {
        auto parsed = json::Parse(s.data);
        if (parsed.value && parsed.value->type == Type::Object) entry = std::move(*parsed.value);
    }
    // A stored entry is reused only when it parses to an object; otherwise a new name/opt/rank
    // entry is built, where rank is the session's 1-based place in number order.
    if (entry.type != Type::Object) {
        entry.type = Type::Object;
        Value opt;
        opt.type = Type::Object;
        Value r;
        r.type = Type::Number;
        r.text = std::to_string(rank);
        entry.members.push_back({"name", Value{}});
        entry.members.push_back({"opt", std::move(opt)});
        entry.members.push_back({"rank", std::move(r)});
    }
    Value* name = entry.Find("name");
    // An entry without a name gets one appended at its end.
    if (!name) {
        entry.members.push_back({"name", Value{}});
        name = &entry.members.back().second;
    }
    // The name is rewritten only when it differs from s.name as text, so a numeric name 3 for a
    // session named "3" stays a number and the entry writes back unchanged.
    if (!((name->type == Type::String || name->type == Type::Number) && name->text == s.name)) {
        name->type = Type::String;
        name->text = s.name;
    }
    return entry;
}

}  // namespace

// Writes the object by hand: every sessionN array in library order, then otherMembers as their
// stored text, then properties last; member() puts a comma before every key but the first.
std::string WriteCsTimerJson(const TimerLibrary& library) {
    std::string out = "{";
    bool first = true;
    auto member = [&](std::string_view key) {
        if (!first) out += ',';
        first = false;
        json::AppendString(out, key);
        out += ':';
    };
    for (const auto& s : library.sessions) {
        member("session" + std::to_string(s.number));
        out += '[';
        for (std::size_t i = 0; i < s.solves.size(); ++i) {
            const Solve& v = s.solves[i];
            if (i) out += ',';
            out += "[[";
            // The penalty is written as the code the reader accepts; timeExtra and extra already
            // begin with their commas, and empty ones add nothing.
            out += v.penalty == Penalty::Dnf ? "-1" : v.penalty == Penalty::Plus2 ? "2000" : "0";
            out += ',';
            out += std::to_string(v.timeMs);
            out += v.timeExtra;
            out += "],";
            json::AppendString(out, v.scramble);
            out += ',';
            json::AppendString(out, v.comment);
            out += ',';
            out += std::to_string(v.date);
            out += v.extra;
            out += ']';
        }
        out += ']';
    }
    for (const auto& [key, raw] : library.otherMembers) {
        member(key);
        out += raw;
    }
    // The properties, their sessionData made from the sessions (in csTimer's order: by number).
    json::Value props;
    // Stored properties that no longer parse to an object are dropped; props is then a bare object
    // holding only sessionData.
    if (!library.properties.empty()) {
        auto parsed = json::Parse(library.properties);
        if (parsed.value && parsed.value->type == Type::Object) props = std::move(*parsed.value);
    }
    props.type = Type::Object;
    json::Value data;
    data.type = Type::Object;
    std::vector<const TimerSession*> byNumber;
    for (const auto& s : library.sessions) byNumber.push_back(&s);
    // stable_sort by number gives csTimer's order, while sessions sharing a number keep their
    // library order; each gets rank i+1 from its place here.
    std::stable_sort(byNumber.begin(), byNumber.end(), [](auto* a, auto* b) { return a->number < b->number; });
    for (std::size_t i = 0; i < byNumber.size(); ++i) {
        data.members.push_back({std::to_string(byNumber[i]->number), SessionDataEntry(*byNumber[i], i + 1)});
    }
    // Any existing sessionData is replaced whole, so entries for sessions not in the library are
    // not written.
    json::Value* slot = props.Find("sessionData");
    if (!slot) {
        props.members.push_back({"sessionData", json::Value{}});
        slot = &props.members.back().second;
    }
    slot->type = Type::String;
    slot->text = json::Write(data);
    // The slot may have held an array or object; clearing both makes Append see only a string, so
    // the data is written as escaped JSON text.
    slot->items.clear();
    slot->members.clear();
    member("properties");
    json::Append(out, props);
    out += '}';
    return out;
}

// ---- dates -----------------------------------------------------------------------------------

namespace {
// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March so a leap day falls at the end of the year; January and
    // February belong to the year before.
    y -= m <= 2;
    // Subtracting 399 for negative years turns C++'s truncating division into floor division, so
    // yoe is always the year within its 400-year cycle, from 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // The day of the year from March 1 uses (153 * month + 2) / 5 for the start of month index 0
    // (March) to 11 (February); e.g. March gives 0 and April (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // Each year adds 365 days, plus one leap day every fourth year, less one each century.
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    // The inverse of DaysFromCivil: it shifts the count by the same amount, then splits it into
    // era, day of era, year of era and day of year.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Leap days within the era are taken out before dividing by 365, so the last day of a leap
    // year still maps to its own year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // The month index counted from March is turned back into 1 to 12; e.g. mp 10 is month 1, and
    // the year is then raised by one.
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}
}  // namespace

std::string DateText(std::int64_t seconds) {
    // Splits into days and second of the day with floor semantics; e.g. -1 gives days -1 and rest
    // 86399, which is 23:59:59 of the day before.
    std::int64_t days = seconds / 86400, rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
                  static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                  static_cast<long long>(rest % 60));
    return buf;
}

bool ParseDateText(std::string_view t, std::int64_t& seconds) {
    // Only the exact 19-character layout is accepted, with the separators checked first.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':') return false;
    // Each number must fill its field completely: "1a" fails.
    auto num = [&](std::size_t at, std::size_t len, int& v) {
        const auto r = std::from_chars(t.data() + at, t.data() + at + len, v);
        return r.ec == std::errc() && r.ptr == t.data() + at + len;
    };
    int y, mo, d, h, mi, s;
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, s)) return false;
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return false;
    // The table allows 29 days in February; the leap test then refuses the 29th in a year that is
    // not leap, such as one divisible by 100 but not by 400.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap)) return false;
    // DaysFromCivil returns 64 bits, so the multiplication by 86400 is done in 64 bits.
    seconds = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s;
    return true;
}

// ---- CSV -------------------------------------------------------------------------------------

namespace {

// Under a minute the text is "12.345"; otherwise it is minutes and zero-padded seconds, e.g. 65000
// gives "1:05.000".
std::string MsText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    char buf[48];
    if (seconds < 60) {
        std::snprintf(buf, sizeof buf, "%lld.%03lld", static_cast<long long>(seconds), static_cast<long long>(ms % 1000));
    } else {
        std::snprintf(buf, sizeof buf, "%lld:%02lld.%03lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60), static_cast<long long>(ms % 1000));
    }
    return buf;
}

// A field is quoted only when it holds ';', a quote or a line end, with inner quotes doubled: a"b
// becomes "a""b".
void AppendCsvField(std::string& out, std::string_view f) {
    if (f.find_first_of(";\"\r\n") == std::string_view::npos) {
        out += f;
        return;
    }
    out += '"';
    for (const char c : f) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// One parsed record. line is where it starts, and columns[k] is the 1-based column of field k on
// the line where that field begins; both place refusals.
struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 0;
    std::vector<std::size_t> columns;  // where each field starts on its line
};

// Checks each lead byte and that the right number of continuation bytes follows, refusing two-byte
// leads below 0xC2; badAt is the offending lead byte's offset.
bool ValidUtf8(std::string_view s, std::size_t& badAt) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + n > s.size() || (n == 2 && b < 0xC2)) return badAt = i, false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return badAt = i, false;
        }
        i += n;
    }
    return true;
}

}  // namespace

LibraryReading ReadCsTimerCsv(std::string_view text, std::string_view name) {
    LibraryReading out;
    // Every refusal resets out first, so nothing read before the failure is returned.
    auto refuse = [&](ImportCode code, std::size_t line, std::size_t column, std::size_t solve = 0, std::string detail = {}) {
        out = LibraryReading{};
        out.error.code = code;
        out.error.line = line;
        out.error.column = column;
        out.error.solve = solve;
        out.error.detail = std::move(detail);
        return out;
    };
    // The BOM is removed before any position is computed, so lines and columns count from after
    // it.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (std::size_t bad = 0; !ValidUtf8(text, bad)) {
        const auto [line, column] = json::LineColumn(text, bad);
        return refuse(ImportCode::NotText, line, column);
    }
    // Records: fields separated by ';', quoted fields with "" for a quote (and line ends inside).
    std::vector<CsvRecord> records;
    // line and lineStart follow every '\n', including those inside quoted fields, so columns are
    // measured on the current physical line.
    std::size_t i = 0, line = 1, lineStart = 0;
    while (i < text.size()) {
        CsvRecord rec;
        rec.line = line;
        while (true) {
            rec.columns.push_back(i - lineStart + 1);
            std::string field;
            if (i < text.size() && text[i] == '"') {
                const std::size_t openLine = line, openColumn = i - lineStart + 1;
                ++i;
                while (true) {
                    if (i >= text.size()) return refuse(ImportCode::UnclosedQuote, openLine, openColumn);
                    if (text[i] == '"') {
                        // Inside a quoted field a doubled quote is one literal quote, and a single
                        // quote closes the field.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n') {
                        ++line;
                        lineStart = i + 1;
                    }
                    field += text[i++];
                }
            } else {
                while (i < text.size() && text[i] != ';' && text[i] != '\n' && text[i] != '\r') field += text[i++];
            }
            rec.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ';') {
                ++i;
                continue;
            }
            // CRLF and LF both end a record; a CR followed by anything but LF leaves text, which
            // is refused below.
            if (i < text.size() && text[i] == '\r') ++i;
            if (i < text.size() && text[i] == '\n') {
                ++i;
                ++line;
                lineStart = i;
            } else if (i < text.size()) {
                return refuse(ImportCode::WrongFieldCount, line, i - lineStart + 1);  // text after a closing quote
            }
            break;
        }
        // A line with no text parses as one empty field and is skipped, and so is a line holding
        // only "".
        if (rec.fields.size() == 1 && rec.fields[0].empty()) continue;  // a blank line
        records.push_back(std::move(rec));
    }
    // Only blank lines, or nothing left after the BOM, gives Empty with no position.
    if (records.empty()) return refuse(ImportCode::Empty, 0, 0);
    const auto& header = records[0].fields;
    static const std::vector<std::string> kHeader{"No.", "Time", "Comment", "Scramble", "Date"};
    // The header must be the five fixed names and then P.1, P.2 and so on in sequence, with at
    // least P.1; e.g. six fields end in P.1, and seven in P.1;P.2.
    bool good = header.size() >= 6 && std::equal(kHeader.begin(), kHeader.end(), header.begin());
    for (std::size_t p = 5; good && p < header.size(); ++p) good = header[p] == "P." + std::to_string(p - 4);
    if (!good) return refuse(ImportCode::BadHeader, 1, 1);
    TimerSession session;
    session.name = std::string(name);
    session.number = 1;
    // r numbers data rows from 1, with the header as record 0, and is reported as the solve; blank
    // lines are not counted.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& rec = records[r];
        // Each row needs exactly the header's field count; detail carries the count found.
        if (rec.fields.size() != header.size()) {
            return refuse(ImportCode::WrongFieldCount, rec.line, 1, r, std::to_string(rec.fields.size()));
        }
        Solve s;
        std::string_view t = rec.fields[1];
        const auto badTime = [&] { return refuse(ImportCode::BadCsvTime, rec.line, rec.columns[1], r, std::string(t)); };
        std::optional<std::int64_t> ms;
        // A plain "DNF" has no time in the Time column, so the time comes from the first P column.
        if (t == "DNF") {
            s.penalty = Penalty::Dnf;
            ms = ParseSeconds(rec.fields[5]);
        } else if (t.starts_with("DNF(") && t.ends_with(")")) {
            s.penalty = Penalty::Dnf;
            ms = ParseSeconds(t.substr(4, t.size() - 5));
        } else if (t.ends_with("+")) {
            s.penalty = Penalty::Plus2;
            ms = ParseSeconds(t.substr(0, t.size() - 1));
            if (ms && *ms < kPlus2Ms) return badTime();
            if (ms) *ms -= kPlus2Ms;
        } else {
            ms = ParseSeconds(t);
        }
        if (!ms) return badTime();
        s.timeMs = *ms;
        s.comment = rec.fields[2];
        s.scramble = rec.fields[3];
        if (!ParseDateText(rec.fields[4], s.date)) {
            return refuse(ImportCode::BadCsvDate, rec.line, rec.columns[4], r, rec.fields[4]);
        }
        session.solves.push_back(std::move(s));
    }
    out.library.sessions.push_back(std::move(session));
    return out;
}

// Writes a single P.1 column holding the raw time, so ReadCsTimerCsv reads rows back. DNF shows
// its time in parentheses, and +2 shows the time plus kPlus2Ms followed by '+'. Rows are numbered
// from 1, and only comments and scrambles may need quotes.
std::string WriteCsTimerCsv(const TimerSession& session) {
    std::string out = "No.;Time;Comment;Scramble;Date;P.1\n";
    for (std::size_t i = 0; i < session.solves.size(); ++i) {
        const Solve& s = session.solves[i];
        out += std::to_string(i + 1);
        out += ';';
        if (s.penalty == Penalty::Dnf) out += "DNF(" + MsText(s.timeMs) + ")";
        else if (s.penalty == Penalty::Plus2) out += MsText(s.timeMs + kPlus2Ms) + "+";
        else out += MsText(s.timeMs);
        out += ';';
        AppendCsvField(out, s.comment);
        out += ';';
        AppendCsvField(out, s.scramble);
        out += ';';
        out += DateText(s.date);
        out += ';';
        out += MsText(s.timeMs);
        out += '\n';
    }
    return out;
}

}  // namespace vx::stats
