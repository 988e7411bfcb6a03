#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/room.h"
#include "catalogue/model_table.h"
#include "common/units.h"

namespace pdc {

enum class FitFormat { Table, Csv, Json };

// The fitting models with their distance spans and throw ratios: a table or CSV with lengths to
// one decimal and ratios to two, or JSON with the exact numbers; lengths in the display unit.
// With a gain, a column (or "footLamberts") of the brightness at it; with a lit room, one (or
// "contrast") of the contrast in its light.
std::string fitReport(const ModelTable& table, const std::vector<BrightModel>& models, Unit unit, FitFormat format,
                      std::optional<double> gain, const std::optional<RoomSettings>& litRoom = std::nullopt);

}  // namespace pdc
