#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/model_comparison.h"
#include "common/number_style.h"
#include "common/units.h"
#include "language/text_store.h"

namespace pdc {

// The range boxes read: the range, or why there is none.
struct RangeReading {
    std::optional<DistanceRange> range;
    std::string fault;  // empty when the boxes are a range or not filled in
    bool badFrom = false;
    bool badTo = false;
};

// The text in a range box, blanks around it and a leading '+' allowed, in the language's decimal
// style.
std::optional<double> rangeEndValue(const std::string& text, const NumberStyle& style);

// The compare window's distance range, typed in the display unit. It is a length: a new unit
// shows the ends converted to one decimal, and keeps their exact values while the boxes show
// what the conversion wrote, so that the marking stays what it was.
class CompareRange {
public:
    using Texts = std::array<std::string, 2>;  // from, to

    explicit CompareRange(Unit unit) : m_unit(unit) {}

    Unit unit() const { return m_unit; }
    RangeReading read(const Texts& boxes, const TextStore& texts) const;
    // The boxes' texts in the new unit; a text that is not a number stays as typed.
    Texts convert(const Texts& boxes, Unit to, const NumberStyle& style);

private:
    struct ConvertedEnd {
        std::string shown;
        double inches = 0;
    };
    std::optional<double> endValue(std::size_t end, const std::string& text, const NumberStyle& style) const;

    Unit m_unit;
    std::array<std::optional<ConvertedEnd>, 2> m_converted;
};

}  // namespace pdc
