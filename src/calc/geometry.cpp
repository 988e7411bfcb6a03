/*
 * Computes a projected screen from one known value, using the straight line that a model's record
 * gives for each zoom end. calcScreenSize() completes a working Screen from the distance, a side
 * or the diagonal, then checks the diagonal against the line's limits. A value outside them gives
 * a message and either ends the calculation or is replaced by the limit. The state is written only
 * after the last check, so an early return leaves it as it was.
 */
#include "calc/geometry.h"

#include <cmath>
#include <initializer_list>

#include "common/text.h"
#include "common/units.h"

namespace pdc {

namespace {
// Working values in inches, held apart from CalcState until they are accepted.
struct Screen {
    double distance = 0;
    double diagonal = 0;
    double height = 0;
    double width = 0;
};
}  // namespace

double sizeFromDistance(const ModelRecord& row, double distance, ZoomEnd zoom, const AspectTerms& aspect) {
    const ZoomLine line = lineOf(row, zoom);
    // The line yields a diagonal on its own basis, which PanelFit converts to the screen's aspect.
    // With slope 0.5 and intercept 10, a distance of 100 gives 60 before that conversion.
    return PanelFit(row.panel, aspect).screenDiagonal(line.slope * distance + line.intercept);
}

// The inverse of sizeFromDistance(), with the steps in reverse order. It divides by the slope, so
// a caller must rule out 0 first, as fromDiagonal() does.
double distanceFromSize(const ModelRecord& row, double diagonal, ZoomEnd zoom, const AspectTerms& aspect) {
    const ZoomLine line = lineOf(row, zoom);
    return (PanelFit(row.panel, aspect).lineDiagonal(diagonal) - line.intercept) / line.slope;
}

Offsets offsetsFor(const ModelRecord& row, ZoomEnd zoom, double width, double height, const AspectTerms& aspect) {
    return PanelFit(row.panel, aspect).offsets(lineOf(row, zoom), width, height);
}

double offsetFromHeight(double height, double coefficient) { return height * coefficient; }

std::string rangeMessage(const std::string& templ, double limit, Unit unit) {
    // The limit comes in inches; "%1" gets it in the display unit. For feet and centimeters "%2"
    // repeats it in inches, so a limit of 120 fills "%2" with 120.
    std::string text = replaceText(templ, "%1", formatGeneral(limit * unitFactor(unit)));
    if (unit == Unit::Feet || unit == Unit::Centimeters) text = replaceText(text, "%2", formatGeneral(limit));
    return text;
}

namespace {
// Mode 1 from a diagonal; a zero slope is reported as the division by zero it is.
Failure fromDiagonal(Screen& s, double diagonal, const CalcState& st, const ModelRecord& row, double ratio,
                     double sine) {
    s.diagonal = diagonal;
    // The sine is height over diagonal and the ratio width over height: at 4 : 3 a diagonal of 100
    // gives a height of 60 and a width of 80.
    s.height = sine * diagonal;
    s.width = ratio * s.height;
    if (lineOf(row, st.zoomMode).slope == 0)
        return errors::divisionByZero("this zoom end of the model has a slope of 0");
    s.distance = distanceFromSize(row, diagonal, st.zoomMode, st.aspect);
    return std::nullopt;
}

// Every value must also survive being shown in any unit, rounded to tenths: 1e300 leaves room.
constexpr double DisplayLimit = 1e300;

Failure checkShowable(std::initializer_list<double> values) {
    for (double v : values) {
        // Written as a negated "less than" so that a NaN, which fails every such comparison, is
        // refused along with huge values.
        if (!(std::fabs(v) < DisplayLimit)) return errors::overflow("the value is too large to calculate with");
    }
    return std::nullopt;
}
}  // namespace

CalcOutcome calcScreenSize(CalcState& st, const ModelRecord& row, CalcMode mode, double d1, bool clamp,
                           const RangeTexts& texts) {
    CalcOutcome out;
    const double r = st.aspectRatio();
    // Height over diagonal, from the angle between the diagonal and the base. For 4 : 3 it is
    // sin(atan(0.75)) = 0.6.
    const double s = std::sin(std::atan(1 / r));
    Screen sc;
    Failure fault;
    switch (mode) {
        case CalcMode::Distance:
            sc.distance = d1;
            sc.diagonal = sizeFromDistance(row, d1, st.zoomMode, st.aspect);
            sc.height = s * sc.diagonal;
            sc.width = r * sc.height;
            break;
        case CalcMode::Diagonal:
            fault = fromDiagonal(sc, d1, st, row, r, s);
            break;
        case CalcMode::Width:
        case CalcMode::Height: {
            // The missing side comes from the ratio, then the diagonal from both: a width of 80 at
            // 4 : 3 gives 60 and 100.
            const double w = mode == CalcMode::Width ? d1 : r * d1;
            const double h = mode == CalcMode::Width ? w / r : d1;
            fault = fromDiagonal(sc, std::sqrt(w * w + h * h), st, row, r, s);
            // fromDiagonal() has derived both sides again; restoring them keeps the typed value
            // free of rounding error.
            sc.width = w;
            sc.height = h;
            break;
        }
        case CalcMode::StoredDiagonal:
            // Here d1 is ignored; the diagonal already in the state is the input.
            fault = fromDiagonal(sc, st.screenDiagonal, st, row, r, s);
            break;
        default:
            out.fault = errors::invalidArgument("calculation mode " + std::to_string(static_cast<int>(mode)));
            return out;
    }
    // The range check comes first; the display limit guards only what would be shown.
    if (!fault && std::isnan(sc.diagonal)) fault = errors::overflow("the value is too large to calculate with");
    if (fault) {
        out.fault = fault;
        out.inRange = false;
        return out;
    }

    const ZoomLine line = lineOf(row, st.zoomMode);
    // Records the message and returns true only when the calculation may go on with the limit in
    // place of the value. The whole screen is then rebuilt from that diagonal, a typed side
    // included. inRange stays false even after a successful clamp, so the caller can tell that the
    // input was changed.
    auto limitTo = [&](double limit, const std::string& templ) -> bool {
        out.messages.push_back(rangeMessage(templ, limit, st.unitIndex));
        out.inRange = false;
        if (!clamp) return false;
        if (auto f = fromDiagonal(sc, limit, st, row, r, s)) {
            out.fault = f;
            return false;
        }
        return true;
    };
    const int unitNumber = numberOf(st.unitIndex);
    // Guards the index into the three texts; any other unit number uses the first.
    const int unit = unitNumber >= 0 && unitNumber <= 2 ? unitNumber : 0;
    if (sc.diagonal > line.maxDiagonal && !limitTo(line.maxDiagonal, texts.aboveMaxText[unit])) return out;
    // Runs after a possible clamp to the maximum, so it tests the replaced diagonal.
    if (!(sc.diagonal >= line.minDiagonal) && !limitTo(line.minDiagonal, texts.belowMinText[unit])) return out;

    const auto [o1, o2] = offsetsFor(row, st.zoomMode, sc.width, sc.height, st.aspect);
    // A clamp has recomputed the screen; the offsets shown come from the height rounded up to a
    // whole inch.
    const double shownHeight = std::fabs(sc.height) + 1;
    if (Failure f = checkShowable({sc.distance, sc.diagonal, sc.height, sc.width, o1, o2,
                                   shownHeight * line.offsetFactor1, shownHeight * line.offsetFactor2})) {
        out.fault = f;
        out.inRange = false;
        return out;
    }
    // The only writes to the state, made together so that its lengths and offsets belong to the
    // same screen.
    st.screenWidth = sc.width;
    st.projectionDistance = sc.distance;
    st.screenHeight = sc.height;
    st.screenDiagonal = sc.diagonal;
    st.offset1 = o1;
    st.offset2 = o2;
    return out;
}

}  // namespace pdc
