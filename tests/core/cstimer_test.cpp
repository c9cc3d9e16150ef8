// csTimer's JSON and CSV files: what is kept, what a round trip gives back, and the refusals
// with the place that is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/cstimer.h"

using namespace vx::stats;

namespace {

// Two sessions as csTimer writes them (compact): a +2, a DNF, a comment with a quote and a line
// end, Japanese text, a solve with phase splits and a fifth element, a session renamed by the user,
// and properties with more than the session data.
const std::string kFile =
    R"({"session1":[[[0,12345],"R U R' U'","",1700000000],[[2000,11000],"F2 Rw","\"fast\"\nlucky",1700000060],)"
    R"([[-1,30500],"Uw2 r","",1700000120]],"session3":[[[0,9870,4000,2000],"L D","日本",1700000200,{"m":"x"}]],)"
    R"("properties":{"sessionData":"{\"1\":{\"name\":1,\"opt\":{},\"rank\":1,\"stat\":[3,1,11672]},\"3\":{\"name\":\"OH\",\"opt\":{\"scrType\":\"444wca\"},\"rank\":2}}","useMilli":true,"session":3}})";

}  // namespace

// A session's number comes from its "sessionN" key and its name from the matching sessionData
// entry, where the number 1 reads as "1". The first time element is the penalty: 0 for none, 2000
// for +2, -1 for DNF. The stored time excludes the two seconds, so [2000,11000] keeps 11000. Time
// elements after the second, such as ",4000,2000", and elements after the date are kept as raw
// text.
TEST(CsTimerJson, ReadsEverySessionPenaltyScrambleCommentAndDate) {
    const LibraryReading r = ReadCsTimerJson(kFile);
    ASSERT_TRUE(r.error.ok()) << static_cast<int>(r.error.code) << " line " << r.error.line << ":" << r.error.column;
    const auto& lib = r.library;
    ASSERT_EQ(lib.sessions.size(), 2u);
    EXPECT_EQ(lib.sessions[0].name, "1");  // a number as name reads as its text
    EXPECT_EQ(lib.sessions[0].number, 1);
    EXPECT_EQ(lib.sessions[1].name, "OH");
    EXPECT_EQ(lib.sessions[1].number, 3);
    const auto& s = lib.sessions[0].solves;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0], (Solve{12345, Penalty::None, "R U R' U'", "", 1700000000, "", ""}));
    EXPECT_EQ(s[1], (Solve{11000, Penalty::Plus2, "F2 Rw", "\"fast\"\nlucky", 1700000060, "", ""}));
    EXPECT_EQ(s[2], (Solve{30500, Penalty::Dnf, "Uw2 r", "", 1700000120, "", ""}));
    EXPECT_EQ(lib.sessions[1].solves[0], (Solve{9870, Penalty::None, "L D", "日本", 1700000200, ",4000,2000", R"(,{"m":"x"})"}));
}

// Writing what was read must give back the input byte for byte, so key order, the compact form and
// the kept extra text all survive.
TEST(CsTimerJson, RoundTripGivesTheSameText) {
    const LibraryReading r = ReadCsTimerJson(kFile);
    ASSERT_TRUE(r.error.ok());
    EXPECT_EQ(WriteCsTimerJson(r.library), kFile);

    // The same file spread over lines and with escaped characters reads as the same library.
    std::string pretty = kFile;
    // Each "],[" becomes "],\n  [", and at then moves 5 past the match, so the search resumes at
    // the inserted "[" and never matches its own insertion.
    for (std::size_t at = 0; (at = pretty.find("],[", at)) != std::string::npos; at += 5) pretty.replace(at, 3, "],\n  [");
    const std::string escaped = "\\u65e5\\u672c";
    pretty.replace(pretty.find("日本"), std::string("日本").size(), escaped);
    const LibraryReading p = ReadCsTimerJson(pretty);
    ASSERT_TRUE(p.error.ok()) << static_cast<int>(p.error.code) << " line " << p.error.line << ":" << p.error.column;
    EXPECT_EQ(p.library, r.library);
}

// A renamed session and a new one must both survive a write and a read. Sessions come back in
// vector order, not sorted by number. The renamed session keeps its other sessionData settings,
// such as scrType, next to its new name.
TEST(CsTimerJson, SessionsAddedOrRenamedGetTheirSessionData) {
    LibraryReading r = ReadCsTimerJson(kFile);
    ASSERT_TRUE(r.error.ok());
    r.library.sessions[1].name = "片手";
    TimerSession fresh;
    fresh.name = "Blind";
    fresh.number = 2;
    fresh.solves.push_back(Solve{60000, Penalty::None, "R", "", 5, "", ""});
    r.library.sessions.push_back(fresh);
    const LibraryReading back = ReadCsTimerJson(WriteCsTimerJson(r.library));
    ASSERT_TRUE(back.error.ok());
    ASSERT_EQ(back.library.sessions.size(), 3u);
    EXPECT_EQ(back.library.sessions[1].name, "片手");
    EXPECT_EQ(back.library.sessions[2].name, "Blind");
    EXPECT_EQ(back.library.sessions[2].solves, fresh.solves);
    // The renamed session keeps its other settings.
    EXPECT_NE(back.library.sessions[1].data.find(R"("scrType":"444wca")"), std::string::npos);
}

