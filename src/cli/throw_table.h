#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "behaviour/session.h"
#include "report/throw_columns.h"

namespace pdc::cli {

struct TableRequest {
    std::vector<std::string> models;  // all when empty
    double from = 0, to = 0, step = 0;
    AspectTerms aspect;
    Unit unit = Unit::Inches;
    bool csv = false;
    std::optional<double> gain;  // adds the brightness on the screen at this gain
};

// The most rows a table makes, counted over all its models.
inline constexpr double MaxTableRows = 10000;

// The number of steps from FROM to TO, the last diagonal being FROM + steps * STEP.
double diagonalSteps(double from, double to, double step);

// Takes each row as soon as it is made.
using ThrowRowSink = std::function<void(const ThrowRow& row)>;

// One row per model and diagonal; cells as the window shows them, empty where the size is out of
// that zoom end's range or the model lacks the end. False with a reason, before any row, for an
// unknown model or more than MaxTableRows rows.
bool throwTable(Session& session, const TableRequest& request, const ThrowRowSink& sink, std::string& error);

// The table as CSV lines, each written as soon as it is made, or as aligned columns once all rows
// are in (their widths need them); false with a reason, and nothing written, as throwTable.
bool writeThrowTable(Session& session, const TableRequest& request, std::ostream& out, std::string& error);

}  // namespace pdc::cli
