#pragma once

#include <optional>
#include <string>

namespace pdc {

// A catalogue file's text with one model line more at its end (CR LF endings); a text without
// even a header line gets the shipped header first. Every byte before it stays as it was.
std::string withModelLine(const std::string& fileText, const std::string& line);

// The text without the model line that the reader loads as the given row, line ending and all,
// when that line names the model; nothing when the file holds no such line (a row a calculation
// file added, or a file changed since it was read). Every other byte stays as it was.
std::optional<std::string> withoutModelLine(const std::string& fileText, int row, const std::string& modelName);

// The same with that line replaced by another in its place, its line ending kept (none: removed).
std::optional<std::string> withReplacedModelLine(const std::string& fileText, int row, const std::string& modelName,
                                                 const std::optional<std::string>& line);

}  // namespace pdc
