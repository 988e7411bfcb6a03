#pragma once

#include <array>
#include <string>

#include "behaviour/main_logic.h"
#include "common/number_style.h"

namespace pdc {

inline constexpr OptionalText ThrowRatioTip{"tipThrowRatio", "Throw ratio"};

// The exact figures behind the rounded boxes, as their tooltips give them. The distance adds the
// throw ratio, the diagonal the brightness, the width the seating distances.
struct ValueTips {
    PerBox<std::string> boxes;
    std::array<std::string, 2> offsets;  // the first and the second offset box
};
// Their numbers in the language's decimal style.
ValueTips valueTips(const MainLogic& logic, const NumberStyle& numbers);

}  // namespace pdc
