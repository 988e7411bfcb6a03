#pragma once

#include <string>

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
// The order a report writes a date in: d or dd the day, M or MM the month, yyyy the year
// ("DateFormat=d.M.yyyy"); the year always has four digits, so no date reads two ways.
inline constexpr OptionalText DateFormatKey{"DateFormat", "M/d/yyyy"};

NumberStyle numberStyleOf(const TextStore& texts);
// The style the two keys' values name.
NumberStyle numberStyleOf(std::string_view decimalSeparator, std::string_view groupSeparator);

struct CalendarDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
};

// The date in the language's order ("1/2/2027", "2.1.2027").
std::string dateText(const TextStore& texts, CalendarDate date);
// "2027-01-02", for file names.
std::string isoDateText(CalendarDate date);

}  // namespace pdc
