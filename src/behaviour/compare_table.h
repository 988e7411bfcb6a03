#pragma once

#include <optional>
#include <string>
#include <vector>

#include "behaviour/user_dialogs.h"
#include "calc/calc_state.h"
#include "calc/model_comparison.h"
#include "calc/room.h"
#include "catalogue/model_table.h"
#include "language/text_store.h"
#include "report/compare_columns.h"

namespace pdc {

// A cell as the compare window shows it; "out of range" sorts after every number.
using CompareCell = ReportCell;

struct CompareRow {
    int row = 0;        // catalogue row, also the model list's entry
    bool fits = false;  // the span meets the distance range
    std::vector<CompareCell> cells;
};

struct CompareTable {
    ComparedScreen screen;
    std::optional<DistanceRange> range;
    std::vector<std::string> headers;
    std::vector<std::string> keys;         // each column's key, as columnOf finds it
    std::vector<std::string> fileHeaders;  // the CSV's, where a column takes several fields
    // What the figures are for, as the CSV starts, a name and its value a line: the screen's
    // diagonal, ratio and unit, the gain, the light, the content and the distance range.
    std::vector<std::vector<std::string>> context;
    // Where each header breaks when shown on two lines: the space after the zoom end's name, else
    // the first space; npos for one line.
    std::vector<std::size_t> headerBreaks;
    std::vector<CompareRow> rows;
};

// The main window's current screen: its exact diagonal, aspect and unit.
ComparedScreen comparedScreenOf(const CalcState& state);

// Every model of the catalogue for the screen, with the columns in their shown order; the
// brightness on the screen at the room's gain and the contrast in its light.
CompareTable buildCompareTable(const ModelTable& table, const ComparedScreen& screen, const TextStore& texts,
                               const std::optional<DistanceRange>& range, const RoomSettings& room = {});

// The line above the table: "Screen: 100.0 in diagonal, 16 : 9", the diagonal in the language's
// decimal style.
std::string comparedScreenText(const CalcState& state, const TextStore& texts);
// "3 / 12 models fit" when the table has a distance range, else nothing.
std::string fitCountText(const CompareTable& table, const TextStore& texts);

// The table's rows (their indexes) sorted on the column of the key as every front end sorts it
// (compareCells), ascending or descending; in the catalogue's order for a key of no column.
std::vector<int> sortedRows(const CompareTable& table, const std::string& key, bool descending);

// The table as CSV: the context lines, an empty line, the header line, then one line per row in
// the given order; CR LF endings. The clipboard takes it as it is.
std::string compareTableCsv(const CompareTable& table, const std::vector<int>& rowOrder);
// The CSV as a file keeps it: with the UTF-8 byte-order mark that spreadsheets read "✓" by.
std::string compareCsvFile(const std::string& csv);
// "<calculation> models.csv": the calculation's file name without its extension, or "Untitled".
std::string compareCsvFileName(const std::string& currentFile, const TextStore& texts);

// Save CSV...: asks for a file from the suggestion and writes the file whole or not at all. The
// path written, or "" on cancel or failure (the error report was shown).
std::string saveCompareCsv(UserDialogs& dialogs, const std::string& csv, const SaveSuggestion& suggestion = {});

}  // namespace pdc
