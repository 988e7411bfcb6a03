/*
 * Swaps the decimal sign between the program's own texts and the language's style; with
 * decimalComma off, both directions return a plain copy.
 */
#include "common/number_style.h"

#include "common/text.h"

namespace pdc {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string NumberStyle::shown(std::string_view text) const {
    std::string out(text);
    if (!decimalComma) return out;
    // The bounds leave out the first and last characters, so both neighbours exist: "12.5 in."
    // becomes "12,5 in.".
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        if (out[i] == '.' && isDigit(out[i - 1]) && isDigit(out[i + 1])) out[i] = ',';
    }
    return out;
}

std::string NumberStyle::typed(std::string_view text) const {
    return decimalComma ? replaceText(text, ",", ".") : std::string(text);
}

}  // namespace pdc
