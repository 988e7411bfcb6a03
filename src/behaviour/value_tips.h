#pragma once

#include <array>
#include <string>
#include <vector>

#include "behaviour/main_logic.h"
#include "common/number_style.h"
#include "report/view_state.h"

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

// The tips' figures beyond the lengths, as lines a front end lists where no hover reaches them:
// the throw ratio, then the room's figures as the report gives them (brightness, contrast, the
// seats and their angles, the screens at the distance, the mounting).
std::vector<DetailLine> figureLines(const MainLogic& logic);

}  // namespace pdc
