/*
 * Sets a model's fit beside the throw tables and words the result as text or JSON. residualRows
 * joins the fit's rows and faults back to the table lines, residualLayout picks the optional
 * columns, and residualColumns builds them; makeReport then runs the columns over the rows.
 * modelFitText and modelFitJson both follow that path with a default TextStore, but the JSON form
 * asks for the offset columns whatever the layout found. The unit and the texts reach the column
 * functions through ResidualContext.
 */
#include "report/residual_columns.h"

#include <algorithm>

#include "common/aspect_terms.h"
#include "common/text.h"
#include "report/json_writer.h"

namespace pdc {

namespace {
using Column = ReportColumn<ResidualContext, ResidualRow>;

// Distances as precise as a manual prints them in the unit.
int decimalsOf(TableUnit unit) {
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
    // The sign is decided on the rounded text: 0.004 to two decimals gives "0.00", which has no
    // character outside "-0.", so it gets no plus. Only the plus is added here; a minus comes with
    // the formatted number.
    const std::string text = formatFixed(v, decimals);
    const bool zero = text.find_first_not_of("-0.") == std::string::npos;
    return v > 0 && !zero ? "+" + text : text;
}

// The zoom end as the window's option names it.
std::string endWord(const TextStore& texts, ZoomEnd end) {
    // The texts may have no caption for the option, so the end falls back to a fixed word rather
    // than an empty cell.
    const std::string& caption = texts.caption(captionOf(end));
    return caption.empty() ? (end == ZoomEnd::Wide ? "WIDE" : "TELE") : caption;
}

// Only the text is rounded. The sort key and the JSON value come from the full v, so two cells
// that read alike can still sort apart.
ReportCell numberCell(std::string text, double v) { return {std::move(text), v, true, jsonNumber(v)}; }

// Builds a column whose header is looked up in the context's texts when the report is made, so the
// same columns serve any language. The lambda outlives this call and therefore holds its own copy
// of text. An empty key keeps the column out of the JSON objects.
Column header(const OptionalText& text, std::function<ReportCell(const ResidualContext&, const ResidualRow&)> cell,
              const char* key) {
    return {[text](const ResidualContext& c) { return c.texts.text(text); }, std::move(cell), key};
}

// A column of the fitted figures, empty for a row without them.
Column distanceColumn(const OptionalText& text, double FittedRow::*field, const char* key, bool sign) {
    // The member pointer picks the figure, so one function serves the published, computed and
    // difference columns. The decimals are taken from the context for each cell, not fixed when
    // the column is built.
    return header(
        text,
        [field, sign](const ResidualContext& c, const ResidualRow& r) {
            if (!r.fitted) return ReportCell{};
            const double v = (*r.fitted).*field;
            const int decimals = decimalsOf(c.unit);
            return numberCell(sign ? signedText(v, decimals) : formatFixed(v, decimals), v);
        },
        key);
}
// A column of a row's offset figures, empty for a row without them; the computed one carries the
// whole offset into JSON.
Column offsetColumn(const OptionalText& text, double OffsetResidual::*field, bool sign, const char* key) {
    // A key also marks the column that writes all three offset figures into JSON; the columns
    // without one show their own figure in the table only.
    const bool whole = *key != '\0';
    return header(
        text,
        [field, sign, whole](const ResidualContext& c, const ResidualRow& r) {
            // The JSON value must be spelled out here, since jsonObjects copies it as it stands
            // and an empty one would leave the key without a value.
            if (!r.fitted || !r.fitted->offset) return ReportCell{{}, 0, true, "null"};
            const OffsetResidual& o = *r.fitted->offset;
            const double v = o.*field;
            const int decimals = decimalsOf(c.unit);
            ReportCell cell = numberCell(sign ? signedText(v, decimals) : formatFixed(v, decimals), v);
            if (whole) {
                cell.json = "{\"published\": " + jsonNumber(o.published) + ", \"computed\": " + jsonNumber(o.computed) +
                            ", \"difference\": " + jsonNumber(o.difference) + "}";
            }
            return cell;
        },
        key);
}
}  // namespace

// Walks the tables line by line with one cursor in fit.rows and one in fit.rowFaults. Both lists
// must already be in table and line order: a cursor moves only when its entry matches the current
// line, so an entry out of order would hold back everything behind it.
std::vector<ResidualRow> residualRows(const ModelFit& fit, const ThrowTables& tables) {
    std::vector<ResidualRow> rows;
    std::size_t next = 0, nextFault = 0;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const AspectTerms aspect = tables[t].aspect;
        for (const ThrowTableLine& line : tables[t].lines) {
            // A line without a parsed row still gets its ResidualRow, only with no size.
            const std::optional<double> size = line.row ? std::optional(line.row->size) : std::nullopt;
            for (; nextFault < fit.rowFaults.size() && fit.rowFaults[nextFault].table == t &&
                   fit.rowFaults[nextFault].lineNumber == line.lineNumber;
                 ++nextFault) {
                rows.push_back({aspect, line.lineNumber, size, std::nullopt, fit.rowFaults[nextFault].fault});
            }
            // A loop and not a single test, since one line can have a fitted row for each zoom
            // end.
            for (; next < fit.rows.size() && fit.rows[next].table == t && fit.rows[next].lineNumber == line.lineNumber;
                 ++next) {
                rows.push_back({aspect, line.lineNumber, size, fit.rows[next], {}});
            }
        }
    }
    return rows;
}

