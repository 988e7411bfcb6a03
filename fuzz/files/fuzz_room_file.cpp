// Room file reader: never crashes; what it reads is a room the window would take, and writing it
// reads back to the same room.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/room_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const pdc::RoomSettings room = pdc::parseRoomFile(text);
    if (!pdc::isValidScreenGain(room.gain)) std::abort();
    if (room.ambientLux && pdc::checkAmbientLux(*room.ambientLux) != pdc::RoomRefusal::None) std::abort();
    if (pdc::checkSeats(room.nearestSeat, room.farthestSeat) != pdc::RoomRefusal::None) std::abort();
    if (!(pdc::parseRoomFile(pdc::roomFileText(room)) == room)) std::abort();
    return 0;
}
