#pragma once

#include <string>

#include "calc/room.h"
#include "language/text_store.h"

namespace pdc {

inline constexpr OptionalText BrightnessText{"RoomBrightness", "Brightness on the screen"};
inline constexpr OptionalText GainText{"RoomGain", "gain"};
inline constexpr OptionalText UnknownLumensText{"RoomUnknownLumens", "unknown: the catalogue gives no lumens"};
inline constexpr OptionalText Seats30Text{"RoomSeats30", "Seats for a 30° view"};
inline constexpr OptionalText Seats40Text{"RoomSeats40", "Seats for a 40° view"};

// "67.4 fL (231 nits), gain 1", or the text for unknown lumens.
std::string brightnessValue(const RoomFigures& room, const TextStore& texts);

// The tooltip lines: of the diagonal box, "Brightness on the screen: ..."; of the width box, one
// line per viewing angle with the distance in all three units.
std::string brightnessTip(const RoomFigures& room, const TextStore& texts);
std::string seatingTip(const RoomFigures& room, const TextStore& texts);

}  // namespace pdc
