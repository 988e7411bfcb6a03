#pragma once

#include <string>

namespace pdc {

// The name of the program's own folder under the user's data folder.
inline constexpr const char* ProgramDataName = "projection-distance-calculator";

// The per-user data location the toolkit uses for this program on Linux:
// $XDG_DATA_HOME (when absolute) or $HOME/.local/share, then ProgramDataName.
std::string defaultUserDataFolder();

// Where the catalogue and language file are read and the catalogue is replaced.
// A program folder the user may write to (a build tree, an unpacked archive) is used as it is.
// Otherwise (an installed program) the user's data folder is used, and any of the shipped files
// it lacks is copied there first. When that folder can't be made or seeded, the program folder
// is still used, so the program starts with what was shipped.
std::string chooseDataFolder(const std::string& programFolder, const std::string& userFolder);

// The user's data folder with the shipped files it lacks copied in from the program folder (files
// already there, such as a catalogue the user installed, are kept); the program folder when the
// user's folder can't be made or a copy fails.
std::string seededUserFolder(const std::string& programFolder, const std::string& userFolder);

}  // namespace pdc
