#pragma once

#include <string>

#include "calc/exact_lengths.h"
#include "calc/mounting.h"
#include "calc/room.h"
#include "calc/sizes_at_distance.h"
#include "language/text_store.h"

namespace pdc {

inline constexpr OptionalText BrightnessText{"RoomBrightness", "Brightness on the screen"};
inline constexpr OptionalText GainText{"RoomGain", "gain"};
inline constexpr OptionalText UnknownLumensText{"RoomUnknownLumens", "unknown: the catalogue gives no lumens"};
inline constexpr OptionalText Seats30Text{"RoomSeats30", "Seats for a 30° view"};
inline constexpr OptionalText Seats40Text{"RoomSeats40", "Seats for a 40° view"};

// The room window's texts and those of its figures, with their English defaults.
namespace room_texts {
inline constexpr OptionalText Menu{"mnuOptionRoom", "&Room\u2026"};
inline constexpr OptionalText Title{"roomTitle", "Room"};
// The gain's texts were the compare window's when the gain was set there.
inline constexpr OptionalText Gain{"cmpGain", "Screen gain"};
inline constexpr OptionalText GainTip{"cmpGainTip",
                                      "The screen's gain, a positive number: 1.0 for a matte white screen"};
inline constexpr OptionalText Light{"roomLight", "Ambient light on the screen"};
inline constexpr OptionalText LightTip{"roomLightTip",
                                       "The room's light falling on the screen, in lux; empty for a dark room"};
inline constexpr OptionalText Lux{"roomLux", "lux"};
inline constexpr OptionalText Ambient{"roomAmbient", "ambient light"};
inline constexpr OptionalText Nearest{"roomNearest", "Nearest seat"};
inline constexpr OptionalText Farthest{"roomFarthest", "Farthest seat"};
inline constexpr OptionalText SeatTip{"roomSeatTip", "The seat's distance from the screen; empty when not known"};
inline constexpr OptionalText Content{"roomContent", "Content"};
inline constexpr std::array<OptionalText, 4> ContentNames{{
    {"roomPassive", "passive viewing"},
    {"roomBasic", "basic decision making"},
    {"roomAnalytical", "analytical decision making"},
    {"roomVideo", "full-motion video"},
}};
inline constexpr OptionalText Close{"roomClose", "Close"};
inline constexpr OptionalText Open{"cmpRoom", "Room\u2026"};

inline constexpr OptionalText NotANumber{"msgRoomNumber", "Type a number, with a period for decimals."};
inline constexpr OptionalText GainOutOfRange{"msgRoomGain",
                                             "The screen gain must be a number above 0 and at most 100."};
inline constexpr OptionalText LuxOutOfRange{"msgRoomLux", "The ambient light must be from 0 to 1000000 lux."};
inline constexpr OptionalText SeatNotPositive{"msgRoomSeat", "A seat's distance must be above 0."};
inline constexpr OptionalText FarthestNearer{"msgRoomSeats", "The farthest seat can't be nearer than the nearest."};
inline constexpr OptionalText HeightOutOfRange{"msgRoomHeight", "A height must be above 0 and at most 100 m."};
// A lone separator before three digits, which the other way of writing numbers reads otherwise.
inline constexpr OptionalText AmbiguousNumber{"msgRoomAmbiguous", "\"%1\" is ambiguous: it may be %2 or %3."};

// The mounting's fields and figures.
inline constexpr OptionalText ScreenBottom{"roomScreenBottom", "Screen's bottom edge above the floor"};
inline constexpr OptionalText Ceiling{"roomCeiling", "Ceiling height"};
inline constexpr OptionalText HeadHeight{"roomHeadHeight", "Seated viewer's head height"};
inline constexpr OptionalText HeightTip{"roomHeightTip",
                                        "Above the floor, in the display unit; empty when not known (the head: 1.3 m)"};
inline constexpr OptionalText LensHeight{"roomLensHeight", "Lens centre above the floor"};
inline constexpr OptionalText CeilingDrop{"roomCeilingDrop", "Ceiling to lens centre"};
inline constexpr OptionalText NearestClearance{"roomNearestClearance", "Beam over the heads at the nearest seat"};
inline constexpr OptionalText FarthestClearance{"roomFarthestClearance", "Beam over the heads at the farthest seat"};
inline constexpr OptionalText Shadow{"roomShadow", "heads cast shadows"};
inline constexpr OptionalText BehindProjector{"roomBehindProjector", "none, behind the projector"};
inline constexpr OptionalText MountFits{"roomMountFits", "Fits the room"};
inline constexpr OptionalText LensBelowFloor{"roomLensBelowFloor", "no: the lens would be below the floor"};
inline constexpr OptionalText LensAboveCeiling{"roomLensAboveCeiling", "no: the lens would be above the ceiling"};
inline constexpr OptionalText ScreenAboveCeiling{"roomScreenAboveCeiling",
                                                 "no: the screen's top edge would be above the ceiling"};

inline constexpr OptionalText Contrast{"roomContrast", "Contrast in the room's light"};
inline constexpr OptionalText NoLight{"roomNoLight", "no ambient light given"};
inline constexpr OptionalText Meets{"roomMeets", "meets"};
inline constexpr OptionalText Below{"roomBelow", "below"};
inline constexpr OptionalText Needed{"roomNeeded", "needed"};
inline constexpr OptionalText For{"roomFor", "for"};
inline constexpr OptionalText NearestAngle{"roomNearestAngle", "View from the nearest seat"};
inline constexpr OptionalText FarthestAngle{"roomFarthestAngle", "View from the farthest seat"};
inline constexpr OptionalText Rule{"roomRule", "4-6-8 rule at the farthest seat"};
inline constexpr OptionalText General{"roomGeneral", "general viewing"};
inline constexpr OptionalText Detailed{"roomDetailed", "detailed reading"};
inline constexpr OptionalText Inspection{"roomInspection", "inspection"};
inline constexpr OptionalText Yes{"roomYes", "yes"};
inline constexpr OptionalText No{"roomNo", "no"};
inline constexpr OptionalText Sizes{"roomSizes", "Screens at this distance"};
inline constexpr OptionalText Smallest{"roomSmallest", "smallest"};
inline constexpr OptionalText Largest{"roomLargest", "largest"};
inline constexpr OptionalText None{"roomNone", "none"};
}  // namespace room_texts

// The units' short words as the language writes them after a figure (the tooltips, the room and
// compare windows), with their English defaults; files keep the units' symbols (unitWord).
inline constexpr OptionalText InchesWord{"unitShortIn", "in"};
inline constexpr OptionalText FeetWord{"unitShortFt", "ft"};
inline constexpr OptionalText CentimetersWord{"unitShortCm", "cm"};
LengthWords lengthWords(const TextStore& texts);
// The unit's short word in the language.
std::string shortUnitWord(Unit unit, const TextStore& texts);

// The name of a content, as the room window lists it.
std::string contentName(ViewingContent content, const TextStore& texts);

// "Screen gain 1.3, ambient light 300 lux, basic decision making": what the
// compare window's figures are for.
std::string roomSummary(const RoomSettings& room, const TextStore& texts);

// "67.4 fL (231 nits), gain 1", or the text for unknown lumens.
std::string brightnessValue(const RoomFigures& room, const TextStore& texts);
// "4.63 : 1, below basic decision making (15 : 1); 11578 lm needed", or the text for no light.
std::string contrastValue(const RoomFigures& room, const TextStore& texts);
// "general viewing yes, detailed reading no, inspection no"
std::string farthestRuleValue(const FarthestRule& rule, const TextStore& texts);
// "smallest 80.0, largest 100.0" in the display unit with its word, "none" for an end that can't;
// the report's lengths give two decimals at Two decimals.
std::string sizesValue(const SizesAtDistance& sizes, Unit unit, const TextStore& texts, int decimals = 1);

// A label and its value, as the tooltips and the printed page give the room's figures: the
// brightness and contrast (the diagonal box's), the seats (the width box's), the sizes at the
// distance (the distance box's). Lines for values not given are left out.
struct RoomLine {
    std::string label;
    std::string value;
};
std::vector<RoomLine> brightnessLines(const RoomFigures& room, const TextStore& texts);
std::vector<RoomLine> seatAngleLines(const RoomFigures& room, const TextStore& texts);

// The mounting, lengths to two decimals in the display unit with its word: the lens height (a
// range with a lens shift), the ceiling drop, the clearance over the heads at each seat given,
// and whether it fits the room ("yes" or "no" with the reason).
std::string mountHeightValue(const HeightRange& range, Unit unit, const TextStore& texts);
std::string clearanceValue(const HeadClearance& clearance, Unit unit, const TextStore& texts);
std::string mountFitValue(const MountFigures& mount, const TextStore& texts);
std::vector<RoomLine> mountLines(const MountFigures& mount, Unit unit, const TextStore& texts);

// The tooltip lines: of the diagonal box, "Brightness on the screen: ..." and the contrast; of
// the width box, one line per viewing angle with the distance in all three units, then the
// angles from the seats; of the distance box, the screens at the distance.
std::string brightnessTip(const RoomFigures& room, const TextStore& texts);
std::string seatingTip(const RoomFigures& room, const TextStore& texts);
std::string sizesTip(const SizesAtDistance& sizes, Unit unit, const TextStore& texts);
// The mounting's lines for the distance box, "" without them.
std::string mountTip(const std::optional<MountFigures>& mount, Unit unit, const TextStore& texts);

}  // namespace pdc
