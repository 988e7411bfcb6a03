/*
 * Turns the language file's optional texts into a number style and writes dates in the language's
 * order. Both the separators and the date format come from TextStore::text, which supplies the
 * English defaults for missing keys.
 */
#include "language/language_style.h"

#include "common/text.h"

namespace pdc {

NumberStyle numberStyleOf(const TextStore& texts) {
    return numberStyleOf(texts.text(DecimalSeparatorKey), texts.text(GroupSeparatorKey));
}

NumberStyle numberStyleOf(std::string_view decimalSeparator, std::string_view group) {
    // Anything but a comma means the decimal point. The group mark starts empty, which stands for
    // the default, and stays so for a comma given as both separators.
    NumberStyle style{trimSpaces(decimalSeparator) == ",", {}};
    // One mark of its own, never the decimal one; otherwise the default for the decimal separator.
    const char decimal = style.decimalComma ? ',' : '.';
    if ((group == "," || group == ".") && group[0] != decimal) style.groupMark = std::string(group);
    // A space of any width: French typesetting groups with the narrow no-break one.
    if (group == " " || group == "\u00a0" || group == "\u202f") style.groupMark = " ";
    return style;
}

namespace {
// Zeros fill up to the width but nothing is cut: 12 at width 1 stays "12".
std::string padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}
}  // namespace

std::string dateText(const TextStore& texts, CalendarDate date) {
    const std::string format = trimSpaces(texts.text(DateFormatKey));
    std::string out;
    // Each pass takes one run of equal characters, so "d.M.yyyy" for 2 January 2027 gives "2",
    // ".", "1", ".", "2027".
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        if (c == 'd' || c == 'M') {
            out += padded(c == 'd' ? date.day : date.month, run);
        } else if (c == 'y') {
            // The run's length is ignored, so "yy" also writes four digits.
            out += padded(date.year, 4);
        } else {
            out.append(run, c);
        }
        i += run;
    }
    return out;
}

std::string isoDateText(CalendarDate date) {
    return padded(date.year, 4) + "-" + padded(date.month, 2) + "-" + padded(date.day, 2);
}

}  // namespace pdc
