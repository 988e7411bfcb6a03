/*
 * Holds the logic behind a catalogue row: its numbers as an array, its coefficients by zoom end,
 * and the checks that turn optional fields into usable values.
 */
#include "catalogue/model_record.h"

#include <cmath>

namespace pdc {

std::array<double, ModelRecord::NumberCount> ModelRecord::numbers() const {
    return {wideMinDiagonal,   wideMaxDiagonal,   teleMinDiagonal,   teleMaxDiagonal,
            wideSlope,         wideIntercept,     teleSlope,         teleIntercept,
            wideOffsetFactor1, teleOffsetFactor1, wideOffsetFactor2, teleOffsetFactor2};
}

// Takes the order numbers() gives, so the two must change together; modelLine writes the file
// columns in that same order.
void ModelRecord::setNumbers(const std::array<double, NumberCount>& v) {
    wideMinDiagonal = v[0];
    wideMaxDiagonal = v[1];
    teleMinDiagonal = v[2];
    teleMaxDiagonal = v[3];
    wideSlope = v[4];
    wideIntercept = v[5];
    teleSlope = v[6];
    teleIntercept = v[7];
    wideOffsetFactor1 = v[8];
    teleOffsetFactor1 = v[9];
    wideOffsetFactor2 = v[10];
    teleOffsetFactor2 = v[11];
}

std::optional<double> knownLumens(double lumens) {
    // The finite test also stops NaN and infinity.
    if (!std::isfinite(lumens) || !(lumens > 0)) return std::nullopt;
    return lumens;
}

ZoomLine lineOf(const ModelRecord& r, ZoomEnd zoom) {
    if (zoom == ZoomEnd::Wide) {
        return {r.wideMinDiagonal, r.wideMaxDiagonal,   r.wideSlope,
                r.wideIntercept,   r.wideOffsetFactor1, r.wideOffsetFactor2};
    }
    return {r.teleMinDiagonal, r.teleMaxDiagonal,   r.teleSlope,
            r.teleIntercept,   r.teleOffsetFactor1, r.teleOffsetFactor2};
}

bool hasSecondOffset(const ModelRecord& row, ZoomEnd zoom) { return hasSecondOffset(lineOf(row, zoom)); }
bool hasSecondOffset(const ZoomLine& line) { return line.offsetFactor2 != 0; }

AspectTerms panelOf(std::string_view field) {
    const auto terms = parseAspectText(field);
    // The strict comparison sends an exact 4 : 3, and anything narrower, to the default panel:
    // 16:9 (1.78) is kept, 5:4 (1.25) is not.
    if (!terms || !(terms->height > 0) || !std::isfinite(terms->ratio()) || !(terms->ratio() > 4.0 / 3)) return {};
    return *terms;
}

}  // namespace pdc
