/*
 * Turns numbers into text and back, and prepares text for display, CSV fields and wrapped lines.
 * Reading goes from parseLeadingNumber, which cuts out the number, to unsignedDecimal, which
 * settles values a double can't hold. Writing rests on formatGeneral: formatPlain rewrites its
 * exponent form as plain digits, and formatFixed falls back to it when the result gets too long.
 * The functions share no state, so they can be called in any order.
 */
#include "common/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_text.h"

namespace pdc {

// The search runs over the original text and moves past each hit, so a replacement that contains
// the marker, such as a quote doubled by csvField, is not replaced again.
std::string replaceText(std::string_view text, std::string_view marker, std::string_view replacement) {
    std::string out;
    // An empty marker is found at every position without moving pos on, so the loop below would
    // never end.
    if (marker.empty()) return std::string(text);
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(marker, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(replacement);
        pos = hit + marker.size();
    }
    out.append(text.substr(pos));
    return out;
}

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Expects no sign, and nothing after the exponent's digits. Text that is not a number gives 0, the
// value readDecimal leaves in that case.
double unsignedDecimal(std::string_view number) {
    const DecimalRead read = readDecimal(number, DecimalSyntax::General);
    if (read.outcome != DecimalOutcome::OutOfRange) return read.value;
    // Out of range either way: the decimal exponent of the first significant digit tells which.
    const auto e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0.0;
    // The power of ten that puts the point just before the first significant digit: "123.4" gives
    // 3 and "0.001" gives -2. With the exponent added, "1e400" comes to 401 and becomes infinity,
    // while "1e-400" comes to -399 and becomes 0.
    long long magnitude =
        first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point) + 1;
    if (e != std::string_view::npos) {
        std::string_view exp = number.substr(e + 1);
        const bool negative = !exp.empty() && exp.front() == '-';
        if (!exp.empty() && (exp.front() == '-' || exp.front() == '+')) exp.remove_prefix(1);
        long long shift = 0;
        constexpr long long Saturated = 1'000'000'000;
        // Capping at each step keeps an exponent of any length from overflowing.
        for (char c : exp) shift = std::min(shift * 10 + (c - '0'), Saturated);
        magnitude += negative ? -shift : shift;
    }
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// Blanks are dropped wherever they stand, so "1 234" reads as 1234. Text after the number is
// ignored, and text with no leading number gives 0.
double parseLeadingNumber(std::string_view text) {
    std::string s;
    s.reserve(std::min<std::size_t>(text.size(), 64));
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
    }
    std::size_t i = 0;
    bool negative = false;
    // The sign is taken off here because readDecimal accepts no '+'; it is put back on the result.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return 0.0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t expDigits = j;
        while (j < s.size() && isDigit(s[j])) ++j;
        // An exponent counts only if it has a digit: "12e+" reads as 12, with end still after the
        // mantissa.
        if (j > expDigits) end = j;
    }
    const double value = unsignedDecimal(std::string_view(s).substr(mantissaStart, end - mantissaStart));
    return negative ? -value : value;
}

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 shows as "0.3". The text
// therefore need not read back to the same double.
std::string formatGeneral(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also true of negative zero, which so loses its sign.
    if (value == 0.0) return "0";
    std::string out = significantText(value, 15);
    for (char& c : out) {
        if (c == 'e') c = 'E';
    }
    return out;
}

namespace {
bool isC0OrDelete(unsigned char c) { return c < 0x20 || c == 0x7f; }
// The second byte of a C1 control's two in UTF-8, after 0xC2.
bool isC1Tail(unsigned char c) { return c >= 0x80 && c <= 0x9f; }
}  // namespace

// A line feed stays, as does a carriage return right before one; a lone carriage return becomes
// "\x0d" and a tab "\x09". Backslashes already in the text are not escaped, so the result can't be
// reliably turned back.
std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
        if (isC0OrDelete(c) && !lineEnd) {
            out += "\\x" + hexText(c, 2);
        } else if (c == 0xc2 && i + 1 < text.size() && isC1Tail(static_cast<unsigned char>(text[i + 1]))) {
            out += "\\u00" + hexText(static_cast<unsigned char>(text[++i]), 2);
        } else {
            out += text[i];
        }
    }
    return out;
}

