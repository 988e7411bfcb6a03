#include "calc/result_display.h"

#include <cmath>
#include <optional>

#include "calc/geometry.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

double roundForDisplay(double v, int mode, int zoomMode) {
    const bool up = zoomMode == 0;
    switch (mode) {
        case 0:
            return 10 * Int(v / 10 + (up ? 0.9 : 0));
        case 2:
            return Int(10 * v + (up ? 0.9 : 0)) / 10;
        default:
            return Int(v + (up ? 0.9 : 0));
    }
}

ResultTexts formatResults(const CalcState& st, const ModelRecord& row) {
    ResultTexts t;
    const int unit = st.unitIndex;
    const double f = unitFactor(unit);
    auto scaled = [&](double inches) { return unit == 0 ? inches : inches * f; };
    const int z = st.zoomMode;
    t.values[2] = formatFixed(roundForDisplay(scaled(st.screenWidth), 1, z), 0);
    t.values[3] = formatFixed(roundForDisplay(scaled(st.screenHeight), 1, z), 0);
    t.values[1] = formatFixed(roundForDisplay(scaled(st.screenDiagonal), 1, z), 0);
    t.values[0] = formatFixed(roundForDisplay(scaled(st.projectionDistance), unit == 2 ? 0 : 1, z), 0);

    const double h = roundForDisplay(st.screenHeight, 1, z);
    const ZoomLine line = lineOf(row, z);
    const std::array<double, 2> offsets{offsetFromHeight(h, line.offsetFactor1),
                                        offsetFromHeight(h, line.offsetFactor2)};
    for (std::size_t i = 0; i < 2; ++i) {
        const double o = offsets[i];
        t.offsetInches[i] = o;
        t.offsets[i] = unit == 2   ? formatFixed(roundForDisplay(o * CentimetersPerInch, 1, z), 0)
                       : unit == 1 ? formatFixed(roundForDisplay(o * FeetPerInch, 2, z), 1)
                                   : formatFixed(roundForDisplay(o, 2, z), 1);
    }
    return t;
}

std::optional<double> readEnteredValue(const std::string& text) {
    const double v = roundUp(parseLeadingNumber(text));
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace pdc
