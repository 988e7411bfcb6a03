/*
 * Finds what screen a model can make at a given distance by running the screen-size calculation
 * once per zoom end. The TELE result becomes the smallest size and the WIDE result the largest.
 * The table version repeats this for each row, so result i belongs to row i.
 */
#include "calc/sizes_at_distance.h"

#include <algorithm>

#include "calc/calc_state.h"
#include "calc/geometry.h"

namespace pdc {

namespace {
// Range messages are not shown here, so their templates stay empty.
const RangeTexts NoTexts;

std::optional<double> diagonalAt(const ModelRecord& row, ZoomEnd zoom, double distance, const AspectTerms& aspect) {
    if (zoom == ZoomEnd::Wide ? !row.supportsWide() : !row.supportsTele()) return std::nullopt;
    CalcState st;
    st.zoomMode = zoom;
    st.aspect = aspect;
    const CalcOutcome out = calcScreenSize(st, row, CalcMode::Distance, distance, false, NoTexts);
    // An out-of-range or faulted result becomes nothing, so its diagonal never passes for a real
    // size.
    if (!out.inRange || out.fault) return std::nullopt;
    return st.screenDiagonal;
}
}  // namespace

SizesAtDistance sizesAtDistance(const ModelRecord& row, double distance, const AspectTerms& aspect) {
    // True when exactly one end is supported, whatever the distance; a row with neither gives
    // false.
    return {diagonalAt(row, ZoomEnd::Tele, distance, aspect), diagonalAt(row, ZoomEnd::Wide, distance, aspect),
            row.supportsWide() != row.supportsTele()};
}

std::vector<SizesAtDistance> sizesAtDistance(const ModelTable& table, double distance, const AspectTerms& aspect) {
    std::vector<SizesAtDistance> out;
    out.reserve(static_cast<std::size_t>(std::max<int>(table.modelCount(), 0)));
    for (int i = 0; i < table.modelCount(); ++i) out.push_back(sizesAtDistance(table.row(i), distance, aspect));
    return out;
}

}  // namespace pdc
