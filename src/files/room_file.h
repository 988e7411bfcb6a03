#pragma once

#include <string>

#include "calc/room.h"
#include "common/run_error.h"

namespace pdc {

// The room's values between sessions, in the user's data folder: "key=value" lines, lengths in
// inches, CR LF endings.
inline constexpr const char* RoomFileName = "Room.ini";

// The settings a room file's text gives; a broken, unknown or out-of-range line is ignored and
// its value stays the default.
RoomSettings parseRoomFile(const std::string& text);
std::string roomFileText(const RoomSettings& room);

// Defaults when the file is missing or can't be read; it is never changed by reading.
RoomSettings readRoomFile(const std::string& path);
// Written complete or not at all, the folder made when missing.
Failure writeRoomFile(const std::string& path, const RoomSettings& room);

}  // namespace pdc
