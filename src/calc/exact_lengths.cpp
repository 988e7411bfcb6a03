#include "calc/exact_lengths.h"

#include <cmath>

#include "common/text.h"
#include "common/units.h"

namespace pdc {

namespace {
// Whole feet and the inches left of the length's size, from it rounded to a tenth of an inch so
// that the inches never read 12.0; the line's figure before it carries the sign.
std::string feetAndInches(double inches, const LengthWords& words) {
    const double tenths = std::round(std::fabs(inches) * 10);
    const double feet = std::floor(tenths / 120);
    const double rest = (tenths - feet * 120) / 10;
    return formatFixed(feet, 0) + " " + words.feet + " " + formatFixed(rest, 1) + " " + words.inches;
}
}  // namespace

std::string exactLengthText(double inches, const LengthWords& words) {
    if (!std::isfinite(inches)) return {};
    return formatFixed(inches, 1) + " " + words.inches + "\n" + formatFixed(inches * FeetPerInch, 1) + " " +
           words.feet + " (" + feetAndInches(inches, words) + ")\n" + formatFixed(inches * CentimetersPerInch, 1) +
           " " + words.centimeters;
}

std::string throwRatioText(double ratio) {
    if (!std::isfinite(ratio)) return {};
    return formatFixed(ratio, 2) + " : 1";
}

}  // namespace pdc
