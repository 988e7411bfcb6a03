#pragma once

#include <array>
#include <string>

#include "common/modes.h"

namespace pdc {

// One catalogue row: the model name and its twelve coefficients, in file column order.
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

    static constexpr int NumberCount = 12;
    // The twelve numbers in column order (columns 1 to 12).
    std::array<double, NumberCount> numbers() const;
    void setNumbers(const std::array<double, NumberCount>& values);

    bool supportsWide() const { return wideSlope != 0 || wideIntercept != 0; }
    bool supportsTele() const { return teleSlope != 0 || teleIntercept != 0; }

    bool operator==(const ModelRecord&) const = default;
};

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

}  // namespace pdc
