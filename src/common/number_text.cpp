/*
 * Reads and writes numbers the same way in every locale. Reading puts stricter checks around
 * fast_float and std::from_chars. The shortest forms are written by way of shortestDigits, which
 * splits a value into bare digits and an exponent, and the two layout functions put these together
 * again. Zero, infinities and NaN have to be sorted out beforehand, since shortestDigits needs a
 * non-zero digit to start from.
 */
#include "common/number_text.h"

#include <charconv>
#include <cmath>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace pdc {

DecimalRead readDecimal(std::string_view text, DecimalSyntax syntax) {
    DecimalRead out;
    // The sign is taken off for this check only; fast_float gets the full text.
    std::string_view unsignedPart = text;
    if (!unsignedPart.empty() && unsignedPart.front() == '-') unsignedPart.remove_prefix(1);
    // fast_float would read "inf" and "nan"; a number here starts with a digit or a point.
    if (unsignedPart.empty() ||
        !(unsignedPart.front() == '.' || (unsignedPart.front() >= '0' && unsignedPart.front() <= '9'))) {
        return out;
    }
    double value = 0;
    const auto format =
        syntax == DecimalSyntax::Fixed ? fast_float::chars_format::fixed : fast_float::chars_format::general;
    const auto res = fast_float::from_chars(text.data(), text.data() + text.size(), value, format);
    if (res.ec != std::errc()) return out;
    // Set before the range test, so an OutOfRange number still tells how many characters it took.
    // Text after the number is no error: "12abc" gives 12 with length 2, and a caller that wants
    // all of the text read has to compare the length.
    out.length = static_cast<std::size_t>(res.ptr - text.data());
    // fast_float saturates where a number is out of range: to an infinity, or to 0 from digits
    // that are not all zero.
    const std::string_view taken = text.substr(0, out.length);
    // The exponent's digits must not count: "0e5" is a true zero, while "1e-400" has a 1 in its
    // mantissa and is out of range.
    const std::string_view mantissa = taken.substr(0, taken.find_first_of("eE"));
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
    // from_chars stops at the first character it cannot use, so the end pointer catches "12x" and
    // the error code a value beyond int.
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
    // {fmt}'s "{}" writes the shortest round-trip digits, fixed or with an exponent.
    const std::string text = fmt::format("{}", std::fabs(value));
    const auto e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') digits.push_back(c);
    }
    const auto first = digits.find_first_not_of('0');
    // For 0.00125 the point is at 1, the digits are "000125" and the first non-zero one is at 3: 1
    // - 1 - 3 = -3. An exponent in the text is added on top.
    int exponent = static_cast<int>(point) - 1 - static_cast<int>(first);
    if (e != std::string::npos) exponent += std::stoi(text.substr(e + 1));
    digits = digits.substr(first);
    // 1200 is left as "12" with exponent 3; fixedLayout puts the zeros back.
    digits.erase(digits.find_last_not_of('0') + 1);
    out.digits = digits;
    out.exponent = exponent;
    return out;
}

// Three cases, by where the point falls: "12" with exponent 3 is filled up to "1200", "1234" with
// 1 is split into "12.34", and "125" with -3 gets two zeros after the point, "0.00125".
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

// "125" with exponent -3 gives "1.25e-03"; the exponent has at least two digits.
std::string scientificLayout(const ShortestDigits& d) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    return out + fmt::format("e{}{:02}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
}

// Filling up the shortest digits with zeros would miss the exact value: 2^60 would end in 7000
// instead of 6976.
std::string exactWhole(double value) { return fmt::format("{:.0f}", value); }

std::string zeroOrNotFinite(double value) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    return fmt::format("{}", value);
}

}  // namespace

std::string shortestText(double value) {
    if (value == 0 || !std::isfinite(value)) return zeroOrNotFinite(value);
    const ShortestDigits d = shortestDigits(value);
    const std::string scientific = scientificLayout(d);
    const std::string fixed = std::fabs(value) >= WholeFromHere ? exactWhole(value) : fixedLayout(d);
    // 10000 ties with "1e+04" at five characters and stays fixed; 100000 is longer than "1e+05"
    // and goes scientific.
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string shortestFixedText(double value) {
    if (value == 0 || !std::isfinite(value)) return zeroOrNotFinite(value);
    if (std::fabs(value) >= WholeFromHere) return exactWhole(value);
    return fixedLayout(shortestDigits(value));
}

std::string significantText(double value, int digits) { return fmt::format("{:.{}g}", value, digits); }

std::string decimalsText(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

// The width is a minimum: a longer value keeps all its digits.
std::string hexText(std::uint64_t value, int width) { return fmt::format("{:0{}x}", value, width); }

}  // namespace pdc
