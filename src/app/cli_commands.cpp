#include "app/cli_commands.h"

#include <cstdio>
#include <string>

#include "formula/completion.h"
#include "formula/executor.h"
#include "model/cube.h"

namespace vx::cli {

namespace {

char LetterFor(StickerColor c) {
    for (std::size_t f = 0; f < 6; ++f)
        if (FaceColor[f] == c) return kColourLetter[f];
    return '?';
}

void PrintCube(const MainState& st) {
    for (Face f : kAllFaces) {
        std::string line = {FaceLetter(f), ':', ' '};
        for (int i = 1; i <= 16; ++i) line.push_back(LetterFor(st.CubeState(f, i)));
        std::printf("%s\n", line.c_str());
    }
    std::printf("record: %s\n", st.MoveRecord.c_str());
}

}  // namespace

int Apply(const Args& args) {
    if (args.size() != 1) return 2;
    MainState st;
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, CompleteFormula(args[0]));
    PrintCube(st);
    return 0;
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands{
        {"apply", &Apply},
    };
    return commands;
}

}  // namespace vx::cli
