#pragma once

#include <string>

#include "language/text_store.h"

namespace pdc::web {

// The language file's texts the page shows, as one JSON object: the menus and the controls'
// captions in their order, and the later features' texts by key, with their English defaults.
std::string webTexts(const TextStore& texts);

}  // namespace pdc::web
