/*
 * Turns a calculation into text with one value per line and reads such text back. Position alone
 * says what a line means, so writer and reader must list the values in the same order: the model's
 * name, its numbers, the state, then the optional panel, lumens and details. Reading goes through
 * one ValueReader whose counter moves on with each line taken, and the caller's object is assigned
 * only after the last line has been accepted.
 */
#include "files/calculation_file.h"

#include <cmath>
#include <vector>

#include "common/aspect_terms.h"
#include "common/number_text.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/text_file.h"

namespace pdc {

namespace {
constexpr const char* Eol = "\r\n";

// A quote inside the name is doubled so that it reads back whole; other names are unchanged.
std::string quoted(const std::string& s) { return "\"" + replaceText(s, "\"", "\"\"") + "\""; }

std::string real(double v) { return formatGeneral(v); }
std::string integer(std::int16_t v) { return std::to_string(v); }
template <typename Mode>
std::string integer(Mode m) {
    return std::to_string(numberOf(m));
}

// Hands out the lines in order, each read taking the next one even when its value is then refused.
// The views it works on point into m_lines, which must not change after construction.
class ValueReader {
public:
    explicit ValueReader(const std::string& text) : m_lines(splitLines(text)) {}

    // A quoted name ends at its first undoubled quote mark and the rest of the line is ignored; a
    // doubled mark gives one, so "12"" wide" reads as 12" wide. Without an opening quote the line
    // is taken less the blanks around it.
    Failure string(std::string& out) {
        std::string_view v;
        if (auto e = next(v)) return e;
        if (v.empty() || v.front() != '"') {
            out = trimBlanks(v);
            return std::nullopt;
        }
        out.clear();
        for (std::size_t i = 1; i < v.size(); ++i) {
            if (v[i] != '"') {
                out.push_back(v[i]);
            } else if (i + 1 < v.size() && v[i + 1] == '"') {
                out.push_back('"');
                ++i;
            } else {
                return std::nullopt;
            }
        }
        return std::nullopt;  // no closing quote: the rest of the line is the name
    }

    Failure real(double& out) {
        std::string_view v;
        if (auto e = next(v)) return e;
        const std::string t = trimBlanks(v);
        std::string_view s = t;
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        const bool negative = !s.empty() && s.front() == '-';
        if (negative) s.remove_prefix(1);
        const DecimalRead read = readDecimal(s, DecimalSyntax::General);
        // The number must fill the whole text, so 12abc is refused, and must start with a digit or
        // a point, which keeps out words such as inf and a second minus sign.
        if (s.empty() || read.length != s.size() || (s.front() != '.' && (s.front() < '0' || s.front() > '9'))) {
            // next has already moved the counter on, so m_next is this line's number counted from
            // 1.
            return errors::typeMismatch("line " + std::to_string(m_next) + " is not a number");
        }
        const double value = read.outcome == DecimalOutcome::OutOfRange ? unsignedDecimal(s) : read.value;
        if (!std::isfinite(value)) {
            return errors::overflow("line " + std::to_string(m_next) + " is out of range");
        }
        out = negative ? -value : value;
        return std::nullopt;
    }

    bool atEnd() const { return m_next >= m_lines.size(); }

    Failure int16(std::int16_t& out) {
        double v = 0;
        if (auto e = real(v)) return e;
        const auto i = roundToInt16(v);
        if (!i) return errors::overflow("line " + std::to_string(m_next) + " is out of range");
        out = *i;
        return std::nullopt;
    }

