#pragma once

#include <string>
#include <string_view>

namespace pdc::cli {

// A JSON string literal; invalid UTF-8 bytes become U+FFFD.
std::string JsonString(std::string_view text);
// The shortest text that reads back to the same double; null for NaN and infinities.
std::string JsonNumber(double value);

}  // namespace pdc::cli
