#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/model_fit.h"
#include "language/text_store.h"
#include "report/report_table.h"

namespace pdc {

// One row of a throw table against the fitted line at one zoom end, or a row that can't be used.
struct ResidualRow {
    int lineNumber = 0;
    std::optional<double> size;       // as the table gives it, when it could be read
    std::optional<FittedRow> fitted;  // nothing for a row that can't be used
    std::string fault;                // why not
};

// The rows in table order: each usable row at each zoom end it gives, each unusable one with its fault.
std::vector<ResidualRow> residualRows(const ModelFit& fit, const std::vector<ThrowTableLine>& lines);

struct ResidualContext {
    TableUnit unit = TableUnit::Inches;  // the table's distances
    const TextStore& texts;
};

// The columns in their shown order; the fault column only where rows may lack a fit.
enum class ResidualColumn { Line, Size, End, Published, Computed, Difference, Percent, Fault };
// Distances in the table's unit to its usual precision, differences signed, "%" to two decimals;
// JSON "size", "end" ("wide" or "tele"), "published", "computed", "difference", "percent".
ReportColumns<ResidualContext, ResidualRow> residualColumns(bool withFaults);

// The fitted line, the rows and the largest difference as text, or as one JSON object.
std::string modelFitText(const ModelFit& fit, const std::vector<ThrowTableLine>& lines, TableUnit unit);
std::string modelFitJson(const ModelFit& fit, const std::vector<ThrowTableLine>& lines, TableUnit unit);

// The residual table's headers, with their English defaults.
namespace residual_texts {
inline constexpr OptionalText Line{"addColumnLine", "line"};
inline constexpr OptionalText Size{"addColumnSize", "size"};
inline constexpr OptionalText End{"addColumnEnd", "end"};
inline constexpr OptionalText Published{"addColumnPublished", "manual"};
inline constexpr OptionalText Computed{"addColumnComputed", "computed"};
inline constexpr OptionalText Difference{"addColumnDifference", "difference"};
inline constexpr OptionalText Fault{"addColumnNote", "why not used"};
}  // namespace residual_texts

}  // namespace pdc
