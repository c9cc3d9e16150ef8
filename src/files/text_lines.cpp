/*
 * Splits a stream into lines under caps and writes lines back with CR LF, the part the settings
 * and saved-state files share.
 */
#include "files/text_lines.h"

#include <istream>
#include <ostream>

namespace vx {

std::vector<std::string> ReadTextLines(std::istream& in, const LineLimits& limits) {
    std::vector<std::string> lines;
    std::string line;
    bool inLine = false;  // some character of the current line has been read
    std::size_t total = 0;
    // Bytes come straight from the stream buffer, so no whitespace skipping applies; reading stops
    // at the line or byte cap with the rest unread.
    std::streambuf* buf = in.rdbuf();
    if (buf == nullptr) return lines;
    while (lines.size() < limits.maxLines && total < limits.maxTotalBytes) {
        const auto c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) break;
        ++total;
        const char ch = std::char_traits<char>::to_char_type(c);
        if (ch == '\r' || ch == '\n') {
            // CR LF is one line end counting two bytes; the LF is only peeked, so a lone CR ends a
            // line without consuming the next byte.
            if (ch == '\r' && buf->sgetc() == '\n') {
                buf->sbumpc();
                ++total;
            }
            lines.push_back(std::move(line));
            line.clear();
            inLine = false;
            continue;
        }
        inLine = true;
        // Bytes past maxLineBytes are still read and counted, but dropped.
        if (line.size() < limits.maxLineBytes) line.push_back(ch);
    }
    // A last line without its end, or one cut off by the byte cap, is still kept.
    if (inLine && lines.size() < limits.maxLines) lines.push_back(std::move(line));
    return lines;
}

void WriteTextLines(std::ostream& out, const std::vector<std::string_view>& lines) {
    for (std::string_view l : lines) {
        out.write(l.data(), static_cast<std::streamsize>(l.size()));
        out.write("\r\n", 2);
    }
}

}  // namespace vx
