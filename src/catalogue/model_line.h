#pragma once

#include <string>
#include <string_view>

#include "catalogue/model_record.h"
#include "catalogue/model_table.h"

namespace pdc {

// The header line of the shipped catalogue, written when a catalogue is started from nothing.
inline constexpr std::string_view CatalogueHeaderLine =
    "ModelName,WideMinDiagonal,WideMaxDiagonal,TeleMinDiagonal,TeleMaxDiagonal,WideSlope,WideIntercept,"
    "TeleSlope,TeleIntercept,WideOffsetFactor1,TeleOffsetFactor1,WideOffsetFactor2,TeleOffsetFactor2,Panel,Lumens";

// A catalogue number: six decimals at most, no trailing zeros, never "-0".
std::string catalogueNumber(double value);

// The row as one catalogue line (no line ending): the twelve numbers, then the panel when it is
// not 4 : 3 and the lumens when they are known.
std::string modelLine(const ModelRecord& row);

// Why a name can't be added to the catalogue (empty, a comma, a line break or another control
// character in it, or already listed), or "" when it can. Blanks around it don't count, as the reader drops them.
std::string newModelNameFault(std::string_view name, const ModelTable& table);

}  // namespace pdc
