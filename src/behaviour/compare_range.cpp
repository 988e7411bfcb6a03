/*
 * Reads the two typed ends of a distance range and rewrites them when the display unit changes.
 * Reading and converting share endValue, which takes the exact inches remembered by the last
 * conversion while the box still shows that conversion's text, and parses the text otherwise.
 */
#include "behaviour/compare_range.h"

#include <cmath>

#include "common/number_text.h"
#include "common/text.h"
#include "language/language_style.h"
#include "report/compare_columns.h"

namespace pdc {

std::optional<double> rangeEndValue(const std::string& text, const NumberStyle& style) {
    std::string t = trimBlanks(style.typed(text));
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    const DecimalRead read = readDecimal(t, DecimalSyntax::General);
    // Trailing text such as the "in" of "12 in" refuses the whole entry, as does an infinite
    // value.
    if (read.outcome != DecimalOutcome::Read || read.length != t.size() || !std::isfinite(read.value))
        return std::nullopt;
    return read.value;
}

std::optional<double> CompareRange::endValue(std::size_t end, const std::string& text, const NumberStyle& style) const {
    const std::optional<ConvertedEnd>& converted = m_converted[end];
    if (converted && text == converted->shown) return converted->inches * unitFactor(m_unit);
    return rangeEndValue(text, style);
}

RangeReading CompareRange::read(const Texts& boxes, const TextStore& texts) const {
    const NumberStyle style = numberStyleOf(texts);
    RangeReading r;
    const bool fromTyped = !trimBlanks(boxes[0]).empty();
    const bool toTyped = !trimBlanks(boxes[1]).empty();
    const auto from = endValue(0, boxes[0], style);
    const auto to = endValue(1, boxes[1], style);
    r.badFrom = fromTyped && !from;
    r.badTo = toTyped && !to;
    if (r.badFrom) {
        r.fault = texts.text(compare_texts::FromNotNumber);
    } else if (r.badTo) {
        r.fault = texts.text(compare_texts::ToNotNumber);
    } else if (from && to && *to < *from) {
        r.badFrom = r.badTo = true;
        r.fault = texts.text(compare_texts::FromAboveTo);
    } else if (from && to) {
        r.range = DistanceRange{*from, *to};
    }
    return r;
}

CompareRange::Texts CompareRange::convert(const Texts& boxes, Unit to, const NumberStyle& style) {
    Texts shown = boxes;
    for (std::size_t end : {std::size_t{0}, std::size_t{1}}) {
        const auto value = endValue(end, boxes[end], style);
        if (!value) continue;  // not a number: left as typed, and marked
        // With 2.54 to the inch, 100 is kept as 39.3701 inches but shown as 39.4; parsing 39.4 on
        // the way back would show 100.1 instead of 100.0.
        const double inches = *value / unitFactor(m_unit);
        shown[end] = style.shown(formatFixed(inches * unitFactor(to), 1));
        m_converted[end] = ConvertedEnd{shown[end], inches};
    }
    // Set last, since both ends above are still read in the old unit.
    m_unit = to;
    return shown;
}

}  // namespace pdc
