#include "calc/throw_table_text.h"

#include <cmath>

#include "common/number_text.h"
#include "common/text_file.h"
#include "common/units.h"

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

// A size's unit mark after its number: the inch marks and the two size units' words.
struct SizeMark {
    std::string_view mark;
    bool centimeters;
};
constexpr SizeMark SizeMarks[] = {{"\"", false}, {"\u2033", false}, {"in", false}, {"cm", true}};

// The size cell's number with its unit mark taken off and turned into the table's size unit.
std::optional<double> sizeNumber(std::string_view cell, const ThrowTableStyle& style) {
    for (const SizeMark& m : SizeMarks) {
        if (cell.size() <= m.mark.size() || cell.substr(cell.size() - m.mark.size()) != m.mark) continue;
        std::string_view number = cell.substr(0, cell.size() - m.mark.size());
        while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
        const auto v = exactNumber(number);
        if (!v || m.centimeters == style.sizesInCentimeters) return v;
        return m.centimeters ? *v / CentimetersPerInch : *v * CentimetersPerInch;
    }
    return exactNumber(cell);
}

// A unit mark standing apart from its size ("30 in") goes with it.
bool isSizeMark(std::string_view cell) {
    for (const SizeMark& m : SizeMarks) {
        if (cell == m.mark) return true;
    }
    return false;
}

// With the decimal comma, a comma between digits on a line split by tabs or spaces is the point.
std::string withDecimalPoints(std::string_view line, const ThrowTableStyle& style) {
    std::string out(line);
    if (!style.decimalComma) return out;
    const std::size_t first = out.find_first_not_of(" \t"), last = out.find_last_not_of(" \t");
    if (first == std::string::npos || out.substr(first, last - first + 1).find_first_of(" \t") == std::string::npos) {
        return out;
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        if (out[i] == ',' && digit(out[i - 1]) && digit(out[i + 1])) out[i] = '.';
    }
    return out;
}

bool isNone(std::string_view cell) { return cell.empty() || cell == "-" || cell == "\u2013" || cell == "\u2014"; }

// The row of a line's cells, or the fault; a wholly non-numeric line says so for the header test.
ThrowTableLine readLine(std::vector<std::string_view> cells, int lineNumber, bool& anyNumber,
                        const ThrowTableStyle& style) {
    ThrowTableLine out;
    out.lineNumber = lineNumber;
    anyNumber = false;
    std::vector<std::optional<double>> values;
    std::string bad;
    if (cells.size() > 1 && isSizeMark(cells[1]) && exactNumber(cells[0])) cells.erase(cells.begin() + 1);
    for (std::string_view cell : cells) {
        const auto v = values.empty() ? sizeNumber(cell, style) : exactNumber(cell);
        if (v) anyNumber = true;
        if (!v && !isNone(cell) && bad.empty()) bad = std::string(cell);
        values.push_back(v);
    }
    if (!bad.empty()) {
        out.fault = Reason(table_reasons::NotNumber, {bad});
    } else if (cells.size() < MinColumns || cells.size() > MaxColumns) {
        out.fault = Reason(table_reasons::Columns, {std::to_string(cells.size())});
    } else if (!values[0]) {
        out.fault = Reason(table_reasons::NoSize);
    } else if (!values[1] && (values.size() < 3 || !values[2])) {
        out.fault = Reason(values.size() < 3 ? table_reasons::NoWide : table_reasons::NoDistance);
    } else {
        ThrowTableRow row{*values[0], values[1], std::nullopt, std::nullopt};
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

ThrowTableText parseThrowTable(std::string_view text, const ThrowTableStyle& style) {
    ThrowTableText out;
    bool first = true;
    int lineNumber = 0;
    for (const std::string& line : splitLines(std::string(text))) {
        ++lineNumber;
        const std::string pointed = withDecimalPoints(line, style);
        const auto cells = cellsOf(pointed);
        if (cells.empty()) continue;
        bool anyNumber = false;
        ThrowTableLine read = readLine(cells, lineNumber, anyNumber, style);
        const bool header = first && !anyNumber;
        first = false;
        if (header) continue;
        if (out.lines.size() == MaxThrowTableRows) {
            out.fault = Reason(table_reasons::TooManyRows, {std::to_string(MaxThrowTableRows)});
            out.lines.clear();
            return out;
        }
        out.lines.push_back(std::move(read));
    }
    return out;
}

}  // namespace pdc
