#pragma once

#include <optional>
#include <string>
#include <vector>

#include "behaviour/session.h"

namespace pdc::cli {

struct TableRequest {
    std::vector<std::string> models;  // all when empty
    double from = 0, to = 0, step = 0;
    AspectTerms aspect;
    Unit unit = Unit::Inches;
    bool csv = false;
    std::optional<double> gain;  // adds the brightness on the screen at this gain
};

// The number of steps from FROM to TO, the last diagonal being FROM + steps * STEP.
double diagonalSteps(double from, double to, double step);

// One row per model and diagonal; cells as the window shows them, empty where the size is out of
// that zoom end's range or the model lacks the end. False with a reason for an unknown model.
bool throwTable(Session& session, const TableRequest& request, std::string& output, std::string& error);

}  // namespace pdc::cli
