/*
 * Finds the diagonals that chosen models make at one distance and writes them as a report.
 * sizedModels fills a list of catalogue row numbers with their sizes in inches, and sizesReport
 * runs that list through one shared set of columns to give JSON, CSV or aligned text. The list
 * holds row numbers, not models, so both calls need the same table with its rows unchanged in
 * between.
 */
#include "report/sizes_columns.h"

#include "common/text.h"
#include "report/json_writer.h"
#include "report/report_table.h"

namespace pdc {

namespace {
// Holds the table by reference, so a context must not outlive the table it was made from.
struct SizesContext {
    const ModelTable& table;
    Unit unit;
};
using SizesColumn = ReportColumn<SizesContext, SizedModel>;

// The member pointer picks the diagonal, so one builder serves both ends. The heading carries the
// unit word, while the last field stays the bare name.
SizesColumn sizeColumn(const char* name, std::optional<double> SizesAtDistance::*end) {
    return {[name](const SizesContext& c) { return std::string(name) + " " + unitWord(c.unit); },
            [end](const SizesContext& c, const SizedModel& m) {
                const auto& inches = m.sizes.*end;
                if (!inches) return ReportCell{"", 0, true, "null"};
                const double v = *inches * unitFactor(c.unit);
                // The text is rounded but the JSON is not: 33.33 inches at a factor of 1 gives the
                // text 33.3 and the number 33.33.
                return ReportCell{formatFixed(v, 1), v, true, jsonNumber(v)};
            },
            name};
}

const ReportColumns<SizesContext, SizedModel>& sizesColumns() {
    // Built once and shared by later calls, which works because the table and unit come in through
    // the context and are not captured.
    static const ReportColumns<SizesContext, SizedModel> columns{
        {[](const SizesContext&) { return std::string("model"); },
         [](const SizesContext& c, const SizedModel& m) {
             const std::string& name = c.table.row(m.row).modelName;
             return ReportCell{name, 0, false, jsonString(name)};
         },
         "model"},
        sizeColumn("smallest", &SizesAtDistance::smallest),
        sizeColumn("largest", &SizesAtDistance::largest)};
    return columns;
}
}  // namespace

// Adds to out without clearing it. On false, out keeps the rows of the names that came before the
// missing one. A name given twice adds its rows twice.
bool sizedModels(const ModelTable& table, const std::vector<std::string>& names, double distance,
                 const AspectTerms& aspect, std::vector<SizedModel>& out, std::string& error) {
    auto add = [&](int row) { out.push_back({row, sizesAtDistance(table.row(row), distance, aspect)}); };
    if (names.empty()) {
        for (int i = 0; i < table.modelCount(); ++i) add(i);
        return true;
    }
    for (const std::string& name : names) {
        bool found = false;
        for (int i = 0; i < table.modelCount(); ++i) {
            // The scan goes on after a match, since several rows can share a name.
            if (table.row(i).modelName != name) continue;
            add(i);
            found = true;
        }
        if (!found) {
            error = "no model named \"" + name + "\" in the catalogue";
            return false;
        }
    }
    return true;
}

std::string sizesReport(const ModelTable& table, const std::vector<SizedModel>& models, double distance,
                        const AspectTerms& aspect, Unit unit, FitFormat format) {
    const Report report = makeReport(sizesColumns(), SizesContext{table, unit}, models);
    if (format == FitFormat::Json) {
        return "{\"unit\": " + jsonString(unitWord(unit)) +
               ", \"distance\": " + jsonNumber(distance * unitFactor(unit)) +
               ", \"aspect\": " + jsonString(aspectText(aspect, ":")) + ", \"models\": [" + jsonObjects(report) +
               "]}\n";
    }
    return format == FitFormat::Csv ? csvText(report, "\n") : alignedText(report);
}

}  // namespace pdc
