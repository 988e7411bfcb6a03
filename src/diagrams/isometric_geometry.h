#pragma once

#include <array>
#include <cstdint>

#include "diagrams/control_box.h"

namespace pdc {

struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct IsometricInput {
    double W = 0;  // outer width of the view, border included
    double H = 0;
    double screenWidth = 0;
    double screenHeight = 0;
    double projectionDistance = 0;
    double maxDistance = 0;
    // In the order of Box; current sizes are read.
    std::array<ControlBox, 4> txtValue{};
    std::array<ControlBox, 4> cmdEnter{};
    std::array<ControlBox, 4> lblValue{};
};

struct IsometricLayout {
    // M the screen's middle, F the far end of the distance axis (L pixels stand for maxDistance),
    // TL .. BL the screen's corners, P the lens point.
    PixelPoint F, M, TL, TR, BR, BL, P;
    double L = 0;
    double scale = 0;
    double maxDistance = 0;  // as the fit test left it
    int retries = 0;
    std::array<ControlBox, 4> txtValue{};
    std::array<ControlBox, 4> cmdEnter{};
    std::array<ControlBox, 4> lblValue{};
    PixelPoint projectorTopLeft;  // where the 60 x 48 picture goes
};

inline constexpr int ProjectorLensX = 57;
inline constexpr int ProjectorLensY = 9;

// The isometric view's numbers: frame, scale, corners, lens point, fit test, control places.
IsometricLayout layoutIsometric(const IsometricInput& in);

}  // namespace pdc
