#pragma once

#include <string>
#include <string_view>

#include "language/text_store.h"

namespace pdc {

// How the language writes a decimal number in the windows. Files, the catalogue, CSV and
// projcalc always keep the period.
struct NumberStyle {
    bool decimalComma = false;

    // A number as the program formats it (with a period), written the language's way.
    std::string shown(std::string_view number) const;
    // What the user typed, with a decimal comma read as the period; no grouping is read.
    std::string typed(std::string_view text) const;
};

// The optional language-file keys: "DecimalSeparator=," and the locale of its dates ("de_DE").
inline constexpr OptionalText DecimalSeparatorKey{"DecimalSeparator", "."};
inline constexpr OptionalText LocaleKey{"Locale", ""};

NumberStyle numberStyleOf(const TextStore& texts);

}  // namespace pdc