ResidualLayout residualLayout(const ModelFit& fit, const ThrowTables& tables, bool faults) {
    // One fitted row with an offset is enough to bring in the offset columns; rows without one
    // then show empty cells there.
    const bool offsets = std::any_of(fit.rows.begin(), fit.rows.end(), [](const FittedRow& r) { return r.offset; });
    return {faults, tables.size() > 1, offsets};
}

ReportColumns<ResidualContext, ResidualRow> residualColumns(const ResidualLayout& layout) {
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
                return r.size ? numberCell(formatPlain(*r.size), *r.size) : ReportCell{};
            },
            "size"),
        header(
            residual_texts::End,
            [](const ResidualContext& ctx, const ResidualRow& r) {
                if (!r.fitted) return ReportCell{};
                const bool wide = r.fitted->end == ZoomEnd::Wide;
                return ReportCell{endWord(ctx.texts, r.fitted->end), wide ? 0.0 : 1.0, false,
                                  jsonString(wide ? "wide" : "tele")};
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
    // The table's ratio goes in at index 1, right after the line number. This insert relies on the
    // line column being first and comes before the columns appended below.
    if (layout.tables) {
        columns.insert(columns.begin() + 1, header(
                                                residual_texts::Table,
                                                [](const ResidualContext&, const ResidualRow& r) {
                                                    const std::string text = aspectText(r.aspect, ":");
                                                    // Sorts by the ratio's value, not by its text: 4:3
                                                    // (about 1.33) comes before 16:9 (about 1.78),
                                                    // though "1" sorts before "4".
                                                    return ReportCell{text, r.aspect.ratio(), true, jsonString(text)};
                                                },
                                                "aspect"));
    }
    if (layout.offsets) {
        // Only the middle column has a key, so each JSON object gets a single "offset" member with
        // the three figures inside.
        columns.push_back(offsetColumn(residual_texts::PublishedOffset, &OffsetResidual::published, false, ""));
        columns.push_back(offsetColumn(residual_texts::ComputedOffset, &OffsetResidual::computed, false, "offset"));
        columns.push_back(offsetColumn(residual_texts::OffsetDifference, &OffsetResidual::difference, true, ""));
    }
    if (layout.faults) {
        columns.push_back(header(
            residual_texts::Fault,
            [](const ResidualContext& ctx, const ResidualRow& r) {
                return ReportCell{ctx.texts.worded(r.fault), 0, false, {}};
            },
            ""));
    }
    return columns;
}

const OptionalText& conventionText(OffsetConvention c) {
    return c == OffsetConvention::AboveBottomEdge ? residual_texts::AboveEdge : residual_texts::BelowEdge;
}

std::string conventionNote(const ModelFit& fit, const TextStore& texts) {
    // An unset fits means there is nothing to report. otherFits is dereferenced below without a
    // test of its own, so it must be set whenever fits is.
    if (!fit.convention || !fit.convention->fits) return {};
    const ModelFit::ConventionCheck& c = *fit.convention;
    // Equal answers mean both or neither convention fits. Otherwise fits decides: true and false
    // gives ConventionFits, false and true gives ConventionOther.
    const OptionalText& note = *c.fits == *c.otherFits
                                   ? (*c.fits ? residual_texts::ConventionBoth : residual_texts::ConventionNeither)
                               : *c.fits ? residual_texts::ConventionFits
                                         : residual_texts::ConventionOther;
    const std::string chosen = texts.text(conventionText(c.chosen));
    // %1 becomes the chosen convention and %2 the other one; a note without %2 is left as it is by
    // the second replacement.
    return replaceText(replaceText(texts.text(note), "%1", chosen), "%2",
                       texts.text(conventionText(otherConvention(c.chosen))));
}

namespace {
// The first table's unit sets the decimals for the rows of all tables; with no tables it is
// inches.
TableUnit unitOf(const ThrowTables& tables) { return tables.empty() ? TableUnit::Inches : tables.front().distanceUnit; }

std::string optionalBool(const std::optional<bool>& b) { return b ? (*b ? "true" : "false") : "null"; }
}  // namespace

std::string modelFitText(const ModelFit& fit, const ThrowTables& tables) {
    // The line is not a table cell, so alignedText won't escape it and it is done here.
    std::string out = "line: " + escapeControls(fit.line) + "\n";
    const TextStore english;
    if (const std::string note = conventionNote(fit, english); !note.empty()) out += "convention: " + note + "\n";
    // Without fitted rows there is no table and no largest difference, only the line and any note.
    if (fit.rows.empty()) return out;
    const ResidualLayout layout = residualLayout(fit, tables, false);
    // The context is a temporary that refers to english. That is enough, as makeReport calls the
    // column functions at once and the report keeps only their strings.
    const Report report =
        makeReport(residualColumns(layout), ResidualContext{unitOf(tables), english}, residualRows(fit, tables));
    return out + alignedText(report) + "largest difference: " + formatFixed(fit.maxPercent, 2) + " %\n";
}

std::string modelFitJson(const ModelFit& fit, const ThrowTables& tables) {
    const TextStore english;
    ResidualLayout layout = residualLayout(fit, tables, false);
    layout.offsets = true;  // every row has its offset in JSON, null where none came in
    const Report report =
        makeReport(residualColumns(layout), ResidualContext{unitOf(tables), english}, residualRows(fit, tables));
    // Two levels of null: the whole member when the fit has no convention, or just "fits" and
    // "otherFits" when the convention is there but those are unset.
    std::string convention = "null";
    if (fit.convention) {
        convention = std::string("{\"chosen\": ") +
                     (fit.convention->chosen == OffsetConvention::AboveBottomEdge ? "\"above\"" : "\"below\"") +
                     ", \"fits\": " + optionalBool(fit.convention->fits) +
                     ", \"otherFits\": " + optionalBool(fit.convention->otherFits) + "}";
    }
    return "{\"line\": " + jsonString(fit.line) + ", \"convention\": " + convention + ", \"rows\": [" +
           jsonObjects(report) + "], \"maxPercent\": " + jsonNumber(fit.maxPercent) + "}\n";
}

}  // namespace pdc
