#pragma once

#include <array>
#include <cstdint>

namespace pdc {

// The display unit, numbered as its option button and in the calculation file.
enum class Unit : std::int16_t { Inches = 0, Feet = 1, Centimeters = 2 };

// The short words for the units, in their order: read as arguments, written after numbers.
inline constexpr std::array<const char*, 3> UnitWords{"in", "ft", "cm"};
// The word of a unit; that of inches for a unit out of range.
const char* unitWord(Unit unit);

inline constexpr double FeetPerInch = 0.08333333333333333;
inline constexpr double CentimetersPerInch = 2.54;

// Display unit factor: 1 for inches, FeetPerInch, CentimetersPerInch.
double unitFactor(Unit unit);

// A typed value in the display unit turned into inches; an unknown unit gives 0.
double toInches(double value, Unit unit);

}  // namespace pdc
