/*
 * Turns a session's state into the report printed after the actions, either as "label: value"
 * lines or as JSON. Both forms start from the session's state(), so they describe the same moment.
 * In the text form, box values are copied as the window shows them, while room lengths are held in
 * inches and converted here. Figures that may be missing either get a line saying so or are left
 * out.
 */
#include "cli/report.h"

#include "behaviour/room_texts.h"
#include "calc/exact_lengths.h"
#include "common/aspect_terms.h"
#include "common/text.h"
#include "common/units.h"
#include "report/view_state_json.h"

namespace pdc::cli {

namespace {
// A length in the display unit, to a tenth.
std::string lengthText(double inches, Unit unitIndex, const char* unit) {
    // The factor is display units per inch: at 2.54, a length of 100 inches reads 254.0 before the
    // unit's word.
    return formatFixed(inches * unitFactor(unitIndex), 1) + " " + unit;
}

}  // namespace

// Takes the state once and reads the controls, figures and room from that copy, so the lines agree
// with each other. Only the wording comes from the session's text store.
std::string textReport(const Session& s) {
    const ViewState state = s.state();
    const WindowControls& v = state.controls;
    const char* unitName = optionWord(v, OptionGroup::Units);
    std::string out;
    auto line = [&](const std::string& label, const std::string& value) { out += label + ": " + value + "\n"; };
    line("model", v.selectedModel() + " (row " + std::to_string(v.listIndex) + ")");
    line("zoom", std::string(optionWord(v, OptionGroup::Zoom)) + (v.zoomEnabled ? "" : " (fixed by the model)"));
    line("aspect", aspectText(state.aspect, ":"));
    line("unit", unitName);
    line("position", optionWord(v, OptionGroup::Position));
    line("title", v.title);
    line("distance", v.values[Box::Distance]);
    line("diagonal", v.values[Box::Diagonal]);
    line("width", v.values[Box::Width]);
    line("height", v.values[Box::Height]);
    line("offset", v.shownOffset());
    line("throw ratio", state.throwRatio ? throwRatioText(*state.throwRatio) : "none");
    const RoomFigures& room = state.room.figures;
    const Unit unitIndex = state.figures.unitIndex;
    // Only footLamberts is tested before nits is read too, so the two must be set together.
    line("brightness", room.footLamberts
                           ? brightnessText(*room.footLamberts, *room.nits) + " at gain " + formatPlain(room.gain)
                           : "unknown: the catalogue gives no lumens for this model");
    line("seating", lengthText(room.seating30, unitIndex, unitName) + " (30 degrees), " +
                        lengthText(room.seating40, unitIndex, unitName) + " (40 degrees)");
    line("contrast", contrastValue(room, s.logic().texts()));
    // One known angle is enough for the line; the other seat then reads "none". With neither, the
    // line is left out.
    if (room.nearestAngle || room.farthestAngle) {
        auto angle = [](const std::optional<double>& a) { return a ? angleText(*a) : std::string("none"); };
        line("seat angles", "nearest " + angle(room.nearestAngle) + ", farthest " + angle(room.farthestAngle));
    }
    if (room.farthestRule) line("farthest seat", farthestRuleValue(*room.farthestRule, s.logic().texts()));
    line("sizes at distance", sizesValue(state.room.sizes, unitIndex, s.logic().texts()));
    // The mounting lines appear only when the room has a mount. Within them the ceiling drop has
    // its own test, as it can be missing while the lens height is known.
    if (const auto& mount = state.room.mount) {
        const TextStore& t = s.logic().texts();
        line("lens height", mountHeightValue(mount->lensHeight, unitIndex, t));
        if (mount->ceilingDrop) line("ceiling drop", mountHeightValue(*mount->ceilingDrop, unitIndex, t));
        // A clearance counts as given when it has a length or when the seat is behind the
        // projector, a case that needs no length. If either seat qualifies, both are printed.
        const auto given = [](const HeadClearance& c) { return c.inches || c.behindProjector; };
        if (given(mount->nearest) || given(mount->farthest)) {
            line("head clearance", "nearest seat " + clearanceValue(mount->nearest, unitIndex, t) + "; farthest seat " +
                                       clearanceValue(mount->farthest, unitIndex, t));
        }
        line("mounting fits", state.room.mountFit);
    }
    // Messages come last, one line each, so a run without them ends at the figures.
    for (const ShownMessage& m : state.messages) line("message", m.text);
    return out;
}

std::string jsonReport(const Session& s) { return reportJson(s.state()); }

}  // namespace pdc::cli