// Without sessionData, a session is named by the digits of its key. A session listed in
// sessionData but with no "sessionN" list still appears, empty and numbered from its sessionData
// key.
TEST(CsTimerJson, NamesWithoutSessionDataAndSessionsWithoutSolves) {
    LibraryReading r = ReadCsTimerJson(R"({"session2":[]})");
    ASSERT_TRUE(r.error.ok());
    ASSERT_EQ(r.library.sessions.size(), 1u);
    EXPECT_EQ(r.library.sessions[0].name, "2");
    EXPECT_TRUE(r.library.sessions[0].solves.empty());

    // A session the session data knows but the file has no list for is an empty session.
    r = ReadCsTimerJson(R"({"session1":[],"properties":{"sessionData":"{\"1\":{\"name\":\"a\"},\"2\":{\"name\":\"b\"}}"}})");
    ASSERT_TRUE(r.error.ok());
    ASSERT_EQ(r.library.sessions.size(), 2u);
    EXPECT_EQ(r.library.sessions[1].name, "b");
    EXPECT_EQ(r.library.sessions[1].number, 2);
}

// line and column are 1-based and point at the offending character. "cut short" has 29 characters,
// so column 30 is just past the end. solve is the 1-based index of the bad solve and is 0 when no
// solve is involved. session names the key, and it is empty for file-level errors. Empty and
// NotAnObject carry no place, 0 and 0.
TEST(CsTimerJson, RefusesBadFilesWithThePlace) {
    struct Row {
        const char* what;
        std::string text;
        ImportCode code;
        std::size_t line, column;
        const char* session;
        std::size_t solve;
    };
    const std::vector<Row> rows{
        {"nothing", "  \n", ImportCode::Empty, 0, 0, "", 0},
        {"a list", "[1,2]", ImportCode::NotAnObject, 0, 0, "", 0},
        {"cut short", R"({"session1":[[[0,1],"R","",5])", ImportCode::NotJson, 1, 30, "", 0},
        {"a missing comma on line 2", "{\"session1\":[[[0,1],\"R\",\"\",5]\n[[0,1],\"R\",\"\",5]]}",
         ImportCode::NotJson, 2, 1, "", 0},
        {"text after the object", R"({"session1":[]} x)", ImportCode::NotJson, 1, 17, "", 0},
        {"a raw line end in a string", "{\"session1\":[[[0,1],\"R\nU\",\"\",5]]}", ImportCode::NotJson, 1, 23, "", 0},
        {"a session that is no list", R"({"session1":{"a":1}})", ImportCode::SessionNotArray, 1, 13, "session1", 0},
        {"a solve that is no list", R"({"session1":[[[0,1],"R","",5],7]})", ImportCode::SolveNotArray, 1, 31, "session1", 2},
        {"a solve without its date", R"({"session1":[[[0,1],"R",""]]})", ImportCode::SolveTooShort, 1, 14, "session1", 1},
        {"penalty 1000", R"({"session1":[[[1000,1],"R","",5]]})", ImportCode::BadPenalty, 1, 16, "session1", 1},
        {"a negative time", R"({"session2":[[[0,-5],"R","",5]]})", ImportCode::BadTime, 1, 18, "session2", 1},
        {"a time with a fraction", R"({"session1":[[[0,1.5],"R","",5]]})", ImportCode::BadTime, 1, 18, "session1", 1},
        {"a number as scramble", R"({"session1":[[[0,1],5,"",5]]})", ImportCode::BadScramble, 1, 21, "session1", 1},
        {"null as comment", R"({"session1":[[[0,1],"R",null,5]]})", ImportCode::BadComment, 1, 25, "session1", 1},
        {"a date as text", R"({"session1":[[[0,1],"R","","2020"]]})", ImportCode::BadDate, 1, 28, "session1", 1},
        {"the same session twice", R"({"session1":[],"session1":[]})", ImportCode::DuplicateSession, 1, 16, "session1", 0},
        {"session data that is no JSON", R"({"session1":[],"properties":{"sessionData":"{1:"}})", ImportCode::BadSessionData,
         1, 44, "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const LibraryReading r = ReadCsTimerJson(row.text);
        EXPECT_EQ(r.error.code, row.code);
        EXPECT_EQ(r.error.line, row.line);
        EXPECT_EQ(r.error.column, row.column);
        EXPECT_EQ(r.error.session, row.session);
        EXPECT_EQ(r.error.solve, row.solve);
        EXPECT_TRUE(r.library.sessions.empty());  // nothing half-read
    }
}

// Fields are separated by semicolons under a header row. 12.345 becomes 12345 ms; 13.00+ is a +2
// stored as 11000 without the penalty; DNF(1:02.50) is a DNF of 62500. Quoted fields keep
// semicolons, doubled quotes and line ends. Dates are read as UTC, so 2023-11-14 22:13:20 gives
// 1700000000, and the blank last line adds no solve.
TEST(CsTimerCsv, ReadsTimesPenaltiesQuotesAndDates) {
    const std::string csv =
        "\xEF\xBB\xBFNo.;Time;Comment;Scramble;Date;P.1\r\n"
        "1;12.345;;R U;2023-11-14 22:13:20;12.345\r\n"
        "2;13.00+;\"a;b \"\"c\"\"\";F2;2024-02-29 00:00:00;11.00\r\n"
        "3;DNF(1:02.50);\"two\nlines\";L;2023-11-14 22:13:20;1:02.50\r\n"
        "\r\n";
    const LibraryReading r = ReadCsTimerCsv(csv, "imported");
    ASSERT_TRUE(r.error.ok()) << static_cast<int>(r.error.code) << " line " << r.error.line;
    ASSERT_EQ(r.library.sessions.size(), 1u);
    EXPECT_EQ(r.library.sessions[0].name, "imported");
    const auto& s = r.library.sessions[0].solves;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0], (Solve{12345, Penalty::None, "R U", "", 1700000000, "", ""}));
    EXPECT_EQ(s[1], (Solve{11000, Penalty::Plus2, "F2", "a;b \"c\"", 1709164800, "", ""}));
    EXPECT_EQ(s[2], (Solve{62500, Penalty::Dnf, "L", "two\nlines", 1700000000, "", ""}));

    // The written file starts directly with the header, and writing again from what was read back
    // gives identical text.
    const std::string written = WriteCsTimerCsv(r.library.sessions[0]);
    EXPECT_EQ(written.substr(0, written.find('\n')), "No.;Time;Comment;Scramble;Date;P.1");
    const LibraryReading back = ReadCsTimerCsv(written, "imported");
    ASSERT_TRUE(back.error.ok());
    EXPECT_EQ(back.library, r.library);
    EXPECT_EQ(WriteCsTimerCsv(back.library.sessions[0]), written);
}

