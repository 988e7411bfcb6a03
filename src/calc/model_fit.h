#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/throw_table_text.h"
#include "catalogue/model_record.h"
#include "common/aspect_terms.h"
#include "common/modes.h"

namespace pdc {

// The units a manual's throw table may use: distances in any, sizes in inches or centimeters.
enum class TableUnit { Inches = 0, Feet = 1, Meters = 2, Centimeters = 3, Millimeters = 4 };
inline constexpr std::array<const char*, 5> TableUnitWords{"in", "ft", "m", "cm", "mm"};
double inchesFrom(double value, TableUnit unit);
double inTableUnit(double inches, TableUnit unit);

// How a manual signs a lens offset. The catalogue's own: from the lens axis to the screen's
// nearer edge, positive when the image lies wholly beyond the axis. Most manuals: the lens
// centre's height above the image's bottom edge, positive when the axis crosses the image.
enum class OffsetConvention { FromAxis = 0, AboveBottomEdge = 1 };
OffsetConvention otherConvention(OffsetConvention c);
// Its description, as the window and the messages name it.
const char* conventionName(OffsetConvention c);

// Rows of a manual's throw table for screens of one ratio.
struct ThrowTableSource {
    std::vector<ThrowTableLine> lines;
    AspectTerms aspect;
    TableUnit distanceUnit = TableUnit::Inches;
};
// A manual's tables, one for each screen ratio, fitted together.
using ThrowTables = std::vector<ThrowTableSource>;

// Throw ratios of the panel's whole image: distance ÷ that image's width.
struct ThrowRatioSource {
    double wide = 0;
    std::optional<double> tele;  // none for a fixed lens
};

struct ModelFitRequest {
    std::string name;
    AspectTerms panel;
    std::optional<double> lumens;
    std::variant<ThrowTables, ThrowRatioSource> source;
    TableUnit sizeUnit = TableUnit::Inches;  // inches or centimeters, for sizes and limits
    // The smallest and largest screen; a table's own sizes when not given.
    std::optional<double> minDiagonal, maxDiagonal;
    // How the manual measures its offsets: needed whenever offsets come in, never assumed.
    std::optional<OffsetConvention> offsetConvention;
    // Offset 1 and 2 as percentages of the height of the panel's whole image; or the table's
    // offset column, never both.
    std::vector<double> offsetPercent;
};

// A row's lens offset in the table's distance unit and the manual's convention.
struct OffsetResidual {
    double published = 0;
    double computed = 0;
    double difference = 0;  // computed - published
};

// A table row's distance at one zoom end against the one the fitted line gives.
struct FittedRow {
    std::size_t table = 0;  // which of the tables
    int lineNumber = 0;
    double size = 0;
    ZoomEnd end = ZoomEnd::Wide;
    double published = 0;  // the table's distance unit
    double computed = 0;
    double difference = 0;  // computed - published
    double percent = 0;     // of the published distance
    std::optional<OffsetResidual> offset;
};

struct RowFault {
    std::size_t table = 0;
    int lineNumber = 0;
    std::string fault;
};

struct ModelFit {
    // The row as the catalogue reads its line back, and the line; set whenever the usable rows
    // make a model.
    std::optional<ModelRecord> record;
    std::string line;
    std::string fault;  // why no model could be made
    std::vector<FittedRow> rows;
    std::vector<RowFault> rowFaults;
    double maxPercent = 0;  // the largest difference, in percent
    // How the tables' offsets agree with the chosen convention and with the other one; set when
    // offsets came in, the two checks only with offsets from tables of two or more ratios.
    struct ConventionCheck {
        OffsetConvention chosen = OffsetConvention::FromAxis;
        std::optional<bool> fits, otherFits;
    };
    std::optional<ConventionCheck> convention;

    // The chosen convention fails the tables and the other passes: Add must not go ahead.
    bool conventionRefused() const { return convention && convention->fits == false && convention->otherFits == true; }

    bool usable() const { return record && fault.empty() && rowFaults.empty() && !conventionRefused(); }
    // The first reason the model can't be added, or "".
    std::string refusal() const;
};

// The catalogue's linear model, least squares in the geometry of the table's screen ratio on
// the panel, or straight from the throw ratios.
ModelFit fitModel(const ModelFitRequest& request);

// A row's offset fits a convention when it comes back within half a unit of the table's last
// printed digit plus this share of the screen's height.
inline constexpr double ConventionHeightShare = 0.005;

}  // namespace pdc
