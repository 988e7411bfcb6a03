/*
 * Defines the throw table's columns over rows whose figures are already formatted as strings.
 * throwColumns builds every column through textColumn, and ofEnd replaces the figures of an end
 * that doesn't make the screen. The gain column is settled when the columns are built, but the
 * unit in a header is read when the report is made, so both steps should get the same context.
 */
#include "report/throw_columns.h"

#include "common/text.h"

namespace pdc {

namespace {
using ThrowColumn = ReportColumn<ThrowContext, ThrowRow>;

constexpr const char* OutOfRange = "out of range";

// Takes a plain function pointer, so the lambdas passed in can't capture anything. The cells are
// not numeric and therefore sort as text, and the empty key leaves them out of JSON.
ThrowColumn textColumn(std::string name, bool withUnit, std::string (*text)(const ThrowRow&)) {
    return {[name, withUnit](const ThrowContext& c) { return withUnit ? name + " " + unitWord(c.unit) : name; },
            [text](const ThrowContext&, const ThrowRow& r) {
                return ReportCell{text(r), 0, false, {}};
            },
            {}};
}

// A figure of the end, or the words for an end that doesn't make the screen.
std::string ofEnd(const ThrowEnd& end, const std::string& figure) { return end.made ? figure : OutOfRange; }
}  // namespace

ReportColumns<ThrowContext, ThrowRow> throwColumns(const ThrowContext& context) {
    ReportColumns<ThrowContext, ThrowRow> columns{
        textColumn("model", false, [](const ThrowRow& r) { return r.model; }),
        textColumn("diagonal", true, [](const ThrowRow& r) { return r.diagonal; }),
        textColumn("width", true, [](const ThrowRow& r) { return ofEnd(r.sizes(), r.sizes().width); }),
        textColumn("height", true, [](const ThrowRow& r) { return ofEnd(r.sizes(), r.sizes().height); }),
        textColumn("distance WIDE", true, [](const ThrowRow& r) { return ofEnd(r.wide, r.wide.distance); }),
        textColumn("distance TELE", true, [](const ThrowRow& r) { return ofEnd(r.tele, r.tele.distance); }),
        textColumn("offset WIDE", true, [](const ThrowRow& r) { return ofEnd(r.wide, r.wide.offset); }),
        textColumn("offset TELE", true, [](const ThrowRow& r) { return ofEnd(r.tele, r.tele.offset); }),
        textColumn("throw ratio WIDE", false, [](const ThrowRow& r) { return ofEnd(r.wide, r.wide.throwRatio); }),
        textColumn("throw ratio TELE", false, [](const ThrowRow& r) { return ofEnd(r.tele, r.tele.throwRatio); })};
    if (context.gain) {
        columns.push_back(textColumn("fL at gain " + formatPlain(*context.gain), false, [](const ThrowRow& r) {
            const ThrowEnd& end = r.sizes();
            // The missing end is tested last but wins: "unknown" shows only for an end that makes
            // the screen and has no brightness.
            return ofEnd(end, end.footLamberts.empty() ? "unknown" : end.footLamberts);
        }));
    }
    return columns;
}

}  // namespace pdc
