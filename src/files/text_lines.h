// Reading and writing the one-value-per-line text files of the program.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// How much of a file the readers look at. Our files are a few kilobytes at most; the caps
// keep a stray large file (one endless line, megabytes of data) from stalling the window.
struct LineLimits {
    std::size_t maxLines;
    std::size_t maxLineBytes = 4096;       // the rest of a longer line is skipped
    std::size_t maxTotalBytes = 1u << 20;  // reading stops after this many bytes
};

// Reads up to `limits.maxLines` lines. A line ends at CR LF, at a lone LF or at a lone CR;
// the end of the stream ends the last line. A stream that ends right after a line end
// has no further (empty) line.
std::vector<std::string> ReadTextLines(std::istream& in, const LineLimits& limits);

// Writes every line followed by CR LF.
void WriteTextLines(std::ostream& out, const std::vector<std::string_view>& lines);

}  // namespace vx
