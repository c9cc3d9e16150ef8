// vorlix444-cli: the cube model, the executor and the solver from the command line.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_commands.h"
#include "app/cli_notation.h"

#ifndef VX_VERSION
// The version --version prints when the build defines none.
#define VX_VERSION "0"
#endif

namespace {

// Printed for --help, followed by kHelpDetails; a refusal line points to --help rather than
// printing this.
constexpr const char* kUsage =
    "usage:\n"
    "  vorlix444-cli apply FORMULA\n"
    "      from the solved cube, run FORMULA (completed as the formula box completes it)\n"
    "      and print the six faces, the move record and the facelet string\n"
    "  vorlix444-cli solve [--state FILE | --facelets STRING] [FORMULA]\n"
    "      solve the position FORMULA makes from the solved cube (or from FILE, a saved\n"
    "      state, or from STRING, 96 facelet letters U R F D L B);\n"
    "      print every formula the solver runs, then \"moves: N solved: yes|no\"\n"
    "  vorlix444-cli solve --steps [--short] [--json] [--state FILE | --facelets STRING] [FORMULA]\n"
    "      print the solver's solution step by step, each step's formulas under its name with\n"
    "      its counts (obtm, stm, etm), then the totals; --json: one JSON object;\n"
    "      with --short the short solver's phases the same way\n"
    "  vorlix444-cli bench [--count N] [--seed S]\n"
    "      solve N scrambles of 25 random turns and print the statistics\n"
    "  vorlix444-cli solve --short [--nodes N] [--time-limit MS] [--threads N] [--state FILE] [FORMULA]\n"
    "      solve with the short solver: print each phase's formula, then \"moves: N solved: yes|no\"\n"
    "      (N counts outer-block turns; rotations count 0); --nodes bounds the search (default\n"
    "      2000000 positions: the same answer on every machine), --time-limit caps its time\n"
    "      (a line on stderr says when it cut the search)\n"
    "  vorlix444-cli solve --short --batch FILE|- [--nodes N] [--time-limit MS] [--threads N]\n"
    "      one position a line (96 facelet letters, or a formula applied to the solved cube),\n"
    "      solved on all cores; one line each in input order: \"SOLUTION (N)\" or \"line K: error: WHY\"\n"
    "  vorlix444-cli bench --short [--random-state] [--count N] [--seed S] [--nodes N] [--time-limit MS] [--threads N]\n"
    "      solve N positions (default 100; random states, or 25 random turns) with the short solver;\n"
    "      print the statistics, the time per position, the table time and the peak memory\n"
    "  vorlix444-cli scramble --random-state [--seed S]\n"
    "      print a scramble that makes a uniformly random position\n"
    "  vorlix444-cli draw [--state FILE | --facelets STRING] [FORMULA] --output FILE.png|FILE.svg\n"
    "                     [--net] [--size PIXELS]\n"
    "      write a picture of the position (the window's oblique view, or with --net the net\n"
    "      of a scramble sheet), PIXELS wide (default 480)\n"
    "  vorlix444-cli stats FILE [--json]\n"
    "      the figures of every session of FILE (a csTimer JSON or CSV export, or a solve\n"
    "      database): count, best, worst, mean, current and best mo3 ao5 ao12 ao50 ao100;\n"
    "      with --json one object, times in whole milliseconds, \"DNF\", null for too few solves;\n"
    "      a file that cannot be read or is refused: one line on stderr, status 1\n"
    "  vorlix444-cli --help | --version\n"
    "  apply, solve, bench and draw take --notation vorlix|wca (default vorlix): how FORMULA is\n"
    "      read and how formulas are printed; apply, solve and draw take --lowercase wide|slice\n"
    "      (default wide): standard notation's r read as Rw, or as the inner layer 2R\n";

// What --help adds to the usage: the notations and the face lines of apply.
constexpr const char* kHelpDetails =
    "\n"
    "notation (--notation, default vorlix): how FORMULA is read and how formulas are printed\n"
    "  vorlix  the program's tokens: a layer (U D F B R L, u d f b r l = the second layer,\n"
    "          Uw .. Lw, uw rw fw = both middle layers, X Y Z = the whole cube like U F R)\n"
    "          and a direction (+ clockwise, - anticlockwise, 2 half turn); a token typed\n"
    "          without a direction gets +, so RU runs R+U+; blanks may separate tokens\n"
    "  wca     standard notation: R R' R2, Rw and r (two layers), 3Rw, 2R (the second layer\n"
    "          alone), 2-3Rw (both middle layers), x y z, (R U)2, [R, U], [R: U], // comments;\n"
    "          moves are separated by blanks; with --lowercase slice, r u2 .. are the inner\n"
    "          layer alone (r = 2R), as older 4x4x4 formulas write them; 3r 2-3r read the same\n"
    "Every refusal is one line on stderr that says what was refused and why: status 2 for a\n"
    "usage error or a formula that cannot be read, 1 for a position or file that cannot be used.\n"
    "\n"
    "face lines (apply): \"U: \" .. \"D: \" in the order U F R B L D, each with the colours\n"
    "of cells 1..16 as letters: W white, R red, B blue, O orange, G green, Y yellow, ? other.\n"
    "  U  seen from above with the B edge at the top, row by row from the B-L corner:\n"
    "     1 2 3 4 along B, 13 14 15 16 along F\n"
    "  F R B L  seen from outside with the U edge at the top, column by column from the\n"
    "     right-hand column, each top to bottom: 1 2 3 4 is the right-hand column\n"
    "  D  seen from below with the B edge at the top (R on the left), row by row:\n"
    "     1 is the corner at B and R, 16 the corner at F and L\n"
    "Then \"record: \" with the move record as the program keeps it (newest first, tokens\n"
    "back to back) and \"wca: \" with the same moves in standard notation, oldest first.\n"
    "Then \"facelets: \" with the 96 facelet letters, and \"counts: obtm N stm N etm N\": the\n"
    "moves in the three metrics (OBTM: inner layers alone count 2, rotations 0; STM: any block\n"
    "of layers 1, rotations 0; ETM: every token 1).\n";

}  // namespace

