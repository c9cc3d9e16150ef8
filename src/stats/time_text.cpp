/*
 * Turns results and averages into text at hundredths, and reads typed times back as milliseconds.
 * Singles are truncated to the hundredth, while averages are rounded through
 * Average::RoundedHundredths. ParseSeconds splits off the fraction before reading the
 * colon-separated parts.
 */
#include "stats/time_text.h"

#include <cstdio>

namespace vx::stats {

std::string HundredthsText(std::int64_t hundredths) {
    // 6234 hundredths is 62 seconds and 34 hundredths, written 1:02.34; 372345 is 3723 seconds,
    // written 1:02:03.45.
    const std::int64_t frac = hundredths % 100;
    const std::int64_t seconds = hundredths / 100;
    char buf[48];
    if (seconds < 60) {
        std::snprintf(buf, sizeof buf, "%lld.%02lld", static_cast<long long>(seconds), static_cast<long long>(frac));
    } else if (seconds < 3600) {
        std::snprintf(buf, sizeof buf, "%lld:%02lld.%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60), static_cast<long long>(frac));
    } else {
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld.%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                      static_cast<long long>(frac));
    }
    return buf;
}

// Integer division truncates: 12349 ms becomes 1234 hundredths, shown as 12.34.
std::string SingleText(Value v) { return v == kDnf ? "DNF" : HundredthsText(v / 10); }

std::string SingleText(const Single& s) { return s.value ? SingleText(*s.value) : "-"; }

std::string AverageText(const Average& a) {
    switch (a.kind) {
        case Average::Kind::None: return "-";
        case Average::Kind::Dnf: return "DNF";
        case Average::Kind::Time: break;
    }
    return HundredthsText(a.RoundedHundredths());
}

namespace {

// Digits only, at most `maxLen` of them, as a number.
std::optional<std::int64_t> Digits(std::string_view s, std::size_t maxLen) {
    // Empty input and input longer than maxLen are refused, which bounds the value a part can
    // take.
    if (s.empty() || s.size() > maxLen) return std::nullopt;
    std::int64_t v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

std::optional<std::int64_t> ParseSeconds(std::string_view text) {
    std::int64_t fracMs = 0;
    if (const auto dot = text.find('.'); dot != std::string_view::npos) {
        std::string_view frac = text.substr(dot + 1);
        // A fraction of one to three digits is padded out to milliseconds: .5 becomes 500 and .45
        // becomes 450.
        if (frac.empty() || frac.size() > 3) return std::nullopt;
        const auto f = Digits(frac, 3);
        if (!f) return std::nullopt;
        fracMs = *f;
        for (std::size_t i = frac.size(); i < 3; ++i) fracMs *= 10;
        text = text.substr(0, dot);
    }
    // Up to three colon-separated parts: [[h:]m:]s, the later ones two digits.
    std::int64_t total = 0;
    int parts = 0;
    while (true) {
        const auto colon = text.find(':');
        const std::string_view part = text.substr(0, colon);
        // The first part takes up to nine digits, and later parts must be exactly two digits below
        // 60. For 1:02.5 this gives 1 * 60 + 2 = 62 seconds, then 62500 ms. An empty text or an
        // empty part, as in 1::02, fails in Digits.
        const auto v = Digits(part, parts == 0 ? 9 : 2);
        if (!v || (parts > 0 && (part.size() != 2 || *v >= 60))) return std::nullopt;
        total = total * 60 + *v;
        // A fourth part is refused.
        if (++parts > 3) return std::nullopt;
        if (colon == std::string_view::npos) break;
        text = text.substr(colon + 1);
    }
    return total * 1000 + fracMs;
}

}  // namespace vx::stats
