#pragma once

#include <string>
#include <string_view>

namespace pdc {

// How a language writes a decimal number in the windows. Files, the catalogue, CSV and projcalc
// always keep the period.
struct NumberStyle {
    bool decimalComma = false;

    // A text the program made of numbers and words, its decimal points (a period between two
    // digits) written the language's way.
    std::string shown(std::string_view text) const;
    // What the user typed, with a decimal comma read as the period; no grouping is read.
    std::string typed(std::string_view text) const;
};

}  // namespace pdc
