#pragma once

#include <string>
#include <string_view>

namespace pdc {

// Every occurrence of marker replaced; the search goes on after the inserted text.
std::string replaceText(std::string_view text, std::string_view marker, std::string_view replacement);

// Lenient number reading: blanks ignored anywhere, the leading number taken, period as the
// decimal point; no number gives 0. Too large a number gives an infinity, too small one 0.
double parseLeadingNumber(std::string_view text);

// The value of an unsigned decimal number (digits, an optional point, an optional exponent):
// too small a magnitude is 0, too large an infinity.
double unsignedDecimal(std::string_view number);

// General numeric text: up to 15 significant digits, no trailing zeros (3.33333333333333, 1E+20).
std::string formatGeneral(double value);

// The same digits written out, never with an exponent (0.00001, 100000000000000000000): every
// figure the windows and the text output show that is not of a fixed number of decimals.
std::string formatPlain(double value);

// Fixed-point with the given number of decimals; never a minus zero, never grouped.
std::string formatFixed(double value, int decimals);

// One CSV field: quoted, with doubled quotes, when it holds a comma, a quote or a line break.
// Text a spreadsheet would take as a formula (a leading =, +, -, @, tab or carriage return) gets
// a leading single quote; a number, a negative one included, stays as it is.
std::string csvField(std::string_view text);

// Control characters shown rather than obeyed by a terminal: \x1b for C0 and DEL, \u009b for
// the C1 ones in UTF-8. Line ends (LF, CR LF) stay.
std::string escapeControls(std::string_view text);
// Whether the text holds a character escapeControls would escape, or a line end.
bool hasControlCharacter(std::string_view text);

// The text with each of its lines broken at spaces into lines of at most `width` characters where
// its words allow (a longer word stands on a line of its own); no-break spaces hold.
std::string wrappedText(std::string_view text, std::size_t width);

std::string trimSpaces(std::string_view text);  // spaces only
std::string trimBlanks(std::string_view text);  // spaces and tabs

}  // namespace pdc
