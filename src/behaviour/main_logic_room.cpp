/*
 * Keeps the room's settings and derives figures from them. A change goes through setRoom, which
 * checks, stores, saves and then calls the results listener; useRoomFile replaces the settings
 * from a file instead. The const methods compute afresh from the calculation state and the current
 * model at each call, so they hold nothing that could go stale.
 */
#include "behaviour/main_logic.h"

#include "diagrams/room_sketch.h"
#include "files/room_file.h"

namespace pdc {

bool MainLogic::setRoom(const RoomSettings& room) {
    if (!isValidScreenGain(room.gain) || (room.ambientLux && checkAmbientLux(*room.ambientLux) != RoomRefusal::None) ||
        checkSeats(room.nearestSeat, room.farthestSeat) != RoomRefusal::None) {
        return false;
    }
    // An unset height is skipped; a refused one returns before m_room is touched, so a refused
    // room changes nothing.
    for (const auto& height : {room.screenBottom, room.ceiling, room.headHeight}) {
        if (height && checkMountHeight(*height) != RoomRefusal::None) return false;
    }
    // Unchanged settings count as success without writing the file or calling the listener.
    if (room == m_room) return true;
    m_room = room;
    if (!m_roomFile.empty()) {
        const Failure err = writeRoomFile(m_roomFile, m_room);
        if (m_roomWrites.says(err.has_value())) reportError(*err);
    }
    // The figures shown elsewhere (tooltips, the compare window) follow the room.
    if (m_resultsListener && m_listenerHeld == 0) m_resultsListener();
    return true;
}

// A changed copy goes through setRoom, so a gain meets the same checks and saving as a whole room.
bool MainLogic::setScreenGain(double gain) {
    RoomSettings room = m_room;
    room.gain = gain;
    return setRoom(room);
}

void MainLogic::useRoomFile(const std::string& path) {
    m_roomFile = path;
    m_room = readRoomFile(path);
    if (m_resultsListener && m_listenerHeld == 0) m_resultsListener();
}

RoomFigures MainLogic::roomFigures() const {
    return pdc::roomFigures(m_state, m_table.modelCount() > 0 ? m_table.current() : ModelRecord{}, m_room);
}

std::optional<MountFigures> MainLogic::mountFigures() const {
    if (m_table.modelCount() <= 0) return std::nullopt;
    return pdc::mountFigures(m_state, m_table.current(), m_room);
}

std::optional<Sketch> MainLogic::roomSketch() const {
    const auto mount = mountFigures();
    if (!mount) return std::nullopt;
    return pdc::roomSketch({*m_room.screenBottom, m_state.screenHeight, m_state.projectionDistance,
                            mount->lensHeight.low, mount->lensHeight.high, m_room.ceiling, m_room.nearestSeat,
                            m_room.farthestSeat, m_room.headHeight.value_or(DefaultHeadHeight)});
}

SizesAtDistance MainLogic::sizesAtDistance() const {
    if (m_table.modelCount() <= 0) return {};
    return pdc::sizesAtDistance(m_table.current(), m_state.projectionDistance, aspectTerms());
}

}  // namespace pdc
