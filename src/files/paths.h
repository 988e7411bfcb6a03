#pragma once

#include <string>

namespace pdc {

// Named for Windows' "\", it appends "/": the folder path with "/" at its end when it does not
// end in one ("" gives "/").
std::string addBackslash(const std::string& path);
// The part after the last "/"; empty when there is none or the path ends with one.
std::string fileNameOf(const std::string& path);
// Everything before the last "."; the name unchanged without one.
std::string stripExtension(const std::string& name);
// An existing ordinary, non-hidden file; its name matched without regard to case.
bool fileExists(const std::string& path);

}  // namespace pdc
