#pragma once

#include "language/text_store.h"

namespace pdc {

// The texts of the menu entries later versions added; every front end shows them.
inline constexpr OptionalText RestoreMenuText{"mnuOptionRestore", "Restore &shipped catalogue"};
inline constexpr OptionalText CompareMenuText{"mnuOptionCompare", "&Compare models\u2026"};
inline constexpr OptionalText LanguageMenuText{"mnuOptionLanguage", "&Language"};

}  // namespace pdc
