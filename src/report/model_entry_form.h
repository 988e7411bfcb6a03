#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/model_fit.h"

namespace pdc {

// Where the model's distances come from.
enum class ModelSource { ThrowTable = 0, ThrowRatio = 1 };
// Where its lens offsets come from.
enum class OffsetSource { None = 0, Percent = 1, TableColumn = 2 };

// One of the manual's throw tables: its screen ratio (W:H) and its rows (size, WIDE, TELE or "-",
// offset).
struct ModelEntryTable {
    std::string aspect = "4:3";
    std::string rows;
};

// The Add a model window's fields, as typed.
struct ModelEntryForm {
    std::string name;
    std::string panel = "4:3";  // W:H
    std::string lumens;         // optional
    ModelSource source = ModelSource::ThrowTable;
    // The throw tables, one per screen ratio, and the units of them all.
    std::vector<ModelEntryTable> tables{ModelEntryTable{}};
    TableUnit distanceUnit = TableUnit::Meters;
    TableUnit sizeUnit = TableUnit::Inches;
    // The panel's throw ratios (TELE empty for a fixed lens).
    std::string wideThrow, teleThrow;
    // The smallest and largest screen: needed with throw ratios, the table's own sizes otherwise.
    std::string minDiagonal, maxDiagonal;
    OffsetSource offsets = OffsetSource::None;
    std::string offsetPercent1, offsetPercent2;  // the second one optional
    std::optional<OffsetConvention> convention;  // chosen by the user, never assumed
};

}  // namespace pdc
