#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour/main_view.h"
#include "language/text_store.h"

namespace pdc::web {

// An option button as the page names it: by the word the command line and the reports give its
// choice ("cm", "tele", "bottom", "4:3").
struct NamedOption {
    OptionButton button;
    std::string name;
};

// A group's buttons, in their order.
std::vector<NamedOption> namedOptions(OptionGroup group);
// The button of that name in the group, or nothing.
std::optional<OptionButton> optionNamed(OptionGroup group, std::string_view name);
// The button's caption, as the window shows it.
std::string optionCaption(OptionButton button, const TextStore& texts);

}  // namespace pdc::web
