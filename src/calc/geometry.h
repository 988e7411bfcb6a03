#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/panel_fit.h"
#include "calc/range_texts.h"
#include "catalogue/model_record.h"
#include "common/run_error.h"

namespace pdc {

// What CalcScreenSize starts from: the value typed into one of the boxes, or the diagonal the
// state holds (a recalculation after the zoom end, the ratio or the model changed).
enum class CalcMode { Distance, Diagonal, Width, Height, StoredDiagonal };

// The mode of the value box.
constexpr CalcMode calcModeOfBox(Box box) {
    switch (box) {
        case Box::Distance:
            return CalcMode::Distance;
        case Box::Diagonal:
            return CalcMode::Diagonal;
        case Box::Width:
            return CalcMode::Width;
        case Box::Height:
            return CalcMode::Height;
    }
    return CalcMode::StoredDiagonal;
}

// The 4 : 3-based line of the current row, turned into the screen's own aspect.
double sizeFromDistance(const ModelRecord& row, double distance, ZoomEnd zoom, const AspectTerms& aspect);
double distanceFromSize(const ModelRecord& row, double diagonal, ZoomEnd zoom, const AspectTerms& aspect);
double offsetFromHeight(double height, double coefficient);

// Offset1 and Offset2 of a screen at the zoom end.
Offsets offsetsFor(const ModelRecord& row, ZoomEnd zoom, double width, double height, const AspectTerms& aspect);

// The message for a limit, built in a copy of the template: "%1" then "%2" filled.
std::string rangeMessage(const std::string& templ, double limitInches, Unit unit);

struct CalcOutcome {
    bool inRange = true;                // what CalcScreenSize returns
    std::vector<std::string> messages;  // range messages, in the order they are shown
    Failure fault;                      // an arithmetic fault: nothing was stored
};

// CalcScreenSize on a state, from the value d1 of the mode (or the stored diagonal). Stores the results only when they
// are accepted (or clamped with clampToRange).
CalcOutcome calcScreenSize(CalcState& state, const ModelRecord& row, CalcMode mode, double d1, bool clampToRange,
                           const RangeTexts& texts);

}  // namespace pdc
