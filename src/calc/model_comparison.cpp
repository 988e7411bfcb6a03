/*
 * Runs the calculator once per model and zoom end for one compared screen and boils the two
 * results down to a span of distances. The ends outside their range stay in the result but are
 * left out of the span, so a model without a span can't make the screen at all. The filter for a
 * distance range and the choice of zoom end both work on these stored figures, which are in
 * inches, and convert them only when they compare.
 */
#include "calc/model_comparison.h"

#include <algorithm>

#include "calc/calc_state.h"
#include "calc/geometry.h"
#include "calc/result_display.h"
#include "common/units.h"

namespace pdc {

namespace {
// Range messages are not shown here, so their templates stay empty.
const RangeTexts NoTexts;

// Starts from a fresh CalcState on each call, so nothing from the other zoom end or another model
// carries over. On a failed calculation the caller gets the default figures with inRange false.
EndFigures atEnd(const ModelRecord& row, ZoomEnd zoom, const ComparedScreen& screen) {
    EndFigures end;
    CalcState st;
    st.zoomMode = zoom;
    st.aspect = screen.aspect;
    st.unitIndex = screen.unit;
    st.precision = screen.precision;
    const CalcOutcome out = calcScreenSize(st, row, screen.mode, screen.inches, false, NoTexts);
    if (!out.inRange || out.fault) return end;
    end.inRange = true;
    end.distance = st.projectionDistance;
    end.diagonal = st.screenDiagonal;
    end.width = st.screenWidth;
    end.height = st.screenHeight;
    end.offset = st.offset1;
    end.throwRatio = st.throwRatio();
    const ResultTexts shown = formatResults(st, row);
    end.distanceText = shown.values[Box::Distance];
    end.offsetText = shown.offsets[0];
    // Only here does secondOffset get a value, so an empty one means the end has no second offset,
    // not an offset of 0.
    if (hasSecondOffset(row, zoom)) {
        end.secondOffset = st.offset2;
        end.offsetText += " ~ " + shown.offsets[1];
    }
    return end;
}
}  // namespace

ComparedModel compareModel(const ModelRecord& row, int rowIndex, const ComparedScreen& screen) {
    ComparedModel m;
    m.row = rowIndex;
    for (ZoomEnd zoom : {ZoomEnd::Wide, ZoomEnd::Tele})
        m.ends[static_cast<std::size_t>(numberOf(zoom))] = atEnd(row, zoom, screen);
    // Both pointers refer into m.ends. With one end in range they are the same end, and the span's
    // two distances are equal. The throw ratios are those of the nearest and farthest ends, not a
    // minimum and maximum of their own.
    const EndFigures* lo = nullptr;
    const EndFigures* hi = nullptr;
    for (const EndFigures& e : m.ends) {
        if (!e.inRange) continue;
        if (!lo || e.distance < lo->distance) lo = &e;
        if (!hi || e.distance > hi->distance) hi = &e;
    }
    if (lo) m.span = DistanceSpan{lo->distance, hi->distance, lo->throwRatio, hi->throwRatio};
    return m;
}

std::vector<ComparedModel> compareModels(const ModelTable& table, const ComparedScreen& screen) {
    std::vector<ComparedModel> out;
    out.reserve(static_cast<std::size_t>(std::max<int>(table.modelCount(), 0)));
    for (int i = 0; i < table.modelCount(); ++i) out.push_back(compareModel(table.row(i), i, screen));
    return out;
}

bool spanMeetsRange(const DistanceSpan& span, const DistanceRange& range, Unit unit) {
    const double f = unitFactor(unit);
    // Touching ends count as meeting. With a factor of 2.54, a span of 100 to 200 inches becomes
    // 254 to 508, which meets a range of 500 to 600.
    return span.to * f >= range.from && span.from * f <= range.to;
}

std::vector<ComparedModel> fittingModels(const ModelTable& table, const ComparedScreen& screen,
                                         const DistanceRange& range) {
    std::vector<ComparedModel> out;
    for (int i = 0; i < table.modelCount(); ++i) {
        ComparedModel m = compareModel(table.row(i), i, screen);
        if (m.span && spanMeetsRange(*m.span, range, screen.unit)) out.push_back(std::move(m));
    }
    return out;
}

std::optional<ZoomEnd> preferredZoom(const ComparedModel& model) {
    if (model.ends[0].inRange) return ZoomEnd::Wide;
    if (model.ends[1].inRange) return ZoomEnd::Tele;
    return std::nullopt;
}

std::optional<ZoomEnd> preferredZoom(const ComparedModel& model, const std::optional<DistanceRange>& range, Unit unit) {
    if (range) {
        const double f = unitFactor(unit);
        // A range can lie wholly between the two distances: the span meets it, yet neither end is
        // inside. The choice then falls through to the plain rule.
        for (ZoomEnd zoom : {ZoomEnd::Wide, ZoomEnd::Tele}) {
            const EndFigures& e = model.ends[static_cast<std::size_t>(numberOf(zoom))];
            if (e.inRange && e.distance * f >= range->from && e.distance * f <= range->to) return zoom;
        }
    }
    return preferredZoom(model);
}

}  // namespace pdc
