/*
 * Turns the text fields of a model form into a fit request, fits it and words the outcome for the
 * window. FieldReader reads the fields in the language's number style and requestOf gathers them;
 * keepLineEnds then puts back what an existing line holds for each zoom end, and must run before
 * fitModel. evaluateModelEntry fits even when a field was refused, so a report can carry both a
 * fault and rows. formGivesLine takes the same steps to test whether a form reproduces a given
 * line.
 */
#include "behaviour/model_entry.h"

#include <algorithm>

#include "behaviour/model_sources.h"

#include "calc/geometry.h"
#include "catalogue/model_line.h"
#include "common/text.h"
#include "language/language_style.h"
#include "report/residual_columns.h"

namespace pdc {

namespace {
// Carries the first fault through a run of reads: later reads go on, but leave a fault that is
// already set alone.
struct FieldReader {
    Reason fault;
    NumberStyle style;

    // An empty result has three causes: a blank field, which is a fault only when not optional; a
    // number that reads two ways; and text that is no number. Only fault tells a refusal from a
    // permitted blank.
    std::optional<double> number(const std::string& text, const OptionalText& what, bool optional,
                                 NumberKind kind = NumberKind::Decimal) {
        const std::string t = trimBlanks(text);
        if (t.empty()) {
            if (!optional && fault.empty()) fault = Reason(model_texts::Missing, {}, {Reason(what)});
            return std::nullopt;
        }
        const TypedNumber typed = style.typedNumber(t, kind);
        if (typed.ambiguous) {
            if (fault.empty()) {
                // The three strings fill %1 to %3 of the message, and the worded field follows as
                // %4.
                fault = Reason(model_texts::AmbiguousNumber, {t, typed.asThousands, typed.asDecimal}, {Reason(what)});
            }
            return std::nullopt;
        }
        const auto v = exactNumber(typed.text);
        if (!v && fault.empty()) fault = Reason(model_texts::NotNumber, {t}, {Reason(what)});
        return v;
    }

