#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pdc {

// The name of the program's own folder under the user's data folder.
inline constexpr const char* ProgramDataName = "projection-distance-calculator";

// The file the install rules put beside the executable: its presence makes a program installed.
inline constexpr const char* InstalledMarkerName = "INSTALLED";

// The folder beside the executable that holds the files as shipped; the files in use are kept
// apart from them, so that neither a build nor an update overwrites what the user installed.
inline constexpr const char* ShippedFolderName = "shipped";

// The per-user data location the toolkit uses for this program on Linux:
// $XDG_DATA_HOME (when absolute) or $HOME/.local/share, then ProgramDataName.
std::string defaultUserDataFolder();

// The folder of the shipped files beside the program.
std::string shippedFolderOf(const std::string& programFolder);
// The catalogue as shipped in that folder, which Option -> Restore shipped catalogue installs.
std::string shippedCatalogue(const std::string& shippedFolder);

// Every file of the shipped folder by name: the catalogue, then each shipped language's file.
std::vector<std::string> shippedFileNames();

// Where the catalogue and language file are read and the catalogue is replaced, with any of the
// shipped files it lacks copied in first (files already there are kept). An installed program
// (the marker beside it) always uses the user's data folder, whoever runs it and whether or not
// its own folder is writable; any other (a build tree, an unpacked folder) uses its own folder.
// An installed program seeds the language file in the language of the user's locale when one is
// shipped for it.
std::string chooseDataFolder(const std::string& programFolder, const std::string& userFolder);

// The data folder with the shipped files it lacks copied in from the shipped folder; false when
// the folder can't be made or a copy fails (a half copy is never left). Language.ini comes from
// the shipped file of the language given ("de"), when there is one, else the English one.
bool seedDataFolder(const std::string& shippedFolder, const std::string& dataFolder, std::string_view language = {});

}  // namespace pdc
