#pragma once

#include <array>
#include <cstdint>

#include "common/aspect_terms.h"
#include "common/modes.h"
#include "common/units.h"

namespace pdc {

// The shared calculation variables; all lengths in inches.
struct CalcState {
    ZoomEnd zoomMode = ZoomEnd::Wide;
    ScreenPosition screenPosition = ScreenPosition::Top;
    AspectTerms aspect{0, 0};                // set by the aspect option or menu before any calculation
    Unit unitIndex = Unit::Inches;           // the display unit itself, not an index
    Precision precision = Precision::Whole;  // like the unit, only how values are typed and shown
    double screenWidth = 0;
    double screenHeight = 0;
    double screenDiagonal = 0;
    double projectionDistance = 0;
    double offset1 = 0;
    double offset2 = 0;
    std::array<std::int16_t, 2> offsetCount{0, 0};
    double maxDistance = 0;

    double aspectHeight() const { return aspect.height; }
    double aspectWidth() const { return aspect.width; }
    double aspectRatio() const { return aspect.ratio(); }
    // Distance over width, exact; not finite for a screen of no width.
    double throwRatio() const { return projectionDistance / screenWidth; }

    bool operator==(const CalcState&) const = default;
};

}  // namespace pdc