    // Splits at the first colon, so "16:9" is read as 16 and 9. Refused terms come back as a
    // default AspectTerms, which lets the request be completed; only fault shows that the value
    // wasn't typed.
    AspectTerms aspect(const std::string& text, const OptionalText& what) {
        const auto colon = text.find(':');
        const TypedAspect typed = colon == std::string::npos ? TypedAspect{}
                                                             : readTypedAspect(style.typed(text.substr(0, colon)),
                                                                               style.typed(text.substr(colon + 1)));
        if (!typed.terms && fault.empty()) fault = Reason(model_texts::BadAspect, {}, {Reason(what)});
        return typed.terms.value_or(AspectTerms{});
    }
};

// The order of the reads decides which fault is reported when several fields are wrong: the panel
// comes before the lumens, and the sizes before the source and the offsets.
ModelFitRequest requestOf(const ModelEntryForm& form, FieldReader& read) {
    ModelFitRequest req;
    req.name = form.name;
    req.panel = read.aspect(form.panel, model_texts::PanelField);
    req.lumens = read.number(form.lumens, model_texts::LumensField, true, NumberKind::Integral);
    req.sizeUnit = form.sizeUnit;
    req.minDiagonal = read.number(form.minDiagonal, model_texts::SmallestField, true);
    req.maxDiagonal = read.number(form.maxDiagonal, model_texts::LargestField, true);
    req.offsetConvention = form.convention;
    if (form.source == ModelSource::ThrowTable) {
        const bool column = form.offsets == OffsetSource::TableColumn;
        ThrowTables tables;
        bool anyOffset = false;
        for (const ModelEntryTable& entry : form.tables) {
            ThrowTableSource table{{}, read.aspect(entry.aspect, model_texts::TableAspectField), form.distanceUnit};
            const ThrowTableStyle style{read.style, form.sizeUnit == TableUnit::Centimeters};
            ThrowTableText parsed = parseThrowTable(entry.rows, style);
            if (!parsed.fault.empty() && read.fault.empty()) read.fault = parsed.fault;
            // The offset column counts only when the offsets are to come from it.
            for (ThrowTableLine& line : parsed.lines) {
                if (line.row && !column) line.row->offset.reset();
                anyOffset = anyOffset || (line.row && line.row->offset);
            }
            table.lines = std::move(parsed.lines);
            tables.push_back(std::move(table));
        }
        // One row with an offset in any of the tables is enough; the fault is for a column chosen
        // and found in none.
        if (column && !anyOffset && read.fault.empty()) read.fault = Reason(model_texts::NoOffsetColumn);
        req.source = std::move(tables);
    } else {
        // WIDE alone is a fixed lens, TELE alone a TELE-only one.
        const auto wide = read.number(form.wideThrow, model_texts::WideThrowField, !trimBlanks(form.teleThrow).empty());
        req.source = ThrowRatioSource{wide, read.number(form.teleThrow, model_texts::TeleThrowField, true)};
    }
    if (form.offsets == OffsetSource::Percent) {
        if (const auto p = read.number(form.offsetPercent1, model_texts::OffsetField, false))
            req.offsetPercent.push_back(*p);
        if (const auto q = read.number(form.offsetPercent2, model_texts::SecondOffsetField, true))
            req.offsetPercent.push_back(*q);
    }
    return req;
}

// A line edited from its own figures: each end keeps its limits and offsets, which the shared
// fields can't show, while the field that governs them reads as the line made it.
void keepLineEnds(const ModelEntryForm& form, const ModelRecord& line, const NumberStyle& style, ModelFitRequest& req) {
    // The line's figures as the window shows them in the language.
    const ModelEntryForm made = formIn(formOfLine(line), NumberStyle{}, style);
    // Compares text, not values: with "100" shown, a "100" with blanks around it is unchanged, but
    // "100.0" counts as an edit and nothing is kept for it.
    const auto same = [](const std::string& typed, const std::string& shown) {
        return trimBlanks(typed) == trimBlanks(shown);
    };
    ModelFitRequest::KeptEnd& wide = req.keptEnds[0];
    ModelFitRequest::KeptEnd& tele = req.keptEnds[1];
    // The unit must match too, since the same digits in another unit are another size.
    if (form.sizeUnit == made.sizeUnit && same(form.minDiagonal, made.minDiagonal)) {
        wide.minDiagonal = line.wideMinDiagonal;
        tele.minDiagonal = line.teleMinDiagonal;
    }
    if (form.sizeUnit == made.sizeUnit && same(form.maxDiagonal, made.maxDiagonal)) {
        wide.maxDiagonal = line.wideMaxDiagonal;
        tele.maxDiagonal = line.teleMaxDiagonal;
    }
    if (form.offsets != OffsetSource::Percent || made.offsets != OffsetSource::Percent) return;
    // Each offset is judged by itself, so changing the first keeps the line's second factors. Two
    // blank second fields also match.
    if (same(form.offsetPercent1, made.offsetPercent1)) {
        wide.offsetFactor1 = line.wideOffsetFactor1;
        tele.offsetFactor1 = line.teleOffsetFactor1;
    }
    if (same(form.offsetPercent2, made.offsetPercent2)) {
        wide.offsetFactor2 = line.wideOffsetFactor2;
        tele.offsetFactor2 = line.teleOffsetFactor2;
    }
}

// Screens from the smallest to the largest, each with its distance at the ends the model has, so
// that throw ratios show what they will give.
Report sampleScreens(const ModelRecord& r, const ModelEntryForm& form, const TextStore& texts, NumberStyle style) {
    Report out;
    const std::string sizeWord = TableUnitWords[static_cast<std::size_t>(form.sizeUnit)];
    const std::string distanceWord = TableUnitWords[static_cast<std::size_t>(form.distanceUnit)];
    out.headers.push_back(texts.text(model_texts::SampleSize) + " " + sizeWord);
    std::vector<ZoomEnd> ends;
    if (r.supportsWide()) ends.push_back(ZoomEnd::Wide);
    if (r.supportsTele()) ends.push_back(ZoomEnd::Tele);
    for (const ZoomEnd end : ends) {
        const std::string& caption = texts.caption(captionOf(end));
        const std::string word = caption.empty() ? (end == ZoomEnd::Wide ? "WIDE" : "TELE") : caption;
        out.headers.push_back(replaceText(texts.text(model_texts::SampleDistance), "%1", word) + " " + distanceWord);
    }
    out.jsonKeys.assign(out.headers.size(), "");
    // The sizes run between the limits of the first end listed, WIDE where the model has it;
    // front() needs a model with at least one end.
    const ZoomLine limits = lineOf(r, ends.front());
    const double lo = limits.minDiagonal, hi = limits.maxDiagonal;
    for (int i = 0; i < SampleScreenCount; ++i) {
        // With limits of 40 and 200 the five screens are 40, 80, 120, 160 and 200. Multiplying by
        // i before dividing keeps the arithmetic in double; i / (SampleScreenCount - 1) alone
        // would be an integer division.
        const double diagonal = lo + (hi - lo) * i / (SampleScreenCount - 1);
        const double shownSize = inTableUnit(diagonal, form.sizeUnit);
        std::vector<ReportCell> row{{style.shown(formatFixed(shownSize, 1)), shownSize, true, {}}};
        for (const ZoomEnd end : ends) {
            const double d = inTableUnit(distanceFromSize(r, diagonal, end, r.panel), form.distanceUnit);
            // The text is rounded, to two decimals for metres and one otherwise, while the cell
            // keeps the unrounded distance beside it.
            row.push_back({style.shown(formatFixed(d, form.distanceUnit == TableUnit::Meters ? 2 : 1)), d, true, {}});
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}
}  // namespace

ModelFitRequest modelFitRequestOf(const ModelEntryForm& form, const NumberStyle& style, Reason& fault) {
    // The caller's fault goes in first, so one already set survives the reads. The request comes
    // back even with a fault, its unreadable fields empty or defaulted.
    FieldReader read{fault, style};
    ModelFitRequest req = requestOf(form, read);
    fault = read.fault;
    return req;
}

bool formGivesLine(const ModelEntryForm& form, const NumberStyle& style, const ModelRecord& line) {
    Reason fault;
    ModelFitRequest req = modelFitRequestOf(form, style, fault);
    if (!fault.empty()) return false;
    keepLineEnds(form, line, style, req);
    const ModelFit fit = fitModel(req);
    return fit.record && *fit.record == line;
}

ModelEntryReport evaluateModelEntry(const ModelEntryForm& form, const ModelTable& catalogue, const TextStore& texts,
                                    std::string_view replaced) {
    ModelEntryReport report;
    FieldReader read;
    read.style = numberStyleOf(texts);
    // Set before the fields are read, so a fault in the name is reported ahead of theirs.
    read.fault = newModelNameFault(form.name, catalogue, replaced);
    ModelFitRequest req = requestOf(form, read);
    // Only an edit of a model still in the catalogue keeps its line's ends; with an empty or
    // unknown name the fields alone are fitted.
    if (const int row = replaced.empty() ? -1 : catalogue.findByName(std::string(replaced)); row >= 0) {
        keepLineEnds(form, catalogue.row(row), read.style, req);
    }
    report.fieldFault = read.fault;
    report.fit = fitModel(req);
    const ModelFit& fit = report.fit;
    if (const auto* tables = std::get_if<ThrowTables>(&req.source)) {
        report.rows = makeReport(residualColumns(residualLayout(fit, *tables, true)),
                                 ResidualContext{form.distanceUnit, texts}, residualRows(fit, *tables));
        // The figures as the language writes its numbers; the catalogue line keeps the period.
        for (std::vector<ReportCell>& row : report.rows.rows) {
            for (ReportCell& cell : row) {
                if (cell.numeric) cell.text = read.style.shown(cell.text);
            }
        }
    } else if (fit.record) {
        report.rows = sampleScreens(*fit.record, form, texts, read.style);
    }
    report.conventionNote = conventionNote(fit, texts);
    if (fit.record) {
        report.line = fit.line;
        if (!fit.rows.empty()) {
            report.summary = replaceText(texts.text(model_texts::LargestDifference), "%1",
                                         read.style.shown(formatFixed(fit.maxPercent, 2)));
        }
    }
    // The refusal already says it where the note stops Add.
    if (!report.conventionNote.empty() && !fit.conventionRefused()) {
        report.summary += (report.summary.empty() ? "" : "  ") + report.conventionNote;
    }
    // The convention's refusal comes last among the fit's, in the window's language.
    if (!report.fieldFault.empty()) {
        // A field's fault outranks the fit's, which may stem from the empty or default value put
        // in that field's place.
        report.refusalText = texts.worded(report.fieldFault);
    } else if (fit.conventionRefused() && fit.rowFaults.empty() && fit.fault.empty()) {
        report.refusalText = report.conventionNote;
    } else {
        report.refusalText = texts.worded(fit.refusal());
    }
    return report;
}

}  // namespace pdc
