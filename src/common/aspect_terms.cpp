/*
 * Converts aspect ratios between text, option buttons and width and height terms. Both readers
 * pass each side through term, which takes unsigned plain digits with at most one period.
 * parseAspectText checks form only, so "0:3" parses; readTypedAspect also limits the size and
 * ratio.
 */
#include "common/aspect_terms.h"

#include "common/number_text.h"
#include "common/text.h"

namespace pdc {

// Compares the terms, not the ratio: 8:6 matches no button although it equals 4:3.
std::optional<AspectOption> aspectOptionOf(const AspectTerms& terms) {
    if (terms == termsOf(AspectOption::FourThree)) return AspectOption::FourThree;
    if (terms == termsOf(AspectOption::FiveFour)) return AspectOption::FiveFour;
    return std::nullopt;
}

AspectTerms termsOf(AspectOption option) {
    return option == AspectOption::FourThree ? AspectTerms{4, 3} : AspectTerms{5, 4};
}

namespace {
// Digits with an optional period and more digits, and nothing else.
std::optional<double> term(std::string_view t) {
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    const auto point = t.find('.');
    // An empty run fails, so ".5" and "5." are both refused.
    const auto digits = [](std::string_view d) { return !d.empty() && d.find_first_not_of("0123456789") == d.npos; };
    if (!digits(t.substr(0, point))) return std::nullopt;
    // A second period stays in this part and fails the digit check, as in "1.2.3".
    if (point != t.npos && !digits(t.substr(point + 1))) return std::nullopt;
    const DecimalRead read = readDecimal(t, DecimalSyntax::Fixed);
    if (read.outcome != DecimalOutcome::Read || read.length != t.size()) return std::nullopt;
    return read.value;
}
}  // namespace

std::optional<AspectTerms> parseAspectText(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == text.npos) return std::nullopt;
    const auto w = term(text.substr(0, colon));
    // Splitting at the first colon leaves any later one here, where term refuses it: "4:3:2" gives
    // nothing.
    const auto h = term(text.substr(colon + 1));
    if (!w || !h) return std::nullopt;
    return AspectTerms{*w, *h};
}

TypedAspect readTypedAspect(std::string_view widthText, std::string_view heightText) {
    constexpr double Largest = 100, Widest = 4, Narrowest = 0.25;
    const auto w = term(widthText), h = term(heightText);
    TypedAspect out;
    // The fault is still its default, NotATerm, here.
    if (!w || !h || !(*w > 0 && *w <= Largest) || !(*h > 0 && *h <= Largest)) return out;
    const AspectTerms t{*w, *h};
    // Both limits are included: 100 by 25 is exactly 4 and passes, 100 by 24 does not.
    if (!(t.ratio() >= Narrowest && t.ratio() <= Widest)) {
        out.fault = AspectTermsFault::RatioOutOfRange;
        return out;
    }
    out.terms = t;
    return out;
}

// Fixed notation matters because term refuses an exponent.
std::string exactAspectText(const AspectTerms& t) {
    return shortestFixedText(t.width) + ":" + shortestFixedText(t.height);
}

std::string aspectText(const AspectTerms& t, std::string_view separator) {
    return formatPlain(t.width) + std::string(separator) + formatPlain(t.height);
}

}  // namespace pdc
