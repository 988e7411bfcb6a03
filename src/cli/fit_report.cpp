#include "cli/fit_report.h"

#include "cli/json_writer.h"
#include "cli/rows.h"
#include "cli/shown.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc::cli {

std::string fitReport(const ModelTable& table, const std::vector<ComparedModel>& models, Unit unit, FitFormat format) {
    const double f = unitFactor(unit);
    const std::string u = unitWord(unit);
    if (format == FitFormat::Json) {
        std::string out = "{\"unit\": " + jsonString(u) + ", \"models\": [";
        for (std::size_t i = 0; i < models.size(); ++i) {
            const ComparedModel& m = models[i];
            out += std::string(i ? ", " : "") + "{\"model\": " + jsonString(table.row(m.row).modelName) +
                   ", \"from\": " + jsonNumber(m.span->from * f) + ", \"to\": " + jsonNumber(m.span->to * f) +
                   ", \"throwRatioFrom\": " + jsonNumber(m.span->throwRatioFrom) +
                   ", \"throwRatioTo\": " + jsonNumber(m.span->throwRatioTo) + "}";
        }
        return out + "]}\n";
    }
    std::vector<Row> rows{{"model", "from " + u, "to " + u, "throw ratio from", "throw ratio to"}};
    for (const ComparedModel& m : models) {
        rows.push_back({table.row(m.row).modelName, formatFixed(m.span->from * f, 1), formatFixed(m.span->to * f, 1),
                        formatFixed(m.span->throwRatioFrom, 2), formatFixed(m.span->throwRatioTo, 2)});
    }
    return renderRows(rows, format == FitFormat::Csv);
}

}  // namespace pdc::cli
