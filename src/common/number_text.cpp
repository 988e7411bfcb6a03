#include "common/number_text.h"

#include <array>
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

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> ExactTens{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double FastLimit = 0x1p50;  // whole numbers and halves below it are exact

// A whole number of at most 19 digits and its power of ten: digits·10^exponent. None for a number
// with more digits or an exponent beyond any double.
struct DecimalDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};
std::optional<DecimalDigits> decimalDigits(std::string_view number) {
    DecimalDigits out;
    int significant = 0;
    std::size_t i = number.front() == '-' ? 1 : 0;
    bool afterPoint = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            afterPoint = true;
            continue;
        }
        if (significant > 0 || number[i] != '0') {
            if (++significant > 19) return std::nullopt;
            out.digits = out.digits * 10 + static_cast<std::uint64_t>(number[i] - '0');
        }
        if (afterPoint) --out.exponent;
    }
    if (i < number.size()) {
        const std::string_view power = number.substr(i + 1);
        const bool negative = power.front() == '-';
        int value = 0;
        for (const char c : power.substr(power.front() == '-' || power.front() == '+' ? 1 : 0)) {
            if (value > 100000) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        out.exponent += negative ? -value : value;
    }
    return out;
}

// Digits up to 2^53 times or divided by an exact power of ten: one correctly rounded operation on
// exact values, so strtod's own double, at a fraction of its time; none for other numbers.
std::optional<double> exactQuotient(std::string_view number) {
    const auto d = decimalDigits(number);
    if (!d || d->digits > (std::uint64_t{1} << 53) || d->exponent < -22 || d->exponent > 22) return std::nullopt;
    const auto whole = static_cast<double>(d->digits);
    const double value = d->exponent >= 0 ? whole * ExactTens[d->exponent] : whole / ExactTens[-d->exponent];
    return number.front() == '-' ? -value : value;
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
    if (const auto exact = exactQuotient(number)) {
        value = *exact;
    } else {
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
    // {fmt}'s Dragonbox: the shortest digits that read back to the value, the nearest of them.
    const auto shortest = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    out.digits = std::to_string(shortest.significand);
    out.exponent = shortest.exponent + static_cast<int>(out.digits.size()) - 1;
    out.digits.erase(out.digits.find_last_not_of('0') + 1);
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

std::string scientificLayout(const ShortestDigits& d) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    const int size = std::abs(d.exponent);
    return out + (d.exponent < 0 ? "e-" : "e+") + (size < 10 ? "0" : "") + std::to_string(size);
}

// a·b exactly as hi + lo (Dekker), for factors far from overflow and underflow.
struct ExactProduct {
    double hi = 0, lo = 0;
};
ExactProduct exactProduct(double a, double b) {
    const auto split = [](double x) {
        const double c = 134217729.0 * x;  // 2^27 + 1
        const double high = c - (c - x);
        return std::pair{high, x - high};
    };
    const auto [ah, al] = split(a);
    const auto [bh, bl] = split(b);
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// The exact t = hi + lo rounded to a whole number, ties to even (|hi| below FastLimit).
double wholeNearest(const ExactProduct& t) {
    const double n = std::nearbyint(t.hi);
    const double r = t.hi - n;  // exact, at most one half
    // r + lo as s + error exactly (Knuth's two-sum).
    const double s = r + t.lo;
    const double b = s - r;
    const double error = (r - (s - b)) + (t.lo - b);
    const auto even = [](double x) { return static_cast<std::uint64_t>(x) % 2 == 0; };
    if (s > 0.5 || (s == 0.5 && error > 0)) return n + 1;
    if (s == 0.5 && error == 0) return even(n) ? n : n + 1;
    if (s < -0.5 || (s == -0.5 && error < 0)) return n - 1;
    if (s == -0.5 && error == 0) return even(n) ? n : n - 1;
    return n;
}

// Whether a value's product with a power of ten is exact and far enough from the edges.
bool fastScale(double magnitude) { return magnitude < FastLimit && (magnitude == 0 || magnitude >= 0x1p-900); }

// A whole number as printf writes it with that many decimals: the last ones after the point.
std::string withDecimals(bool negative, double whole, int decimals) {
    std::string digits = std::to_string(static_cast<std::uint64_t>(whole));
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    return negative ? "-" + digits : digits;
}

// printf's "%.*f" where the scaled value stays below FastLimit; none elsewhere.
std::optional<std::string> fastDecimals(double value, int decimals) {
    const double magnitude = std::fabs(value);
    if (decimals < 0 || decimals > 22 || !fastScale(magnitude)) return std::nullopt;
    const ExactProduct t = exactProduct(magnitude, ExactTens[decimals]);
    if (!(t.hi < FastLimit)) return std::nullopt;
    return withDecimals(std::signbit(value), wholeNearest(t), decimals);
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
    // 10000 ties with "1e+04" at five characters and stays fixed; 100000 is longer than "1e+05"
    // and goes scientific.
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string shortestFixedText(double value) {
    if (value == 0 || !std::isfinite(value)) return zeroOrNotFinite(value);
    if (std::fabs(value) >= WholeFromHere) return exactWhole(value);
    return fixedLayout(shortestDigits(value));
}

std::string significantText(double value, int digits) { return printed("%.*g", value, digits); }

std::string decimalsText(double value, int decimals) {
    if (auto fast = fastDecimals(value, decimals)) return *fast;
    return printed("%.*f", value, decimals);
}

std::string hexText(std::uint64_t value, int width) {
    const auto whole = static_cast<unsigned long long>(value);
    std::string out(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%0*llx", width, whole)), '\0');
    std::snprintf(out.data(), out.size() + 1, "%0*llx", width, whole);
    return out;
}

}  // namespace pdc
