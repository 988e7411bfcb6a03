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
Reason conventionReason(OffsetConvention c);

// Rows of a manual's throw table for screens of one ratio.
struct ThrowTableSource {
    std::vector<ThrowTableLine> lines;
    AspectTerms aspect;
    TableUnit distanceUnit = TableUnit::Inches;
};
// A manual's tables, one for each screen ratio, fitted together.
using ThrowTables = std::vector<ThrowTableSource>;

// Throw ratios of the panel's whole image: distance ÷ that image's width. One of them at least:
// a fixed lens has only WIDE, a TELE-only lens only TELE.
struct ThrowRatioSource {
    std::optional<double> wide;
    std::optional<double> tele;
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
    // An edited line's own figures at each end (WIDE, TELE) where they stay, in place of the
    // shared ones: the limits in inches, the offset factors as the catalogue signs them, turned
    // by the chosen convention as the percentages are. Used only at an end the fit gives.
    struct KeptEnd {
        std::optional<double> minDiagonal, maxDiagonal, offsetFactor1, offsetFactor2;
    };
    std::array<KeptEnd, 2> keptEnds;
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
    Reason fault;
};

struct ModelFit {
    // The row as the catalogue reads its line back, and the line; set whenever the usable rows
    // make a model.
    std::optional<ModelRecord> record;
    std::string line;
    Reason fault;  // why no model could be made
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
    // The first reason the model can't be added, or none.
    Reason refusal() const;
};

// The catalogue's linear model, least squares in the geometry of the table's screen ratio on
// the panel, or straight from the throw ratios.
ModelFit fitModel(const ModelFitRequest& request);

// A row's offset fits a convention when it comes back within half a unit of the table's last
// printed digit plus this share of the screen's height.
inline constexpr double ConventionHeightShare = 0.005;

// The reasons a fit gives, with their English wording.
namespace fit_reasons {
inline constexpr OptionalText SizesSame{"addSizesSame", "the rows' sizes must differ"};
inline constexpr OptionalText DistancesShrink{"addDistancesShrink", "the distances must grow with the screen size"};
inline constexpr OptionalText SizeNotPositive{"addSizeNotPositive", "the size must be above 0"};
inline constexpr OptionalText DistanceNotPositive{"addDistanceNotPositive", "a distance must be above 0"};
inline constexpr OptionalText TeleShorter{"addTeleShorter", "the TELE distance is shorter than the WIDE one"};
inline constexpr OptionalText TooLarge{"addTooLarge", "a number is too large"};
inline constexpr OptionalText TooSmall{"addTooSmall", "a number is too small"};
inline constexpr OptionalText NoTable{"addNoTable", "there is no table"};
inline constexpr OptionalText SameRatio{"addSameRatio",
                                        "two tables are for the screen ratio %1: put their rows into one table"};
inline constexpr OptionalText TooFewRows{"addTooFewRows", "the table needs two or more usable rows"};
inline constexpr OptionalText TooFewTele{"addTooFewTele",
                                         "the TELE column needs two or more distances, or none for a fixed lens"};
inline constexpr OptionalText TooFewWide{"addTooFewWide",
                                         "the WIDE column needs two or more distances, or none for a TELE-only lens"};
inline constexpr OptionalText OffsetsTwice{"addOffsetsTwice",
                                           "give the offsets as the table's column or as percentages, not both"};
inline constexpr OptionalText ThrowRange{"addThrowRange", "a throw ratio must be above 0 and at most 100"};
inline constexpr OptionalText TeleThrowSmaller{"addTeleThrowSmaller",
                                               "the TELE throw ratio is smaller than the WIDE one"};
inline constexpr OptionalText DistanceTooSmall{"addDistanceTooSmall", "a distance is too small"};
inline constexpr OptionalText LumensNotPositive{"addLumensNotPositive", "the lumens must be a number above 0"};
inline constexpr OptionalText TooManyOffsets{"addTooManyOffsets", "a model has at most two offsets"};
inline constexpr OptionalText PercentRange{"addPercentRange", "an offset percentage must lie between -1000 and 1000"};
inline constexpr OptionalText OneLimit{"addOneLimit", "give both the smallest and largest screen"};
inline constexpr OptionalText LimitsOrder{"addLimitsOrder",
                                          "the smallest screen must be above 0 and smaller than the largest"};
inline constexpr OptionalText PanelNarrow{"addPanelNarrow", "the panel must be at least as wide as 4 : 3"};
inline constexpr OptionalText NoLimits{"addNoLimits", "give the smallest and largest screen"};
inline constexpr OptionalText NoReadBack{"addNoReadBack", "the model's line can't be read back"};
inline constexpr OptionalText NoNearDistance{"addNoNearDistance",
                                             "the fitted line gives no positive distance for the smallest screen"};
inline constexpr OptionalText NoModel{"addNoModel", "no model could be made"};
inline constexpr OptionalText ChooseConvention{"addChooseConventionFirst",
                                               "choose how the manual measures the offsets: \"%1\" or \"%2\""};
inline constexpr OptionalText LineFault{"addLineFault", "line %1: %2"};
inline constexpr OptionalText ConventionRefused{"addConventionRefused",
                                                "the tables' offsets don't fit \"%1\"; they fit \"%2\""};
// The two ways a manual measures an offset.
inline constexpr OptionalText AboveEdge{"addAboveEdge", "lens centre above the image's bottom edge"};
inline constexpr OptionalText BelowEdge{"addBelowEdge", "image's edge beyond the lens axis"};
}  // namespace fit_reasons

}  // namespace pdc