// --help, -h and --version are recognised only as the first argument. Otherwise the first word
// names the command, and the command receives the remaining words.
int main(int argc, char** argv) {
    // argv[0] is skipped; the views point into argv, which lives for the whole process.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelpDetails, stdout);
        return 0;
    }
    if (!args.empty() && args[0] == "--version") {
        std::puts("vorlix444-cli " VX_VERSION);
        return 0;
    }
    // Starts at 2, so that a missing or unknown command exits with the usage status.
    int status = 2;
    if (args.empty()) {
        vx::cli::UsageError("no command given");
    } else {
        const std::string_view cmd = args[0];
        // The command name is removed so that the command parses only its own arguments.
        args.erase(args.begin());
        bool known = false;
        // The loop does not stop at a match. Every entry whose name matches runs, and known
        // records that at least one did.
        for (const auto& c : vx::cli::Commands()) {
            if (cmd == c.name) {
                status = c.run(args);
                known = true;
            }
        }
        // A first word beginning with "-" is reported as an option: "--json" gives "unknown option
        // --json", while "frob" gives "unknown command frob".
        if (!known) vx::cli::UsageError(std::string(cmd.starts_with("-") ? "unknown option " : "unknown command ") + std::string(cmd));
    }
    // A refused formula has already printed its own line, so it maps straight to 2 and skips the
    // general line below.
    if (status == vx::cli::kStatusRefused) return 2;
    // A refusal is one line that says what was wrong; --help shows the usage.
    if (status == 2 && !vx::cli::RefusalPrinted()) vx::cli::UsageError("the arguments cannot be used");
    // Any other status, including 0 and 1, is the exit status as the command returned it.
    return status;
}
