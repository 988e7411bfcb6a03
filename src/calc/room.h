#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_state.h"
#include "calc/model_comparison.h"
#include "catalogue/model_record.h"

namespace pdc {

// The cinema reference for the luminance of a screen.
inline constexpr double CinemaReferenceFootLamberts = 14;
inline constexpr double NitsPerFootLambert = 3.4262591;
inline constexpr double DefaultScreenGain = 1.0;
// The horizontal viewing angles the seating distances are given for.
inline constexpr double NarrowSeatingAngle = 30;
inline constexpr double WideSeatingAngle = 40;

// What is shown on the screen, with the least contrast against the room's light it needs.
enum class ViewingContent { Passive = 0, Basic = 1, Analytical = 2, Video = 3 };
struct ContentRule {
    ViewingContent content;
    const char* word;  // read as an argument and from the room file, written in reports
    double minimumContrast;
};
inline constexpr std::array<ContentRule, 4> ContentRules{{
    {ViewingContent::Passive, "passive", 7},
    {ViewingContent::Basic, "basic", 15},
    {ViewingContent::Analytical, "analytical", 50},
    {ViewingContent::Video, "video", 80},
}};
inline constexpr ViewingContent DefaultContent = ViewingContent::Basic;
const ContentRule& ruleOf(ViewingContent content);
std::optional<ViewingContent> contentOfWord(std::string_view word);

// What the user tells about the room; lengths in inches, nothing where not given.
struct RoomSettings {
    double gain = DefaultScreenGain;
    std::optional<double> ambientLux;
    std::optional<double> nearestSeat;
    std::optional<double> farthestSeat;
    ViewingContent content = DefaultContent;
    // The mounting: heights above the floor, inches.
    std::optional<double> screenBottom;  // the screen's bottom edge
    std::optional<double> ceiling;
    std::optional<double> headHeight;  // a seated viewer's head; DefaultHeadHeight when not given

