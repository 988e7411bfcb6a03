#include "calc/result_display.h"

#include <cmath>
#include <optional>

#include "calc/geometry.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

double RoundForDisplay(double v, int mode, int zoomMode) {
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

ResultTexts FormatResults(const CalcState& st, const ModelRecord& row) {
    ResultTexts t;
    const int unit = st.UnitIndex;
    const double f = UnitFactor(unit);
    auto scaled = [&](double inches) { return unit == 0 ? inches : inches * f; };
    const int z = st.ZoomMode;
    t.values[2] = FormatFixed(RoundForDisplay(scaled(st.ScreenWidth), 1, z), 0);
    t.values[3] = FormatFixed(RoundForDisplay(scaled(st.ScreenHeight), 1, z), 0);
    t.values[1] = FormatFixed(RoundForDisplay(scaled(st.ScreenDiagonal), 1, z), 0);
    t.values[0] = FormatFixed(RoundForDisplay(scaled(st.ProjectionDistance), unit == 2 ? 0 : 1, z), 0);

    const double h = RoundForDisplay(st.ScreenHeight, 1, z);
    const ZoomLine line = LineOf(row, z);
    const std::array<double, 2> offsets{OffsetFromHeight(h, line.offsetFactor1),
                                        OffsetFromHeight(h, line.offsetFactor2)};
    for (std::size_t i = 0; i < 2; ++i) {
        const double o = offsets[i];
        t.offsets[i] = unit == 2   ? FormatFixed(RoundForDisplay(o * CentimetersPerInch, 1, z), 0)
                       : unit == 1 ? FormatFixed(RoundForDisplay(o * FeetPerInch, 2, z), 1)
                                   : FormatFixed(RoundForDisplay(o, 2, z), 1);
    }
    return t;
}

std::optional<double> ReadEnteredValue(const std::string& text) {
    const double v = RoundUp(ParseLeadingNumber(text));
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace pdc
