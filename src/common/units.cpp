#include "common/units.h"

namespace pdc {

double UnitFactor(int unitIndex) {
    switch (unitIndex) {
        case 1:
            return FeetPerInch;
        case 2:
            return CentimetersPerInch;
        default:
            return 1.0;
    }
}

double ToInches(double value, int unitIndex) {
    switch (unitIndex) {
        case 0:
            return value;
        case 1:
            return value / FeetPerInch;
        case 2:
            return value / CentimetersPerInch;
        default:
            return 0.0;
    }
}

}  // namespace pdc
