#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/model_comparison.h"
#include "calc/room.h"
#include "catalogue/model_table.h"
#include "language/text_store.h"
#include "report/report_table.h"

namespace pdc {

inline constexpr double OutOfRangeSortKey = std::numeric_limits<double>::infinity();

// What the compare window's cells are made in: the catalogue, the compared screen, the texts, the
// distance range, the room (its gain, light and content) and the word after a length in a header
// (the language's in the table, the unit's symbol in a file).
struct CompareContext {
    const ModelTable& table;
    const ComparedScreen& screen;
    const TextStore& texts;
    const std::optional<DistanceRange>& range;
    std::string outOfRange;
    const RoomSettings& room;
    std::string unitWord;
};

// After a contrast that meets the content's minimum.
inline const std::string MeetsMark = "\u2713";

// Whether the model's span meets the context's distance range.
bool fitsRange(const CompareContext& context, const ComparedModel& model);

// The compare window's columns, in their shown order. A new column is one more entry.
const ReportColumns<CompareContext, ComparedModel>& compareColumns();

// The compare columns' keys, each its column's JSON key: a column is found by its key, not by
// where it stands.
namespace compare_keys {
inline constexpr std::string_view Model = "model";
inline constexpr std::string_view WideDistance = "wideDistance";
inline constexpr std::string_view WideOffset = "wideOffset";
inline constexpr std::string_view WideThrowRatio = "wideThrowRatio";
inline constexpr std::string_view TeleDistance = "teleDistance";
inline constexpr std::string_view TeleOffset = "teleOffset";
inline constexpr std::string_view TeleThrowRatio = "teleThrowRatio";
inline constexpr std::string_view Span = "span";
inline constexpr std::string_view Fits = "fits";
inline constexpr std::string_view Brightness = "brightness";
inline constexpr std::string_view Contrast = "contrast";
}  // namespace compare_keys

// Where the column of the key stands in compareColumns(), and so in a compare table's headers and
// cells; std::out_of_range for a key no column has.
std::size_t columnOf(std::string_view key);

// The texts the compare window adds, with their English defaults.
namespace compare_texts {
inline constexpr OptionalText Title{"cmpTitle", "Compare models"};
inline constexpr OptionalText Model{"cmpModel", "Model"};
inline constexpr OptionalText Distance{"cmpDistance", "distance"};
inline constexpr OptionalText Offset{"cmpOffset", "offset"};
inline constexpr OptionalText ThrowRatio{"cmpThrowRatio", "throw ratio"};
inline constexpr OptionalText Span{"cmpSpan", "distances"};
inline constexpr OptionalText Fits{"cmpFits", "fits the range"};
inline constexpr OptionalText Yes{"cmpYes", "yes"};
inline constexpr OptionalText No{"cmpNo", "no"};
inline constexpr OptionalText OutOfRange{"cmpOutOfRange", "out of range"};
inline constexpr OptionalText Screen{"cmpScreen", "Screen"};
inline constexpr OptionalText Diagonal{"cmpDiagonal", "diagonal"};
inline constexpr OptionalText Range{"cmpRange", "Distance range"};
inline constexpr OptionalText From{"cmpFrom", "from"};
inline constexpr OptionalText To{"cmpTo", "to"};
inline constexpr OptionalText RangeTip{"cmpRangeTip", "The distance range the projector can be placed in"};
inline constexpr OptionalText FitCount{"cmpFitCount", "models fit"};
inline constexpr OptionalText FromNotNumber{"cmpFromNotNumber", "from is not a number"};
inline constexpr OptionalText ToNotNumber{"cmpToNotNumber", "to is not a number"};
inline constexpr OptionalText FromAboveTo{"cmpFromAboveTo", "from is above to"};
inline constexpr OptionalText Copy{"cmpCopy", "Copy CSV"};
inline constexpr OptionalText Save{"cmpSave", "Save CSV..."};
inline constexpr OptionalText Close{"cmpClose", "Close"};
inline constexpr OptionalText Brightness{"cmpBrightness", "brightness"};
inline constexpr OptionalText Unknown{"cmpUnknown", "unknown"};
inline constexpr OptionalText Reference{"cmpReference", "cinema reference"};
inline constexpr OptionalText Contrast{"cmpContrast", "contrast"};
inline constexpr OptionalText SecondOffset{"cmpSecondOffset", "second offset"};
inline constexpr OptionalText ContrastMet{"cmpContrastMet", "contrast meets the content's minimum"};
inline constexpr OptionalText NoRange{"cmpNoRange", "no range"};
inline constexpr OptionalText MinimumContrast{"cmpMinimumContrast", "minimum contrast"};
inline constexpr OptionalText FileName{"cmpFileName", "models"};
}  // namespace compare_texts

}  // namespace pdc
