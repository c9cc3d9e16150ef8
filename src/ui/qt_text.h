// The core keeps its texts as UTF-8; the widgets take QString.
#pragma once

#include <QString>
#include <string_view>

namespace vx {

inline QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace vx
