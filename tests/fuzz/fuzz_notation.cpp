// libFuzzer target: any text, read in either notation, ends in the program's tokens or a refusal.
// What is read prints in both notations and reads back as the same tokens, and it runs on the
// model; a refusal names a place inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formula/executor.h"
#include "notation/notation.h"
#include "notation/printer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vx;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (Notation n : {Notation::Vorlix, Notation::Wca}) {
        const Reading r = ReadTyped(text, n);
        if (!r.ok()) {
            if (!r.tokens.empty() || r.refusal->position < 1 || r.refusal->position > size + 1) std::abort();
            if (RefusalMessageJa(*r.refusal).empty() || RefusalMessageEn(*r.refusal).empty()) std::abort();
            continue;
        }
        const std::string formula = r.Formula();
        for (Notation m : {Notation::Vorlix, Notation::Wca}) {
            const Reading back = ReadTyped(PrintFormula(formula, m), m);
            if (!back.ok() || back.Formula() != formula) std::abort();
        }
        MainState st;
        st.AnimationEnabled = kFalse;
        HeadlessHooks hooks(st);
        Shikiset(st, hooks, formula);
        if (!(st.Snapshot == st.CubeState)) std::abort();
    }
    return 0;
}
