#pragma once

#include <string>

#include "catalogue/model_table.h"
#include "common/run_error.h"

namespace pdc {

// Larger catalogue files are refused unread.
inline constexpr std::size_t MaxModelInfoFileBytes = 16 * 1024 * 1024;

// Reads a catalogue file and appends its models to the table (which the caller clears first).
// Rows added before a failing line stay in the table.
Failure loadModelInfo(const std::string& path, ModelTable& table);
// The same on a file's text already read.
Failure loadModelInfoText(const std::string& text, ModelTable& table);

// Parses one model line: nothing when the name is blank; error 9 with fewer than 13 fields.
Failure parseModelLine(const std::string& line, std::optional<ModelRecord>& row);

}  // namespace pdc
