#pragma once

#include <string>

namespace pdc {

// This process as its lock files and temporaries name it: its id and its start time ("4711
// 123456"), so that a later process can tell whether it still runs. Node's own process id under
// node (where getpid() is a stand-in); the start time is left out where the system doesn't give
// it.
std::string processStamp();

// Whether the process a stamp names has certainly ended: no process has its id, or the one that
// has it started at another time. A stamp that can't be read names no one known to have ended;
// in a browser's page, where there is no process, every stamp names one that has.
bool processEnded(const std::string& stamp);

// Pauses the calling process, without spinning where the platform would.
void pauseFor(int milliseconds);

}  // namespace pdc
