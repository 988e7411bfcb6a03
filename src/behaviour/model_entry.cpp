#include "behaviour/model_entry.h"

#include <algorithm>

#include "catalogue/model_line.h"
#include "common/text.h"
#include "report/residual_columns.h"

namespace pdc {

namespace {
struct FieldReader {
    std::string fault;

    std::optional<double> number(const std::string& text, const char* what, bool optional) {
        const std::string t = trimBlanks(text);
        if (t.empty()) {
            if (!optional && fault.empty()) fault = std::string(what) + " is missing";
            return std::nullopt;
        }
        const auto v = exactNumber(t);
        if (!v && fault.empty()) fault = std::string(what) + " is not a number: \"" + t + "\"";
        return v;
    }

    AspectTerms aspect(const std::string& text, const char* what) {
        const auto colon = text.find(':');
        const TypedAspect typed =
            colon == std::string::npos ? TypedAspect{} : readTypedAspect(text.substr(0, colon), text.substr(colon + 1));
        if (!typed.terms && fault.empty()) {
            fault = std::string(what) + " must be W:H, each term above 0 and at most 100, from 1:4 to 4:1";
        }
        return typed.terms.value_or(AspectTerms{});
    }
};

ModelFitRequest requestOf(const ModelEntryForm& form, FieldReader& read) {
    ModelFitRequest req;
    req.name = form.name;
    req.panel = read.aspect(form.panel, "the panel ratio");
    req.lumens = read.number(form.lumens, "the lumens", true);
    req.sizeUnit = form.sizeUnit;
    req.minDiagonal = read.number(form.minDiagonal, "the smallest screen", true);
    req.maxDiagonal = read.number(form.maxDiagonal, "the largest screen", true);
    req.offsetConvention = form.convention;
    if (form.source == ModelSource::ThrowTable) {
        const bool column = form.offsets == OffsetSource::TableColumn;
        ThrowTables tables;
        bool anyOffset = false;
        for (const ModelEntryTable& entry : form.tables) {
            ThrowTableSource table{{}, read.aspect(entry.aspect, "the table's screen ratio"), form.distanceUnit};
            ThrowTableText parsed = parseThrowTable(entry.rows);
            if (!parsed.fault.empty() && read.fault.empty()) read.fault = parsed.fault;
            // The offset column counts only when the offsets are to come from it.
            for (ThrowTableLine& line : parsed.lines) {
                if (line.row && !column) line.row->offset.reset();
                anyOffset = anyOffset || (line.row && line.row->offset);
            }
            table.lines = std::move(parsed.lines);
            tables.push_back(std::move(table));
        }
        if (column && !anyOffset && read.fault.empty()) read.fault = "the table has no offset column (a 4th column)";
        req.source = std::move(tables);
    } else {
        const auto wide = read.number(form.wideThrow, "the WIDE throw ratio", false);
        req.source = ThrowRatioSource{wide.value_or(0), read.number(form.teleThrow, "the TELE throw ratio", true)};
    }
    if (form.offsets == OffsetSource::Percent) {
        if (const auto p = read.number(form.offsetPercent1, "the offset", false)) req.offsetPercent.push_back(*p);
        if (const auto q = read.number(form.offsetPercent2, "the second offset", true)) req.offsetPercent.push_back(*q);
    }
    return req;
}
}  // namespace

ModelEntryReport evaluateModelEntry(const ModelEntryForm& form, const ModelTable& catalogue, const TextStore& texts) {
    ModelEntryReport report;
    FieldReader read;
    read.fault = newModelNameFault(form.name, catalogue);
    const ModelFitRequest req = requestOf(form, read);
    report.fieldFault = read.fault;
    report.fit = fitModel(req);
    const ModelFit& fit = report.fit;
    if (const auto* tables = std::get_if<ThrowTables>(&req.source)) {
        report.rows = makeReport(residualColumns(residualLayout(fit, *tables, true)),
                                 ResidualContext{form.distanceUnit, texts}, residualRows(fit, *tables));
    }
    report.conventionNote = conventionNote(fit, texts);
    if (fit.record) {
        report.line = fit.line;
        if (!fit.rows.empty()) {
            report.summary =
                replaceText(texts.text(model_texts::LargestDifference), "%1", formatFixed(fit.maxPercent, 2));
        }
    }
    // The refusal already says it where the note stops Add.
    if (!report.conventionNote.empty() && !fit.conventionRefused()) {
        report.summary += (report.summary.empty() ? "" : "  ") + report.conventionNote;
    }
    return report;
}

}  // namespace pdc
