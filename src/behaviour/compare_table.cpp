#include "behaviour/compare_table.h"

#include <functional>

#include "calc/exact_lengths.h"
#include "calc/room.h"
#include "common/text.h"
#include "common/text_file.h"
#include "common/units.h"

namespace pdc {

namespace {
struct Context {
    const ModelTable& table;
    const ComparedScreen& screen;
    const TextStore& texts;
    const std::optional<DistanceRange>& range;
    std::string outOfRange;
    double gain;
};

bool fits(const Context& c, const ComparedModel& m) {
    return c.range && m.span && spanMeetsRange(*m.span, *c.range, c.screen.unit);
}

// One column: its header, and the cell of a model. New columns are one more entry of the list.
struct Column {
    std::function<std::string(const Context&)> header;
    std::function<CompareCell(const Context&, const ComparedModel&)> cell;
};

std::string zoomWord(const Context& c, ZoomEnd zoom) { return c.texts.caption(captionOf(zoom)); }
std::string unitWord(const Context& c) { return pdc::unitWord(c.screen.unit); }
std::string oneDecimal(const Context& c, double inches) { return formatFixed(inches * unitFactor(c.screen.unit), 1); }

CompareCell outside(const Context& c) { return {c.outOfRange, OutOfRangeSortKey, true}; }

std::vector<Column> columnsOf() {
    std::vector<Column> cols;
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Model); },
                    [](const Context& c, const ComparedModel& m) {
                        return CompareCell{c.table.row(m.row).modelName, 0, false};
                    }});
    // Per zoom end: distance, offsets, throw ratio; the lengths with their unit in the header.
    using EndCell = CompareCell (*)(const EndFigures&);
    struct EndColumn {
        OptionalText title;
        bool withUnit;
        EndCell cell;
    };
    static constexpr EndColumn PerEnd[] = {
        {compare_texts::Distance, true,
         [](const EndFigures& e) {
             return CompareCell{e.distanceText, e.distance};
         }},
        {compare_texts::Offset, true,
         [](const EndFigures& e) {
             return CompareCell{e.offsetText, e.offset};
         }},
        {compare_texts::ThrowRatio, false,
         [](const EndFigures& e) {
             return CompareCell{formatFixed(e.throwRatio, 2), e.throwRatio};
         }},
    };
    for (ZoomEnd zoom : {ZoomEnd::Wide, ZoomEnd::Tele}) {
        for (const EndColumn& end : PerEnd) {
            cols.push_back({[zoom, end](const Context& c) {
                                return zoomWord(c, zoom) + " " + c.texts.text(end.title) +
                                       (end.withUnit ? " " + unitWord(c) : "");
                            },
                            [zoom, end](const Context& c, const ComparedModel& m) {
                                const EndFigures& e = m.ends[static_cast<std::size_t>(numberOf(zoom))];
                                return e.inRange ? end.cell(e) : outside(c);
                            }});
        }
    }
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Span) + " " + unitWord(c); },
                    [](const Context& c, const ComparedModel& m) {
                        if (!m.span) return outside(c);
                        const std::string from = oneDecimal(c, m.span->from);
                        const std::string to = oneDecimal(c, m.span->to);
                        return CompareCell{from == to ? from : from + " - " + to, m.span->from};
                    }});
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Fits); },
                    [](const Context& c, const ComparedModel& m) {
                        const bool yes = fits(c, m);
                        return CompareCell{yes ? c.texts.text(compare_texts::Yes) : "", yes ? 0.0 : 1.0};
                    }});
    cols.push_back({[](const Context& c) { return c.texts.text(compare_texts::Brightness) + " fL"; },
                    [](const Context& c, const ComparedModel& m) {
                        if (!preferredZoom(m)) return outside(c);
                        const auto fl = comparedFootLamberts(c.table.row(m.row), m, c.screen, c.gain);
                        if (!fl) return CompareCell{c.texts.text(compare_texts::Unknown), OutOfRangeSortKey};
                        return CompareCell{formatFixed(*fl, 1), *fl};
                    }});
    return cols;
}
}  // namespace

ComparedScreen comparedScreenOf(const CalcState& st) {
    return {CalcMode::Diagonal, st.screenDiagonal, st.aspect, st.unitIndex};
}

CompareTable buildCompareTable(const ModelTable& table, const ComparedScreen& screen, const TextStore& texts,
                               const std::optional<DistanceRange>& range, double gain) {
    static const std::vector<Column> columns = columnsOf();
    const Context c{table, screen, texts, range, texts.text(compare_texts::OutOfRange), gain};
    CompareTable out;
    out.screen = screen;
    out.range = range;
    for (const Column& col : columns) out.headers.push_back(col.header(c));
    const std::vector<ComparedModel> models = compareModels(table, screen);
    out.rows.reserve(models.size());
    for (const ComparedModel& m : models) {
        CompareRow r;
        r.row = m.row;
        r.fits = fits(c, m);
        r.cells.reserve(columns.size());
        for (const Column& col : columns) r.cells.push_back(col.cell(c, m));
        out.rows.push_back(std::move(r));
    }
    return out;
}

std::string compareTableCsv(const CompareTable& table, const std::vector<int>& rowOrder) {
    auto line = [](const std::vector<std::string>& fields) {
        std::string s;
        for (std::size_t i = 0; i < fields.size(); ++i) s += (i ? "," : "") + csvField(fields[i]);
        return s + "\r\n";
    };
    std::string out = line(table.headers);
    for (int index : rowOrder) {
        if (index < 0 || index >= static_cast<int>(table.rows.size())) continue;
        std::vector<std::string> fields;
        for (const CompareCell& cell : table.rows[static_cast<std::size_t>(index)].cells) fields.push_back(cell.text);
        out += line(fields);
    }
    return out;
}

bool saveCompareCsv(UserDialogs& dialogs, const std::string& csv) {
    const std::string path = dialogs.chooseFileToSave({"CSV file (*.csv)", "*.csv"}, "csv");
    if (path.empty()) return false;
    if (const Failure err = writeFileAtomically(path, csv)) {
        dialogs.showMessage(errorReportText(*err), MessageIcon::Critical);
        return false;
    }
    return true;
}

}  // namespace pdc
