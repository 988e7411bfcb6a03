/*
 * Turns the zoom end's offsets into lens heights above the floor, then derives the clearance over
 * the two seats, the drop from the ceiling and at most one fault. Screen size and offsets come
 * from the state; floor heights and seats come from the room.
 */
#include "calc/mounting.h"

#include <algorithm>

namespace pdc {

namespace {
HeadClearance clearanceAt(std::optional<double> seat, double screenBottom, double lens, double distance, double head) {
    if (!seat) return {};
    if (!(*seat < distance)) return {std::nullopt, true};
    // The ray climbs evenly from screenBottom at the screen to lens at the projector: bottom 40,
    // lens 100, distance 120, seat 60 and head 50 give 70 - 50 = 20.
    return {screenBottom + (lens - screenBottom) * *seat / distance - head, false};
}
}  // namespace

std::optional<MountFigures> mountFigures(const CalcState& state, const ModelRecord& row, const RoomSettings& room) {
    if (!room.screenBottom) return std::nullopt;
    const double bottom = *room.screenBottom;
    // The offset runs from the lens axis to the screen's nearer edge: the top edge for a projector
    // above the screen, the bottom edge for one below it.
    auto lensAt = [&](double offset) {
        return state.screenPosition == ScreenPosition::Top ? bottom + state.screenHeight + offset : bottom - offset;
    };
    double low = lensAt(state.offset1), high = low;
    if (hasSecondOffset(row, state.zoomMode)) {
        const double other = lensAt(state.offset2);
        low = std::min(low, other);
        high = std::max(high, other);
    }
    MountFigures out;
    out.lensHeight = {low, high};
    const double head = room.headHeight.value_or(DefaultHeadHeight);
    out.nearest = clearanceAt(room.nearestSeat, bottom, low, state.projectionDistance, head);
    out.farthest = clearanceAt(room.farthestSeat, bottom, low, state.projectionDistance, head);
    const std::optional<double> ceiling = room.ceiling;
    // The higher lens has the smaller drop, so high gives the range's low end.
    if (ceiling) out.ceilingDrop = HeightRange{*ceiling - high, *ceiling - low};
    // The first test that holds decides, so a lens below the floor hides a ceiling conflict.
    if (low < 0) {
        out.fault = MountFault::LensBelowFloor;
    } else if (ceiling && high > *ceiling) {
        out.fault = MountFault::LensAboveCeiling;
    } else if (ceiling && bottom + state.screenHeight > *ceiling) {
        out.fault = MountFault::ScreenAboveCeiling;
    }
    return out;
}

}  // namespace pdc
