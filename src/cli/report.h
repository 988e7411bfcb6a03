#pragma once

#include <string>

#include "behaviour/session.h"

namespace pdc::cli {

// What the window shows after the actions, as readable lines or one JSON object.
std::string TextReport(const Session& session);
std::string JsonReport(const Session& session);

}  // namespace pdc::cli
