#include "common/units.h"

namespace pdc {

double unitFactor(int unitIndex) {
    switch (unitIndex) {
        case 1:
            return FeetPerInch;
        case 2:
            return CentimetersPerInch;
        default:
            return 1.0;
    }
}

double toInches(double value, int unitIndex) {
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
