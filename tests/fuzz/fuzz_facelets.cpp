// libFuzzer target: any text given as a facelet string is read into a position the check
// passes, or refused with a reason in both languages; a position that is read prints back as
// the same letters (the blanks and line ends the reader drops aside) and reads again as the same
// cube.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/position_check.h"
#include "notation/facelets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vx;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FaceletReading r = ReadFacelets(text);
    if (!r.ok()) {
        if (r.verdict.japanese.empty() || r.verdict.english.empty()) std::abort();
        return 0;
    }
    if (!CheckPosition(r.cube).ok()) std::abort();
    const std::string printed = FaceletsOf(r.cube);
    std::string letters;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') letters.push_back(ch);
    if (printed.size() != kFaceletCount || printed != letters) std::abort();
    const FaceletReading again = ReadFacelets(printed);
    if (!again.ok() || !(again.cube == r.cube)) std::abort();
    return 0;
}
