#pragma once

#include <string>

namespace pdc {

// Where the single-instance lock and socket live: a folder only this user can enter.
struct InstanceFolder {
    std::string path;     // empty when none could be had
    std::string problem;  // then why not
};

// $XDG_RUNTIME_DIR when it is this user's own and closed to others; otherwise a folder of the
// user's own under the cache folder, made 0700 and checked for its owner and mode. Never a
// folder others can write to, where their files could stand in for the lock.
InstanceFolder instanceFolder();

}  // namespace pdc
