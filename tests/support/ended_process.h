#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace pdc::testing {

// The id of a process that has just ended (and has been waited for).
inline pid_t endedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace pdc::testing
