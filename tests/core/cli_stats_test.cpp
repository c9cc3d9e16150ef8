// vorlix444-cli stats: the figures of files against values worked out by hand, and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli_run.h"
#include "temp_dir.h"

using vx::test::RunCli;
using vx::testing::TempDir;
using vx::testing::WriteBytes;

namespace {

// A csTimer session of `times`: "12345" a time, "+12345" a +2 on it, "D12345" a DNF.
std::string Session(const std::vector<std::string>& times) {
    std::string out = "[";
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::string& t = times[i];
        // The prefix decides the penalty field: 2000 for a +2, -1 for a DNF, 0 otherwise. The
        // digits after the prefix are the time in milliseconds.
        const char* penalty = t[0] == '+' ? "2000" : t[0] == 'D' ? "-1" : "0";
        const std::string ms = t[0] == '+' || t[0] == 'D' ? t.substr(1) : t;
        if (i) out += ',';
        // Each solve is [[penalty,ms],scramble,comment,timestamp], with scramble "R U", an empty
        // comment and a timestamp that grows by one per solve.
        out += "[[" + std::string(penalty) + "," + ms + "],\"R U\",\"\"," + std::to_string(1700000000 + i) + "]";
    }
    return out + "]";
}

// Gives the figures of a session too short for ao5. Only mo3 can carry values, and every larger
// average is null for both current and best.
std::string NoAverages(const char* mo3Current, const char* mo3Best) {
    return std::string(R"("mo3":{"current":)") + mo3Current + R"(,"best":)" + mo3Best +
           R"(},"ao5":{"current":null,"best":null},"ao12":{"current":null,"best":null},)"
           R"("ao50":{"current":null,"best":null},"ao100":{"current":null,"best":null})";
}

int CountLines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(CliStats, JsonFiguresOfSmallSessions) {
    TempDir dir;
    struct Row {
        const char* what;
        std::vector<std::string> times;
        std::string figures;  // the object after "name"
    };
    // Worked figures: "+9000" counts as 11000, so the mean is 10500. The best mo3 of 10000, 11000
    // and 12500 is 33500/3, which rounds to 11167. In the last row, the final five solves drop the
    // 9000 and the DNF, which leaves 10000 three times.
    const std::vector<Row> rows{
        {"no solves", {}, R"("count":0,"best":null,"worst":null,"mean":null,)" + NoAverages("null", "null")},
        {"two solves: no mo3", {"10000", "+9000"},
         R"("count":2,"best":10000,"worst":11000,"mean":10500,)" + NoAverages("null", "null")},
        {"a DNF: worst and mean DNF, best mo3 before it", {"10000", "11000", "12500", "D9000"},
         R"("count":4,"best":10000,"worst":"DNF","mean":"DNF",)" + NoAverages(R"("DNF")", "11167")},
        {"ao5 with a +2 and a DNF; ties", {"10000", "D8000", "+8000", "10000", "9000", "10000"},
         R"("count":6,"best":9000,"worst":"DNF","mean":"DNF","mo3":{"current":9667,"best":9667},)"
         R"("ao5":{"current":10000,"best":10000},"ao12":{"current":null,"best":null},)"
         R"("ao50":{"current":null,"best":null},"ao100":{"current":null,"best":null})"},
    };
    std::string file = "{";
    std::string expected = "{\"sessions\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i) {
            file += ',';
            expected += ',';
        }
        // The file numbers its sessions from session1, and the output names each one by its number
        // alone.
        file += "\"session" + std::to_string(i + 1) + "\":" + Session(rows[i].times);
        expected += "{\"name\":\"" + std::to_string(i + 1) + "\"," + rows[i].figures + "}";
    }
    file += "}";
    expected += "]}\n";
    WriteBytes(dir / "export.txt", file);
    // With --json, the whole report is a single line ending in a newline.
    const auto r = RunCli("stats --json " + (dir / "export.txt").string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
}

// Twelve solves of a CSV export: ao12 drops the best and the DNF; the text output rounds averages
// and truncates singles to the hundredth.
TEST(CliStats, CsvAndTextOutput) {
    TempDir dir;
    // A semicolon-separated export with a header row. "20.00+" is a +2 whose total is 20.00, and
    // "DNF(9.00)" is a DNF whose raw time is 9.00.
    std::string csv = "No.;Time;Comment;Scramble;Date;P.1\n";
    const char* times[] = {"10.009", "11.00", "12.00", "13.00", "14.00", "15.00",
                           "16.00", "17.00", "18.00", "19.00", "20.00+", "DNF(9.00)"};
    for (int i = 0; i < 12; ++i) csv += std::to_string(i + 1) + ";" + times[i] + ";;R;2024-01-01 00:00:00;0\n";
    WriteBytes(dir / "mine.csv", csv);
    auto r = RunCli("stats " + (dir / "mine.csv").string());
    ASSERT_EQ(r.status, 0) << r.err;
    // ao12: 11..20 with the 20 a +2 of 18 = 11+..+19 + 20 = 155 / 10 = 15.50.
    // mo3 19, 20, DNF: DNF; best mo3 10.009 11 12 = 11.003 -> 11.00; ao5 best 11 12 13 = 12.00.
    EXPECT_EQ(r.out,
              "session: mine\n"
              "count: 12 (DNF 1)\n"
              "best: 10.00\n"
              "worst: DNF\n"
              "mean: DNF\n"
              "mo3: current DNF best 11.00\n"
              "ao5: current 19.00 best 12.00\n"
              "ao12: current 15.50 best 15.50\n"
              "ao50: current - best -\n"
              "ao100: current - best -\n");
    r = RunCli("stats --json " + (dir / "mine.csv").string());
    // JSON keeps the single in milliseconds, so 10.009 stays 10009 while the text shows 10.00.
    EXPECT_NE(r.out.find(R"("best":10009,)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"("ao12":{"current":15500,"best":15500})"), std::string::npos) << r.out;
}

TEST(CliStats, RefusalsAreOneLineWithTheReason) {
    TempDir dir;
    WriteBytes(dir / "bad.json", "{\"session1\":[[[0,1],\"R\",\"\",5],\n[[3,1],\"R\",\"\",5]]}");
    WriteBytes(dir / "bad.csv", "No.;Time;Comment;Scramble;Date;P.1\n1;quick;;R;2024-01-01 00:00:00;1\n");
    struct Row {
        std::string args;
        int status;
        std::string mustSay;
    };
    const std::vector<Row> rows{
        {"stats", 2, "stats needs a FILE"},
        {"stats a b", 2, "one FILE"},
        {"stats --jsn x", 2, "unknown option --jsn"},
        {"stats " + (dir / "missing.json").string(), 1, "no such file"},
        {"stats " + dir.path().string(), 1, "a directory"},
        {"stats " + (dir / "bad.json").string(), 1, "line 2, column 3 (session1 solve 2): the penalty must be 0, 2000 (+2) or -1"},
        {"stats --json " + (dir / "bad.csv").string(), 1, "line 2, column 3 (solve 1): the time \"quick\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args);
        const auto r = RunCli(row.args);
        EXPECT_EQ(r.status, row.status);
        // Every refusal is exactly one stderr line that carries the reason, with nothing on
        // stdout.
        EXPECT_EQ(CountLines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(row.mustSay), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}
