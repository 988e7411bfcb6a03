#pragma once

#include <string>
#include <vector>

#include "calc/model_comparison.h"
#include "catalogue/model_table.h"

namespace pdc::cli {

enum class FitFormat { Table, Csv, Json };

// The fitting models with their distance spans and throw ratios: a table or CSV with lengths to
// one decimal and ratios to two, or JSON with the exact numbers; lengths in the display unit.
std::string fitReport(const ModelTable& table, const std::vector<ComparedModel>& models, Unit unit, FitFormat format);

}  // namespace pdc::cli
