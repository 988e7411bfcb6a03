#pragma once

namespace pdc {

inline constexpr double FeetPerInch = 0.08333333333333333;
inline constexpr double CentimetersPerInch = 2.54;

// Display unit factor: 1 for inches (0), FeetPerInch (1), CentimetersPerInch (2).
double unitFactor(int unitIndex);

// A typed value in the display unit turned into inches; an unknown unit gives 0.
double toInches(double value, int unitIndex);

}  // namespace pdc
