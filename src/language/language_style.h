#pragma once

#include "common/number_style.h"
#include "language/text_store.h"

namespace pdc {

// The optional language-file keys of the language's conventions: "DecimalSeparator=," for a
// decimal comma, and the locale whose short date the page prints ("Locale=de_DE"; none keeps the
// system's).
inline constexpr OptionalText DecimalSeparatorKey{"DecimalSeparator", "."};
inline constexpr OptionalText LocaleKey{"Locale", ""};

NumberStyle numberStyleOf(const TextStore& texts);

}  // namespace pdc
