// Times as people read them: "12.34", "1:02.34", "1:02:03.45", "DNF", and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stats/session_stats.h"

namespace vx::stats {

// Hundredths of a second as "s.hh", "m:ss.hh" from a minute, "h:mm:ss.hh" from an hour.
std::string HundredthsText(std::int64_t hundredths);
// A single result: truncated to the hundredth ("DNF" for DNF, "-" for no value).
std::string SingleText(Value v);
std::string SingleText(const Single& s);
// An average: rounded to the hundredth ("DNF", "-").
std::string AverageText(const Average& a);

// "12.345", "12.34", "12", "1:02.5", "1:02:03.45" as milliseconds (fractions past the
// millisecond refused); no value for anything else.
std::optional<std::int64_t> ParseSeconds(std::string_view text);

}  // namespace vx::stats