TEST(CsTimerCsv, RefusesBadFilesWithTheLine) {
    const std::string head = "No.;Time;Comment;Scramble;Date;P.1\n";
    struct Row {
        const char* what;
        std::string text;
        ImportCode code;
        std::size_t line, column, solve;
    };
    const std::vector<Row> rows{
        {"empty", "", ImportCode::Empty, 0, 0, 0},
        {"another header", "No,Time,Comment\n1,2,3\n", ImportCode::BadHeader, 1, 1, 0},
        {"a field short", head + "1;12.00;;R;2023-01-01 00:00:00;12.00\n2;12.00;;R;2023-01-01 00:00:00\n",
         ImportCode::WrongFieldCount, 3, 1, 2},
        {"a time that is a word", head + "1;fast;;R;2023-01-01 00:00:00;1\n", ImportCode::BadCsvTime, 2, 3, 1},
        {"a +2 shorter than two seconds", head + "1;1.50+;;R;2023-01-01 00:00:00;1\n", ImportCode::BadCsvTime, 2, 3, 1},
        {"29 February of 2023", head + "1;12.00;;R;2023-02-29 00:00:00;12.00\n", ImportCode::BadCsvDate, 2, 12, 1},
        {"an open quote", head + "1;12.00;\"no end;R;2023-01-01 00:00:00;12.00\n", ImportCode::UnclosedQuote, 2, 9, 0},
        {"bytes that are no text", head + "1;12.00;\xff;R;2023-01-01 00:00:00;12.00\n", ImportCode::NotText, 2, 9, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const LibraryReading r = ReadCsTimerCsv(row.text, "x");
        EXPECT_EQ(r.error.code, row.code);
        EXPECT_EQ(r.error.line, row.line);
        EXPECT_EQ(r.error.column, row.column);
        EXPECT_EQ(r.error.solve, row.solve);
        EXPECT_TRUE(r.library.sessions.empty());
    }
}

// ParseDateText and DateText are inverses over UTC seconds. 2038-01-19 03:14:08 is 2147483648, one
// past the largest 32-bit signed value, so a 64-bit count is needed. 1900 is not a leap year,
// being divisible by 100 but not 400. Month 13, hour 24, a 'T' separator and a single-digit month
// are all refused.
TEST(CsTimerCsv, DatesAreUtcAndCheckedAgainstTheCalendar) {
    const std::vector<std::pair<std::string, std::int64_t>> good{
        {"1970-01-01 00:00:00", 0}, {"2000-02-29 23:59:59", 951868799}, {"2038-01-19 03:14:08", 2147483648LL}};
    for (const auto& [text, seconds] : good) {
        // s starts at -1, so a parse that returns true without setting it cannot pass the
        // comparison with the expected seconds.
        std::int64_t s = -1;
        EXPECT_TRUE(ParseDateText(text, s)) << text;
        EXPECT_EQ(s, seconds) << text;
        EXPECT_EQ(DateText(seconds), text);
    }
    for (const char* bad : {"1900-02-29 00:00:00", "2023-13-01 00:00:00", "2023-01-01 24:00:00", "2023-01-01T00:00:00",
                            "2023-1-01 00:00:00"}) {
        std::int64_t s = 0;
        EXPECT_FALSE(ParseDateText(bad, s)) << bad;
    }
}
