/*
 * Reports refusals and handles the notation options for the command-line tool. PrintRefusal writes
 * one escaped line to stderr and sets a file-level flag. UsageError adds the pointer to --help and
 * returns 2. main reads the flag through RefusalPrinted to decide whether a command that returned
 * 2 still needs a general line. Commands call TakeNotationOption before parsing their own options,
 * and ReadFormulaArgument reports its own refusals before giving no value.
 */
#include "app/cli_notation.h"

#include <cstdio>
#include <string>

#include "notation/printer.h"

namespace vx::cli {

namespace {
// Set by the first refusal and never reset for the life of the process.
bool printed = false;
}  // namespace

std::string EscapedForOneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    // Bytes from 0x80 up pass through unchanged, so UTF-8 text stays readable. Control bytes
    // become two lowercase hex digits: byte 0x1B is written as the four characters \x1b.
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\n') out += "\\n";
        else if (ch == '\r') out += "\\r";
        else if (ch == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
        else out.push_back(ch);
    }
    return out;
}

void PrintRefusal(std::string_view what) {
    const std::string line = "vorlix444-cli: " + EscapedForOneLine(what) + "\n";
    std::fputs(line.c_str(), stderr);
    printed = true;
}

int UsageError(std::string_view what) {
    PrintRefusal(std::string(what) + " (see vorlix444-cli --help)");
    return 2;
}

bool RefusalPrinted() { return printed; }

// i advances only past words that are not taken. Erasing an option and its value leaves i on the
// next word. --lowercase is taken only when `lowercase` is given; otherwise it stays in args for
// the command to refuse.
int TakeNotationOption(Args& args, Notation& notation, Lowercase* lowercase) {
    bool seen = false, lowercaseSeen = false;
    for (std::size_t i = 0; i < args.size();) {
        if (lowercase && args[i] == "--lowercase") {
            if (lowercaseSeen) return UsageError("--lowercase given twice");
            if (i + 1 == args.size()) return UsageError("--lowercase needs wide or slice");
            const auto l = LowercaseFromName(args[i + 1]);
            if (!l) return UsageError("--lowercase needs wide or slice, not \"" + std::string(args[i + 1]) + "\"");
            *lowercase = *l;
            lowercaseSeen = true;
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            continue;
        }
        if (args[i] != "--notation") {
            ++i;
            continue;
        }
        if (seen) return UsageError("--notation given twice");
        if (i + 1 == args.size()) return UsageError("--notation needs vorlix or wca");
        const auto n = NotationFromName(args[i + 1]);
        if (!n) return UsageError("--notation needs vorlix or wca, not \"" + std::string(args[i + 1]) + "\"");
        notation = *n;
        seen = true;
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    }
    return 0;
}

// The refusal's English message goes through PrintRefusal, so the error reaches stderr as one
// line.
std::optional<std::string> ReadFormulaArgument(std::string_view text, Notation notation, Lowercase lowercase) {
    const Reading r = ReadTyped(text, notation, lowercase);
    if (!r.ok()) {
        PrintRefusal(RefusalMessageEn(*r.refusal));
        return std::nullopt;
    }
    return r.Formula();
}

std::optional<std::string> ReadFormulaArgument(const std::optional<std::string_view>& text, Notation notation,
                                               Lowercase lowercase) {
    // An absent argument gives an empty string, not an absent value, so callers treat it as a
    // formula that reads.
    return text ? ReadFormulaArgument(*text, notation, lowercase) : std::string();
}

void PrintStandardRecord(const MainState& st) {
    std::printf("wca: %s\n", PrintRecord(st.MoveRecord, Notation::Wca).c_str());
}

}  // namespace vx::cli
