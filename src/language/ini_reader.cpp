/*
 * Looks up values in INI text. The IniSection constructor walks the text once and keeps the wanted
 * section's entries already trimmed, unquoted and cut to length, so that value() only has to
 * compare names. The two free functions build such a section for a single lookup and drop it
 * again.
 */
#include "language/ini_reader.h"

#include <strings.h>

#include "common/text.h"
#include "common/text_file.h"

namespace pdc {

namespace {
bool sameName(std::string_view a, const std::string& b) {
    // The sizes are compared first because the view need not end in a null; the length then bounds
    // the comparison.
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string unquoted(std::string v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
        v = v.substr(1, v.size() - 2);
    }
    return v;
}
}  // namespace

std::size_t wholeCharacterPrefix(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    // Back to the lead byte of the character that the cut would split; bytes that are no UTF-8
    // at all are cut where they fall.
    std::size_t cut = maxBytes;
    std::size_t back = 0;
    // A UTF-8 character has at most three continuation bytes, hence the limit. For the bytes 61 C3
    // A9 and a maximum of 2, the cut starts on A9, steps back to C3 and returns 1.
    while (cut > 0 && back < 3 && isContinuationByte(text[cut])) {
        --cut;
        ++back;
    }
    const auto lead = static_cast<unsigned char>(text[cut]);
    if (isContinuationByte(text[maxBytes]) && lead >= 0xC0) return cut;
    return maxBytes;
}

IniSection::IniSection(const std::string& text, const std::string& section) {
    bool inSection = false;
    for (const std::string& raw : splitLines(text)) {
        const std::string line = trimBlanks(raw);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            const auto close = line.find(']');
            const std::string name = trimBlanks(
                std::string_view(line).substr(1, close == std::string::npos ? std::string::npos : close - 1));
            // Set anew at each header, so a section that appears twice contributes the entries of
            // both parts.
            inSection = sameName(name, section);
            continue;
        }
        const auto eq = line.find('=');
        if (!inSection || eq == std::string::npos) continue;
        std::string value = unquoted(trimBlanks(std::string_view(line).substr(eq + 1)));
        // The cut comes after unquoting, so enclosing quotes don't count towards the limit.
        if (value.size() > MaxIniValueLength) value.resize(wholeCharacterPrefix(value, MaxIniValueLength));
        m_entries.emplace_back(trimBlanks(std::string_view(line).substr(0, eq)), std::move(value));
    }
}

std::string IniSection::value(const std::string& key) const {
    for (const auto& [name, value] : m_entries) {
        if (sameName(name, key)) return value;
    }
    return {};
}

std::string findIniValue(const std::string& text, const std::string& section, const std::string& key) {
    return IniSection(text, section).value(key);
}

std::string readIniString(const std::string& file, const std::string& section, const std::string& key) {
    std::string text;
    // A failed read gives the same empty answer as a missing key.
    if (readWholeFile(file, text, MaxIniFileBytes)) return {};
    return findIniValue(text, section, key);
}

}  // namespace pdc
