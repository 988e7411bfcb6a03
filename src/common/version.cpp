/*
 * Builds the version text, joining minor and revision without a separator: 1, 2, 3 gives "Version
 * 1.23".
 */
#include "common/version.h"

namespace pdc::version {

std::string versionText(int major, int minor, int revision) {
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
}

}  // namespace pdc::version
