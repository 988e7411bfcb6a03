#pragma once

#include <array>
#include <string>

namespace pdc {

// One catalogue row: the model name and its twelve coefficients, in file column order.
struct ModelRecord {
    std::string ModelName;
    double WideMinDiagonal = 0;
    double WideMaxDiagonal = 0;
    double TeleMinDiagonal = 0;
    double TeleMaxDiagonal = 0;
    double WideSlope = 0;
    double WideIntercept = 0;
    double TeleSlope = 0;
    double TeleIntercept = 0;
    double WideOffsetFactor1 = 0;
    double TeleOffsetFactor1 = 0;
    double WideOffsetFactor2 = 0;
    double TeleOffsetFactor2 = 0;

    static constexpr int NumberCount = 12;
    // The twelve numbers in column order (columns 1 to 12).
    std::array<double, NumberCount> numbers() const;
    void setNumbers(const std::array<double, NumberCount>& values);

    bool supportsWide() const { return WideSlope != 0 || WideIntercept != 0; }
    bool supportsTele() const { return TeleSlope != 0 || TeleIntercept != 0; }

    bool operator==(const ModelRecord&) const = default;
};

// The coefficients of one zoom end (0 WIDE, 1 TELE).
struct ZoomLine {
    double minDiagonal;
    double maxDiagonal;
    double slope;
    double intercept;
    double offsetFactor1;
    double offsetFactor2;
};
ZoomLine LineOf(const ModelRecord& row, int zoomMode);

}  // namespace pdc
