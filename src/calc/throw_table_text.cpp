#include "calc/throw_table_text.h"

#include <cmath>

#include "common/number_text.h"
#include "common/text_file.h"

namespace pdc {

namespace {
constexpr std::string_view Separators = " \t,;";
constexpr std::size_t MinColumns = 2, MaxColumns = 4;

// Cells split at separators; a comma or semicolon between two empty cells keeps an empty cell.
std::vector<std::string_view> cellsOf(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t at = 0;
    bool afterHardSeparator = false;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        if (line[start] == ',' || line[start] == ';') {
            if (afterHardSeparator || cells.empty()) cells.emplace_back();
            afterHardSeparator = true;
            at = start + 1;
            continue;
        }
        const std::size_t end = std::min(line.find_first_of(Separators, start), line.size());
        cells.push_back(line.substr(start, end - start));
        afterHardSeparator = false;
        at = end;
    }
    return cells;
}

// Digits after the period before any exponent: how finely the manual printed the figure.
int printedDecimals(std::string_view cell) {
    const auto point = cell.find('.');
    if (point == std::string_view::npos) return 0;
    int n = 0;
    for (std::size_t i = point + 1; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) ++n;
    return n;
}

bool isNone(std::string_view cell) { return cell.empty() || cell == "-" || cell == "\u2013" || cell == "\u2014"; }

// The row of a line's cells, or the fault; a wholly non-numeric line says so for the header test.
ThrowTableLine readLine(const std::vector<std::string_view>& cells, int lineNumber, bool& anyNumber) {
    ThrowTableLine out;
    out.lineNumber = lineNumber;
    anyNumber = false;
    std::vector<std::optional<double>> values;
    std::string bad;
    for (std::string_view cell : cells) {
        const auto v = exactNumber(cell);
        if (v) anyNumber = true;
        if (!v && !isNone(cell) && bad.empty()) bad = std::string(cell);
        values.push_back(v);
    }
    if (!bad.empty()) {
        out.fault = "not a number: \"" + bad + "\"";
    } else if (cells.size() < MinColumns || cells.size() > MaxColumns) {
        out.fault = "needs 2 to 4 columns (size, WIDE, TELE, offset), has " + std::to_string(cells.size());
    } else if (!values[0] || !values[1]) {
        out.fault = !values[0] ? "no size" : "no WIDE distance";
    } else {
        ThrowTableRow row{*values[0], *values[1], std::nullopt, std::nullopt};
        if (values.size() > 2) row.tele = values[2];
        if (values.size() > 3) {
            row.offset = values[3];
            row.offsetDecimals = printedDecimals(cells[3]);
        }
        out.row = row;
    }
    return out;
}
}  // namespace

std::optional<double> exactNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    const DecimalRead read = readDecimal(text, DecimalSyntax::General);
    if (read.outcome != DecimalOutcome::Read || read.length != text.size()) return std::nullopt;
    return read.value;
}

ThrowTableText parseThrowTable(std::string_view text) {
    ThrowTableText out;
    bool first = true;
    int lineNumber = 0;
    for (const std::string& line : splitLines(std::string(text))) {
        ++lineNumber;
        const auto cells = cellsOf(line);
        if (cells.empty()) continue;
        bool anyNumber = false;
        ThrowTableLine read = readLine(cells, lineNumber, anyNumber);
        const bool header = first && !anyNumber;
        first = false;
        if (header) continue;
        if (out.lines.size() == MaxThrowTableRows) {
            out.fault = "the table has more than " + std::to_string(MaxThrowTableRows) + " rows";
            out.lines.clear();
            return out;
        }
        out.lines.push_back(std::move(read));
    }
    return out;
}

}  // namespace pdc
