#include "cli/report.h"

#include <cmath>

#include "behaviour/room_texts.h"
#include "calc/exact_lengths.h"
#include "cli/option_words.h"
#include "common/aspect_terms.h"
#include "common/text.h"
#include "common/units.h"
#include "report/json_writer.h"

namespace pdc::cli {

namespace {
template <std::size_t N>
const char* nameOf(const std::array<const char*, N>& names, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "none";
}

struct Shown {
    std::string model;
    int row;
    const char* zoom;
    std::string aspect;
    const char* unit;
    const char* position;
};

std::string optionalNumber(const std::optional<double>& v) { return v ? jsonNumber(*v) : "null"; }
std::string optionalBool(const std::optional<bool>& v) { return v ? (*v ? "true" : "false") : "null"; }

// The room's figures, exact; null where the light, the lumens or the seat is not known.
std::string roomJson(const RoomSettings& settings, const RoomFigures& room) {
    const auto& rule = room.farthestRule;
    auto met = [&rule](bool FarthestRule::*m) { return rule ? optionalBool((*rule).*m) : "null"; };
    return "{\"gain\": " + jsonNumber(room.gain) + ", \"footLamberts\": " + optionalNumber(room.footLamberts) +
           ", \"nits\": " + optionalNumber(room.nits) + ", \"seating30\": " + jsonNumber(room.seating30) +
           ", \"seating40\": " + jsonNumber(room.seating40) +
           ", \"ambientLux\": " + optionalNumber(settings.ambientLux) +
           ", \"content\": " + jsonString(ruleOf(room.content).word) +
           ", \"contrast\": " + optionalNumber(room.contrast.contrast) +
           ", \"lumensNeeded\": " + optionalNumber(room.contrast.lumensNeeded) +
           ", \"meets\": " + optionalBool(room.contrast.meets) +
           ", \"seatAngles\": {\"nearest\": " + optionalNumber(room.nearestAngle) +
           ", \"farthest\": " + optionalNumber(room.farthestAngle) +
           "}, \"farthestRule\": {\"general\": " + met(&FarthestRule::general) +
           ", \"detailed\": " + met(&FarthestRule::detailed) + ", \"inspection\": " + met(&FarthestRule::inspection) +
           "}}";
}

std::string rangeJson(const HeightRange& r) {
    return "{\"low\": " + jsonNumber(r.low) + ", \"high\": " + jsonNumber(r.high) + "}";
}

// The mounting's figures, exact inches; null where the ceiling or a seat is not known or the seat
// is behind the projector.
std::string mountJson(const MountFigures& m, const TextStore& texts) {
    return "{\"lensHeight\": " + rangeJson(m.lensHeight) +
           ", \"ceilingDrop\": " + (m.ceilingDrop ? rangeJson(*m.ceilingDrop) : "null") +
           ", \"headClearance\": {\"nearest\": " + optionalNumber(m.nearest.inches) +
           ", \"farthest\": " + optionalNumber(m.farthest.inches) + "}, \"fits\": " + (m.fits() ? "true" : "false") +
           ", \"reason\": " + (m.fits() ? "null" : jsonString(mountFitValue(m, texts))) + "}";
}

// Distance over width, exact; nothing for a screen of no width.
std::optional<double> throwRatioOf(const CalcState& st) {
    const double ratio = st.throwRatio();
    return std::isfinite(ratio) ? std::optional<double>(ratio) : std::nullopt;
}

// A length in the display unit, to a tenth.
std::string lengthText(double inches, Unit unitIndex, const char* unit) {
    return formatFixed(inches * unitFactor(unitIndex), 1) + " " + unit;
}

Shown shownOf(const Session& s) {
    const MainLogic& l = s.logic();
    const HeadlessView& v = s.view();
    const int row = v.listIndex;
    return {row >= 0 && row < static_cast<int>(v.modelList.size()) ? v.modelList[static_cast<std::size_t>(row)] : "",
            row,
            nameOf(ZoomNames, l.selectedOption(OptionGroup::Zoom)),
            aspectText(l.aspectTerms(), ":"),
            nameOf(UnitNames, l.selectedOption(OptionGroup::Units)),
            nameOf(PositionNames, l.selectedOption(OptionGroup::Position))};
}
}  // namespace

std::string textReport(const Session& s) {
    const Shown w = shownOf(s);
    const HeadlessView& v = s.view();
    std::string out;
    auto line = [&](const std::string& label, const std::string& value) { out += label + ": " + value + "\n"; };
    line("model", w.model + " (row " + std::to_string(w.row) + ")");
    line("zoom", std::string(w.zoom) + (s.logic().zoomOptionsEnabled() ? "" : " (fixed by the model)"));
    line("aspect", w.aspect);
    line("unit", w.unit);
    line("position", w.position);
    line("title", v.title);
    line("distance", v.values[Box::Distance]);
    line("diagonal", v.values[Box::Diagonal]);
    line("width", v.values[Box::Width]);
    line("height", v.values[Box::Height]);
    line("offset", v.shownOffset());
    const auto ratio = throwRatioOf(s.logic().state());
    line("throw ratio", ratio ? throwRatioText(*ratio) : "none");
    const RoomFigures room = s.logic().roomFigures();
    const Unit unitIndex = s.logic().state().unitIndex;
    line("brightness", room.footLamberts
                           ? brightnessText(*room.footLamberts, *room.nits) + " at gain " + formatPlain(room.gain)
                           : "unknown: the catalogue gives no lumens for this model");
    line("seating", lengthText(room.seating30, unitIndex, w.unit) + " (30 degrees), " +
                        lengthText(room.seating40, unitIndex, w.unit) + " (40 degrees)");
    line("contrast", contrastValue(room, s.logic().texts()));
    if (room.nearestAngle || room.farthestAngle) {
        auto angle = [](const std::optional<double>& a) { return a ? angleText(*a) : std::string("none"); };
        line("seat angles", "nearest " + angle(room.nearestAngle) + ", farthest " + angle(room.farthestAngle));
    }
    if (room.farthestRule) line("farthest seat", farthestRuleValue(*room.farthestRule, s.logic().texts()));
    line("sizes at distance", sizesValue(s.logic().sizesAtDistance(), unitIndex, s.logic().texts()));
    if (const auto mount = s.logic().mountFigures()) {
        const TextStore& t = s.logic().texts();
        line("lens height", mountHeightValue(mount->lensHeight, unitIndex, t));
        if (mount->ceilingDrop) line("ceiling drop", mountHeightValue(*mount->ceilingDrop, unitIndex, t));
        const auto given = [](const HeadClearance& c) { return c.inches || c.behindProjector; };
        if (given(mount->nearest) || given(mount->farthest)) {
            line("head clearance", "nearest seat " + clearanceValue(mount->nearest, unitIndex, t) + "; farthest seat " +
                                       clearanceValue(mount->farthest, unitIndex, t));
        }
        line("mounting fits", mountFitValue(*mount, t));
    }
    for (const auto& m : s.messages()) line("message", m.text);
    return out;
}

std::string jsonReport(const Session& s) {
    const Shown w = shownOf(s);
    const HeadlessView& v = s.view();
    const CalcState& st = s.logic().state();
    std::string out = "{";
    auto field = [&](const char* name, const std::string& json) {
        if (out.size() > 1) out += ", ";
        out += jsonString(name) + ": " + json;
    };
    field("model", jsonString(w.model));
    field("row", std::to_string(w.row));
    field("zoom", jsonString(w.zoom));
    field("zoomEnabled", s.logic().zoomOptionsEnabled() ? "true" : "false");
    field("aspect", jsonString(w.aspect));
    field("unit", jsonString(w.unit));
    field("position", jsonString(w.position));
    field("title", jsonString(v.title));
    field("distance", jsonString(v.values[Box::Distance]));
    field("diagonal", jsonString(v.values[Box::Diagonal]));
    field("width", jsonString(v.values[Box::Width]));
    field("height", jsonString(v.values[Box::Height]));
    field("offset1", jsonString(v.offsets[0]));
    field("offset2", jsonString(v.offsets[1]));
    field("offset2Visible", v.side.secondOffsetVisible ? "true" : "false");
    field("throwRatio", optionalNumber(throwRatioOf(st)));
    std::string messages = "[";
    for (const auto& m : s.messages()) messages += (messages.size() > 1 ? ", " : "") + jsonString(m.text);
    field("messages", messages + "]");
    field("state", "{\"ScreenWidth\": " + jsonNumber(st.screenWidth) + ", \"ScreenHeight\": " +
                       jsonNumber(st.screenHeight) + ", \"ScreenDiagonal\": " + jsonNumber(st.screenDiagonal) +
                       ", \"ProjectionDistance\": " + jsonNumber(st.projectionDistance) +
                       ", \"Offset1\": " + jsonNumber(st.offset1) + ", \"Offset2\": " + jsonNumber(st.offset2) +
                       ", \"MaxDistance\": " + jsonNumber(st.maxDistance) + "}");
    field("room", roomJson(s.logic().room(), s.logic().roomFigures()));
    const SizesAtDistance sizes = s.logic().sizesAtDistance();
    field("atDistance",
          "{\"smallest\": " + optionalNumber(sizes.smallest) + ", \"largest\": " + optionalNumber(sizes.largest) + "}");
    if (const auto mount = s.logic().mountFigures()) field("mount", mountJson(*mount, s.logic().texts()));
    return out + "}\n";
}

}  // namespace pdc::cli
