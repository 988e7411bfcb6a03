#pragma once

#include <array>
#include <cstdint>

namespace pdc {

// The shared calculation variables; all lengths in inches.
struct CalcState {
    std::int16_t zoomMode = 0;        // 0 WIDE, 1 TELE
    std::int16_t screenPosition = 0;  // 0 top of screen, 1 bottom of screen
    double aspectRatio = 0;
    double aspectHeight = 0;
    double aspectWidth = 0;
    std::int16_t unitIndex = 0;  // 0 inches, 1 feet, 2 centimeters
    double screenWidth = 0;
    double screenHeight = 0;
    double screenDiagonal = 0;
    double projectionDistance = 0;
    double offset1 = 0;
    double offset2 = 0;
    std::array<std::int16_t, 2> offsetCount{0, 0};
    double maxDistance = 0;

    bool operator==(const CalcState&) const = default;
};

}  // namespace pdc
