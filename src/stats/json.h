// A small JSON reader and writer for the timer's files: values keep their members in file
// order and numbers as their text, so a value read and written again gives the same text
// when it was written compactly (as JavaScript's JSON.stringify writes it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::stats::json {

struct Member;

struct Value {
    enum class Type : std::uint8_t { Null, False, True, Number, String, Array, Object };
    Type type = Type::Null;
    std::string text;  // a number's text or a string's contents (UTF-8)
    std::vector<Value> items;
    std::vector<Member> members;
    std::size_t offset = 0;  // where the value starts in the text read

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    // A number's value when it is a whole number that fits.
    std::optional<std::int64_t> Integer() const;
};

struct Member {
    std::string first;  // the key
    Value second;
};

enum class ErrorCode : std::uint8_t {
    None,
    UnexpectedEnd,
    UnexpectedCharacter,  // where a value, a comma, a colon or a bracket should stand
    BadString,            // a control character, a bad escape or bad UTF-8 in a string
    BadNumber,
    TooDeep,
    TrailingText,
};

// The cursor of a reader over one text: the typed readers of the file formats take what they
// know from it and hand the rest to Parse.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    void SkipBlanks();
    bool AtEnd() { SkipBlanks(); return pos_ >= text_.size(); }
    // The next character after blanks, or 0 at the end.
    char Peek() { SkipBlanks(); return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool Take(char c);  // after blanks
    std::size_t pos() const { return pos_; }
    std::string_view text() const { return text_; }

    std::optional<Value> ParseValue(int depth = 0);
    std::optional<std::string> ParseString();
    // A number's text (checked against JSON's grammar).
    std::optional<std::string_view> ParseNumber();
    // Reads any value and gives its text as it stands in the file.
    std::optional<std::string_view> SkipValue();

    ErrorCode error() const { return error_; }
    std::size_t errorOffset() const { return errorOffset_; }
    void Fail(ErrorCode code, std::size_t at) {
        if (error_ == ErrorCode::None) {
            error_ = code;
            errorOffset_ = at;
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    ErrorCode error_ = ErrorCode::None;
    std::size_t errorOffset_ = 0;
};

// A whole text as one value (blanks around it allowed).
struct ParseResult {
    std::optional<Value> value;
    ErrorCode error = ErrorCode::None;
    std::size_t offset = 0;
};
ParseResult Parse(std::string_view text);

// Compact text, as JSON.stringify writes it.
void AppendString(std::string& out, std::string_view s);
void Append(std::string& out, const Value& v);
std::string Write(const Value& v);

// Line and column (both from 1, columns counted in bytes) of an offset into `text`.
std::pair<std::size_t, std::size_t> LineColumn(std::string_view text, std::size_t offset);

}  // namespace vx::stats::json
