/*
 * Converts number text between the program's period and the language's decimal comma, as the
 * DecimalSeparator text decides.
 */
#include "language/number_style.h"

#include "common/text.h"

namespace pdc {

std::string NumberStyle::shown(std::string_view number) const {
    return decimalComma ? replaceText(number, ".", ",") : std::string(number);
}

// With a decimal comma "2,5" becomes "2.5"; a typed period is kept either way.
std::string NumberStyle::typed(std::string_view text) const {
    return decimalComma ? replaceText(text, ",", ".") : std::string(text);
}

NumberStyle numberStyleOf(const TextStore& texts) { return {trimSpaces(texts.text(DecimalSeparatorKey)) == ","}; }

}  // namespace pdc
