#include "behaviour/room_texts.h"

#include "common/text.h"

namespace pdc {

std::string brightnessValue(const RoomFigures& room, const TextStore& texts) {
    if (!room.footLamberts) return texts.text(UnknownLumensText);
    return brightnessText(*room.footLamberts, *room.nits) + ", " + texts.text(GainText) + " " +
           formatGeneral(room.gain);
}

}  // namespace pdc
