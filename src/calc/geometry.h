#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/range_texts.h"
#include "catalogue/model_record.h"
#include "common/run_error.h"

namespace pdc {

// The 4 : 3-based line of the current row, turned into the screen's own aspect.
double sizeFromDistance(const ModelRecord& row, double distance, int zoom, double aspectHeight, double aspectWidth);
double distanceFromSize(const ModelRecord& row, double diagonal, int zoom, double aspectHeight, double aspectWidth);
double offsetFromHeight(double height, double coefficient);

// The message for a limit, built in a copy of the template: "%1" then "%2" filled.
std::string rangeMessage(const std::string& templ, double limitInches, int unitIndex);

struct CalcOutcome {
    bool inRange = true;                // what CalcScreenSize returns
    std::vector<std::string> messages;  // range messages, in the order they are shown
    Failure fault;                      // an arithmetic fault: nothing was stored
};

// CalcScreenSize on a state: iMode 0 distance, 1 diagonal, 2 width, 3 height, 9 the stored
// diagonal. Stores the results only when they are accepted (or clamped with clampToRange).
CalcOutcome calcScreenSize(CalcState& state, const ModelRecord& row, int iMode, double d1, bool clampToRange,
                           const RangeTexts& texts);

}  // namespace pdc
