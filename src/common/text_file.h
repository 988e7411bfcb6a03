#pragma once

#include <string>
#include <vector>

#include "common/run_error.h"

namespace pdc {

// Reads a whole file; a UTF-8 byte-order mark is dropped.
Failure readWholeFile(const std::string& path, std::string& contents);

// Splits text into lines: CR LF, a lone CR and a lone LF each end a line; a last line without
// an ending still counts, an ending at the very end adds no empty line.
std::vector<std::string> splitLines(const std::string& text);

// Writes the file completely under a temporary name in the same folder, then renames it over
// the target, so the previous file survives any failure.
Failure writeFileAtomically(const std::string& path, const std::string& contents);

// Copies a file's bytes unchanged.
Failure copyWholeFile(const std::string& from, const std::string& to);

}  // namespace pdc
