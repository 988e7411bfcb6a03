#pragma once

#include <array>
#include <string>

#include "behaviour/headless_view.h"
#include "common/units.h"

namespace pdc::cli {

// The words for each option group's buttons, in button order: read as arguments, written in reports.
inline constexpr std::array<const char*, 2> ZoomNames{"wide", "tele"};
inline constexpr std::array<const char*, 3> UnitNames = UnitWords;
inline constexpr std::array<const char*, 2> PositionNames{"top", "bottom"};

// The offset box, or both with the second one shown.
inline std::string shownOffset(const HeadlessView& v) {
    return v.side.secondOffsetVisible ? v.offsets[0] + " ~ " + v.offsets[1] : v.offsets[0];
}

}  // namespace pdc::cli
