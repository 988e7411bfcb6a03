/*
 * Writes a list of fitting models as aligned text, CSV or JSON from a single set of columns.
 * fitReport() picks the columns by which optional inputs are present, has makeReport() fill them
 * from the models, and then hands the result to the writer for the chosen format. Each cell holds
 * a rounded text and an exact JSON value side by side, so the formats cannot drift apart in what
 * they cover.
 */
#include "report/fit_columns.h"

#include "common/text.h"
#include "report/json_writer.h"
#include "report/report_table.h"

namespace pdc {

namespace {
// Holds the table and the room by reference, so it must not outlive the fitReport() call that
// makes it.
struct FitContext {
    const ModelTable& table;
    Unit unit;
    std::optional<double> gain;
    const std::optional<RoomSettings>& litRoom;
};
using FitColumn = ReportColumn<FitContext, BrightModel>;

// A length of the span in the display unit: to a tenth in text, exact in JSON.
FitColumn lengthColumn(const char* name, const char* key, double DistanceSpan::*end) {
    // The name is kept as a bare pointer, so it must outlive the column; the string literals
    // passed in fitColumns() do.
    return {[name](const FitContext& c) { return std::string(name) + " " + unitWord(c.unit); },
            [end](const FitContext& c, const BrightModel& m) {
                // The member pointer selects which end of the span is read, so one function serves
                // both "from" and "to". The span is read without a test: each model passed in must
                // have one.
                const double v = (*m.model.span).*end * unitFactor(c.unit);
                return ReportCell{formatFixed(v, 1), v, true, jsonNumber(v)};
            },
            key};
}

FitColumn ratioColumn(const char* name, const char* key, double DistanceSpan::*end) {
    return {[name](const FitContext&) { return std::string(name); },
            [end](const FitContext&, const BrightModel& m) {
                // A ratio has no unit, so no unit factor is applied here.
                const double v = (*m.model.span).*end;
                return ReportCell{formatFixed(v, 2), v, true, jsonNumber(v)};
            },
            key};
}

ReportColumns<FitContext, BrightModel> fitColumns(bool withBrightness, bool withContrast) {
    ReportColumns<FitContext, BrightModel> columns{
        {[](const FitContext&) { return std::string("model"); },
         [](const FitContext& c, const BrightModel& m) {
             const std::string& name = c.table.row(m.model.row).modelName;
             return ReportCell{name, 0, false, jsonString(name)};
         },
         "model"},
        lengthColumn("from", "from", &DistanceSpan::from),
        lengthColumn("to", "to", &DistanceSpan::to),
        ratioColumn("throw ratio from", "throwRatioFrom", &DistanceSpan::throwRatioFrom),
        ratioColumn("throw ratio to", "throwRatioTo", &DistanceSpan::throwRatioTo)};
    // The header reads *c.gain, so this column may be added only when the context has a gain;
    // fitReport() passes gain.has_value() for that.
    if (withBrightness) {
        columns.push_back({[](const FitContext& c) { return "fL at gain " + formatPlain(*c.gain); },
                           [](const FitContext&, const BrightModel& m) {
                               const auto& fl = m.footLamberts;
                               // A model without a brightness gets a blank in text and null in
                               // JSON, which keeps it apart from a real 0.
                               return fl ? ReportCell{formatFixed(*fl, 1), *fl, true, jsonNumber(*fl)}
                                         : ReportCell{"", 0, true, "null"};
                           },
                           "footLamberts"});
    }
    if (withContrast) {
        columns.push_back(
            {[](const FitContext& c) {
                 // A lit room without a lux figure counts as 0 lux, here and in the JSON below.
                 return "contrast at " + formatPlain(c.litRoom->ambientLux.value_or(0)) + " lux";
             },
             [](const FitContext&, const BrightModel& m) {
                 const auto& k = m.contrast;
                 return k ? ReportCell{contrastText(*k), *k, true, jsonNumber(*k)} : ReportCell{"", 0, true, "null"};
             },
             "contrast"});
    }
    return columns;
}
}  // namespace

std::string fitReport(const ModelTable& table, const std::vector<BrightModel>& models, Unit unit, FitFormat format,
                      std::optional<double> gain, const std::optional<RoomSettings>& litRoom) {
    const FitContext context{table, unit, gain, litRoom};
    const Report report = makeReport(fitColumns(gain.has_value(), litRoom.has_value()), context, models);
    if (format == FitFormat::Json) {
        // Each optional part starts with its own comma, so leaving it out still gives valid JSON.
        // A gain of 1.3 adds , "gain": 1.3 after the models, and no gain adds nothing.
        const std::string room = litRoom ? ", \"ambientLux\": " + jsonNumber(litRoom->ambientLux.value_or(0)) +
                                               ", \"content\": " + jsonString(ruleOf(litRoom->content).word)
                                         : "";
        return "{\"unit\": " + jsonString(unitWord(unit)) + ", \"models\": [" + jsonObjects(report) + "]" +
               (gain ? ", \"gain\": " + jsonNumber(*gain) : "") + room + "}\n";
    }
    return format == FitFormat::Csv ? csvText(report, "\n") : alignedText(report);
}

}  // namespace pdc
