/*
 * Sets a throw table's published distances against a model's fitted line. residualRows brings the
 * fit's rows and faults back into table order, residualColumns says how each row is shown, and
 * modelFitText and modelFitJson put the two together through makeReport. Both of these leave out
 * the fault column and take their headers from a default-made TextStore, so the caller's language
 * plays no part.
 */
#include "report/residual_columns.h"

#include "common/text.h"
#include "report/json_writer.h"

namespace pdc {

namespace {
using Column = ReportColumn<ResidualContext, ResidualRow>;

// Distances as precise as a manual prints them in the unit.
int decimalsOf(TableUnit unit) {
    // Inches have no case of their own and take the default of one decimal.
    switch (unit) {
        case TableUnit::Meters:
            return 3;
        case TableUnit::Feet:
            return 2;
        case TableUnit::Millimeters:
            return 0;
        default:
            return 1;
    }
}

// A difference with its sign; none on one that rounds to nothing, which would look like a real one.
std::string signedText(double v, int decimals) {
    const std::string text = formatFixed(v, decimals);
    // Judges the rounded text, not v: 0.004 at two decimals is "0.00" and gets no plus, while
    // 0.006 becomes "+0.01".
    const bool zero = text.find_first_not_of("-0.") == std::string::npos;
    return v > 0 && !zero ? "+" + text : text;
}

// The text may be rounded; the sort key and the JSON value keep v in full.
ReportCell numberCell(std::string text, double v) { return {std::move(text), v, true, jsonNumber(v)}; }

Column header(const OptionalText& text, std::function<ReportCell(const ResidualContext&, const ResidualRow&)> cell,
              const char* key) {
    // The text entry is copied into the lambda and looked up at each call, so the header follows
    // the context's language.
    return {[text](const ResidualContext& c) { return c.texts.text(text); }, std::move(cell), key};
}

// A column of the fitted figures, empty for a row without them.
Column distanceColumn(const OptionalText& text, double FittedRow::*field, const char* key, bool sign) {
    return header(
        text,
        [field, sign](const ResidualContext& c, const ResidualRow& r) {
            if (!r.fitted) return ReportCell{};
            const double v = (*r.fitted).*field;
            // Read from the context at each call, so the same columns serve tables in any unit.
            const int decimals = decimalsOf(c.unit);
            return numberCell(sign ? signedText(v, decimals) : formatFixed(v, decimals), v);
        },
        key);
}
}  // namespace

std::vector<ResidualRow> residualRows(const ModelFit& fit, const std::vector<ThrowTableLine>& lines) {
    std::vector<ResidualRow> rows;
    // Both cursors only move forward, in step with the lines, so the fit's rows and faults must
    // come in the same order as the lines. An entry whose number isn't met again stops its cursor,
    // and those after it are left out.
    std::size_t next = 0, nextFault = 0;
    for (const ThrowTableLine& line : lines) {
        // Taken from the table line and not from the fit, so a row that can't be used still shows
        // its size if that was read.
        const std::optional<double> size = line.row ? std::optional(line.row->size) : std::nullopt;
        // A loop and not a single test, since one line may have several faults; they come before
        // the line's fitted rows.
        for (; nextFault < fit.rowFaults.size() && fit.rowFaults[nextFault].lineNumber == line.lineNumber;
             ++nextFault) {
            rows.push_back({line.lineNumber, size, std::nullopt, fit.rowFaults[nextFault].fault});
        }
        for (; next < fit.rows.size() && fit.rows[next].lineNumber == line.lineNumber; ++next) {
            rows.push_back({line.lineNumber, size, fit.rows[next], {}});
        }
    }
    return rows;
}

ReportColumns<ResidualContext, ResidualRow> residualColumns(bool withFaults) {
    ReportColumns<ResidualContext, ResidualRow> columns{
        header(
            residual_texts::Line,
            [](const ResidualContext&, const ResidualRow& r) {
                return ReportCell{std::to_string(r.lineNumber), static_cast<double>(r.lineNumber), true, {}};
            },
            ""),
        header(
            residual_texts::Size,
            [](const ResidualContext&, const ResidualRow& r) {
                return r.size ? numberCell(formatGeneral(*r.size), *r.size) : ReportCell{};
            },
            "size"),
        header(
            residual_texts::End,
            [](const ResidualContext&, const ResidualRow& r) {
                if (!r.fitted) return ReportCell{};
                const bool wide = r.fitted->end == ZoomEnd::Wide;
                // The word is upper case in text and lower case in JSON, so a reader of the JSON
                // must match "wide" and "tele".
                return ReportCell{wide ? "WIDE" : "TELE", wide ? 0.0 : 1.0, false, jsonString(wide ? "wide" : "tele")};
            },
            "end"),
        distanceColumn(residual_texts::Published, &FittedRow::published, "published", false),
        distanceColumn(residual_texts::Computed, &FittedRow::computed, "computed", false),
        distanceColumn(residual_texts::Difference, &FittedRow::difference, "difference", true),
        {[](const ResidualContext&) { return std::string("%"); },
         [](const ResidualContext&, const ResidualRow& r) {
             return r.fitted ? numberCell(signedText(r.fitted->percent, 2), r.fitted->percent) : ReportCell{};
         },
         "percent"}};
    // Added last, so the other columns keep their positions with or without it.
    if (withFaults) {
        columns.push_back(header(
            residual_texts::Fault,
            [](const ResidualContext&, const ResidualRow& r) {
                return ReportCell{r.fault, 0, false, {}};
            },
            ""));
    }
    return columns;
}

std::string modelFitText(const ModelFit& fit, const std::vector<ThrowTableLine>& lines, TableUnit unit) {
    std::string out = "line: " + fit.line + "\n";
    // Without fitted rows there is no largest difference to give, so the text ends after the line,
    // even if the fit has faults.
    if (fit.rows.empty()) return out;
    // ResidualContext keeps only a reference to the store, so it has to live until makeReport has
    // made the headers.
    const TextStore english;
    const Report report = makeReport(residualColumns(false), ResidualContext{unit, english}, residualRows(fit, lines));
    return out + alignedText(report) + "largest difference: " + formatFixed(fit.maxPercent, 2) + " %\n";
}

std::string modelFitJson(const ModelFit& fit, const std::vector<ThrowTableLine>& lines, TableUnit unit) {
    const TextStore english;
    const Report report = makeReport(residualColumns(false), ResidualContext{unit, english}, residualRows(fit, lines));
    // With no rows at all the array is empty, and maxPercent is still written, as null if it isn't
    // finite.
    return "{\"line\": " + jsonString(fit.line) + ", \"rows\": [" + jsonObjects(report) +
           "], \"maxPercent\": " + jsonNumber(fit.maxPercent) + "}\n";
}

}  // namespace pdc
