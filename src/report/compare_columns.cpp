/*
 * Builds the compare table's columns as data: a header function, a cell function, a key and, where
 * a file splits the figure, a function for the field headers. The functions hold no texts or
 * figures of their own; they read both from the CompareContext and ComparedModel given at each
 * call, so one list serves any language, unit or room. A cell carries its shown text, a sort key
 * and the fields a file gets. compareColumns() builds the list on first use, and columnOf() turns
 * a key into a position in it.
 */
#include "report/compare_columns.h"

#include <stdexcept>

#include "calc/result_display.h"
#include "calc/room.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

// The order of the tests matters: both optionals are checked before they are read. Without a
// range, or for a model without a span, the answer is false.
bool fitsRange(const CompareContext& c, const ComparedModel& m) {
    return c.range && m.span && spanMeetsRange(*m.span, *c.range, c.screen.unit);
}

namespace {
using Context = CompareContext;
using Column = ReportColumn<CompareContext, ComparedModel>;

std::string zoomWord(const Context& c, ZoomEnd zoom) { return c.texts.caption(captionOf(zoom)); }
const std::string& unitWord(const Context& c) { return c.unitWord; }
// A length from its exact figure, at one decimal or the precision's two.
std::string exact(const Context& c, double inches) {
    // The figure comes in inches and is converted before it is rounded, so the decimals count in
    // the shown unit.
    return formatFixed(inches * unitFactor(c.screen.unit), exactDecimals(c.screen.precision));
}

// The sort key is infinity, so in rising order these cells come after those with a finite figure.
ReportCell outside(const Context& c) { return {c.outOfRange, OutOfRangeSortKey, true}; }

// A file leaves a figure that is not there empty, so that its numeric columns hold numbers only.
ReportCell outside(const Context& c, std::size_t fields) {
    // The number of empty strings must equal the column's number of field headers, or the later
    // fields of that row would move under the wrong header. The offset column passes 2, so a
    // missing offset still takes two places.
    ReportCell cell = outside(c);
    cell.fields.assign(fields, "");
    return cell;
}

// The order of the push_back calls is the shown order: the model, three columns for WIDE, three
// for TELE, then span, fits, brightness and contrast, eleven in all.
ReportColumns<CompareContext, ComparedModel> columnsOf() {
    ReportColumns<CompareContext, ComparedModel> cols;
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Model); },
                    [](const Context& c, const ComparedModel& m) {
                        return ReportCell{c.table.row(m.row).modelName, 0, false};
                    },
                    std::string(compare_keys::Model)});
    // Per zoom end: distance, offsets, throw ratio; the lengths with their unit in the header, as
    // the boxes show them. A file has each figure once, from the exact value: the lengths at one
    // decimal (two at two decimals), the offsets as two fields.
    using EndCell = ReportCell (*)(const Context&, const EndFigures&);
    // One figure that both zoom ends have. The count in fields serves twice, to decide whether
    // separate field headers are needed and to size the empty cell, so it must match the number of
    // strings that cell puts in its field list.
    struct EndColumn {
        OptionalText title;
        bool withUnit;
        EndCell cell;
        std::size_t fields;
        std::string_view keys[2];  // WIDE's, TELE's
    };
    // The cell lambdas capture nothing, so they convert to plain function pointers and the table
    // can be constexpr.
    static constexpr EndColumn PerEnd[] = {
        {compare_texts::Distance,
         true,
         [](const Context& c, const EndFigures& e) {
             return ReportCell{e.distanceText, e.distance, true, {}, {exact(c, e.distance)}};
         },
         1,
         {compare_keys::WideDistance, compare_keys::TeleDistance}},
        {compare_texts::Offset,
         true,
         [](const Context& c, const EndFigures& e) {
             // A model with a single offset still gives two fields, the second one empty, to stay
             // under its two headers.
             const std::string second = e.secondOffset ? exact(c, *e.secondOffset) : "";
             return ReportCell{e.offsetText, e.offset, true, {}, {exact(c, e.offset), second}};
         },
         2,
         {compare_keys::WideOffset, compare_keys::TeleOffset}},
        {compare_texts::ThrowRatio,
         false,
         [](const Context&, const EndFigures& e) {
             return ReportCell{formatFixed(e.throwRatio, 2), e.throwRatio};
         },
         1,
         {compare_keys::WideThrowRatio, compare_keys::TeleThrowRatio}},
    };
    for (ZoomEnd zoom : {ZoomEnd::Wide, ZoomEnd::Tele}) {
        for (const EndColumn& end : PerEnd) {
            // The title is a parameter so that the offset column can use the same wording for its
            // second field. Zoom and end are captured by value, since the lambda is called long
            // after the loop has ended.
            const auto header = [zoom, end](const Context& c, const OptionalText& title) {
                return zoomWord(c, zoom) + " " + c.texts.text(title) + (end.withUnit ? " " + unitWord(c) : "");
            };
            // Stays an empty function for a column of one field; only the offsets, with two, fill
            // it.
            std::function<std::vector<std::string>(const Context&)> fieldHeaders;
            if (end.fields == 2) {
                fieldHeaders = [header, end](const Context& c) {
                    return std::vector<std::string>{header(c, end.title), header(c, compare_texts::SecondOffset)};
                };
            }
            cols.push_back({[header, end](const Context& c) { return header(c, end.title); },
                            [zoom, end](const Context& c, const ComparedModel& m) {
                                // The zoom's number indexes both the model's ends and the pair of
                                // keys, so WIDE must be 0 and TELE 1.
                                const EndFigures& e = m.ends[static_cast<std::size_t>(numberOf(zoom))];
                                return e.inRange ? end.cell(c, e) : outside(c, end.fields);
                            },
                            std::string(end.keys[static_cast<std::size_t>(numberOf(zoom))]), fieldHeaders});
        }
    }
    // A file gives the span's two ends as two fields.
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Span) + " " + unitWord(c); },
                    [](const Context& c, const ComparedModel& m) {
                        if (!m.span) return outside(c, 2);
                        // The rounded texts are compared, not the numbers: at one decimal 3.01 and
                        // 3.04 both give "3.0", and the cell shows "3.0" instead of "3.0 - 3.0".
                        // The file still gets both fields.
                        const std::string from = exact(c, m.span->from);
                        const std::string to = exact(c, m.span->to);
                        return ReportCell{from == to ? from : from + " - " + to, m.span->from, true, {}, {from, to}};
                    },
                    std::string(compare_keys::Span),
                    [](const Context& c) {
                        const std::string span = c.texts.text(compare_texts::Span) + " ";
                        return std::vector<std::string>{span + c.texts.text(compare_texts::From) + " " + unitWord(c),
                                                        span + c.texts.text(compare_texts::To) + " " + unitWord(c)};
                    }});
    // The table marks the fitting ones; a file says yes or no, and nothing without a range.
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Fits); },
                    [](const Context& c, const ComparedModel& m) {
                        // The keys 0 and 1 put the fitting models first in rising order. Without a
                        // range fitsRange() is false for each model, so the cells are blank and
                        // share the key 1.
                        const bool yes = fitsRange(c, m);
                        const std::string word = c.texts.text(yes ? compare_texts::Yes : compare_texts::No);
                        return ReportCell{yes ? word : "", yes ? 0.0 : 1.0, true, {}, {c.range ? word : ""}};
                    },
                    std::string(compare_keys::Fits)});
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Brightness) + " fL"; },
                    [](const Context& c, const ComparedModel& m) {
                        if (!preferredZoom(m)) return outside(c, 1);
                        const auto fl = comparedFootLamberts(c.table.row(m.row), m, c.screen, c.room.gain);
                        // A model that is in range but has no computed brightness reads as
                        // unknown, not as out of range. It shares the infinite sort key, and its
                        // file field is empty.
                        if (!fl)
                            return ReportCell{c.texts.text(compare_texts::Unknown), OutOfRangeSortKey, true, {}, {""}};
                        return ReportCell{formatFixed(*fl, 1), *fl};
                    },
                    std::string(compare_keys::Brightness)});
    // Empty without ambient light: there is nothing to compare then. A file gives the ratio's
    // number and whether it meets the content's minimum.
    cols.push_back(
        {[](const Context& c) { return c.texts.text(compare_texts::Contrast); },
         [](const Context& c, const ComparedModel& m) {
             // The tests go from the widest gap to the narrowest: no figures at all is out of
             // range, no needed lumens leaves the cell blank, and no contrast reads as unknown.
             // Each of these returns two empty fields, matching the two headers below.
             const auto figures = comparedContrast(c.table.row(m.row), m, c.screen, c.room);
             if (!figures) return outside(c, 2);
             if (!figures->lumensNeeded) return ReportCell{"", OutOfRangeSortKey, true, {}, {"", ""}};
             if (!figures->contrast)
                 return ReportCell{c.texts.text(compare_texts::Unknown), OutOfRangeSortKey, true, {}, {"", ""}};
             // Read only once a contrast is known, and relies on meets being set whenever contrast
             // is.
             const bool meets = *figures->meets;
             return ReportCell{
                 contrastText(*figures->contrast) + (meets ? " " + MeetsMark : ""),
                 *figures->contrast,
                 true,
                 {},
                 {formatFixed(*figures->contrast, 2), c.texts.text(meets ? compare_texts::Yes : compare_texts::No)}};
         },
         std::string(compare_keys::Contrast),
         [](const Context& c) {
             return std::vector<std::string>{c.texts.text(compare_texts::Contrast) + " : 1",
                                             c.texts.text(compare_texts::ContrastMet)};
         }});
    return cols;
}
}  // namespace

const ReportColumns<CompareContext, ComparedModel>& compareColumns() {
    // A static local is built once, on the first call, and C++ makes that first call thread-safe.
    // The reference stays valid until the program ends.
    static const ReportColumns<CompareContext, ComparedModel> columns = columnsOf();
    return columns;
}

std::size_t columnOf(std::string_view key) {
    const auto& columns = compareColumns();
    // Positions follow the order in columnsOf(): "model" is 0, the WIDE columns 1 to 3, the TELE
    // columns 4 to 6, so "span" gives 7. If two columns shared a key, the first would be found.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].jsonKey == key) return i;
    throw std::out_of_range("no compare column " + std::string(key));
}

}  // namespace pdc
