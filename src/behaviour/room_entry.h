#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/room.h"
#include "common/number_style.h"
#include "common/units.h"
#include "language/text_store.h"

namespace pdc {

// The room window's typed values; the seats and the heights are in the display unit.
enum class RoomField { Gain, AmbientLux, NearestSeat, FarthestSeat, ScreenBottom, Ceiling, HeadHeight };
// Their names for the page, in that order.
inline constexpr std::array<const char*, 7> RoomFieldNames{"gain",         "ambientLux", "nearestSeat", "farthestSeat",
                                                           "screenBottom", "ceiling",    "headHeight"};

// A value as its box shows it, in the language's number style; "" for one not given.
std::string roomFieldText(const RoomSettings& room, RoomField field, Unit unit, const NumberStyle& numbers = {});

// The room with a typed value taken, or the reason it is refused and the room as it was. An
// empty box gives nothing for the light, the seats and the heights (the head's default height);
// the gain must be given. A decimal comma reads as the period where the language writes one; the
// light, a count of lux, reads the language's thousands' separator as the lumens do.
struct RoomEdit {
    RoomSettings room;
    RoomRefusal refusal = RoomRefusal::None;
    std::vector<std::string> ambiguity;  // an ambiguous number as typed, then its two readings
};
RoomEdit editRoomField(const RoomSettings& room, RoomField field, std::string_view text, Unit unit,
                       const NumberStyle& numbers = {});

// What the window says about a refused value; "" for none.
std::string refusalText(RoomRefusal refusal, const TextStore& texts);
std::string refusalText(const RoomEdit& edit, const TextStore& texts);

}  // namespace pdc
