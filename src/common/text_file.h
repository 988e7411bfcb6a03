#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/run_error.h"

namespace pdc {

inline constexpr std::size_t MiB = 1024 * 1024;

// Reads a whole regular file of at most maxBytes; a UTF-8 byte-order mark is dropped. Anything
// else (a folder, a FIFO, a device) is error 75 and is never read; a larger file is error 7.
Failure readWholeFile(const std::string& path, std::string& contents, std::size_t maxBytes);
// The same, with every byte as it is in the file (a byte-order mark kept).
Failure readFileBytes(const std::string& path, std::string& contents, std::size_t maxBytes);

// Splits text into lines: CR LF, a lone CR and a lone LF each end a line; a last line without
// an ending still counts, an ending at the very end adds no empty line.
std::vector<std::string> splitLines(const std::string& text);

// Writes the file completely under a short temporary name in the same folder, then renames it
// over the target, so the target is always the old or the new complete file. A read-only target
// is refused (error 75); a symbolic link is kept and its target replaced, except a link into the
// kept-out folder (the program's shipped files), which is replaced itself. Temporaries that an
// earlier save left behind when it died are removed first.
Failure writeFileAtomically(const std::string& path, const std::string& contents,
                            const std::string& keptOutFolder = {});

// The file writeFileAtomically would replace for the path (a link followed as it follows one), or
// its refusal of it (error 75).
Failure writableFile(const std::string& path, std::string& target, const std::string& keptOutFolder = {});

// Copies a file's bytes unchanged, refusing what readWholeFile refuses.
Failure copyWholeFile(const std::string& from, const std::string& to, std::size_t maxBytes,
                      const std::string& keptOutFolder = {});

}  // namespace pdc
