/*
 * Turns a filled Report into aligned columns, CSV lines or JSON objects. The aligned and CSV forms
 * share one list of lines, headers first, made from the cells' texts; the JSON form reads the
 * cells' json strings instead. Headers, keys and cells are matched by index alone, so a row needs
 * one cell per column, in column order.
 */
#include "report/report_table.h"

#include <algorithm>

#include "common/text.h"
#include "report/json_writer.h"

namespace pdc {

namespace {
std::vector<std::string> textsOf(const std::vector<ReportCell>& cells) {
    std::vector<std::string> texts;
    texts.reserve(cells.size());
    for (const ReportCell& cell : cells) texts.push_back(cell.text);
    return texts;
}

std::vector<std::vector<std::string>> linesOf(const Report& report) {
    std::vector<std::vector<std::string>> lines{report.headers};
    for (const auto& row : report.rows) lines.push_back(textsOf(row));
    return lines;
}
}  // namespace

std::string alignedText(const Report& report) {
    auto lines = linesOf(report);
    // A name or a cell with a control character must not drive the terminal.
    for (auto& r : lines)
        for (std::string& cell : r) cell = escapeControls(cell);
    // Measured after the escaping, which can change a cell's length. Only the headers size this
    // list, so no row may have more cells than there are headers.
    std::vector<std::size_t> widths(report.headers.size(), 0);
    for (const auto& r : lines)
        for (std::size_t i = 0; i < r.size(); ++i) widths[i] = std::max(widths[i], r[i].size());
    std::string out;
    for (const auto& r : lines) {
        std::string line;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const std::string pad(widths[i] - r[i].size(), ' ');
            line += (i ? "  " : "") + (i == 0 ? r[i] + pad : pad + r[i]);
        }
        // Empty last cells leave their padding behind. On a line of blanks only, npos + 1 wraps to
        // 0 and the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

std::string csvLine(const std::vector<std::string>& fields, std::string_view lineEnd) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + csvField(fields[i]);
    return line.append(lineEnd);
}

std::vector<std::string> fieldsOf(const std::vector<ReportCell>& cells) {
    std::vector<std::string> fields;
    for (const ReportCell& cell : cells) {
        if (cell.fields.empty()) {
            fields.push_back(cell.text);
        } else {
            fields.insert(fields.end(), cell.fields.begin(), cell.fields.end());
        }
    }
    return fields;
}

// Takes each cell's text even where the cell has fields, so the columns agree with report.headers;
// fieldsOf is the way to the split form.
std::string csvText(const Report& report, std::string_view lineEnd) {
    std::string out;
    for (const auto& line : linesOf(report)) out += csvLine(line, lineEnd);
    return out;
}

std::string jsonObjects(const Report& report) {
    std::string out;
    for (std::size_t r = 0; r < report.rows.size(); ++r) {
        std::string object;
        for (std::size_t i = 0; i < report.jsonKeys.size(); ++i) {
            if (report.jsonKeys[i].empty()) continue;
            // An empty object marks the first keyed column, as column 0 may have no key. The
            // cell's json goes in unquoted and unescaped, so it must be valid JSON already.
            object += (object.empty() ? "{" : ", ") + jsonString(report.jsonKeys[i]) + ": " + report.rows[r][i].json;
        }
        out += (r ? ", " : "") + object + "}";
    }
    return out;
}

}  // namespace pdc
