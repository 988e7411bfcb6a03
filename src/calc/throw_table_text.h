#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_style.h"
#include "common/reason.h"

namespace pdc {

// One line of a throw table: the screen size, the distance at the WIDE and at the TELE end (at
// least one of them) and the lens offset, numbers as the manual prints them.
struct ThrowTableRow {
    double size = 0;
    std::optional<double> wide;  // none for a TELE-only lens
    std::optional<double> tele;
    std::optional<double> offset;
    int offsetDecimals = 0;  // the offset's digits after the period, as printed
};

// A line of the text with its number (from 1) and its row, or why it can't be read.
struct ThrowTableLine {
    int lineNumber = 0;
    std::optional<ThrowTableRow> row;
    Reason fault;
};

inline constexpr std::size_t MaxThrowTableRows = 10000;

struct ThrowTableText {
    std::vector<ThrowTableLine> lines;  // blank lines and a header left out
    Reason fault;                       // the whole table can't be used
};

// How the manual writes its numbers: as the user's language does, and the unit the sizes are in,
// which a size cell may name ("30\"", "30in", "76cm") in it or in the other one.
struct ThrowTableStyle {
    NumberStyle numbers;
    bool sizesInCentimeters = false;
};

// Columns split by tabs, commas or spaces: size, WIDE distance or "-", TELE distance or "-", offset
// (optional, "-" for none). A first line that isn't numbers is a header; blank lines are
// skipped; more than MaxThrowTableRows rows are refused. Each cell is a number as a field of the
// language reads a measure (its thousands' separator, its decimal comma, an ambiguous one refused);
// on a line whose columns are split by tabs or spaces a comma between two digits is the number's,
// elsewhere commas split columns.
ThrowTableText parseThrowTable(std::string_view text, const ThrowTableStyle& style = {});

// The text with each number that reads in the one way written as the other way writes it, so
// that every row reads the same there; all else stays as typed. A line split by commas alone
// that would need a decimal comma is split by tabs instead, an empty cell written "-".
std::string throwTableTextIn(std::string_view text, const NumberStyle& typed, const NumberStyle& shown);

// The reasons a table's text gives, with their English wording.
namespace table_reasons {
inline constexpr OptionalText NotNumber{"addNotNumber", "not a number: \"%1\""};
inline constexpr OptionalText Ambiguous{"addCellAmbiguous", "ambiguous: \"%1\" may be %2 or %3"};
inline constexpr OptionalText Columns{"addColumns", "needs 2 to 4 columns (size, WIDE, TELE, offset), has %1"};
inline constexpr OptionalText NoSize{"addNoSize", "no size"};
inline constexpr OptionalText NoWide{"addNoWide", "no WIDE distance"};
inline constexpr OptionalText NoDistance{"addNoDistance", "no distance at WIDE or TELE"};
inline constexpr OptionalText TooManyRows{"addTooManyRows", "the table has more than %1 rows"};
}  // namespace table_reasons

// The whole text as one decimal number (sign, digits, a period, an exponent), or nothing.
std::optional<double> exactNumber(std::string_view text);

}  // namespace pdc
