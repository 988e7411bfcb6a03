#pragma once

#include <array>
#include <string>

namespace pdc {

// Range message templates per display unit (inches, feet, centimeters).
struct RangeTexts {
    std::array<std::string, 3> aboveMaxText;
    std::array<std::string, 3> belowMinText;
};

}  // namespace pdc
