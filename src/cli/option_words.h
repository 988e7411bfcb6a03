#pragma once

#include <array>
#include <string>

#include "common/units.h"

namespace pdc::cli {

// The words for each option group's buttons, in button order: read as arguments, written in reports.
inline constexpr std::array<const char*, 2> ZoomNames{"wide", "tele"};
inline constexpr std::array<const char*, 3> UnitNames = UnitWords;
inline constexpr std::array<const char*, 2> PositionNames{"top", "bottom"};

}  // namespace pdc::cli
