#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/calc_state.h"
#include "catalogue/model_record.h"
#include "common/modes.h"
#include "common/units.h"

namespace pdc {

// Display rounding to tens, whole units or tenths; WIDE rounds up, TELE cuts down.
enum class DisplayRounding { Tens = 0, Units = 1, Tenths = 2 };
double roundForDisplay(double value, DisplayRounding rounding, ZoomEnd zoom);
// The same rule at one or two decimals. TELE's cut allows a millionth of a step of the
// conversion's error, so that a typed 8.2 ft shows 8.2 again, not 8.1.
double roundToDecimals(double value, int decimals, ZoomEnd zoom);

// The decimals of a length given from its exact figure (the reports, the compare table's spans,
// the files): one, or the precision's two.
int exactDecimals(Precision precision);

// The step a box's shown value is rounded to, in the display unit: 10, 1, 0.1 or 0.01.
double displayStep(Box box, Unit unit, Precision precision);

// The six box texts ShowResults writes: the four value boxes' and the two offsets.
struct ResultTexts {
    PerBox<std::string> values;
    std::array<std::string, 2> offsets;
    std::array<double, 2> offsetInches{};  // what the offset texts show, before rounding
};
ResultTexts formatResults(const CalcState& state, const ModelRecord& row);

// How many characters the precision adds to what a value box (or an offset box) shows in the
// unit, beside whole units: the point and each decimal beyond those shown anyway.
int addedCharacters(Precision precision, Unit unit, bool offset);

// How a typed box text is read: the leading number, rounded up to a whole display unit, or to
// the precision's decimals. Nothing when it is too large to be a number of the box.
std::optional<double> readEnteredValue(const std::string& text, Precision precision = Precision::Whole);
// An entered value as the box then shows it.
std::string enteredValueText(double value, Precision precision);

}  // namespace pdc
