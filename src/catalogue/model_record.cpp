#include "catalogue/model_record.h"

namespace pdc {

std::array<double, ModelRecord::NumberCount> ModelRecord::numbers() const {
    return {WideMinDiagonal,   WideMaxDiagonal,   TeleMinDiagonal,   TeleMaxDiagonal,
            WideSlope,         WideIntercept,     TeleSlope,         TeleIntercept,
            WideOffsetFactor1, TeleOffsetFactor1, WideOffsetFactor2, TeleOffsetFactor2};
}

void ModelRecord::setNumbers(const std::array<double, NumberCount>& v) {
    WideMinDiagonal = v[0];
    WideMaxDiagonal = v[1];
    TeleMinDiagonal = v[2];
    TeleMaxDiagonal = v[3];
    WideSlope = v[4];
    WideIntercept = v[5];
    TeleSlope = v[6];
    TeleIntercept = v[7];
    WideOffsetFactor1 = v[8];
    TeleOffsetFactor1 = v[9];
    WideOffsetFactor2 = v[10];
    TeleOffsetFactor2 = v[11];
}

ZoomLine LineOf(const ModelRecord& r, int zoomMode) {
    if (zoomMode == 0) {
        return {r.WideMinDiagonal, r.WideMaxDiagonal,   r.WideSlope,
                r.WideIntercept,   r.WideOffsetFactor1, r.WideOffsetFactor2};
    }
    return {r.TeleMinDiagonal, r.TeleMaxDiagonal,   r.TeleSlope,
            r.TeleIntercept,   r.TeleOffsetFactor1, r.TeleOffsetFactor2};
}

}  // namespace pdc
