/*
 * Builds the column list for comparing projector models, each column pairing a header with a
 * function that makes one model's cell. The columns hold no texts, unit or screen of their own:
 * their functions read these from the CompareContext passed at each call, so one list serves every
 * context. A cell carries its shown text, a sort key and, where a file keeps the value
 * differently, fields of its own. Cells without a figure to show take the infinite sort key, so an
 * ascending sort puts them after the real numbers.
 */
#include "report/compare_columns.h"

#include "calc/room.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

// Without a range or a span nothing fits; the order of the tests also keeps the two dereferences
// away from an empty optional.
bool fitsRange(const CompareContext& c, const ComparedModel& m) {
    return c.range && m.span && spanMeetsRange(*m.span, *c.range, c.screen.unit);
}

namespace {
using Context = CompareContext;
using Column = ReportColumn<CompareContext, ComparedModel>;

std::string zoomWord(const Context& c, ZoomEnd zoom) { return c.texts.caption(captionOf(zoom)); }
std::string unitWord(const Context& c) { return pdc::unitWord(c.screen.unit); }
// Callers pass inches and get the display unit: with a factor of 2.5, 10 inches give "25.0".
std::string oneDecimal(const Context& c, double inches) { return formatFixed(inches * unitFactor(c.screen.unit), 1); }

ReportCell outside(const Context& c) { return {c.outOfRange, OutOfRangeSortKey, true}; }

ReportColumns<CompareContext, ComparedModel> columnsOf() {
    ReportColumns<CompareContext, ComparedModel> cols;
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Model); },
                    [](const Context& c, const ComparedModel& m) {
                        return ReportCell{c.table.row(m.row).modelName, 0, false};
                    }});
    // Per zoom end: distance, offsets, throw ratio; the lengths with their unit in the header.
    using EndCell = ReportCell (*)(const EndFigures&);
    // A plain function pointer instead of std::function lets the table below be constexpr; the
    // lambdas there convert to it because they capture nothing.
    struct EndColumn {
        OptionalText title;
        bool withUnit;
        EndCell cell;
    };
    static constexpr EndColumn PerEnd[] = {
        {compare_texts::Distance, true,
         [](const EndFigures& e) {
             return ReportCell{e.distanceText, e.distance};
         }},
        {compare_texts::Offset, true,
         [](const EndFigures& e) {
             return ReportCell{e.offsetText, e.offset};
         }},
        {compare_texts::ThrowRatio, false,
         [](const EndFigures& e) {
             return ReportCell{formatFixed(e.throwRatio, 2), e.throwRatio};
         }},
    };
    // Two ends by three figures give six columns, the wide ones first.
    for (ZoomEnd zoom : {ZoomEnd::Wide, ZoomEnd::Tele}) {
        for (const EndColumn& end : PerEnd) {
            // Captured by value, since both are loop variables that are gone when the column is
            // called.
            cols.push_back({[zoom, end](const Context& c) {
                                return zoomWord(c, zoom) + " " + c.texts.text(end.title) +
                                       (end.withUnit ? " " + unitWord(c) : "");
                            },
                            [zoom, end](const Context& c, const ComparedModel& m) {
                                // The zoom's number is the index into ends, so the model must hold
                                // its figures in that order.
                                const EndFigures& e = m.ends[static_cast<std::size_t>(numberOf(zoom))];
                                // The flag decides alone: an end out of range never shows its
                                // other figures, whatever they hold.
                                return e.inRange ? end.cell(e) : outside(c);
                            }});
        }
    }
    // A file gives the span's two ends as two fields.
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Span) + " " + unitWord(c); },
                    [](const Context& c, const ComparedModel& m) {
                        if (!m.span) {
                            // The table shows the words once, but a file needs them in both
                            // fields, or the rest of its line would shift against the two headers
                            // given below.
                            ReportCell cell = outside(c);
                            cell.fields = {c.outOfRange, c.outOfRange};
                            return cell;
                        }
                        const std::string from = oneDecimal(c, m.span->from);
                        const std::string to = oneDecimal(c, m.span->to);
                        // The ends are compared as rounded text: 120.01 and 120.04 both read
                        // "120.0" and show as one number, while a file still gets both fields. The
                        // sort key is the unrounded start of the span, left in inches because one
                        // factor for all rows doesn't change their order.
                        return ReportCell{from == to ? from : from + " - " + to, m.span->from, true, {}, {from, to}};
                    },
                    {},
                    [](const Context& c) {
                        // Must give exactly two headers, to match the two fields that both
                        // branches of the cell function set.
                        const std::string span = c.texts.text(compare_texts::Span) + " ";
                        return std::vector<std::string>{span + c.texts.text(compare_texts::From) + " " + unitWord(c),
                                                        span + c.texts.text(compare_texts::To) + " " + unitWord(c)};
                    }});
    // The table marks the fitting ones; a file says yes or no.
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Fits); },
                    [](const Context& c, const ComparedModel& m) {
                        const bool yes = fitsRange(c, m);
                        const std::string word = c.texts.text(yes ? compare_texts::Yes : compare_texts::No);
                        // A "no" is blank in the table, so the word is kept in fields for the
                        // file. Keys 0 and 1 put the fitting models first in an ascending sort.
                        return ReportCell{yes ? word : "", yes ? 0.0 : 1.0, true, {}, {word}};
                    }});
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Brightness) + " fL"; },
                    [](const Context& c, const ComparedModel& m) {
                        // Tested before the brightness, so that a model with no usable zoom reads
                        // as out of range and not as unknown.
                        if (!preferredZoom(m)) return outside(c);
                        const auto fl = comparedFootLamberts(c.table.row(m.row), m, c.screen, c.room.gain);
                        if (!fl) return ReportCell{c.texts.text(compare_texts::Unknown), OutOfRangeSortKey};
                        return ReportCell{formatFixed(*fl, 1), *fl};
                    }});
    // Empty without ambient light: there is nothing to compare then.
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Contrast); },
                    [](const Context& c, const ComparedModel& m) {
                        // The cases narrow step by step: no figures reads as out of range, no
                        // needed lumens as blank, no contrast as unknown. Only the last return
                        // reads meets, which has to be set whenever contrast is.
                        const auto figures = comparedContrast(c.table.row(m.row), m, c.screen, c.room);
                        if (!figures) return outside(c);
                        if (!figures->lumensNeeded) return ReportCell{"", OutOfRangeSortKey};
                        if (!figures->contrast)
                            return ReportCell{c.texts.text(compare_texts::Unknown), OutOfRangeSortKey};
                        return ReportCell{contrastText(*figures->contrast) + (*figures->meets ? " " + MeetsMark : ""),
                                          *figures->contrast};
                    }});
    return cols;
}
}  // namespace

const ReportColumns<CompareContext, ComparedModel>& compareColumns() {
    // Built on the first call and kept until the program ends, so callers may hold the reference;
    // C++ makes the initialisation of a local static thread-safe.
    static const ReportColumns<CompareContext, ComparedModel> columns = columnsOf();
    return columns;
}

}  // namespace pdc
