#pragma once

#include <string_view>

namespace pdc {

// A text of a later feature: its key is optional, and an older language file gets the English.
struct OptionalText {
    std::string_view key;
    std::string_view englishDefault;
};

}  // namespace pdc
