#pragma once

#include <string_view>

namespace pdc {

// The toolkit's own texts (the buttons and labels of file dialogs and message boxes) in the
// window's language, from Qt's translations when they are installed; English otherwise.
void useToolkitLanguage(std::string_view code);

}  // namespace pdc
