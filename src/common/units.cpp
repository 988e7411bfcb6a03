/*
 * Maps a unit to its word and converts between inches and the display unit; unitFactor is a
 * multiplier from inches, while toInches divides by the same constants, so 2 feet become 24
 * inches.
 */
#include "common/units.h"

#include "common/modes.h"

namespace pdc {

const char* unitWord(Unit unit) {
    const int i = numberOf(unit);
    return UnitWords[static_cast<std::size_t>(i >= 0 && i <= 2 ? i : 0)];
}

double unitFactor(Unit unit) {
    switch (unit) {
        case Unit::Feet:
            return FeetPerInch;
        case Unit::Centimeters:
            return CentimetersPerInch;
        // Inches and unknown units both get 1 here, unlike in toInches.
        default:
            return 1.0;
    }
}

double toInches(double value, Unit unit) {
    switch (unit) {
        case Unit::Inches:
            return value;
        case Unit::Feet:
            return value / FeetPerInch;
        case Unit::Centimeters:
            return value / CentimetersPerInch;
        default:
            return 0.0;
    }
}

}  // namespace pdc
