#pragma once

#include <string>
#include <string_view>

#include "catalogue/model_record.h"
#include "catalogue/model_table.h"
#include "common/reason.h"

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
// character in it, or already listed), or none when it can. Blanks around it don't count, as the
// reader drops them. The name of a model being replaced may stay.
Reason newModelNameFault(std::string_view name, const ModelTable& table, std::string_view replaced = {});

namespace name_reasons {
inline constexpr OptionalText NoName{"addNoName", "the model needs a name"};
inline constexpr OptionalText CommaOrBreak{"addNameComma", "a model name can't hold a comma or a line break"};
inline constexpr OptionalText ControlCharacter{"addNameControl", "a model name can't hold a control character"};
inline constexpr OptionalText Taken{"addNameTaken", "the catalogue already lists a model named \"%1\""};
}  // namespace name_reasons

}  // namespace pdc
