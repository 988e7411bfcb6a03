#include "calc/exact_lengths.h"

#include <cmath>

#include "common/text.h"
#include "common/units.h"

namespace pdc {

namespace {
// Whole feet and the inches left, from the length rounded to a tenth of an inch so that the
// inches never read 12.0.
std::string feetAndInches(double inches) {
    const double tenths = std::round(std::fabs(inches) * 10);
    const double feet = std::floor(tenths / 120);
    const double rest = (tenths - feet * 120) / 10;
    const std::string sign = inches < 0 && tenths != 0 ? "-" : "";
    return sign + formatFixed(feet, 0) + " ft " + formatFixed(rest, 1) + " in";
}
}  // namespace

std::string exactLengthText(double inches) {
    if (!std::isfinite(inches)) return {};
    return formatFixed(inches, 1) + " in\n" + formatFixed(inches * FeetPerInch, 1) + " ft (" + feetAndInches(inches) +
           ")\n" + formatFixed(inches * CentimetersPerInch, 1) + " cm";
}

std::string throwRatioText(double ratio) {
    if (!std::isfinite(ratio)) return {};
    return formatFixed(ratio, 2) + " : 1";
}

}  // namespace pdc