// Stricter than escapeControls: line ends and tabs count as control characters too.
bool hasControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isC0OrDelete(c)) return true;
        if (c == 0xc2 && i + 1 < text.size() && isC1Tail(static_cast<unsigned char>(text[i + 1]))) return true;
    }
    return false;
}

std::string formatPlain(double value) {
    const std::string general = formatGeneral(value);
    const auto e = general.find('E');
    // No exponent to expand; "NaN" and the infinities leave here as well.
    if (e == std::string::npos) return general;
    const bool negative = general.front() == '-';
    std::string digits = general.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    const auto point = digits.find('.');
    // Digits before the decimal point once the exponent is applied.
    long before = static_cast<long>(point == std::string::npos ? digits.size() : point);
    if (point != std::string::npos) digits.erase(point, 1);
    const std::string_view exponent = std::string_view(general).substr(e + 1);
    long shift = 0;
    for (const char c : exponent) {
        if (c >= '0' && c <= '9') shift = shift * 10 + (c - '0');
    }
    before += exponent.front() == '-' ? -shift : shift;
    std::string out;
    // "1.5E-07" has digits "15" and before = 1 - 7 = -6, so six zeros follow the point:
    // "0.00000015". "1E+20" has before = 21 and takes the next branch, which appends 20 zeros.
    if (before <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-before), '0') + digits;
    } else if (static_cast<std::size_t>(before) >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(before) - digits.size(), '0');
    } else {
        out =
            digits.substr(0, static_cast<std::size_t>(before)) + "." + digits.substr(static_cast<std::size_t>(before));
    }
    return negative ? "-" + out : out;
}

std::string formatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    std::string out = decimalsText(value, decimals);
    // Past 512 characters a fixed figure means nothing to read.
    if (out.size() > 512) return formatGeneral(value);
    // A value that rounds to zero is shown without its sign.
    if (!out.empty() && out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

namespace {
// A plain decimal number as the program writes one: sign, digits, point, exponent.
bool isNumberText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // At least one digit is needed on either side of the point, so a lone "-" or "." is no number.
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

// Spreadsheets may take a field starting with one of these characters for a formula. Plain numbers
// are exempt, so "-5" stays a number while "-5+3" counts as a formula.
bool looksLikeFormula(std::string_view s) {
    return !s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos && !isNumberText(s);
}
}  // namespace

std::string csvField(std::string_view text) {
    // The apostrophe goes on before the quoting, so that it ends up inside the quotes: =A1,B1
    // becomes "'=A1,B1".
    const std::string field = looksLikeFormula(text) ? "'" + std::string(text) : std::string(text);
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    return "\"" + replaceText(field, "\"", "\"\"") + "\"";
}

// Strips spaces only; tabs and line ends at the edges stay, unlike in trimBlanks, which takes tabs
// too.
std::string trimSpaces(std::string_view text) {
    const auto b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const auto e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

std::string trimBlanks(std::string_view text) {
    const auto b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = text.find_last_not_of(" \t");
    return std::string(text.substr(b, e - b + 1));
}

// Breaks only at spaces, so a word longer than width stays whole on its line. Line feeds in the
// text are kept and restart the count.
std::string wrappedText(std::string_view text, std::size_t width) {
    const auto characters = [](std::string_view s) {
        std::size_t n = 0;
        // Skips UTF-8 continuation bytes, so a two-byte letter counts as one column.
        for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return n;
    };
    std::string out;
    std::size_t column = 0, at = 0;
    for (;;) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (at > 0 && text[at - 1] == ' ') {
            // The 1 is the space before the word. With width 5, "ab cd ef" keeps "cd" (2 + 1 + 2 =
            // 5) and breaks before "ef" (5 + 1 + 2 = 8), the line feed replacing the space.
            const bool breaks = column > 0 && column + 1 + characters(word) > width;
            out += breaks ? '\n' : ' ';
            column = breaks ? 0 : column + 1;
        }
        out += word;
        column += characters(word);
        if (end == text.size()) return out;
        if (text[end] == '\n') {
            out += '\n';
            column = 0;
        }
        at = end + 1;
    }
}

}  // namespace pdc
