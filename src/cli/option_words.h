#pragma once

#include <array>
#include <string>

#include "common/modes.h"
#include "common/units.h"

namespace pdc::cli {

// The words for each option group's buttons, in button order: read as arguments, written in reports.
inline constexpr std::array<const char*, 2> ZoomNames = ZoomWords;
inline constexpr std::array<const char*, 3> UnitNames = UnitWords;
inline constexpr std::array<const char*, 2> PositionNames = PositionWords;
// projcalc model's words: the size units, and the offset conventions in OffsetConvention's order.
inline constexpr std::array<const char*, 2> SizeUnitNames{"in", "cm"};
inline constexpr std::array<const char*, 2> OffsetColumnNames{"below", "above"};

}  // namespace pdc::cli
