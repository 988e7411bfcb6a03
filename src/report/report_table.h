#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pdc {

// A cell as a report shows it, what it sorts by (a number, or the text when the column holds
// names), and its value in JSON.
struct ReportCell {
    std::string text;
    double sortKey = 0;
    bool numeric = true;
    std::string json{};
};

// One column of a report on items of one kind, in a context (the texts, the unit, the gain): its
// header, and how an item's cell is made. A column with a JSON key also goes into JSON objects.
template <typename Context, typename Item>
struct ReportColumn {
    std::function<std::string(const Context&)> header;
    std::function<ReportCell(const Context&, const Item&)> cell;
    std::string jsonKey{};
};

template <typename Context, typename Item>
using ReportColumns = std::vector<ReportColumn<Context, Item>>;

// The headers, and one row of cells per item.
struct Report {
    std::vector<std::string> headers;
    std::vector<std::string> jsonKeys;  // "" for a column JSON leaves out
    std::vector<std::vector<ReportCell>> rows;
};

template <typename Context, typename Item>
std::vector<std::string> reportHeaders(const ReportColumns<Context, Item>& columns, const Context& context) {
    std::vector<std::string> headers;
    for (const auto& column : columns) headers.push_back(column.header(context));
    return headers;
}

template <typename Context, typename Item>
std::vector<ReportCell> reportRow(const ReportColumns<Context, Item>& columns, const Context& context,
                                  const Item& item) {
    std::vector<ReportCell> cells;
    cells.reserve(columns.size());
    for (const auto& column : columns) cells.push_back(column.cell(context, item));
    return cells;
}

template <typename Context, typename Item>
Report makeReport(const ReportColumns<Context, Item>& columns, const Context& context, const std::vector<Item>& items) {
    Report report{reportHeaders(columns, context), {}, {}};
    for (const auto& column : columns) report.jsonKeys.push_back(column.jsonKey);
    report.rows.reserve(items.size());
    for (const Item& item : items) report.rows.push_back(reportRow(columns, context, item));
    return report;
}

// The header line and the rows as aligned columns: the first left, the others right, two blanks
// apart, no trailing blanks.
std::string alignedText(const Report& report);
// One CSV line of the fields, ended by the line end.
std::string csvLine(const std::vector<std::string>& fields, std::string_view lineEnd);
// The header line and the rows as CSV lines.
std::string csvText(const Report& report, std::string_view lineEnd);
// The rows as JSON objects of the keyed columns, ", " between them.
std::string jsonObjects(const Report& report);

}  // namespace pdc
