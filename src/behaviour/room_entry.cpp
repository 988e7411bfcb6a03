/*
 * Turns the stored room settings into the text of their input boxes, and typed text back into
 * settings. On the way out a value is formatted plainly, lengths in the display unit, and then put
 * in the language's number style. On the way in that style is undone first, then the number is
 * parsed, and the result carries a changed copy of the room only if the checks pass. A refusal
 * hands back the room as given with a reason, which refusalText turns into a message. Lengths are
 * stored in inches, so both directions need the same unit.
 */
#include "behaviour/room_entry.h"

#include "behaviour/room_texts.h"
#include "common/text.h"

namespace pdc {

namespace {
// Gives a pointer to member, so reading and writing a seat share one choice. Anything but
// NearestSeat selects the farthest seat, so callers must pass a seat field.
std::optional<double> RoomSettings::*seatOf(RoomField field) {
    return field == RoomField::NearestSeat ? &RoomSettings::nearestSeat : &RoomSettings::farthestSeat;
}

// As seatOf, for the heights: whatever is not ScreenBottom or Ceiling selects headHeight.
std::optional<double> RoomSettings::*heightOf(RoomField field) {
    switch (field) {
        case RoomField::ScreenBottom:
            return &RoomSettings::screenBottom;
        case RoomField::Ceiling:
            return &RoomSettings::ceiling;
        default:
            return &RoomSettings::headHeight;
    }
}

std::string plainFieldText(const RoomSettings& room, RoomField field, Unit unit) {
    switch (field) {
        case RoomField::Gain:
            return formatPlain(room.gain);
        case RoomField::AmbientLux:
            return room.ambientLux ? formatPlain(*room.ambientLux) : "";
        case RoomField::NearestSeat:
        case RoomField::FarthestSeat: {
            const auto& seat = room.*seatOf(field);
            // The stored inches times unitFactor give the display unit: 120 inches show as 10 in
            // feet.
            return seat ? formatPlain(*seat * unitFactor(unit)) : "";
        }
        case RoomField::ScreenBottom:
        case RoomField::Ceiling:
        case RoomField::HeadHeight: {
            const auto& height = room.*heightOf(field);
            return height ? formatPlain(*height * unitFactor(unit)) : "";
        }
    }
    return "";
}
}  // namespace

std::string roomFieldText(const RoomSettings& room, RoomField field, Unit unit, const NumberStyle& numbers) {
    return numbers.shown(plainFieldText(room, field, unit));
}

RoomEdit editRoomField(const RoomSettings& room, RoomField field, std::string_view typed, Unit unit,
                       const NumberStyle& numbers) {
    RoomEdit edit{room, RoomRefusal::None, {}};
    // The light is a count, the seats and heights are lengths; the gain reads no grouping.
    const TypedNumber read =
        field == RoomField::Gain
            ? TypedNumber{numbers.typed(typed), false, {}, {}}
            : numbers.typedNumber(typed, field == RoomField::AmbientLux ? NumberKind::Integral : NumberKind::Decimal);
    // Settled before parsing, since the text has two readings. The strings stand in the order of
    // the message's %1, %2 and %3.
    if (read.ambiguous) return {room, RoomRefusal::AmbiguousNumber, {read.text, read.asThousands, read.asDecimal}};
    const std::string& text = read.text;
    const bool empty = trimBlanks(text).empty();
    const auto number = parseRoomNumber(text);
    // Past this line a missing number can only mean a blank box, which the cases below rely on.
    if (!empty && !number) return {room, RoomRefusal::NotANumber, {}};
    RoomSettings next = room;
    switch (field) {
        case RoomField::Gain:
            if (empty) return {room, RoomRefusal::NotANumber, {}};
            if (!isValidScreenGain(*number)) return {room, RoomRefusal::GainOutOfRange, {}};
            next.gain = *number;
            break;
        case RoomField::AmbientLux:
            // The limits are checked on the number as typed, before takenLux makes the stored
            // value from it.
            if (number && checkAmbientLux(*number) != RoomRefusal::None) return {room, checkAmbientLux(*number), {}};
            next.ambientLux = number ? std::optional(takenLux(*number)) : std::nullopt;
            break;
        case RoomField::NearestSeat:
        case RoomField::FarthestSeat: {
            // Set in the copy before the check, because checkSeats needs the new seat together
            // with the other, stored one.
            next.*seatOf(field) = number ? std::optional(toInches(*number, unit)) : std::nullopt;
            const RoomRefusal r = checkSeats(next.nearestSeat, next.farthestSeat);
            if (r != RoomRefusal::None) return {room, r, {}};
            break;
        }
        case RoomField::ScreenBottom:
        case RoomField::Ceiling:
        case RoomField::HeadHeight: {
            // Converted first, so that the height limit is the same in each display unit.
            const std::optional<double> inches = number ? std::optional(toInches(*number, unit)) : std::nullopt;
            if (inches && checkMountHeight(*inches) != RoomRefusal::None)
                return {room, RoomRefusal::HeightOutOfRange, {}};
            next.*heightOf(field) = inches;
            break;
        }
    }
    edit.room = next;
    return edit;
}

std::string refusalText(RoomRefusal refusal, const TextStore& texts) {
    switch (refusal) {
        case RoomRefusal::None:
            return "";
        case RoomRefusal::NotANumber:
            return texts.text(room_texts::NotANumber);
        case RoomRefusal::GainOutOfRange:
            return texts.text(room_texts::GainOutOfRange);
        case RoomRefusal::LuxOutOfRange:
            return texts.text(room_texts::LuxOutOfRange);
        case RoomRefusal::SeatNotPositive:
            return texts.text(room_texts::SeatNotPositive);
        case RoomRefusal::FarthestNearerThanNearest:
            return texts.text(room_texts::FarthestNearer);
        case RoomRefusal::HeightOutOfRange:
            return texts.text(room_texts::HeightOutOfRange);
        case RoomRefusal::AmbiguousNumber:
            return texts.text(room_texts::AmbiguousNumber);
    }
    return "";
}

// Fills the placeholders from the ambiguity list, entry 0 into %1 and so on: "1,234" with the
// readings 1234 and 1.234 gives "1,234" is ambiguous: it may be 1234 or 1.234. For other refusals
// the list is empty and the text stays as it is.
std::string refusalText(const RoomEdit& edit, const TextStore& texts) {
    std::string text = refusalText(edit.refusal, texts);
    for (std::size_t i = 0; i < edit.ambiguity.size(); ++i) {
        text = replaceText(text, "%" + std::to_string(i + 1), edit.ambiguity[i]);
    }
    return text;
}

}  // namespace pdc
