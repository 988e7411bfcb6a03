#pragma once

#include <string>
#include <string_view>

namespace pdc {

// A JSON string literal; invalid UTF-8 bytes become U+FFFD.
std::string jsonString(std::string_view text);
// The shortest text that reads back to the same double; null for NaN and infinities.
std::string jsonNumber(double value);

}  // namespace pdc
