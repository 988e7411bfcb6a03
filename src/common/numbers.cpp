/*
 * Rounds doubles to whole numbers and converts them to integers with a range check.
 */
#include "common/numbers.h"

#include <cmath>
#include <limits>

namespace pdc {

double maxOf(double a, double b) { return a > b ? a : b; }

double Int(double x) { return std::floor(x); }

double roundHalfEven(double x) {
    double r = std::round(x);
    // std::round takes halves away from zero, so they are redone at half size: 2.5 gives 2 *
    // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) {
        r = 2.0 * std::round(x / 2.0);
    }
    return r;
}

double roundUp(double value) { return Int(value + 0.99999999999); }

namespace {
template <typename T>
std::optional<T> roundTo(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    // Rounding comes before the range test: for 16 bits 32767.4 still fits, while 32767.5 becomes
    // 32768 and does not. Casting a value out of range would be undefined.
    const double r = roundHalfEven(x);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(r);
}
}  // namespace

std::optional<std::int32_t> roundToInt32(double x) { return roundTo<std::int32_t>(x); }
std::optional<std::int16_t> roundToInt16(double x) { return roundTo<std::int16_t>(x); }

}  // namespace pdc
