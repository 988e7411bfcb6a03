#pragma once

#include <array>
#include <cstdint>

namespace pdc {

// The shared calculation variables; all lengths in inches.
struct CalcState {
    std::int16_t ZoomMode = 0;        // 0 WIDE, 1 TELE
    std::int16_t ScreenPosition = 0;  // 0 top of screen, 1 bottom of screen
    double AspectRatio = 0;
    double AspectHeight = 0;
    double AspectWidth = 0;
    std::int16_t UnitIndex = 0;  // 0 inches, 1 feet, 2 centimeters
    double ScreenWidth = 0;
    double ScreenHeight = 0;
    double ScreenDiagonal = 0;
    double ProjectionDistance = 0;
    double Offset1 = 0;
    double Offset2 = 0;
    std::array<std::int16_t, 2> OffsetCount{0, 0};
    double MaxDistance = 0;

    bool operator==(const CalcState&) const = default;
};

}  // namespace pdc
