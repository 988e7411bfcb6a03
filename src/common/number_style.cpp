#include "common/number_style.h"

#include <vector>

#include "common/text.h"

namespace pdc {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text's sign, and its runs of digits with the one separator between each two; false when
// it holds anything else, or two separators in a row.
bool splitDigitRuns(std::string_view t, std::string& sign, std::vector<std::string>& runs, std::string& separators) {
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        sign = std::string(1, t.front());
        t.remove_prefix(1);
    }
    runs.emplace_back();
    for (const char c : t) {
        if (isDigit(c)) {
            runs.back() += c;
        } else if ((c == ',' || c == '.' || c == ' ') && !runs.back().empty()) {
            separators += c;
            runs.emplace_back();
        } else {
            return false;
        }
    }
    return !runs.back().empty();
}

// "1.500" as the decimal it would be: "1.5".
std::string withoutTrailingZeros(std::string t) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}
}  // namespace

std::string NumberStyle::shown(std::string_view text) const {
    std::string out(text);
    if (!decimalComma) return out;
    // The bounds leave out the first and last characters, so both neighbours exist: "12.5 in."
    // becomes "12,5 in.".
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        if (out[i] == '.' && isDigit(out[i - 1]) && isDigit(out[i + 1])) out[i] = ',';
    }
    return out;
}

std::string NumberStyle::typed(std::string_view text) const {
    return decimalComma ? replaceText(text, ",", ".") : std::string(text);
}

TypedNumber NumberStyle::typedNumber(std::string_view typedText, NumberKind kind) const {
    const char group = groupSeparator();
    std::string t = trimBlanks(typedText);
    if (group == ' ') t = replaceText(replaceText(t, "\u00a0", " "), "\u202f", " ");
    const TypedNumber asTyped{typed(t), false, {}, {}};
    std::string sign, separators;
    std::vector<std::string> runs;
    if (!splitDigitRuns(t, sign, runs, separators) || separators.empty()) return asTyped;
    const char decimal = decimalComma ? ',' : '.';
    const auto isPoint = [&](char c) { return c == decimal || c == '.'; };
    const auto leadingGroup = [](const std::string& run) { return run.size() <= 3 && run.front() != '0'; };

    // As thousands: groups of three after the first, then perhaps a decimal point and its digits.
    std::size_t groups = 0;
    while (groups < separators.size() && separators[groups] == group && runs[groups + 1].size() == 3) ++groups;
    const bool thousands =
        groups > 0 && leadingGroup(runs[0]) &&
        (groups == separators.size() ||
         (groups + 1 == separators.size() && isPoint(separators[groups]) && separators[groups] != group));
    std::string grouped = sign;
    for (std::size_t i = 0; i <= groups; ++i) grouped += runs[i];
    if (groups < separators.size()) grouped += "." + runs[groups + 1];
    // As a decimal point.
    const bool point = separators.size() == 1 && isPoint(separators[0]);
    const std::string pointed = sign + runs[0] + "." + runs.back();
    // One separator before three digits: a thousands' one in one convention, a point in the other.
    const bool eitherWay =
        separators.size() == 1 && separators[0] != ' ' && leadingGroup(runs[0]) && runs[1].size() == 3;
    // Only a lone separator is ambiguous: its digits run together are the thousands' reading.
    const TypedNumber ambiguous{t, true, sign + runs[0] + runs.back(), shown(withoutTrailingZeros(pointed))};
    if (thousands && point) return kind == NumberKind::Integral ? TypedNumber{grouped, false, {}, {}} : ambiguous;
    if (thousands) return kind == NumberKind::Decimal && eitherWay ? ambiguous : TypedNumber{grouped, false, {}, {}};
    if (point) return kind == NumberKind::Integral && eitherWay ? ambiguous : TypedNumber{pointed, false, {}, {}};
    return asTyped;
}

}  // namespace pdc
