#include "files/calculation_file.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "common/text_file.h"

namespace pdc {

namespace {
constexpr const char* Eol = "\r\n";

// A quote inside the name is doubled so that it reads back whole; other names are unchanged.
std::string quoted(const std::string& s) { return "\"" + ReplaceText(s, "\"", "\"\"") + "\""; }

std::string real(double v) { return FormatGeneral(v); }
std::string integer(std::int16_t v) { return std::to_string(v); }

class ValueReader {
public:
    explicit ValueReader(const std::string& text) : m_lines(SplitLines(text)) {}

    Failure string(std::string& out) {
        std::string_view v;
        if (auto e = next(v)) return e;
        if (v.empty() || v.front() != '"') {
            out = TrimBlanks(v);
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
        const std::string t = TrimBlanks(v);
        std::string_view s = t;
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        const bool negative = !s.empty() && s.front() == '-';
        if (negative) s.remove_prefix(1);
        double value = 0;
        const auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
        if (s.empty() || res.ptr != s.data() + s.size() || (s.front() != '.' && (s.front() < '0' || s.front() > '9'))) {
            return errors::typeMismatch("line " + std::to_string(m_next) + " is not a number");
        }
        if (res.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
            return errors::overflow("line " + std::to_string(m_next) + " is out of range");
        }
        out = negative ? -value : value;
        return std::nullopt;
    }

    Failure int16(std::int16_t& out) {
        double v = 0;
        if (auto e = real(v)) return e;
        const auto i = RoundToInt16(v);
        if (!i) return errors::overflow("line " + std::to_string(m_next) + " is out of range");
        out = *i;
        return std::nullopt;
    }

private:
    Failure next(std::string_view& v) {
        if (m_next >= m_lines.size())
            return errors::inputPastEnd("the file ends after " + std::to_string(m_lines.size()) + " of 28 values");
        v = m_lines[m_next++];
        const auto b = v.find_first_not_of(" \t");
        v = b == std::string_view::npos ? std::string_view{} : v.substr(b);
        return std::nullopt;
    }

    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
};
}  // namespace

std::string WriteCalculationText(const CalculationFile& f) {
    std::string out = quoted(f.model.ModelName) + Eol;
    for (double v : f.model.numbers()) out += real(v) + Eol;
    const CalcState& s = f.state;
    for (const std::string& v :
         {integer(s.ZoomMode), integer(s.ScreenPosition), real(s.AspectRatio), real(s.AspectHeight),
          real(s.AspectWidth), integer(s.UnitIndex), real(s.ScreenWidth), real(s.ScreenHeight), real(s.ScreenDiagonal),
          real(s.ProjectionDistance), real(s.Offset1), real(s.Offset2), integer(s.OffsetCount[0]),
          integer(s.OffsetCount[1]), real(s.MaxDistance)}) {
        out += v + Eol;
    }
    return out;
}

Failure ReadCalculationText(const std::string& text, CalculationFile& result) {
    ValueReader r(text);
    CalculationFile f;
    if (auto e = r.string(f.model.ModelName)) return e;
    std::array<double, ModelRecord::NumberCount> numbers{};
    for (double& v : numbers) {
        if (auto e = r.real(v)) return e;
    }
    f.model.setNumbers(numbers);
    CalcState& s = f.state;
    for (Failure e : {r.int16(s.ZoomMode), r.int16(s.ScreenPosition), r.real(s.AspectRatio), r.real(s.AspectHeight),
                      r.real(s.AspectWidth), r.int16(s.UnitIndex), r.real(s.ScreenWidth), r.real(s.ScreenHeight),
                      r.real(s.ScreenDiagonal), r.real(s.ProjectionDistance), r.real(s.Offset1), r.real(s.Offset2),
                      r.int16(s.OffsetCount[0]), r.int16(s.OffsetCount[1]), r.real(s.MaxDistance)}) {
        if (e) return e;
    }
    result = f;
    return std::nullopt;
}

Failure SaveCalculationFile(const std::string& path, const CalculationFile& file) {
    return WriteFileAtomically(path, WriteCalculationText(file));
}

Failure LoadCalculationFile(const std::string& path, CalculationFile& file) {
    std::string text;
    if (auto e = ReadWholeFile(path, text)) return e;
    return ReadCalculationText(text, file);
}

}  // namespace pdc