    bool operator==(const RoomSettings&) const = default;
};

// 1.3 m: a seated viewer's head above the floor.
inline constexpr double DefaultHeadHeight = 130 / 2.54;
// 100 m: no room is higher; beyond it a height is a typing slip.
inline constexpr double MaxMountHeight = 10000 / 2.54;

// No screen reflects a hundred times what a matte white one does; beyond it the figures overflow.
inline constexpr double MaxScreenGain = 100;
// A gain the calculation accepts: above 0 and at most MaxScreenGain.
bool isValidScreenGain(double gain);
// A typed gain: the whole text one such number (blanks around it allowed), else nothing.
std::optional<double> parseScreenGain(std::string_view text);
// The whole text one finite decimal number (blanks around it allowed), else nothing.
std::optional<double> parseRoomNumber(std::string_view text);

// Why a room value is refused; None when it is taken.
enum class RoomRefusal {
    None,
    NotANumber,
    GainOutOfRange,
    LuxOutOfRange,
    SeatNotPositive,
    FarthestNearerThanNearest,
    HeightOutOfRange,
    AmbiguousNumber
};
// Full daylight is about 100 000 lux.
inline constexpr double MaxAmbientLux = 1e6;
// Less than starlight is a dark room, as 0 lux is: a contrast against it would mean nothing.
inline constexpr double MinAmbientLux = 0.001;
RoomRefusal checkAmbientLux(double lux);
// A height of the mounting, inches: above 0 and at most MaxMountHeight.
RoomRefusal checkMountHeight(double inches);
// Whether the room has light to speak of.
bool isLit(std::optional<double> lux);
// A light as it is taken: below MinAmbientLux, the 0 it counts as.
double takenLux(double lux);
// A seat distance against the other seat, each in inches.
RoomRefusal checkSeats(std::optional<double> nearest, std::optional<double> farthest);

// The rated lumens spread over the panel's whole image (lengths in inches), times the gain.
std::optional<double> footLamberts(std::optional<double> lumens, double gain, double panelRatio, double panelHeight);
// The same image's area in square metres.
double imageSquareMeters(double panelRatio, double panelHeight);

// Distance from the screen at which its width fills the horizontal viewing angle (degrees).
double seatingDistance(double width, double angleDegrees);
// The horizontal angle (degrees) a screen of this width fills, seen from the distance.
double viewingAngle(double width, double distance);

// The contrast of a matte screen's image against the room's light, ignoring the projector's own
// black level (so the gain cancels out): nothing without ambient light, and the contrast and
// whether it meets the content's minimum nothing without lumens.
struct ContrastFigures {
    std::optional<double> contrast;      // 1 + image illuminance / ambient lux
    std::optional<double> lumensNeeded;  // for the content's minimum
    std::optional<bool> meets;
};
ContrastFigures contrastFigures(std::optional<double> lumens, double squareMeters, std::optional<double> ambientLux,
                                ViewingContent content);

// The 4-6-8 rule for the farthest seat: the image's height against the seat's distance.
struct FarthestRule {
    bool general = false;     // height >= farthest / 8
    bool detailed = false;    // height >= farthest / 6
    bool inspection = false;  // height >= farthest / 4
};
FarthestRule farthestRule(double height, double farthest);

struct RoomFigures {
    double gain = DefaultScreenGain;
    std::optional<double> footLamberts;  // nothing when the lumens are unknown
    std::optional<double> nits;
    std::optional<double> illuminance;  // lux on the screen, nothing when the lumens are unknown
    double seating30 = 0;               // inches
    double seating40 = 0;
    ViewingContent content = DefaultContent;
    ContrastFigures contrast;
    std::optional<double> nearestAngle;  // degrees, where the seat is given
    std::optional<double> farthestAngle;
    std::optional<FarthestRule> farthestRule;
};
// The luminance of a screen of this size and ratio lit by the row's lumens through its panel.
std::optional<double> screenFootLamberts(const ModelRecord& row, double width, double height, const AspectTerms& aspect,
                                         double gain);
// The contrast of such a screen in the room.
ContrastFigures screenContrast(const ModelRecord& row, double width, double height, const AspectTerms& aspect,
                               const RoomSettings& room);
// The figures of the screen in the state, lit by the row, in the room.
RoomFigures roomFigures(const CalcState& state, const ModelRecord& row, const RoomSettings& room);

// The luminance and contrast of the compared screen lit by the row, when some zoom end of it can
// make the screen: both ends make the same screen, so either gives it.
std::optional<double> comparedFootLamberts(const ModelRecord& row, const ComparedModel& model,
                                           const ComparedScreen& screen, double gain);
std::optional<ContrastFigures> comparedContrast(const ModelRecord& row, const ComparedModel& model,
                                                const ComparedScreen& screen, const RoomSettings& room);

// Whether a figure is at least the minimum; a figure that misses it only by the rounding of
// the arithmetic meets it, and an unknown one never does.
bool meetsMinimum(std::optional<double> figure, double minimum);
inline bool meetsMinimumBrightness(std::optional<double> footLamberts, double minimum) {
    return meetsMinimum(footLamberts, minimum);
}

// A compared model with the compared screen's luminance at a gain (nothing where the lumens are
// unknown) and, when asked for, its contrast in the room's light.
struct BrightModel {
    ComparedModel model;
    std::optional<double> footLamberts;
    std::optional<double> contrast;
};
// The models, in their order, with their luminance at the gain; with a minimum, only those that
// meet it.
std::vector<BrightModel> withBrightness(const ModelTable& table, std::vector<ComparedModel> models,
                                        const ComparedScreen& screen, double gain,
                                        std::optional<double> minimumFootLamberts);
// Only the models whose contrast in the room's light meets its content's minimum, with that
// contrast.
std::vector<BrightModel> meetingContrast(const ModelTable& table, std::vector<BrightModel> models,
                                         const ComparedScreen& screen, const RoomSettings& room);

// "67.4 fL (231 nits)": luminance to a tenth, nits whole.
std::string brightnessText(double footLamberts, double nits);
// "4.63 : 1"
std::string contrastText(double contrast);
// "30.0°"
std::string angleText(double degrees);

}  // namespace pdc
