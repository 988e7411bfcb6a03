#pragma once

#include "common/number_style.h"
#include "language/text_store.h"

namespace pdc {

// The optional language-file keys of the language's conventions: "DecimalSeparator=," for a
// decimal comma, "GroupSeparator=." for the thousands' separator ("," "." or a space, the
// narrow no-break one as French writes it; by default "," with the decimal point and "." with
// the comma), and the locale whose short date the page prints
// ("Locale=de_DE"; none keeps the system's).
inline constexpr OptionalText DecimalSeparatorKey{"DecimalSeparator", "."};
inline constexpr OptionalText GroupSeparatorKey{"GroupSeparator", ""};
inline constexpr OptionalText LocaleKey{"Locale", ""};

NumberStyle numberStyleOf(const TextStore& texts);

}  // namespace pdc
