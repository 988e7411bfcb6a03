#pragma once

#include <optional>

#include "common/modes.h"
#include "diagrams/sketch.h"

namespace pdc {

// What the side-on sketch of the room shows, inches above the floor and from the screen.
struct RoomSketchInput {
    double screenBottom = 0, screenHeight = 0, distance = 0;
    double lensLow = 0, lensHigh = 0;
    std::optional<double> ceiling;
    std::optional<double> nearestSeat, farthestSeat;
    double headHeight = 0;
};

inline constexpr double RoomSketchWidth = 300, RoomSketchHeight = 150;

// The room to one scale for both directions: the floor, the ceiling, the screen on the left wall,
// the lens (a range with a lens shift), the beam's outer rays from the low lens and the seated
// heads.
Sketch roomSketch(const RoomSketchInput& in);

// The two ways a manual measures the offset, as small pictures: the lens centre's height above
// the image's bottom edge, or the image's edge beyond the lens axis.
inline constexpr double ConventionPictureWidth = 72, ConventionPictureHeight = 48;
Sketch conventionPicture(bool aboveBottomEdge);

}  // namespace pdc
