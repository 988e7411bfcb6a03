#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pdc {

// A cell as a report shows it, what it sorts by (a number, or the text when the column holds
// names), and its value in JSON. A file may keep it as fields of their own (a span's two ends, a
// "no" the table leaves blank); none means the text.
struct ReportCell {
    std::string text;
    double sortKey = 0;
    bool numeric = true;
    std::string json{};
    std::vector<std::string> fields{};
};

// One column of a report on items of one kind, in a context (the texts, the unit, the gain): its
// header, and how an item's cell is made. A column with a JSON key also goes into JSON objects; one
// whose cells a file keeps as several fields names them in fieldHeaders.
template <typename Context, typename Item>
struct ReportColumn {
    std::function<std::string(const Context&)> header;
    std::function<ReportCell(const Context&, const Item&)> cell;
    std::string jsonKey{};
    std::function<std::vector<std::string>(const Context&)> fieldHeaders{};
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

// The headers as a file has them: a column kept as several fields gives one header for each.
template <typename Context, typename Item>
std::vector<std::string> reportFieldHeaders(const ReportColumns<Context, Item>& columns, const Context& context) {
    std::vector<std::string> headers;
    for (const auto& column : columns) {
        if (!column.fieldHeaders) {
            headers.push_back(column.header(context));
            continue;
        }
        for (std::string& h : column.fieldHeaders(context)) headers.push_back(std::move(h));
    }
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
// The cells as a file keeps them: each cell's fields, or its text.
std::vector<std::string> fieldsOf(const std::vector<ReportCell>& cells);
// The header line and the rows as CSV lines.
std::string csvText(const Report& report, std::string_view lineEnd);
// The rows as JSON objects of the keyed columns, ", " between them.
std::string jsonObjects(const Report& report);

}  // namespace pdc
