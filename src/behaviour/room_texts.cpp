#include "behaviour/room_texts.h"

#include "calc/exact_lengths.h"
#include "common/text.h"

namespace pdc {

std::string brightnessValue(const RoomFigures& room, const TextStore& texts) {
    if (!room.footLamberts) return texts.text(UnknownLumensText);
    return brightnessText(*room.footLamberts, *room.nits) + ", " + texts.text(GainText) + " " +
           formatGeneral(room.gain);
}

std::string brightnessTip(const RoomFigures& room, const TextStore& texts) {
    return texts.text(BrightnessText) + ": " + brightnessValue(room, texts);
}

std::string seatingTip(const RoomFigures& room, const TextStore& texts) {
    auto line = [&](const OptionalText& caption, double inches) {
        return texts.text(caption) + ": " + replaceText(exactLengthText(inches), "\n", ", ");
    };
    return line(Seats30Text, room.seating30) + "\n" + line(Seats40Text, room.seating40);
}

}  // namespace pdc
