#include "calc/room.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "common/text.h"

namespace pdc {

namespace {
constexpr double SquareInchesPerSquareFoot = 144;
}

bool isValidScreenGain(double gain) { return std::isfinite(gain) && gain > 0; }

std::optional<double> parseScreenGain(std::string_view text) {
    const std::string t = trimBlanks(text);
    double gain = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), gain);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size() || !isValidScreenGain(gain)) {
        return std::nullopt;
    }
    return gain;
}

double panelImageHeight(const CalcState& s, double panelRatio) {
    return s.aspectRatio > panelRatio ? s.screenWidth / panelRatio : s.screenHeight;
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

RoomFigures roomFigures(const CalcState& s, std::optional<double> lumens, double panelRatio, double gain) {
    RoomFigures f;
    f.gain = gain;
    f.footLamberts = footLamberts(lumens, gain, panelRatio, panelImageHeight(s, panelRatio));
    if (f.footLamberts) f.nits = *f.footLamberts * NitsPerFootLambert;
    f.seating30 = seatingDistance(s.screenWidth, NarrowSeatingAngle);
    f.seating40 = seatingDistance(s.screenWidth, WideSeatingAngle);
    return f;
}

std::string brightnessText(double fl, double nits) {
    return formatFixed(fl, 1) + " fL (" + formatFixed(nits, 0) + " nits)";
}

}  // namespace pdc
