#pragma once

#include <optional>

#include "calc/calc_state.h"
#include "calc/room.h"
#include "catalogue/model_record.h"

namespace pdc {

struct HeightRange {
    double low = 0;
    double high = 0;  // the same as low without a lens shift range
};

// Why the projector can't hang there.
enum class MountFault { None, LensBelowFloor, LensAboveCeiling, ScreenAboveCeiling };

// The beam's lowest ray over a seated head: from the lens to the screen's bottom edge.
struct HeadClearance {
    std::optional<double> inches;  // negative: heads cast shadows; nothing for a seat not given or behind
    bool behindProjector = false;  // the seat is as far from the screen as the projector, or farther
};

struct MountFigures {
    HeightRange lensHeight;                  // the lens centre above the floor
    std::optional<HeightRange> ceilingDrop;  // ceiling to lens centre, where the ceiling is given
    HeadClearance nearest, farthest;
    MountFault fault = MountFault::None;

    bool fits() const { return fault == MountFault::None; }
};

// The mounting of the screen in the state at the zoom end's offsets (in the catalogue's sign), the
// projector at the state's position, in the room; nothing without the screen's bottom edge.
// Clearances are taken at the low lens height, the worst case in both positions.
std::optional<MountFigures> mountFigures(const CalcState& state, const ModelRecord& row, const RoomSettings& room);

}  // namespace pdc
