#pragma once

#include <cstdint>
#include <optional>

namespace pdc {

// The larger value: a when a > b, otherwise b.
double maxOf(double a, double b);

// Int(x): the largest whole number not greater than x.
double Int(double x);

// Nearest whole number, an exact half going to the even neighbour.
double roundHalfEven(double x);

// Int(value + 0.99999999999): whole numbers stay, anything above goes up.
double roundUp(double value);

// Checked conversions: nothing when the rounded value does not fit (or is not a number).
std::optional<std::int32_t> roundToInt32(double x);
std::optional<std::int16_t> roundToInt16(double x);

}  // namespace pdc
