#include "language/language_style.h"

#include "common/text.h"

namespace pdc {

NumberStyle numberStyleOf(const TextStore& texts) {
    NumberStyle style{trimSpaces(texts.text(DecimalSeparatorKey)) == ",", {}};
    // One mark of its own, never the decimal one; otherwise the default for the decimal separator.
    const std::string group = texts.text(GroupSeparatorKey);
    const char decimal = style.decimalComma ? ',' : '.';
    if ((group == "," || group == ".") && group[0] != decimal) style.groupMark = group;
    // A space of any width: French typesetting groups with the narrow no-break one.
    if (group == " " || group == "\u00a0" || group == "\u202f") style.groupMark = " ";
    return style;
}

}  // namespace pdc
