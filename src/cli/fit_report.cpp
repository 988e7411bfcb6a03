/*
 * Renders the fitting models as one JSON object or as rows for a table or CSV, in the order of the
 * given list. Both ways look up the name in the table by the model's row and scale the distances
 * by the same unit factor. Throw ratios have no unit and stay unscaled.
 */
#include "cli/fit_report.h"

#include "cli/json_writer.h"
#include "cli/option_words.h"
#include "cli/rows.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc::cli {

// Each model must have its span set, as it is read without a test.
std::string fitReport(const ModelTable& table, const std::vector<ComparedModel>& models, Unit unit, FitFormat format,
                      const std::optional<FitBrightness>& brightness) {
    // The brightness list runs parallel to the models; at() throws if it is shorter.
    auto footLamberts = [&](std::size_t i) { return brightness ? brightness->footLamberts.at(i) : std::nullopt; };
    const double f = unitFactor(unit);
    const std::string u = unitWord(unit);
    if (format == FitFormat::Json) {
        std::string out = "{\"unit\": " + jsonString(u) + ", \"models\": [";
        for (std::size_t i = 0; i < models.size(); ++i) {
            const ComparedModel& m = models[i];
            // With a brightness each entry has the "footLamberts" key, null where the figure is
            // unknown; without one the key is left out.
            out +=
                std::string(i ? ", " : "") + "{\"model\": " + jsonString(table.row(m.row).modelName) +
                ", \"from\": " + jsonNumber(m.span->from * f) + ", \"to\": " + jsonNumber(m.span->to * f) +
                ", \"throwRatioFrom\": " + jsonNumber(m.span->throwRatioFrom) +
                ", \"throwRatioTo\": " + jsonNumber(m.span->throwRatioTo) +
                (brightness ? ", \"footLamberts\": " + (footLamberts(i) ? jsonNumber(*footLamberts(i)) : "null") : "") +
                "}";
        }
        return out + "]" + (brightness ? ", \"gain\": " + jsonNumber(brightness->gain) : "") + "}\n";
    }
    std::vector<Row> rows{{"model", "from " + u, "to " + u, "throw ratio from", "throw ratio to"}};
    if (brightness) rows.front().push_back("fL at gain " + formatGeneral(brightness->gain));
    for (std::size_t i = 0; i < models.size(); ++i) {
        const ComparedModel& m = models[i];
        rows.push_back({table.row(m.row).modelName, formatFixed(m.span->from * f, 1), formatFixed(m.span->to * f, 1),
                        formatFixed(m.span->throwRatioFrom, 2), formatFixed(m.span->throwRatioTo, 2)});
        // Added under the same condition as the heading, with an empty cell for an unknown figure,
        // so each row keeps as many cells as the header.
        if (brightness) rows.back().push_back(footLamberts(i) ? formatFixed(*footLamberts(i), 1) : "");
    }
    return renderRows(rows, format == FitFormat::Csv);
}

}  // namespace pdc::cli
