#pragma once

#include <array>
#include <string>

namespace pdc {

// Range message templates per display unit (inches, feet, centimeters).
struct RangeTexts {
    std::array<std::string, 3> AboveMaxText;
    std::array<std::string, 3> BelowMinText;
};

}  // namespace pdc
