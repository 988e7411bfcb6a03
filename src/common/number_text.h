#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every number read from text or written as text goes through here (the C library's strtod and
// printf in the C locale, {fmt}'s Dragonbox for the shortest digits), so the desktop, the command
// line and the browser build give the same bytes.
namespace pdc {

// Decimal syntax: an optional '-', digits with an optional point, and for General an optional
// exponent. No '+', no blanks, no hexadecimal, no "inf" or "nan".
enum class DecimalSyntax { General, Fixed };
enum class DecimalOutcome { Read, NotANumber, OutOfRange };
struct DecimalRead {
    double value = 0;        // 0 unless Read
    std::size_t length = 0;  // characters taken; 0 when NotANumber
    DecimalOutcome outcome = DecimalOutcome::NotANumber;
};
// The longest number at the start of text. A number whose value does not fit a double (an
// infinity, or 0 from digits that are not all zero) is OutOfRange; a subnormal one is read.
DecimalRead readDecimal(std::string_view text, DecimalSyntax syntax);

// A whole number in int range that is all of text (an optional '-', then digits).
std::optional<int> readWholeNumber(std::string_view text);

// The shortest text that reads back to value: fixed or scientific ("1e+06"), whichever is
// shorter, fixed on a tie.
std::string shortestText(double value);
// The shortest digits that read back to value, in fixed notation ("0.00001"); a value of 2^53 or
// more as its exact whole number.
std::string shortestFixedText(double value);
// Up to the given number of significant digits, trailing zeros dropped, an exponent ("1e+20")
// below 1e-4 or from that many digits up.
std::string significantText(double value, int digits);
// Exactly this many decimals, correctly rounded ("-0.0" keeps its sign).
std::string decimalsText(double value, int decimals);
// Lower-case hexadecimal, zero-padded to width.
std::string hexText(std::uint64_t value, int width);

}  // namespace pdc
