#include "app/cli_notation.h"

#include <cstdio>

#include "notation/printer.h"

namespace vx::cli {

int UsageError(std::string_view what) {
    std::fprintf(stderr, "vorlix444-cli: %.*s\n", static_cast<int>(what.size()), what.data());
    return 2;
}

int TakeNotationOption(Args& args, Notation& notation) {
    bool seen = false;
    for (std::size_t i = 0; i < args.size();) {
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

std::optional<std::string> ReadFormulaArgument(std::string_view text, Notation notation) {
    const Reading r = ReadTyped(text, notation);
    if (!r.ok()) {
        std::fprintf(stderr, "vorlix444-cli: %s\n", RefusalMessageEn(*r.refusal).c_str());
        return std::nullopt;
    }
    return r.Formula();
}

void PrintStandardRecord(const MainState& st) {
    std::printf("wca: %s\n", PrintRecord(st.MoveRecord, Notation::Wca).c_str());
}

}  // namespace vx::cli
