#include "calc/result_display.h"

#include <cmath>
#include <optional>

#include "calc/geometry.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

double roundForDisplay(double v, DisplayRounding rounding, ZoomEnd zoom) {
    const bool up = zoom == ZoomEnd::Wide;
    switch (rounding) {
        case DisplayRounding::Tens:
            return 10 * Int(v / 10 + (up ? 0.9 : 0));
        case DisplayRounding::Tenths:
            return Int(10 * v + (up ? 0.9 : 0)) / 10;
        case DisplayRounding::Units:
            break;
    }
    return Int(v + (up ? 0.9 : 0));
}

ResultTexts formatResults(const CalcState& st, const ModelRecord& row) {
    ResultTexts t;
    using enum DisplayRounding;
    const Unit unit = st.unitIndex;
    const double f = unitFactor(unit);
    auto scaled = [&](double inches) { return unit == Unit::Inches ? inches : inches * f; };
    const ZoomEnd z = st.zoomMode;
    t.values[Box::Width] = formatFixed(roundForDisplay(scaled(st.screenWidth), Units, z), 0);
    t.values[Box::Height] = formatFixed(roundForDisplay(scaled(st.screenHeight), Units, z), 0);
    t.values[Box::Diagonal] = formatFixed(roundForDisplay(scaled(st.screenDiagonal), Units, z), 0);
    t.values[Box::Distance] =
        formatFixed(roundForDisplay(scaled(st.projectionDistance), unit == Unit::Centimeters ? Tens : Units, z), 0);

    const Offsets shown =
        PanelFit(row.panel, st.aspect)
            .shownOffsets(lineOf(row, z), roundForDisplay(st.screenHeight, Units, z), {st.offset1, st.offset2});
    const std::array<double, 2> offsets{shown.first, shown.second};
    for (std::size_t i = 0; i < 2; ++i) {
        const double o = offsets[i];
        t.offsetInches[i] = o;
        t.offsets[i] = unit == Unit::Centimeters ? formatFixed(roundForDisplay(o * CentimetersPerInch, Units, z), 0)
                       : unit == Unit::Feet      ? formatFixed(roundForDisplay(o * FeetPerInch, Tenths, z), 1)
                                                 : formatFixed(roundForDisplay(o, Tenths, z), 1);
    }
    return t;
}

std::optional<double> readEnteredValue(const std::string& text) {
    const double v = roundUp(parseLeadingNumber(text));
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace pdc
