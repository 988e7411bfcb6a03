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
    AspectTerms aspect;  // its table's screen ratio
    int lineNumber = 0;
    std::optional<double> size;       // as the table gives it, when it could be read
    std::optional<FittedRow> fitted;  // nothing for a row that can't be used
    Reason fault;                     // why not
};

// The rows in table order: each usable row at each zoom end it gives, each unusable one with its fault.
std::vector<ResidualRow> residualRows(const ModelFit& fit, const ThrowTables& tables);

struct ResidualContext {
    TableUnit unit = TableUnit::Inches;  // the table's distances
    const TextStore& texts;
};

// Which of the optional columns a report has: the fault column where rows may lack a fit, the
// table's ratio where there are several tables, the three offset columns where offsets came in.
struct ResidualLayout {
    bool faults = false;
    bool tables = false;
    bool offsets = false;
};
ResidualLayout residualLayout(const ModelFit& fit, const ThrowTables& tables, bool faults);

// The columns in their shown order (with a single table and no offsets).
enum class ResidualColumn { Line, Size, End, Published, Computed, Difference, Percent, Fault };
// Distances in the table's unit to its usual precision, differences signed, "%" to two decimals;
// JSON "aspect" (with several tables), "size", "end" ("wide" or "tele"), "published", "computed",
// "difference", "percent", "offset" ({"published", "computed", "difference"} or null).
ReportColumns<ResidualContext, ResidualRow> residualColumns(const ResidualLayout& layout);

// The fitted line, the convention's check, the rows and the largest difference as text, or as one
// JSON object.
std::string modelFitText(const ModelFit& fit, const ThrowTables& tables);
// What the offsets' check says of the chosen convention, or "" where no check was made.
std::string conventionNote(const ModelFit& fit, const TextStore& texts);
std::string modelFitJson(const ModelFit& fit, const ThrowTables& tables);

// The residual table's headers, with their English defaults.
namespace residual_texts {
inline constexpr OptionalText Line{"addColumnLine", "line"};
inline constexpr OptionalText Size{"addColumnSize", "size"};
inline constexpr OptionalText End{"addColumnEnd", "end"};
inline constexpr OptionalText Published{"addColumnPublished", "manual"};
inline constexpr OptionalText Computed{"addColumnComputed", "computed"};
inline constexpr OptionalText Difference{"addColumnDifference", "difference"};
inline constexpr OptionalText Fault{"addColumnNote", "why not used"};
inline constexpr OptionalText Table{"addColumnTable", "table"};
inline constexpr OptionalText PublishedOffset{"addColumnPublishedOffset", "manual offset"};
inline constexpr OptionalText ComputedOffset{"addColumnComputedOffset", "computed offset"};
inline constexpr OptionalText OffsetDifference{"addColumnOffsetDifference", "offset difference"};
// The two ways a manual measures an offset.
inline constexpr const OptionalText& AboveEdge = fit_reasons::AboveEdge;
inline constexpr const OptionalText& BelowEdge = fit_reasons::BelowEdge;
inline constexpr OptionalText ConventionBoth{"addConventionBoth",
                                             "Both conventions fit the tables' offsets: added as \"%1\"."};
inline constexpr OptionalText ConventionNeither{"addConventionNeither",
                                                "Neither convention fits the tables' offsets: added as \"%1\"."};
inline constexpr OptionalText ConventionFits{"addConventionFits",
                                             "The tables' offsets fit \"%1\" and not the other convention."};
inline constexpr OptionalText ConventionOther{"addConventionOther",
                                              "The tables' offsets don't fit \"%1\"; they fit \"%2\"."};
}  // namespace residual_texts

}  // namespace pdc
