/*
 * Computes the comparison of a catalogue's models on one screen and turns the result into a row
 * order, a count of fitting models and a CSV file. buildCompareTable does the calculation once and
 * stores headers, keys and cells in the same column order; the other table functions only read
 * that result. Sorting yields a list of row places and leaves the rows where they are, and the CSV
 * is written in whatever order such a list gives. Saving comes last and adds the byte order mark
 * to the finished text.
 */
#include "behaviour/compare_table.h"

#include <algorithm>
#include <functional>

#include "behaviour/print_details.h"
#include "behaviour/room_texts.h"
#include "calc/exact_lengths.h"
#include "calc/result_display.h"
#include "calc/room.h"
#include "common/aspect_terms.h"
#include "common/text.h"
#include "common/text_file.h"
#include "common/units.h"
#include "files/paths.h"
#include "language/language_style.h"
#include "report/row_order.h"

namespace pdc {

namespace {
// Gives the name and value pairs that stand above the table in the CSV, so that the file tells
// which screen, room and range its figures belong to. There are seven fixed lines, then two for a
// range or one saying there is none.
std::vector<std::vector<std::string>> csvContext(const ComparedScreen& screen, const TextStore& texts,
                                                 const std::optional<DistanceRange>& range, const RoomSettings& room) {
    const std::string unit = unitWord(screen.unit);
    const std::string light = texts.text(room_texts::Light);
    // A missing light level and a level of 0 are both written as no light.
    const bool lit = room.ambientLux && *room.ambientLux > 0;
    std::vector<std::vector<std::string>> lines{
        {texts.text(compare_texts::Screen) + " " + texts.text(compare_texts::Diagonal) + " " + unit,
         formatFixed(screen.inches * unitFactor(screen.unit), exactDecimals(screen.precision))},
        {texts.caption(Caption::Aspect), aspectText(screen.aspect, " : ")},
        {texts.caption(Caption::Units), unit},
        {texts.text(room_texts::Gain), formatPlain(room.gain)},
        lit ? std::vector<std::string>{light + " " + texts.text(room_texts::Lux), formatPlain(*room.ambientLux)}
            : std::vector<std::string>{light, texts.text(room_texts::NoLight)},
        {texts.text(room_texts::Content), contentName(room.content, texts)},
        {texts.text(compare_texts::MinimumContrast) + " : 1", formatPlain(ruleOf(room.content).minimumContrast)},
    };
    const std::string rangeName = texts.text(compare_texts::Range);
    // The ends are written unconverted beside the screen's unit, so the caller must give the range
    // in that unit.
    if (range) {
        lines.push_back({rangeName + " " + texts.text(compare_texts::From) + " " + unit, formatPlain(range->from)});
        lines.push_back({rangeName + " " + texts.text(compare_texts::To) + " " + unit, formatPlain(range->to)});
    } else {
        lines.push_back({rangeName, texts.text(compare_texts::NoRange)});
    }
    return lines;
}
}  // namespace

ComparedScreen comparedScreenOf(const CalcState& st) {
    // The stored diagonal is used whatever the state was calculated from, so every model is
    // compared at the same screen size.
    return {CalcMode::Diagonal, st.screenDiagonal, st.aspect, st.unitIndex, st.precision};
}

CompareTable buildCompareTable(const ModelTable& table, const ComparedScreen& screen, const TextStore& texts,
                               const std::optional<DistanceRange>& range, const RoomSettings& room) {
    const auto& columns = compareColumns();
    const CompareContext c{
        table, screen, texts, range, texts.text(compare_texts::OutOfRange), room, shortUnitWord(screen.unit, texts)};
    // A file is data: its headers keep the units' symbols in every language.
    CompareContext inFile = c;
    inFile.unitWord = unitWord(screen.unit);
    CompareTable out;
    out.screen = screen;
    out.range = range;
    // Headers, keys, file headers and cells all follow the order of columns. sortedRows depends on
    // this when it uses a key's place as the index of a cell.
    out.headers = reportHeaders(columns, c);
    for (const auto& column : columns) out.keys.push_back(column.jsonKey);
    out.fileHeaders = reportFieldHeaders(columns, inFile);
    out.context = csvContext(screen, texts, range, room);
    // Two lines at the first space, but a zoom end's name of two words ("Gran angular") stays whole.
    for (const std::string& header : out.headers) {
        // Without a space this stays npos, which marks a header that has no break.
        std::size_t at = header.find(' ');
        for (ZoomEnd zoom : {ZoomEnd::Wide, ZoomEnd::Tele}) {
            const std::string& name = texts.caption(captionOf(zoom));
            // The space after the name makes sure that the whole name matches and that the break
            // falls on a space: a header starting with "Gran angular " breaks at 12, not at 4.
            if (header.rfind(name + " ", 0) == 0) at = name.size();
        }
        out.headerBreaks.push_back(at);
    }
    const std::vector<ComparedModel> models = compareModels(table, screen);
    out.rows.reserve(models.size());
    for (const ComparedModel& m : models) {
        CompareRow r;
        r.row = m.row;
        // Decided here with the same context as the cells, so that fitCountText only has to count.
        r.fits = fitsRange(c, m);
        r.cells = reportRow(columns, c, m);
        out.rows.push_back(std::move(r));
    }
    return out;
}

// Returns places in table.rows, not the row numbers stored in them. A key that is not in the table
// gives the rows in their present order.
std::vector<int> sortedRows(const CompareTable& table, const std::string& key, bool descending) {
    const auto column =
        static_cast<std::size_t>(std::find(table.keys.begin(), table.keys.end(), key) - table.keys.begin());
    std::vector<const ReportCell*> cells;
    for (const CompareRow& row : table.rows) {
        // An unknown key gives a column past the last cell, so this stops at the first row. Any
        // row that is too short also leaves fewer cells than rows, which the size check below
        // turns into the unsorted order.
        if (column >= row.cells.size()) break;
        cells.push_back(&row.cells[column]);
    }
    std::vector<int> order;
    if (cells.size() == table.rows.size()) {
        for (std::size_t i : sortedOrder(cells, descending)) order.push_back(static_cast<int>(i));
    } else {
        for (std::size_t i = 0; i < table.rows.size(); ++i) order.push_back(static_cast<int>(i));
    }
    return order;
}

std::string comparedScreenText(const CalcState& st, const TextStore& t) {
    const Unit unit = st.unitIndex;
    // The diagonal is converted from inches to the display unit first, then put in the language's
    // number style.
    return t.text(compare_texts::Screen) + ": " +
           numberStyleOf(t).shown(formatFixed(st.screenDiagonal * unitFactor(unit), exactDecimals(st.precision))) +
           " " + shortUnitWord(unit, t) + " " + t.text(compare_texts::Diagonal) + ", " + formatPlain(st.aspectWidth()) +
           " : " + formatPlain(st.aspectHeight());
}

std::string fitCountText(const CompareTable& table, const TextStore& t) {
    // No range gives an empty text, which differs from a range that no model fits: that reads "0 /
    // 1000" for 1000 rows.
    if (!table.range) return {};
    int fitting = 0;
    for (const CompareRow& row : table.rows) fitting += row.fits ? 1 : 0;
    return std::to_string(fitting) + " / " + std::to_string(table.rows.size()) + " " + t.text(compare_texts::FitCount);
}

std::string compareTableCsv(const CompareTable& table, const std::vector<int>& rowOrder) {
    constexpr std::string_view LineEnd = "\r\n";
    std::string out;
    for (const auto& line : table.context) out += csvLine(line, LineEnd);
    // The empty line separates the context from the table's own header line.
    out.append(LineEnd);
    out += csvLine(table.fileHeaders, LineEnd);
    for (int index : rowOrder) {
        // Places outside the table are skipped. The order need not be complete: only the rows it
        // names are written, and a place given twice is written twice.
        if (index < 0 || index >= static_cast<int>(table.rows.size())) continue;
        out += csvLine(fieldsOf(table.rows[static_cast<std::size_t>(index)].cells), LineEnd);
    }
    return out;
}

// The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
// encoding. saveCompareCsv adds it through this function, so it must be given the text without the
// mark.
std::string compareCsvFile(const std::string& csv) { return "\xEF\xBB\xBF" + csv; }

std::string compareCsvFileName(const std::string& currentFile, const TextStore& texts) {
    // The name comes from the open calculation file without its folder and extension, or from the
    // untitled text when there is none.
    const std::string name = currentFile.empty() ? texts.text(UntitledText) : stripExtension(fileNameOf(currentFile));
    return name + " " + texts.text(compare_texts::FileName) + ".csv";
}

// Returns the path written. An empty result means either that no file was chosen or that writing
// failed; only the failure shows a message.
std::string saveCompareCsv(UserDialogs& dialogs, const std::string& csv, const SaveSuggestion& suggestion) {
    const std::string path = dialogs.chooseFileToSave({"CSV file (*.csv)", "*.csv"}, "csv", suggestion);
    if (path.empty()) return {};
    if (const Failure err = writeFileAtomically(path, compareCsvFile(csv))) {
        dialogs.showMessage(errorReportText(*err), MessageIcon::Critical);
        return {};
    }
    return path;
}

}  // namespace pdc
