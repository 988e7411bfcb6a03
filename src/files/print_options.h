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

// The file in the data folder that holds the options as they were while a print has them
// switched, so that a start after a crash can give them back.
inline constexpr const char* PrintOptionsRecoveryName = "lpoptions.recovery";

// Makes a printer the user's default for a print, and gives the options back as they were: the
// same bytes, or no file where there was none. Written complete or not at all. With a recovery
// file, the options as they were are kept there from before the switch until they are back.
class DefaultPrinterSwitch {
public:
    explicit DefaultPrinterSwitch(std::string path, std::string recoveryPath = {})
        : m_path(std::move(path)), m_recoveryPath(std::move(recoveryPath)) {}

    Failure switchTo(const std::string& name);
    // Nothing to do when nothing was switched; safe to call more than once.
    Failure restore();
    bool switched() const { return m_switched; }

private:
    std::string m_path;
    std::string m_recoveryPath;
    bool m_switched = false;
    std::optional<std::string> m_before;  // nothing: there was no file
    std::string m_written;
    bool m_createdFolder = false;
};

// Gives back the options a crashed run left switched, as its recovery file has them, then removes
// that file. Nothing to do without one; a recovery file for another options file is left alone;
// one that can't be read (no record, a FIFO) is reported and moved aside, to lpoptions.recovery.broken.
Failure recoverPrintOptions(const std::string& recoveryPath, const std::string& optionsPath);

}  // namespace pdc
