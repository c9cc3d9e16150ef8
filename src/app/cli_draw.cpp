// draw: a picture of a position, the oblique view or the net, as PNG or SVG.
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "app/cli_notation.h"
#include "app/cli_study.h"
#include "formula/executor.h"

#if VX_HAVE_PICTURE
#include <QString>

#include "view/picture.h"
#endif

namespace vx::cli {

namespace {

// The smallest and largest picture width --size accepts; a value outside 16..8192 is a usage error
// and is never clamped.
constexpr int kMinSize = 16;
constexpr int kMaxSize = 8192;

}  // namespace

// Returns 2 for a usage error, kStatusRefused for a formula that cannot be read, and 1 for a start
// position that cannot be used or a picture that cannot be written. The output name is checked
// before the formula is read, so a bad suffix is reported first.
int Draw(const Args& given) {
    // A copy, because TakeNotationOption erases the options it takes.
    Args args = given;
    Notation notation = Notation::Vorlix;
    Lowercase lowercase = Lowercase::Wide;
    // A nonzero status means the usage error has already been printed.
    if (const int status = TakeNotationOption(args, notation, &lowercase)) return status;
    StartPosition start;
    std::optional<std::string_view> typed, output;
    bool net = false;
    int size = 480;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string option(args[i]);
        if (option == "--net") {
            net = true;
        } else if (option == "--size") {
            // The value is consumed only when one follows. A missing value, a non-number or
            // trailing text such as "480px" all give no value.
            const auto n = i + 1 < args.size() ? ParseNumber<int>(args[++i]) : std::nullopt;
            if (!n || *n < kMinSize || *n > kMaxSize)
                return UsageError("--size needs a width in pixels from " + std::to_string(kMinSize) + " to " +
                                  std::to_string(kMaxSize));
            size = *n;
        } else if (option == "--output") {
            if (output) return UsageError("--output given twice");
            if (i + 1 == args.size()) return UsageError("--output needs a FILE ending in .png or .svg");
            output = args[++i];
        } else if (option == "--state" || option == "--facelets") {
            // Any second position option is refused. "--state a --state b" names the repeat, while
            // "--state a --facelets b" says the two exclude each other.
            if (start.stateFile || start.facelets)
                return UsageError(start.stateFile && option == "--state"   ? "--state given twice"
                                  : start.facelets && option == "--facelets" ? "--facelets given twice"
                                                                             : "--state and --facelets exclude each other");
            if (i + 1 == args.size()) return UsageError(option == "--state" ? "--state needs a FILE" : "--facelets needs a STRING");
            (option == "--state" ? start.stateFile : start.facelets) = args[++i];
        } else if (option.starts_with("--")) {
            return UsageError("unknown option " + option);
        } else if (typed) {
            return UsageError("draw takes one FORMULA (quote a formula with blanks)");
        } else {
            typed = args[i];
        }
    }
    if (!output) return UsageError("draw needs --output FILE (.png or .svg)");
    const std::string file(*output);
    // Compares the last characters lowercased against a lowercase suffix, so "Cube.PNG" is
    // accepted as well as "cube.png".
    const auto endsWith = [&](std::string_view suffix) {
        if (file.size() < suffix.size()) return false;
        for (std::size_t k = 0; k < suffix.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(file[file.size() - suffix.size() + k])) != suffix[k]) return false;
        return true;
    };
    if (!endsWith(".png") && !endsWith(".svg")) return UsageError("--output needs a FILE ending in .png or .svg, not \"" + file + "\"");
    // An absent FORMULA reads as the empty formula, so the picture shows the start position as it
    // is. A refusal has already been printed here.
    const auto read = ReadFormulaArgument(typed, notation, lowercase);
    if (!read) return kStatusRefused;
    const std::string& formula = *read;
    MainState st = HeadlessState();
    // The start position is placed before the formula runs, so the formula acts on the chosen
    // start rather than on the solved cube.
    if (!PlaceStartPosition(st, start)) return 1;
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, formula);
#if VX_HAVE_PICTURE
    PictureOptions options;
    options.kind = net ? PictureKind::Net : PictureKind::Oblique;
    options.width = size;
    const PictureWriteResult r = WritePicture(st.CubeState, options, QString::fromStdString(file));
    if (!r.ok()) {
        // The name was checked above, so only the writing can fail here.
        PrintRefusal("cannot write " + file + ": " + r.detail.toStdString());
        return 1;
    }
    return 0;
#else
    (void)net;
    (void)size;
    // Without picture support every argument is still checked before this refusal, so a usage
    // error still gives status 2.
    PrintRefusal("this build draws no pictures (it was built without Qt)");
    return 1;
#endif
}

}  // namespace vx::cli
