/*
 * A small JSON reader and compact writer. Reader moves pos_ through its text and builds Value
 * trees, stamping each value with the byte offset where it starts; a failure is recorded through
 * Fail with a code and offset, and the failing call returns empty so callers stop. Numbers stay as
 * their source text and objects keep their members in order, duplicates included, so Append writes
 * a number back exactly as read. Parse reads a single document and refuses trailing text, and
 * LineColumn turns offsets into positions for messages.
 */
#include "stats/json.h"

#include <charconv>
#include <cstdio>

namespace vx::stats::json {

namespace {
// The top value has depth 0, so a value inside 65 open brackets is refused as too-deep, which
// keeps recursion bounded.
constexpr int kMaxDepth = 64;

// Encodes one code point as 1 to 4 bytes according to its range; ParseString maps unpaired
// surrogates to U+FFFD before calling it.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of a well-formed UTF-8 sequence starting at s[i], or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t cp;
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) { n = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { n = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { n = 4; cp = b & 0x07; }
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and surrogates are refused; e.g. C0 80 decodes to 0,
    // below the two-byte minimum of 0x80, so the result is 0.
    const std::uint32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

// A linear search returning the first member with the key, so with duplicate keys the earlier one
// wins.
const Value* Value::Find(std::string_view key) const {
    for (const auto& [k, v] : members) {
        if (k == key) return &v;
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    for (auto& [k, v] : members) {
        if (k == key) return &v;
    }
    return nullptr;
}

// Whole-number text only: "12" gives 12, while "12.0", "1e3" or a value out of int64 range give
// nothing.
std::optional<std::int64_t> Value::Integer() const {
    if (type != Type::Number) return std::nullopt;
    std::int64_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

// Skips only JSON's four whitespace characters.
void Reader::SkipBlanks() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
        ++pos_;
    }
}

// Blanks are skipped even when c is absent, so pos_ may have moved when the result is false.
bool Reader::Take(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

// Copies plain runs whole and handles one escape per loop; raw control characters below 0x20 are
// refused, and bytes above 0x7F must form well-formed UTF-8.
std::optional<std::string> Reader::ParseString() {
    SkipBlanks();
    if (pos_ >= text_.size()) return Fail(ErrorCode::UnexpectedEnd, pos_), std::nullopt;
    if (text_[pos_] != '"') return Fail(ErrorCode::UnexpectedCharacter, pos_), std::nullopt;
    ++pos_;
    std::string out;
    while (true) {
        // The plain run up to the next quote, backslash or control character in one piece.
        const std::size_t start = pos_;
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"' || c == '\\' || c < 0x20) break;
            if (c < 0x80) {
                ++pos_;
                continue;
            }
            const std::size_t n = Utf8Length(text_, pos_);
            if (n == 0) return Fail(ErrorCode::BadString, pos_), std::nullopt;
            pos_ += n;
        }
        out.append(text_.substr(start, pos_ - start));
        if (pos_ >= text_.size()) return Fail(ErrorCode::UnexpectedEnd, pos_), std::nullopt;
        const char c = text_[pos_];
        if (c == '"') {
            ++pos_;
            return out;
        }
        if (c != '\\') return Fail(ErrorCode::BadString, pos_), std::nullopt;
        const std::size_t escape = pos_;
        if (++pos_ >= text_.size()) return Fail(ErrorCode::UnexpectedEnd, pos_), std::nullopt;
        switch (text_[pos_++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                auto hex4 = [&](std::uint32_t& cp) {
                    if (pos_ + 4 > text_.size()) return false;
                    cp = 0;
                    for (int k = 0; k < 4; ++k) {
                        const int d = HexDigit(text_[pos_ + static_cast<std::size_t>(k)]);
                        if (d < 0) return false;
                        cp = cp * 16 + static_cast<std::uint32_t>(d);
                    }
                    pos_ += 4;
                    return true;
                };
                std::uint32_t cp;
                // Escape errors are reported at the backslash, not at the bad digit.
                if (!hex4(cp)) return Fail(ErrorCode::BadString, escape), std::nullopt;
                if (cp >= 0xD800 && cp <= 0xDBFF && pos_ + 1 < text_.size() && text_[pos_] == '\\' &&
                    text_[pos_ + 1] == 'u') {
                    const std::size_t save = pos_;
                    pos_ += 2;
                    std::uint32_t low;
                    if (hex4(low) && low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        pos_ = save;
                    }
                }
                // A surrogate without its pair has no UTF-8 form: it reads as U+FFFD.
                if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
                AppendUtf8(out, cp);
                break;
            }
            default: return Fail(ErrorCode::BadString, escape), std::nullopt;
        }
    }
}

// Checks JSON's number grammar and returns the matched slice of the source: an optional '-', no
// leading zero before more digits ("0" passes, "01" is refused), and a '.' or an exponent each
// need a digit after.
std::optional<std::string_view> Reader::ParseNumber() {
    SkipBlanks();
    const std::size_t start = pos_;
    auto digits = [&] {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        return pos_ - from;
    };
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    const std::size_t intStart = pos_;
    const std::size_t intDigits = digits();
    if (intDigits == 0 || (intDigits > 1 && text_[intStart] == '0')) return Fail(ErrorCode::BadNumber, start), std::nullopt;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        if (digits() == 0) return Fail(ErrorCode::BadNumber, start), std::nullopt;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (digits() == 0) return Fail(ErrorCode::BadNumber, start), std::nullopt;
    }
    return text_.substr(start, pos_ - start);
}

// Dispatches on the first character after blanks, which is also the value's offset. Depth is
// checked before anything else, so a too-deep value fails where it begins.
std::optional<Value> Reader::ParseValue(int depth) {
    SkipBlanks();
    if (depth > kMaxDepth) return Fail(ErrorCode::TooDeep, pos_), std::nullopt;
    if (pos_ >= text_.size()) return Fail(ErrorCode::UnexpectedEnd, pos_), std::nullopt;
    Value v;
    v.offset = pos_;
    const char c = text_[pos_];
    // A literal must match exactly, so "nul" fails as unexpected-character; letters after a whole
    // literal, as in "nullx", are left for the caller.
    auto word = [&](std::string_view w, Value::Type t) -> std::optional<Value> {
        if (text_.substr(pos_, w.size()) != w) return Fail(ErrorCode::UnexpectedCharacter, pos_), std::nullopt;
        pos_ += w.size();
        v.type = t;
        return std::move(v);
    };
    switch (c) {
        case 'n': return word("null", Value::Type::Null);
        case 't': return word("true", Value::Type::True);
        case 'f': return word("false", Value::Type::False);
        case '"': {
            auto s = ParseString();
            if (!s) return std::nullopt;
            v.type = Value::Type::String;
            v.text = std::move(*s);
            return v;
        }
        case '[': {
            ++pos_;
            v.type = Value::Type::Array;
            if (Take(']')) return v;
            while (true) {
                auto item = ParseValue(depth + 1);
                if (!item) return std::nullopt;
                v.items.push_back(std::move(*item));
                if (Take(']')) return v;
                // A missing separator is unexpected-end at the end of text and
                // unexpected-character otherwise.
                if (!Take(',')) return Fail(AtEnd() ? ErrorCode::UnexpectedEnd : ErrorCode::UnexpectedCharacter, pos_), std::nullopt;
            }
        }
        case '{': {
            ++pos_;
            v.type = Value::Type::Object;
            if (Take('}')) return v;
            while (true) {
                auto key = ParseString();
                if (!key) return std::nullopt;
                if (!Take(':')) return Fail(AtEnd() ? ErrorCode::UnexpectedEnd : ErrorCode::UnexpectedCharacter, pos_), std::nullopt;
                auto item = ParseValue(depth + 1);
                if (!item) return std::nullopt;
                // Members are appended in order with no duplicate check.
                v.members.push_back(Member{std::move(*key), std::move(*item)});
                if (Take('}')) return v;
                if (!Take(',')) return Fail(AtEnd() ? ErrorCode::UnexpectedEnd : ErrorCode::UnexpectedCharacter, pos_), std::nullopt;
            }
        }
        default:
            if (c == '-' || (c >= '0' && c <= '9')) {
                auto n = ParseNumber();
                if (!n) return std::nullopt;
                v.type = Value::Type::Number;
                v.text = std::string(*n);
                return v;
            }
            return Fail(ErrorCode::UnexpectedCharacter, pos_), std::nullopt;
    }
}

// Returns the raw source slice of the next value, leading blanks excluded.
std::optional<std::string_view> Reader::SkipValue() {
    SkipBlanks();
    const std::size_t start = pos_;
    if (!ParseValue()) return std::nullopt;
    return text_.substr(start, pos_ - start);
}

// On any error the result has no value, only the reader's code and offset; text left after a good
// value is refused as trailing-text.
ParseResult Parse(std::string_view text) {
    Reader r(text);
    ParseResult out;
    auto v = r.ParseValue();
    if (v && !r.AtEnd()) r.Fail(ErrorCode::TrailingText, r.pos());
    if (r.error() != ErrorCode::None) {
        out.error = r.error();
        out.offset = r.errorOffset();
        return out;
    }
    out.value = std::move(v);
    return out;
}

void AppendString(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// Writes compact JSON with no spaces; numbers are written as their stored text.
void Append(std::string& out, const Value& v) {
    switch (v.type) {
        case Value::Type::Null: out += "null"; break;
        case Value::Type::False: out += "false"; break;
        case Value::Type::True: out += "true"; break;
        case Value::Type::Number: out += v.text; break;
        case Value::Type::String: AppendString(out, v.text); break;
        case Value::Type::Array:
            out += '[';
            for (std::size_t i = 0; i < v.items.size(); ++i) {
                if (i) out += ',';
                Append(out, v.items[i]);
            }
            out += ']';
            break;
        case Value::Type::Object:
            out += '{';
            for (std::size_t i = 0; i < v.members.size(); ++i) {
                if (i) out += ',';
                AppendString(out, v.members[i].first);
                out += ':';
                Append(out, v.members[i].second);
            }
            out += '}';
            break;
    }
}

std::string Write(const Value& v) {
    std::string out;
    Append(out, v);
    return out;
}

std::pair<std::size_t, std::size_t> LineColumn(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace vx::stats::json
