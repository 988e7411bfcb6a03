#include "common/units.h"

namespace pdc {

double unitFactor(Unit unit) {
    switch (unit) {
        case Unit::Feet:
            return FeetPerInch;
        case Unit::Centimeters:
            return CentimetersPerInch;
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
