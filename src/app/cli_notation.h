// The command-line tool's side of the notations: the --notation option, typed formula
// arguments read and checked, usage errors that say what was wrong, the record in standard notation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/cli_commands.h"
#include "model/main_state.h"
#include "notation/notation.h"

namespace vx::cli {

// A command's result for a refused formula: exit status 2 with its one line.
inline constexpr int kStatusRefused = -2;

// Every refusal is one line on stderr: "vorlix444-cli: <what>", where a line end or another
// control character inside `what` (a file name, an option's value as typed) is written escaped
// (\n, \r, \t, \xHH), so that it never starts a second line.
void PrintRefusal(std::string_view what);
std::string EscapedForOneLine(std::string_view text);

// Prints "vorlix444-cli: <what> (see vorlix444-cli --help)" as PrintRefusal does and returns 2.
int UsageError(std::string_view what);

// Whether a refusal has been printed (a command that returns 2 without one gets a general line).
bool RefusalPrinted();

// Takes "--notation vorlix|wca" out of `args` (wherever it stands), and for a command that reads
// formulas "--lowercase wide|slice" (how standard notation reads "r": Rw, or the inner layer
// 2R). Returns 0, or the status of a usage error already reported.
int TakeNotationOption(Args& args, Notation& notation, Lowercase* lowercase = nullptr);

// A formula argument read as typed text in `notation`. A refusal is reported on stderr in one
// line ("vorlix444-cli: character 6, "'": ...") and gives no value.
std::optional<std::string> ReadFormulaArgument(std::string_view text, Notation notation,
                                               Lowercase lowercase = Lowercase::Wide);
// The same for a FORMULA argument that may be absent: none reads as the empty formula.
std::optional<std::string> ReadFormulaArgument(const std::optional<std::string_view>& text, Notation notation,
                                               Lowercase lowercase = Lowercase::Wide);

// "wca: " and the move record in standard notation, oldest first.
void PrintStandardRecord(const MainState& st);

}  // namespace vx::cli
