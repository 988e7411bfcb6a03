#pragma once

#include <string>

namespace pdc {

// Longest value returned, as the profile interface cuts it.
inline constexpr std::size_t MaxIniValueLength = 1023;

// The value of key in section of a profile file: names compared without regard to case, the
// value trimmed of surrounding blanks and one pair of enclosing quotes, at most 1023 characters.
// Empty when the file, the section or the key is missing.
std::string ReadIniString(const std::string& file, const std::string& section, const std::string& key);

// The same lookup on text already read.
std::string FindIniValue(const std::string& text, const std::string& section, const std::string& key);

}  // namespace pdc
