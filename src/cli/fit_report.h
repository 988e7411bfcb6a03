#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/model_comparison.h"
#include "catalogue/model_table.h"

namespace pdc::cli {

enum class FitFormat { Table, Csv, Json };

// The brightness on the screen at a gain, for each model in the report's order (nothing where
// the lumens are unknown).
struct FitBrightness {
    double gain = 1;
    std::vector<std::optional<double>> footLamberts;
};

// The fitting models with their distance spans and throw ratios: a table or CSV with lengths to
// one decimal and ratios to two, or JSON with the exact numbers; lengths in the display unit.
// With a brightness, a column (or "footLamberts") of it at its gain.
std::string fitReport(const ModelTable& table, const std::vector<ComparedModel>& models, Unit unitIndex,
                      FitFormat format, const std::optional<FitBrightness>& brightness = std::nullopt);

}  // namespace pdc::cli
