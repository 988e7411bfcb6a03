#include "calc/throw_table_text.h"

#include <cmath>

#include "common/number_text.h"
#include "common/text_file.h"
#include "common/units.h"

namespace pdc {

namespace {
constexpr std::string_view Separators = " \t,;";
constexpr std::size_t MinColumns = 2, MaxColumns = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the line's columns are split by tabs or spaces, so that its commas between digits are
// the numbers' own.
bool splitByBlanks(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t"), last = line.find_last_not_of(" \t");
    return first != std::string_view::npos &&
           line.substr(first, last - first + 1).find_first_of(" \t") != std::string_view::npos;
}

// Cells split at separators; a comma or semicolon between two empty cells keeps an empty cell.
std::vector<std::string_view> cellsOf(std::string_view line) {
    const bool numberCommas = splitByBlanks(line);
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
        std::size_t end = start;
        for (;;) {
            end = std::min(line.find_first_of(Separators, end), line.size());
            const bool inNumber = numberCommas && end + 1 < line.size() && line[end] == ',' && isDigit(line[end - 1]) &&
                                  isDigit(line[end + 1]);
            if (!inNumber) break;
            ++end;
        }
        cells.push_back(line.substr(start, end - start));
        afterHardSeparator = false;
        at = end;
    }
    return cells;
}

// A cell read as a field of the language reads a measure.
struct CellNumber {
    std::optional<double> value;
    std::string plain;  // the number with the period and no grouping
    Reason fault;       // ambiguous; a cell that is no number at all has none
};

CellNumber cellNumber(std::string_view cell, const NumberStyle& numbers) {
    const TypedNumber typed = numbers.typedNumber(cell, NumberKind::Decimal);
    if (typed.ambiguous) {
        return {std::nullopt, {}, Reason(table_reasons::Ambiguous, {typed.text, typed.asThousands, typed.asDecimal})};
    }
    const auto v = exactNumber(typed.text);
    return {v, v ? typed.text : std::string(), {}};
}

// Digits after the period before any exponent: how finely the manual printed the figure.
int printedDecimals(std::string_view number) {
    const auto point = number.find('.');
    if (point == std::string_view::npos) return 0;
    int n = 0;
    for (std::size_t i = point + 1; i < number.size() && isDigit(number[i]); ++i) ++n;
    return n;
}

// A size's unit mark after its number: the inch marks and the two size units' words.
struct SizeMark {
    std::string_view mark;
    bool centimeters;
};
constexpr SizeMark SizeMarks[] = {{"\"", false}, {"\u2033", false}, {"in", false}, {"cm", true}};

// The size cell's unit mark, or none.
const SizeMark* sizeMarkOf(std::string_view cell) {
    for (const SizeMark& m : SizeMarks) {
        if (cell.size() > m.mark.size() && cell.substr(cell.size() - m.mark.size()) == m.mark) return &m;
    }
    return nullptr;
}

// The size cell's number without its unit mark.
std::string_view sizeDigits(std::string_view cell) {
    const SizeMark* m = sizeMarkOf(cell);
    if (!m) return cell;
    std::string_view number = cell.substr(0, cell.size() - m->mark.size());
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    return number;
}

// The size cell's number turned into the table's size unit.
CellNumber sizeNumber(std::string_view cell, const ThrowTableStyle& style) {
    CellNumber n = cellNumber(sizeDigits(cell), style.numbers);
    const SizeMark* m = sizeMarkOf(cell);
    if (n.value && m && m->centimeters != style.sizesInCentimeters) {
        n.value = m->centimeters ? *n.value / CentimetersPerInch : *n.value * CentimetersPerInch;
    }
    return n;
}

// A unit mark standing apart from its size ("30 in") goes with it.
bool isSizeMark(std::string_view cell) {
    for (const SizeMark& m : SizeMarks) {
        if (cell == m.mark) return true;
    }
    return false;
}

bool isNone(std::string_view cell) { return cell.empty() || cell == "-" || cell == "\u2013" || cell == "\u2014"; }

// The row of a line's cells, or the fault; a wholly non-numeric line says so for the header test.
ThrowTableLine readLine(std::vector<std::string_view> cells, int lineNumber, bool& anyNumber,
                        const ThrowTableStyle& style) {
    ThrowTableLine out;
    out.lineNumber = lineNumber;
    anyNumber = false;
    std::vector<CellNumber> values;
    Reason bad;
    if (cells.size() > 1 && isSizeMark(cells[1]) && cellNumber(cells[0], style.numbers).value) {
        cells.erase(cells.begin() + 1);
    }
    for (std::string_view cell : cells) {
        CellNumber v = values.empty() ? sizeNumber(cell, style) : cellNumber(cell, style.numbers);
        if (v.value || !v.fault.empty()) anyNumber = true;
        if (!v.value && !isNone(cell) && bad.empty()) {
            bad = v.fault.empty() ? Reason(table_reasons::NotNumber, {std::string(cell)}) : v.fault;
        }
        values.push_back(std::move(v));
    }
    if (!bad.empty()) {
        out.fault = bad;
    } else if (cells.size() < MinColumns || cells.size() > MaxColumns) {
        out.fault = Reason(table_reasons::Columns, {std::to_string(cells.size())});
    } else if (!values[0].value) {
        out.fault = Reason(table_reasons::NoSize);
    } else if (!values[1].value && (values.size() < 3 || !values[2].value)) {
        out.fault = Reason(values.size() < 3 ? table_reasons::NoWide : table_reasons::NoDistance);
    } else {
        ThrowTableRow row{*values[0].value, values[1].value, std::nullopt, std::nullopt};
        if (values.size() > 2) row.tele = values[2].value;
        if (values.size() > 3) {
            row.offset = values[3].value;
            row.offsetDecimals = printedDecimals(values[3].plain);
        }
        out.row = row;
    }
    return out;
}

// One line with its numbers written the other way (see throwTableTextIn).
std::string lineIn(std::string_view line, const NumberStyle& typed, const NumberStyle& shown) {
    const std::vector<std::string_view> cells = cellsOf(line);
    const bool blanks = splitByBlanks(line);
    std::vector<std::string> plain(cells.size());
    bool decimalPoint = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string_view digits = i == 0 ? sizeDigits(cells[i]) : cells[i];
        const CellNumber n = cellNumber(digits, typed);
        if (!n.value) continue;
        plain[i] = n.plain + std::string(cells[i].substr(digits.size()));
        decimalPoint = decimalPoint || shown.shown(plain[i]) != plain[i];
    }
    // A decimal comma would split a line split by commas: such a line takes tabs.
    if (!blanks && cells.size() > 1 && decimalPoint && shown.decimalComma) {
        std::string out;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string cell = plain[i].empty() ? std::string(cells[i]) : shown.shown(plain[i]);
            out += (i ? "\t" : "") + (cell.empty() ? std::string("-") : cell);
        }
        return out;
    }
    std::string out;
    std::size_t at = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (plain[i].empty()) continue;
        const std::size_t start = static_cast<std::size_t>(cells[i].data() - line.data());
        out += line.substr(at, start - at);
        out += blanks ? shown.shown(plain[i]) : plain[i];
        at = start + cells[i].size();
    }
    return out + std::string(line.substr(at));
}
}  // namespace

std::optional<double> exactNumber(std::string_view text) {
    // The plus is removed before reading, so "+-5" has to be refused here or the rest would pass
    // as -5.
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
        const auto cells = cellsOf(line);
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

std::string throwTableTextIn(std::string_view text, const NumberStyle& typed, const NumberStyle& shown) {
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        out += lineIn(text.substr(at, end - at), typed, shown);
        if (end == text.size()) return out;
        const std::size_t next = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        out += text.substr(end, next - end);
        at = next;
    }
}

}  // namespace pdc
