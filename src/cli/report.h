#pragma once

#include <string>

#include "behaviour/session.h"

namespace pdc::cli {

// What the window shows after the actions, as readable lines or one JSON object.
std::string textReport(const Session& session);
std::string jsonReport(const Session& session);

}  // namespace pdc::cli
