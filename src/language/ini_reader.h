#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pdc {

// Longest value returned, as the profile interface cuts it.
inline constexpr std::size_t MaxIniValueLength = 1023;
// Larger profile files read as empty.
inline constexpr std::size_t MaxIniFileBytes = 1024 * 1024;

// The length of text cut to at most maxBytes without splitting a UTF-8 character.
std::size_t wholeCharacterPrefix(const std::string& text, std::size_t maxBytes);

// The value of key in section of a profile file: names compared without regard to case, the
// value trimmed of surrounding blanks and one pair of enclosing quotes, at most 1023 bytes cut back
// to a whole UTF-8 character.
// Empty when the file, the section or the key is missing.
std::string readIniString(const std::string& file, const std::string& section, const std::string& key);

// The same lookup on text already read.
std::string findIniValue(const std::string& text, const std::string& section, const std::string& key);

// One section's keys and values, in file order, read once for many lookups.
class IniSection {
public:
    IniSection() = default;
    IniSection(const std::string& text, const std::string& section);
    // The first value of the key, or empty.
    std::string value(const std::string& key) const;

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};

}  // namespace pdc
