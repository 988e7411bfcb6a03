#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/geometry.h"
#include "catalogue/model_table.h"
#include "common/modes.h"
#include "common/units.h"

namespace pdc {

// The screen every model is compared for: one quantity as a value box takes it (the diagonal,
// width or height, in inches), the aspect terms, the display unit and the precision the boxes
// show.
struct ComparedScreen {
    CalcMode mode = CalcMode::Diagonal;
    double inches = 0;
    AspectTerms aspect;
    Unit unit = Unit::Inches;
    Precision precision = Precision::Whole;
};

// One zoom end of one model for the compared screen; lengths in inches.
struct EndFigures {
    bool inRange = false;  // false too when the end does not exist (a slope of 0)
    double distance = 0;
    double diagonal = 0;
    double width = 0;
    double height = 0;
    double offset = 0;                   // the first offset
    std::optional<double> secondOffset;  // where the end has one
    double throwRatio = 0;               // exact distance / exact width
    std::string distanceText;            // as the main window's box shows it at this end
    std::string offsetText;              // "o1", or "o1 ~ o2" when the end has a second offset
};

// The span of distances at which a model makes the screen, from the exact distances (inches).
struct DistanceSpan {
    double from = 0;
    double to = 0;
    double throwRatioFrom = 0;
    double throwRatioTo = 0;
};

struct ComparedModel {
    int row = 0;
    std::array<EndFigures, 2> ends;  // by the zoom end's number: WIDE, TELE
    std::optional<DistanceSpan> span;
};

// Every model of the table, in row order, computed through the main window's own calculation.
std::vector<ComparedModel> compareModels(const ModelTable& table, const ComparedScreen& screen);
ComparedModel compareModel(const ModelRecord& row, int rowIndex, const ComparedScreen& screen);

// A range of distances in the display unit, ends included.
struct DistanceRange {
    double from = 0;
    double to = 0;
};
// Whether the span meets the range; the span is taken in the display unit as it is shown.
bool spanMeetsRange(const DistanceSpan& span, const DistanceRange& range, Unit unit);

// The models whose span meets the range, in row order.
std::vector<ComparedModel> fittingModels(const ModelTable& table, const ComparedScreen& screen,
                                         const DistanceRange& range);

// The zoom end the main window should take for the compared screen: WIDE when both are in range,
// the one in range otherwise, nothing when neither is.
std::optional<ZoomEnd> preferredZoom(const ComparedModel& model);
// With a distance range (in the display unit): the end whose distance lies inside it, WIDE when
// both do; when neither does, or without a range, the end above.
std::optional<ZoomEnd> preferredZoom(const ComparedModel& model, const std::optional<DistanceRange>& range, Unit unit);

}  // namespace pdc
