#pragma once

#include <cstdint>
#include <optional>

namespace pdc {

// The larger value: a when a > b, otherwise b.
double MaxOf(double a, double b);

// Int(x): the largest whole number not greater than x.
double Int(double x);

// Nearest whole number, an exact half going to the even neighbour.
double RoundHalfEven(double x);

// Int(value + 0.99999999999): whole numbers stay, anything above goes up.
double RoundUp(double value);

// Checked conversions: nothing when the rounded value does not fit (or is not a number).
std::optional<std::int32_t> RoundToInt32(double x);
std::optional<std::int16_t> RoundToInt16(double x);

}  // namespace pdc