    // A mode is stored as its number; what the number means is checked where it is used.
    template <typename Mode>
    Failure mode(Mode& out) {
        std::int16_t v = 0;
        if (auto e = int16(v)) return e;
        out = static_cast<Mode>(v);
        return std::nullopt;
    }

private:
    Failure next(std::string_view& v) {
        if (m_next >= m_lines.size())
            return errors::inputPastEnd("the file ends after " + std::to_string(m_lines.size()) + " of 28 values");
        v = m_lines[m_next++];
        const auto b = v.find_first_not_of(" \t");
        // Only leading blanks go here. A line of blanks becomes an empty value, which string takes
        // as an empty name and real refuses.
        v = b == std::string_view::npos ? std::string_view{} : v.substr(b);
        return std::nullopt;
    }

    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
};
}  // namespace

std::string writeCalculationText(const CalculationFile& f) {
    std::string out = quoted(f.model.modelName) + Eol;
    for (double v : f.model.numbers()) out += real(v) + Eol;
    const CalcState& s = f.state;
    for (const std::string& v :
         {integer(s.zoomMode), integer(s.screenPosition), real(f.aspectRatioLine()), real(s.aspectHeight()),
          real(s.aspectWidth()), integer(s.unitIndex), real(s.screenWidth), real(s.screenHeight),
          real(s.screenDiagonal), real(s.projectionDistance), real(s.offset1), real(s.offset2),
          integer(s.offsetCount[0]), integer(s.offsetCount[1]), real(s.maxDistance)}) {
        out += v + Eol;
    }
    // Optional lines after the 28: the panel when it is not plain 4 : 3 or when later lines follow,
    // then the lumens when the row gives them or the details follow ("" for unknown), then the details.
    const bool details = !f.details.empty();
    if (!f.model.panel.isFourThree() || f.model.lumens || details) out += quoted(exactAspectText(f.model.panel)) + Eol;
    if (f.model.lumens) {
        out += real(*f.model.lumens) + Eol;
    } else if (details) {
        out += quoted("") + Eol;
    }
    if (details) {
        for (const std::string* d : {&f.details.project, &f.details.customer, &f.details.room, &f.details.note})
            out += quoted(oneDetailLine(*d)) + Eol;
    }
    return out;
}

Failure readCalculationText(const std::string& text, CalculationFile& result) {
    ValueReader r(text);
    CalculationFile f;
    if (auto e = r.string(f.model.modelName)) return e;
    std::array<double, ModelRecord::NumberCount> numbers{};
    for (double& v : numbers) {
        if (auto e = r.real(v)) return e;
    }
    f.model.setNumbers(numbers);
    CalcState& s = f.state;
    double storedRatio = 0;
    // A braced list is evaluated from left to right, which ties each value to its line. All the
    // reads in it run before the first check, and the loop then returns the earliest error.
    for (Failure e : {r.mode(s.zoomMode), r.mode(s.screenPosition), r.real(storedRatio), r.real(s.aspect.height),
                      r.real(s.aspect.width), r.mode(s.unitIndex), r.real(s.screenWidth), r.real(s.screenHeight),
                      r.real(s.screenDiagonal), r.real(s.projectionDistance), r.real(s.offset1), r.real(s.offset2),
                      r.int16(s.offsetCount[0]), r.int16(s.offsetCount[1]), r.real(s.maxDistance)}) {
        if (e) return e;
    }
    // Set by each successful read, so aspectRatioLine keeps giving the file's ratio, even after
    // the state's terms change, until this field is cleared.
    f.storedAspectRatio = storedRatio;
    // Line 29, the panel, when the file has it.
    if (!r.atEnd()) {
        std::string panel;
        if (auto e = r.string(panel)) return e;
        f.model.panel = panelOf(panel);
    }
    // Line 30, the lumens, read like the catalogue's field: anything but a positive number is unknown.
    if (!r.atEnd()) {
        // Read as a string because the writer puts "" here when only details follow, which real
        // would refuse.
        std::string lumens;
        if (auto e = r.string(lumens)) return e;
        f.model.lumens = knownLumens(parseLeadingNumber(lumens));
    }
    // Lines 31 to 34, the report's details; a file may end after any of them.
    for (std::string* d : {&f.details.project, &f.details.customer, &f.details.room, &f.details.note}) {
        if (r.atEnd()) break;
        std::string detail;
        if (auto e = r.string(detail)) return e;
        *d = oneDetailLine(detail);
    }
    result = f;
    return std::nullopt;
}

std::string oneDetailLine(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Where char is signed, the bytes of UTF-8 letters are negative; without the cast they
        // would count as below 0x20 and be blanked.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    }
    return trimBlanks(out);
}

Failure saveCalculationFile(const std::string& path, const CalculationFile& file) {
    return writeFileAtomically(path, writeCalculationText(file));
}

Failure loadCalculationFile(const std::string& path, CalculationFile& file) {
    std::string text;
    if (auto e = readWholeFile(path, text, MaxCalculationFileBytes)) return e;
    try {
        // Splitting the text and copying its values allocate memory; running out here becomes an
        // error return instead of an exception.
        return readCalculationText(text, file);
    } catch (const std::bad_alloc&) {
        return errors::outOfMemory("no memory to read " + path);
    }
}

}  // namespace pdc
