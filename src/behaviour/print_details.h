#pragma once

#include <string>
#include <vector>

#include "behaviour/main_logic.h"
#include "common/number_style.h"
#include "report/view_state.h"

namespace pdc {

inline constexpr OptionalText UntitledText{"PrintUntitled", "Untitled"};
inline constexpr OptionalText DateText{"PrintDate", "Date"};

// What the printed page says about the calculation: its title and date, the choices, and each
// value and offset as its box shows it, with the same length in the other two units. Later lines
// are added to the list.
std::vector<DetailLine> printDetails(const MainLogic& logic, const std::string& shortDate);

// A length as a box shows it with its unit, then in the other two units with one decimal (or
// the given decimals), computed from the inches: "120 inches (10.0 Feet, 304.8 centimeters)"; the
// decimals written the language's way.
// A figure at the decimals, halves rounded up, as a tape measure is read: 15 inches are 1.3 feet.
std::string halvesUp(double value, int decimals);

std::string lengthInAllUnits(const std::string& shown, double inches, Unit unit, const TextStore& texts,
                             const NumberStyle& numbers = {}, int decimals = 1);

}  // namespace pdc
