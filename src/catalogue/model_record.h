#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/aspect_terms.h"

#include "common/modes.h"

namespace pdc {

// One catalogue row: the model name and its twelve coefficients, in file column order, then the
// optional fields after them.
struct ModelRecord {
    std::string modelName;
    double wideMinDiagonal = 0;
    double wideMaxDiagonal = 0;
    double teleMinDiagonal = 0;
    double teleMaxDiagonal = 0;
    double wideSlope = 0;
    double wideIntercept = 0;
    double teleSlope = 0;
    double teleIntercept = 0;
    double wideOffsetFactor1 = 0;
    double teleOffsetFactor1 = 0;
    double wideOffsetFactor2 = 0;
    double teleOffsetFactor2 = 0;
    // The projector panel's native ratio (column 13): 4 : 3 unless the row names a wider one.
    AspectTerms panel;
    // Rated brightness in ANSI lumens (column 14), when the catalogue gives it.
    std::optional<double> lumens;

    static constexpr int NumberCount = 12;
    // The twelve numbers in column order (columns 1 to 12).
    std::array<double, NumberCount> numbers() const;
    void setNumbers(const std::array<double, NumberCount>& values);

    bool supportsWide() const { return wideSlope != 0 || wideIntercept != 0; }
    bool supportsTele() const { return teleSlope != 0 || teleIntercept != 0; }

    bool operator==(const ModelRecord&) const = default;
};

// A panel field as a catalogue or calculation file gives it: "W:H" no narrower than 4 : 3, else
// 4 : 3 (a 5 : 4 panel shows its 4 : 3 image as a 4 : 3 panel does).
AspectTerms panelOf(std::string_view field);
// Rated lumens as a catalogue or calculation file gives them: unknown unless above 0 and finite.
std::optional<double> knownLumens(double lumens);

// The coefficients of one zoom end.
struct ZoomLine {
    double minDiagonal;
    double maxDiagonal;
    double slope;
    double intercept;
    double offsetFactor1;
    double offsetFactor2;
};
ZoomLine lineOf(const ModelRecord& row, ZoomEnd zoom);
// A zoom end has a second offset when its second factor is not 0. The row decides, not a stored
// OffsetCount: a state no model selection filled holds a count of 0.
bool hasSecondOffset(const ModelRecord& row, ZoomEnd zoom);
bool hasSecondOffset(const ZoomLine& line);

}  // namespace pdc
