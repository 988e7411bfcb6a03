#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/user_dialogs.h"
#include "calc/calc_state.h"
#include "calc/model_comparison.h"
#include "calc/room.h"
#include "catalogue/model_table.h"
#include "language/text_store.h"

namespace pdc {

// A cell as the compare window shows it, and what it sorts by: a number, or the text when the
// column holds names. "out of range" sorts after every number.
struct CompareCell {
    std::string text;
    double sortKey = 0;
    bool numeric = true;
};

struct CompareRow {
    int row = 0;        // catalogue row, also the model list's entry
    bool fits = false;  // the span meets the distance range
    std::vector<CompareCell> cells;
};

struct CompareTable {
    ComparedScreen screen;
    std::optional<DistanceRange> range;
    std::vector<std::string> headers;
    std::vector<CompareRow> rows;
};

inline constexpr double OutOfRangeSortKey = std::numeric_limits<double>::infinity();

// The main window's current screen: its exact diagonal, aspect and unit.
ComparedScreen comparedScreenOf(const CalcState& state);

// Every model of the catalogue for the screen, with the columns in their shown order; the
// brightness on the screen at the gain.
CompareTable buildCompareTable(const ModelTable& table, const ComparedScreen& screen, const TextStore& texts,
                               const std::optional<DistanceRange>& range, double gain = DefaultScreenGain);

// The table as CSV: the header line, then one line per row in the given order, CR LF endings.
std::string compareTableCsv(const CompareTable& table, const std::vector<int>& rowOrder);

// Save CSV...: asks for a file and writes the text whole or not at all; false on cancel or
// failure (the error report was shown).
bool saveCompareCsv(UserDialogs& dialogs, const std::string& csv);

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
inline constexpr OptionalText OutOfRange{"cmpOutOfRange", "out of range"};
inline constexpr OptionalText Screen{"cmpScreen", "Screen"};
inline constexpr OptionalText Diagonal{"cmpDiagonal", "diagonal"};
inline constexpr OptionalText Range{"cmpRange", "Distance range"};
inline constexpr OptionalText From{"cmpFrom", "from"};
inline constexpr OptionalText To{"cmpTo", "to"};
inline constexpr OptionalText RangeTip{"cmpRangeTip", "The distance range the projector can be placed in"};
inline constexpr OptionalText FitCount{"cmpFitCount", "models fit"};
inline constexpr OptionalText Copy{"cmpCopy", "Copy CSV"};
inline constexpr OptionalText Save{"cmpSave", "Save CSV..."};
inline constexpr OptionalText Close{"cmpClose", "Close"};
inline constexpr OptionalText Brightness{"cmpBrightness", "brightness"};
inline constexpr OptionalText Unknown{"cmpUnknown", "unknown"};
inline constexpr OptionalText Gain{"cmpGain", "Screen gain"};
inline constexpr OptionalText GainTip{"cmpGainTip",
                                      "The screen's gain, a positive number: 1.0 for a matte white screen"};
inline constexpr OptionalText Reference{"cmpReference", "cinema reference"};
}  // namespace compare_texts

}  // namespace pdc
