/*
 * Works out how bright, contrasty and well seated a screen is in a given room, and checks the
 * values typed for that room. The light figures start from the row's lumens spread over the
 * panel's whole image, whose height comes from PanelFit, so dark bands count as lit area.
 * roomFigures gathers the figures for the screen in the state. For compared models, withBrightness
 * runs first and its result feeds meetingContrast, which filters it further. Unknown lumens pass
 * through as empty optionals.
 */
#include "calc/room.h"

#include <cmath>
#include <numbers>

#include "calc/geometry.h"
#include "common/number_text.h"
#include "common/text.h"

namespace pdc {

namespace {
constexpr double SquareInchesPerSquareFoot = 144;
constexpr double SquareMetersPerSquareInch = 0.0254 * 0.0254;
constexpr double DegreesPerRadian = 180 / std::numbers::pi;
}  // namespace

const ContentRule& ruleOf(ViewingContent content) {
    for (const ContentRule& rule : ContentRules) {
        if (rule.content == content) return rule;
    }
    // An unlisted value gets the default's rule. The recursion ends only because DefaultContent
    // has an entry in ContentRules, so that entry must stay.
    return ruleOf(DefaultContent);
}

std::optional<ViewingContent> contentOfWord(std::string_view word) {
    for (const ContentRule& rule : ContentRules) {
        if (word == rule.word) return rule.content;
    }
    return std::nullopt;
}

// A NaN fails the first comparison and is refused as well.
bool isValidScreenGain(double gain) { return gain > 0 && gain <= MaxScreenGain; }

std::optional<double> parseRoomNumber(std::string_view text) {
    const std::string t = trimBlanks(text);
    const DecimalRead read = readDecimal(t, DecimalSyntax::General);
    // The number must use up the whole trimmed text, so "1.5x" is refused and not read as 1.5.
    if (read.outcome != DecimalOutcome::Read || read.length != t.size()) return std::nullopt;
    return read.value;
}

std::optional<double> parseScreenGain(std::string_view text) {
    const auto gain = parseRoomNumber(text);
    if (!gain || !isValidScreenGain(*gain)) return std::nullopt;
    return gain;
}

RoomRefusal checkMountHeight(double inches) {
    // NaN and infinity fail these comparisons, so they come out as HeightOutOfRange, not as
    // NotANumber.
    return inches > 0 && inches <= MaxMountHeight ? RoomRefusal::None : RoomRefusal::HeightOutOfRange;
}

RoomRefusal checkAmbientLux(double lux) {
    if (!std::isfinite(lux)) return RoomRefusal::NotANumber;
    return lux < 0 || lux > MaxAmbientLux ? RoomRefusal::LuxOutOfRange : RoomRefusal::None;
}

bool isLit(std::optional<double> lux) { return lux && *lux >= MinAmbientLux; }

double takenLux(double lux) { return lux < MinAmbientLux ? 0 : lux; }

RoomRefusal checkSeats(std::optional<double> nearest, std::optional<double> farthest) {
    // Each seat is checked alone before the two are compared, so the comparison below sees only
    // finite, positive distances. Two equal seats are accepted.
    for (const auto& seat : {nearest, farthest}) {
        if (seat && !std::isfinite(*seat)) return RoomRefusal::NotANumber;
        if (seat && !(*seat > 0)) return RoomRefusal::SeatNotPositive;
    }
    if (nearest && farthest && *farthest < *nearest) return RoomRefusal::FarthestNearerThanNearest;
    return RoomRefusal::None;
}

std::optional<double> footLamberts(std::optional<double> lumens, double gain, double p, double h43) {
    if (!lumens) return std::nullopt;
    // The image is p * h43 wide and h43 high. With 3000 lumens, gain 1, p 4/3 and h43 60 it covers
    // 4800 square inches, or 33.3 square feet, which gives 90.
    const double l = *lumens * gain / (p * h43 * h43 / SquareInchesPerSquareFoot);
    // A screen of no size has no luminance to speak of.
    if (!std::isfinite(l)) return std::nullopt;
    return l;
}

double imageSquareMeters(double p, double h43) { return p * h43 * h43 * SquareMetersPerSquareInch; }

double seatingDistance(double width, double angleDegrees) {
    // Half the width and the distance form a right triangle with half the angle: width 100 at 30
    // degrees gives 50 / tan 15°, about 186.6. viewingAngle is the inverse.
    return (width / 2) / std::tan(angleDegrees * std::numbers::pi / 180 / 2);
}

double viewingAngle(double width, double distance) { return 2 * std::atan((width / 2) / distance) * DegreesPerRadian; }

ContrastFigures contrastFigures(std::optional<double> lumens, double area, std::optional<double> lux,
                                ViewingContent content) {
    ContrastFigures f;
    // A dark room gives no figure: the contrast is then the projector's own, which is not known.
    if (!isLit(lux) || !(area > 0)) return f;
    const double k = ruleOf(content).minimumContrast;
    // Solves 1 + lumens / area / lux >= k for the lumens: k 15, 10 lux and 3 square metres need 14
    // * 10 * 3 = 420. It is set before the lumens are looked at, so a model without a rating still
    // gets it.
    f.lumensNeeded = (k - 1) * *lux * area;
    if (!lumens) return f;
    const double illuminance = *lumens / area;
    f.contrast = 1 + illuminance / *lux;
    // An overflowing quotient leaves both contrast and meets empty, while lumensNeeded stays.
    if (!std::isfinite(*f.contrast)) {
        f.contrast.reset();
        return f;
    }
    f.meets = meetsMinimum(f.contrast, k);
    return f;
}

FarthestRule farthestRule(double height, double farthest) {
    // Height 60 and a farthest seat at 400 pass the first test (50) but fail the other two (66.7
    // and 100).
    return {meetsMinimum(height, farthest / 8), meetsMinimum(height, farthest / 6), meetsMinimum(height, farthest / 4)};
}

std::optional<double> screenFootLamberts(const ModelRecord& row, double width, double height, const AspectTerms& aspect,
                                         double gain) {
    return footLamberts(row.lumens, gain, row.panel.ratio(), PanelFit(row.panel, aspect).imageHeight(width, height));
}

ContrastFigures screenContrast(const ModelRecord& row, double width, double height, const AspectTerms& aspect,
                               const RoomSettings& room) {
    const double area = imageSquareMeters(row.panel.ratio(), PanelFit(row.panel, aspect).imageHeight(width, height));
    return contrastFigures(row.lumens, area, room.ambientLux, room.content);
}

RoomFigures roomFigures(const CalcState& s, const ModelRecord& row, const RoomSettings& room) {
    RoomFigures f;
    f.gain = room.gain;
    f.footLamberts = screenFootLamberts(row, s.screenWidth, s.screenHeight, s.aspect, room.gain);
    if (f.footLamberts) f.nits = *f.footLamberts * NitsPerFootLambert;
    const double area =
        imageSquareMeters(row.panel.ratio(), PanelFit(row.panel, s.aspect).imageHeight(s.screenWidth, s.screenHeight));
    // The area test keeps a screen of no size from dividing by zero, and the finite test drops an
    // overflow.
    if (row.lumens && area > 0 && std::isfinite(*row.lumens / area)) f.illuminance = *row.lumens / area;
    f.seating30 = seatingDistance(s.screenWidth, NarrowSeatingAngle);
    f.seating40 = seatingDistance(s.screenWidth, WideSeatingAngle);
    f.content = room.content;
    f.contrast = screenContrast(row, s.screenWidth, s.screenHeight, s.aspect, room);
    if (room.nearestSeat) f.nearestAngle = viewingAngle(s.screenWidth, *room.nearestSeat);
    if (room.farthestSeat) {
        f.farthestAngle = viewingAngle(s.screenWidth, *room.farthestSeat);
        f.farthestRule = farthestRule(s.screenHeight, *room.farthestSeat);
    }
    return f;
}

namespace {
// The pointer leads into m itself, so it holds only as long as m does. It is null when
// preferredZoom finds no end, and both callers turn that into an empty result.
const EndFigures* madeAt(const ComparedModel& m) {
    const auto zoom = preferredZoom(m);
    return zoom ? &m.ends[static_cast<std::size_t>(*zoom)] : nullptr;
}
}  // namespace

std::optional<double> comparedFootLamberts(const ModelRecord& row, const ComparedModel& m, const ComparedScreen& screen,
                                           double gain) {
    const EndFigures* e = madeAt(m);
    if (!e) return std::nullopt;
    return screenFootLamberts(row, e->width, e->height, screen.aspect, gain);
}

std::optional<ContrastFigures> comparedContrast(const ModelRecord& row, const ComparedModel& m,
                                                const ComparedScreen& screen, const RoomSettings& room) {
    const EndFigures* e = madeAt(m);
    if (!e) return std::nullopt;
    return screenContrast(row, e->width, e->height, screen.aspect, room);
}

bool meetsMinimum(std::optional<double> figure, double minimum) {
    constexpr double RoundingTolerance = 1e-9;
    // The tolerance is relative to the minimum: for 50, a figure down to about 49.99999995 passes.
    return figure && *figure >= minimum * (1 - RoundingTolerance);
}

std::vector<BrightModel> withBrightness(const ModelTable& table, std::vector<ComparedModel> models,
                                        const ComparedScreen& screen, double gain,
                                        std::optional<double> minimumFootLamberts) {
    std::vector<BrightModel> bright;
    for (ComparedModel& m : models) {
        const auto fl = comparedFootLamberts(table.row(m.row), m, screen, gain);
        // Without a minimum, models of unknown brightness stay in the list; with one they drop
        // out, since an empty figure meets no minimum.
        if (minimumFootLamberts && !meetsMinimumBrightness(fl, *minimumFootLamberts)) continue;
        // The model is moved out here, so its luminance has to be worked out before this line.
        bright.push_back({std::move(m), fl, std::nullopt});
    }
    return bright;
}

std::vector<BrightModel> meetingContrast(const ModelTable& table, std::vector<BrightModel> models,
                                         const ComparedScreen& screen, const RoomSettings& room) {
    std::vector<BrightModel> meeting;
    for (BrightModel& m : models) {
        const auto c = comparedContrast(table.row(m.model.row), m.model, screen, room);
        // An empty meets counts as a miss. Models without lumens are dropped, and in a room that
        // is not lit the list comes back empty.
        if (!c || !c->meets.value_or(false)) continue;
        m.contrast = c->contrast;
        meeting.push_back(std::move(m));
    }
    return meeting;
}

std::string brightnessText(double fl, double nits) {
    // Both figures are printed as given; the caller must pass nits that belong to fl.
    return formatFixed(fl, 1) + " fL (" + formatFixed(nits, 0) + " nits)";
}

std::string contrastText(double contrast) { return formatFixed(contrast, 2) + " : 1"; }

std::string angleText(double degrees) { return formatFixed(degrees, 1) + "\u00B0"; }

}  // namespace pdc
