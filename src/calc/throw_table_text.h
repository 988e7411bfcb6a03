#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pdc {

// One line of a throw table: the screen size, the distance at the WIDE and at the TELE end and
// the lens offset, numbers as the manual prints them.
struct ThrowTableRow {
    double size = 0;
    double wide = 0;
    std::optional<double> tele;
    std::optional<double> offset;
    int offsetDecimals = 0;  // the offset's digits after the period, as printed
};

// A line of the text with its number (from 1) and its row, or why it can't be read.
struct ThrowTableLine {
    int lineNumber = 0;
    std::optional<ThrowTableRow> row;
    std::string fault;
};

inline constexpr std::size_t MaxThrowTableRows = 10000;

struct ThrowTableText {
    std::vector<ThrowTableLine> lines;  // blank lines and a header left out
    std::string fault;                  // the whole table can't be used
};

// Columns split by tabs, commas or spaces: size, WIDE distance, TELE distance or "-", offset
// (optional, "-" for none). A first line that isn't numbers is a header; blank lines are
// skipped; more than MaxThrowTableRows rows are refused.
ThrowTableText parseThrowTable(std::string_view text);

// The whole text as one decimal number (sign, digits, a period, an exponent), or nothing.
std::optional<double> exactNumber(std::string_view text);

}  // namespace pdc
