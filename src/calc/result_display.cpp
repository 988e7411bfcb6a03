/*
 * Turns the state's exact inches into the texts of the boxes, and reads typed text back into
 * numbers. formatResults handles whole units itself and hands the finer precisions to
 * formatWithDecimals. Both convert to the display unit first and round after, with the direction
 * set by the zoom end. The offsets take a detour: unless the screen fills the panel's width, they
 * are worked out again from the rounded height.
 */
#include "calc/result_display.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/geometry.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

double roundForDisplay(double v, DisplayRounding rounding, ZoomEnd zoom) {
    // Adding 0.9 before the cut raises a value only when it is at least about a tenth of a step
    // over: at Wide in whole units 81.05 stays 81, while 81.2 becomes 82.
    const bool up = zoom == ZoomEnd::Wide;
    switch (rounding) {
        case DisplayRounding::Tens:
            // The 0.9 applies to the value already divided by ten, so at Wide 123 gives 130 but
            // 120.5 gives 120.
            return 10 * Int(v / 10 + (up ? 0.9 : 0));
        case DisplayRounding::Tenths:
            return Int(10 * v + (up ? 0.9 : 0)) / 10;
        case DisplayRounding::Units:
            break;
    }
    return Int(v + (up ? 0.9 : 0));
}

double roundToDecimals(double v, int decimals, ZoomEnd zoom) {
    const double scale = std::pow(10.0, decimals);
    return Int(v * scale + (zoom == ZoomEnd::Wide ? 0.9 : 1e-6)) / scale;
}

int exactDecimals(Precision precision) { return std::max(1, numberOf(precision)); }

double displayStep(Box box, Unit unit, Precision precision) {
    if (precision != Precision::Whole) return std::pow(10.0, -numberOf(precision));
    // Matches the Tens rounding formatResults uses for the distance in centimeters; the two must
    // change together.
    return box == Box::Distance && unit == Unit::Centimeters ? 10 : 1;
}

namespace {
// The offsets' decimals: whole units give one in inches and feet, none in centimeters; the
// precision's decimals give at least that one.
int offsetDecimals(Precision precision, Unit unit) {
    const int decimals = numberOf(precision);
    return unit == Unit::Centimeters ? decimals : std::max(decimals, 1);
}
int characters(int decimals) { return decimals > 0 ? decimals + 1 : 0; }
}  // namespace

int addedCharacters(Precision precision, Unit unit, bool offset) {
    if (!offset) return characters(numberOf(precision));
    // Only the difference to whole units counts. An offset in feet at one decimal adds 0, at two
    // decimals 1; in centimeters one decimal adds 2, the point and the digit.
    return characters(offsetDecimals(precision, unit)) - characters(offsetDecimals(Precision::Whole, unit));
}

namespace {
// The boxes at one or two decimals in every unit; the offsets keep at least their one decimal.
ResultTexts formatWithDecimals(const CalcState& st, const ModelRecord& row) {
    ResultTexts t;
    const int decimals = numberOf(st.precision);
    const Unit unit = st.unitIndex;
    const double f = unitFactor(unit);
    const ZoomEnd z = st.zoomMode;
    auto shown = [&](double inches, int places) {
        return formatFixed(roundToDecimals(unit == Unit::Inches ? inches : inches * f, places, z), places);
    };
    t.values[Box::Width] = shown(st.screenWidth, decimals);
    t.values[Box::Height] = shown(st.screenHeight, decimals);
    t.values[Box::Diagonal] = shown(st.screenDiagonal, decimals);
    t.values[Box::Distance] = shown(st.projectionDistance, decimals);
    // The height is rounded in inches whatever the display unit, and the offsets are converted
    // only afterwards.
    const Offsets offsets =
        PanelFit(row.panel, st.aspect)
            .shownOffsets(lineOf(row, z), roundToDecimals(st.screenHeight, decimals, z), {st.offset1, st.offset2});
    t.offsetInches = {offsets.first, offsets.second};
    // Each text is made from the unrounded inches stored just above, so offsetInches has to be
    // filled first.
    for (std::size_t i = 0; i < 2; ++i) t.offsets[i] = shown(t.offsetInches[i], offsetDecimals(st.precision, unit));
    return t;
}
}  // namespace

ResultTexts formatResults(const CalcState& st, const ModelRecord& row) {
    if (st.precision != Precision::Whole) return formatWithDecimals(st, row);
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

    // The height is rounded to whole inches even when the boxes show feet or centimeters, so the
    // offsets here can differ slightly from those in the state.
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

std::optional<double> readEnteredValue(const std::string& text, Precision precision) {
    const double number = parseLeadingNumber(text);
    const double scale = std::pow(10.0, numberOf(precision));
    // At one decimal a typed 8.21 becomes 82.1, is raised to 83 and gives 8.3.
    const double v = precision == Precision::Whole ? roundUp(number) : roundUp(number * scale) / scale;
    // Tested after the scaling, so a number that overflows only when multiplied is refused too.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string enteredValueText(double value, Precision precision) { return formatFixed(value, numberOf(precision)); }

}  // namespace pdc
