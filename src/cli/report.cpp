#include "cli/report.h"

#include "cli/json_writer.h"
#include "cli/shown.h"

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
    const char* aspect;
    const char* unit;
    const char* position;
};

Shown shownOf(const Session& s) {
    const MainLogic& l = s.logic();
    const HeadlessView& v = s.view();
    const int row = v.listIndex;
    return {row >= 0 && row < static_cast<int>(v.modelList.size()) ? v.modelList[static_cast<std::size_t>(row)] : "",
            row,
            nameOf(ZoomNames, l.selectedOption(OptionGroup::Zoom)),
            nameOf(AspectNames, l.selectedOption(OptionGroup::Aspect)),
            nameOf(UnitNames, l.selectedOption(OptionGroup::Units)),
            nameOf(PositionNames, l.selectedOption(OptionGroup::Position))};
}
}  // namespace

std::string TextReport(const Session& s) {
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
    line("distance", v.values[0]);
    line("diagonal", v.values[1]);
    line("width", v.values[2]);
    line("height", v.values[3]);
    line("offset", ShownOffset(v));
    for (const auto& m : s.messages()) line("message", m.text);
    return out;
}

std::string JsonReport(const Session& s) {
    const Shown w = shownOf(s);
    const HeadlessView& v = s.view();
    const CalcState& st = s.logic().state();
    std::string out = "{";
    auto field = [&](const char* name, const std::string& json) {
        if (out.size() > 1) out += ", ";
        out += JsonString(name) + ": " + json;
    };
    field("model", JsonString(w.model));
    field("row", std::to_string(w.row));
    field("zoom", JsonString(w.zoom));
    field("zoomEnabled", s.logic().zoomOptionsEnabled() ? "true" : "false");
    field("aspect", JsonString(w.aspect));
    field("unit", JsonString(w.unit));
    field("position", JsonString(w.position));
    field("title", JsonString(v.title));
    field("distance", JsonString(v.values[0]));
    field("diagonal", JsonString(v.values[1]));
    field("width", JsonString(v.values[2]));
    field("height", JsonString(v.values[3]));
    field("offset1", JsonString(v.offsets[0]));
    field("offset2", JsonString(v.offsets[1]));
    field("offset2Visible", v.side.secondOffsetVisible ? "true" : "false");
    std::string messages = "[";
    for (const auto& m : s.messages()) messages += (messages.size() > 1 ? ", " : "") + JsonString(m.text);
    field("messages", messages + "]");
    field("state", "{\"ScreenWidth\": " + JsonNumber(st.ScreenWidth) + ", \"ScreenHeight\": " +
                       JsonNumber(st.ScreenHeight) + ", \"ScreenDiagonal\": " + JsonNumber(st.ScreenDiagonal) +
                       ", \"ProjectionDistance\": " + JsonNumber(st.ProjectionDistance) +
                       ", \"Offset1\": " + JsonNumber(st.Offset1) + ", \"Offset2\": " + JsonNumber(st.Offset2) +
                       ", \"MaxDistance\": " + JsonNumber(st.MaxDistance) + "}");
    return out + "}\n";
}

}  // namespace pdc::cli
