/*
 * Builds version texts; minor and revision are joined without a separator, so 3, 1, 2 gives 3.12.
 */
#include "common/version.h"

namespace pdc::version {

std::string versionNumber(int major, int minor, int revision) {
    return std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
}

std::string versionText(int major, int minor, int revision) {
    return "Version " + versionNumber(major, minor, revision);
}

}  // namespace pdc::version
