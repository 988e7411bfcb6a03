/*
 * Chooses the decimal comma only when the DecimalSeparator text, trimmed, is exactly ",".
 */
#include "language/language_style.h"

#include "common/text.h"

namespace pdc {

NumberStyle numberStyleOf(const TextStore& texts) { return {trimSpaces(texts.text(DecimalSeparatorKey)) == ","}; }

}  // namespace pdc
