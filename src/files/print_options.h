#pragma once

#include <optional>
#include <string>

#include "common/run_error.h"

namespace pdc {

// The user's print options file, as lpoptions writes it: "Dest name options" lines, one of them
// "Default name options" for the user's default printer.

// Where the print system keeps the user's options: the system-wide file for root, as libcups does.
std::string userPrintOptionsPath();

// The destination of the file's "Default" line, "" when it has none.
std::string defaultDestinationIn(const std::string& options);

// The options with name as the one default (every other Default line becomes a Dest line); an
// empty name leaves no default. Lines not about the default keep their bytes.
std::string withDefaultDestination(const std::string& options, const std::string& name);

// Makes a printer the user's default for a print, and gives the options back as they were: the
// same bytes, or no file where there was none. Written complete or not at all.
class DefaultPrinterSwitch {
public:
    explicit DefaultPrinterSwitch(std::string path) : m_path(std::move(path)) {}

    Failure switchTo(const std::string& name);
    // Nothing to do when nothing was switched; safe to call more than once.
    Failure restore();
    bool switched() const { return m_switched; }

private:
    std::string m_path;
    bool m_switched = false;
    std::optional<std::string> m_before;  // nothing: there was no file
    std::string m_written;
    bool m_createdFolder = false;
};

}  // namespace pdc
