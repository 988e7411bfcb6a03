#include "common/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <locale.h>

namespace pdc {

namespace {

// printf and strtod in the C locale, whatever the program's: the window's toolkit takes the
// user's, whose decimal comma would otherwise reach the boxes and the files. Per thread.
class CNumbers {
public:
    CNumbers() : m_previous(uselocale(locale())) {}
    ~CNumbers() { uselocale(m_previous); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    static locale_t locale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        return c;
    }
    locale_t m_previous;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How many characters of text make a number in the syntax, 0 for none.
std::size_t numberLength(std::string_view text, DecimalSyntax syntax) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
    }
    if (digits == 0) return 0;
    if (syntax == DecimalSyntax::General && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

}  // namespace

DecimalRead readDecimal(std::string_view text, DecimalSyntax syntax) {
    DecimalRead out;
    const std::size_t length = numberLength(text, syntax);
    if (length == 0) return out;
    // strtod reads the number correctly rounded; the syntax was checked above, so nothing else of
    // what it accepts (blanks, hexadecimal, "inf") reaches it.
    const std::string number(text.substr(0, length));
    double value = 0;
    {
        const CNumbers c;
        value = std::strtod(number.c_str(), nullptr);
    }
    out.length = length;
    // Out of range, strtod gives an infinity, or 0 from digits that are not all zero.
    const std::string_view mantissa = std::string_view(number).substr(0, number.find_first_of("eE"));
    if (std::isinf(value) || (value == 0 && mantissa.find_first_of("123456789") != std::string_view::npos)) {
        out.outcome = DecimalOutcome::OutOfRange;
        return out;
    }
    out.value = value;
    out.outcome = DecimalOutcome::Read;
    return out;
}

std::optional<int> readWholeNumber(std::string_view text) {
    int value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace {

constexpr double WholeFromHere = 9007199254740992.0;  // 2^53: every double from here is whole

// A finite, non-zero value as its shortest significant digits and the decimal exponent of the
// first of them: 0.00125 is "125" and -3.
struct ShortestDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

ShortestDigits shortestDigits(double value) {
    ShortestDigits out;
    out.negative = std::signbit(value);
    // {fmt}'s Dragonbox: the shortest digits that read back to the value, the nearest of them.
    const auto shortest = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    out.digits = std::to_string(shortest.significand);
    out.exponent = shortest.exponent + static_cast<int>(out.digits.size()) - 1;
    out.digits.erase(out.digits.find_last_not_of('0') + 1);
    return out;
}

std::string fixedLayout(const ShortestDigits& d) {
    const int count = static_cast<int>(d.digits.size());
    std::string out = d.negative ? "-" : "";
    if (d.exponent >= count - 1) {
        out += d.digits + std::string(static_cast<std::size_t>(d.exponent - count + 1), '0');
    } else if (d.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(d.exponent + 1);
        out += d.digits.substr(0, whole) + "." + d.digits.substr(whole);
    } else {
        out += "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    return out;
}

std::string scientificLayout(const ShortestDigits& d) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    const int size = std::abs(d.exponent);
    return out + (d.exponent < 0 ? "e-" : "e+") + (size < 10 ? "0" : "") + std::to_string(size);
}

// printf's "%.*f" or "%.*g": the exact value correctly rounded, ties to even.
std::string printed(const char* format, double value, int precision) {
    const CNumbers c;
    std::string out(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, precision, value)), '\0');
    std::snprintf(out.data(), out.size() + 1, format, precision, value);
    return out;
}

std::string exactWhole(double value) { return printed("%.*f", value, 0); }

std::string zeroOrNotFinite(double value) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const char* sign = std::signbit(value) ? "-" : "";
    return std::string(sign) + (std::isnan(value) ? "nan" : "inf");
}

}  // namespace

std::string shortestText(double value) {
    if (value == 0 || !std::isfinite(value)) return zeroOrNotFinite(value);
    const ShortestDigits d = shortestDigits(value);
    const std::string scientific = scientificLayout(d);
    const std::string fixed = std::fabs(value) >= WholeFromHere ? exactWhole(value) : fixedLayout(d);
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string shortestFixedText(double value) {
    if (value == 0 || !std::isfinite(value)) return zeroOrNotFinite(value);
    if (std::fabs(value) >= WholeFromHere) return exactWhole(value);
    return fixedLayout(shortestDigits(value));
}

std::string significantText(double value, int digits) { return printed("%.*g", value, digits); }

std::string decimalsText(double value, int decimals) { return printed("%.*f", value, decimals); }

std::string hexText(std::uint64_t value, int width) {
    const auto whole = static_cast<unsigned long long>(value);
    std::string out(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%0*llx", width, whole)), '\0');
    std::snprintf(out.data(), out.size() + 1, "%0*llx", width, whole);
    return out;
}

}  // namespace pdc
