#pragma once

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

// No screen reflects a hundred times what a matte white one does; beyond it the figures overflow.
inline constexpr double MaxScreenGain = 100;
// A gain the calculation accepts: above 0 and at most MaxScreenGain.
bool isValidScreenGain(double gain);
// A typed gain: the whole text one such number (blanks around it allowed), else nothing.
std::optional<double> parseScreenGain(std::string_view text);

// The rated lumens spread over the panel's whole image (lengths in inches), times the gain.
std::optional<double> footLamberts(std::optional<double> lumens, double gain, double panelRatio, double panelHeight);

// Distance from the screen at which its width fills the horizontal viewing angle (degrees).
double seatingDistance(double width, double angleDegrees);

struct RoomFigures {
    double gain = DefaultScreenGain;
    std::optional<double> footLamberts;  // nothing when the lumens are unknown
    std::optional<double> nits;
    double seating30 = 0;  // inches
    double seating40 = 0;
};
// The luminance of a screen of this size and ratio lit by the row's lumens through its panel.
std::optional<double> screenFootLamberts(const ModelRecord& row, double width, double height, const AspectTerms& aspect,
                                         double gain);
// The figures of the screen in the state, lit by the row.
RoomFigures roomFigures(const CalcState& state, const ModelRecord& row, double gain);

// The luminance of the compared screen lit by the row, when some zoom end of it can make the
// screen: both ends make the same screen, so either gives it.
std::optional<double> comparedFootLamberts(const ModelRecord& row, const ComparedModel& model,
                                           const ComparedScreen& screen, double gain);

// Whether a luminance is at least the minimum; a figure that misses it only by the rounding of
// the arithmetic meets it, and an unknown one never does.
bool meetsMinimumBrightness(std::optional<double> footLamberts, double minimum);

// A compared model with the compared screen's luminance at a gain (nothing where the lumens are
// unknown).
struct BrightModel {
    ComparedModel model;
    std::optional<double> footLamberts;
};
// The models, in their order, with their luminance at the gain; with a minimum, only those that
// meet it.
std::vector<BrightModel> withBrightness(const ModelTable& table, std::vector<ComparedModel> models,
                                        const ComparedScreen& screen, double gain,
                                        std::optional<double> minimumFootLamberts);

// "67.4 fL (231 nits)": luminance to a tenth, nits whole.
std::string brightnessText(double footLamberts, double nits);

}  // namespace pdc
