#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/calc_state.h"
#include "catalogue/model_record.h"

namespace pdc {

// Display rounding to tens, whole units or tenths; WIDE rounds up, TELE cuts down.
enum class DisplayRounding { Tens = 0, Units = 1, Tenths = 2 };
double roundForDisplay(double value, DisplayRounding rounding, ZoomEnd zoom);

// The six box texts ShowResults writes: the four value boxes' and the two offsets.
struct ResultTexts {
    PerBox<std::string> values;
    std::array<std::string, 2> offsets;
    std::array<double, 2> offsetInches{};  // what the offset texts show, before rounding
};
ResultTexts formatResults(const CalcState& state, const ModelRecord& row);

// How a typed box text is read: the leading number, rounded up to a whole display unit.
// Nothing when it is too large to be a number of the box.
std::optional<double> readEnteredValue(const std::string& text);

}  // namespace pdc
