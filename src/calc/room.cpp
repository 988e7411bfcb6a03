#include "calc/room.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "calc/geometry.h"
#include "common/text.h"

namespace pdc {

namespace {
constexpr double SquareInchesPerSquareFoot = 144;
}

bool isValidScreenGain(double gain) { return gain > 0 && gain <= MaxScreenGain; }

std::optional<double> parseScreenGain(std::string_view text) {
    const std::string t = trimBlanks(text);
    double gain = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), gain);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size() || !isValidScreenGain(gain)) {
        return std::nullopt;
    }
    return gain;
}

std::optional<double> footLamberts(std::optional<double> lumens, double gain, double p, double h43) {
    if (!lumens) return std::nullopt;
    const double l = *lumens * gain / (p * h43 * h43 / SquareInchesPerSquareFoot);
    // A screen of no size has no luminance to speak of.
    if (!std::isfinite(l)) return std::nullopt;
    return l;
}

double seatingDistance(double width, double angleDegrees) {
    return (width / 2) / std::tan(angleDegrees * std::numbers::pi / 180 / 2);
}

std::optional<double> screenFootLamberts(const ModelRecord& row, double width, double height, const AspectTerms& aspect,
                                         double gain) {
    return footLamberts(row.lumens, gain, row.panel.ratio(), panelImageHeight(row, width, height, aspect));
}

RoomFigures roomFigures(const CalcState& s, const ModelRecord& row, double gain) {
    RoomFigures f;
    f.gain = gain;
    f.footLamberts = screenFootLamberts(row, s.screenWidth, s.screenHeight, s.aspect, gain);
    if (f.footLamberts) f.nits = *f.footLamberts * NitsPerFootLambert;
    f.seating30 = seatingDistance(s.screenWidth, NarrowSeatingAngle);
    f.seating40 = seatingDistance(s.screenWidth, WideSeatingAngle);
    return f;
}

std::optional<double> comparedFootLamberts(const ModelRecord& row, const ComparedModel& m, const ComparedScreen& screen,
                                           double gain) {
    const auto zoom = preferredZoom(m);
    if (!zoom) return std::nullopt;
    const EndFigures& e = m.ends[static_cast<std::size_t>(*zoom)];
    return screenFootLamberts(row, e.width, e.height, screen.aspect, gain);
}

bool meetsMinimumBrightness(std::optional<double> fl, double minimum) {
    constexpr double RoundingTolerance = 1e-9;
    return fl && *fl >= minimum * (1 - RoundingTolerance);
}

std::vector<BrightModel> withBrightness(const ModelTable& table, std::vector<ComparedModel> models,
                                        const ComparedScreen& screen, double gain,
                                        std::optional<double> minimumFootLamberts) {
    std::vector<BrightModel> bright;
    for (ComparedModel& m : models) {
        const auto fl = comparedFootLamberts(table.row(m.row), m, screen, gain);
        if (minimumFootLamberts && !meetsMinimumBrightness(fl, *minimumFootLamberts)) continue;
        bright.push_back({std::move(m), fl});
    }
    return bright;
}

std::string brightnessText(double fl, double nits) {
    return formatFixed(fl, 1) + " fL (" + formatFixed(nits, 0) + " nits)";
}

}  // namespace pdc
