#pragma once

#include <string>
#include <vector>

#include "calc/sizes_at_distance.h"
#include "catalogue/model_table.h"
#include "common/aspect_terms.h"
#include "common/units.h"
#include "report/fit_columns.h"

namespace pdc {

// The screens one model makes at a distance: its catalogue row and the two diagonals (inches).
struct SizedModel {
    int row = 0;
    SizesAtDistance sizes;
};

// The models named (each row of a name, in catalogue order), or every model when none is; false
// with a reason for a name the catalogue lacks.
bool sizedModels(const ModelTable& table, const std::vector<std::string>& names, double distance,
                 const AspectTerms& aspect, std::vector<SizedModel>& out, std::string& error);

// A table or CSV with the diagonals to one decimal (empty where an end can't make one), or JSON
// with the exact diagonals (null there); lengths and the distance (inches) in the display unit.
std::string sizesReport(const ModelTable& table, const std::vector<SizedModel>& models, double distance,
                        const AspectTerms& aspect, Unit unit, FitFormat format);

}  // namespace pdc
