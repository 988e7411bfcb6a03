#include "report/throw_columns.h"

#include "common/text.h"

namespace pdc {

namespace {
using ThrowColumn = ReportColumn<ThrowContext, ThrowRow>;

ThrowColumn textColumn(std::string name, bool withUnit, std::string (*text)(const ThrowRow&)) {
    return {[name, withUnit](const ThrowContext& c) { return withUnit ? name + " " + unitWord(c.unit) : name; },
            [text](const ThrowContext&, const ThrowRow& r) {
                return ReportCell{text(r), 0, false, {}};
            },
            {}};
}
}  // namespace

ReportColumns<ThrowContext, ThrowRow> throwColumns(const ThrowContext& context) {
    ReportColumns<ThrowContext, ThrowRow> columns{
        textColumn("model", false, [](const ThrowRow& r) { return r.model; }),
        textColumn("diagonal", true, [](const ThrowRow& r) { return r.diagonal; }),
        textColumn("width", true, [](const ThrowRow& r) { return r.sizes().width; }),
        textColumn("height", true, [](const ThrowRow& r) { return r.sizes().height; }),
        textColumn("distance WIDE", true, [](const ThrowRow& r) { return r.wide.distance; }),
        textColumn("distance TELE", true, [](const ThrowRow& r) { return r.tele.distance; }),
        textColumn("offset WIDE", true, [](const ThrowRow& r) { return r.wide.offset; }),
        textColumn("offset TELE", true, [](const ThrowRow& r) { return r.tele.offset; })};
    if (context.gain) {
        columns.push_back(textColumn("fL at gain " + formatGeneral(*context.gain), false,
                                     [](const ThrowRow& r) { return r.sizes().footLamberts; }));
    }
    return columns;
}

}  // namespace pdc
