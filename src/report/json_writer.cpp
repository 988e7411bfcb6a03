/*
 * Turns strings and doubles into JSON text. jsonString goes through its input one UTF-8 sequence
 * at a time, and utf8Length decides whether a sequence is copied whole or a byte is replaced.
 */
#include "report/json_writer.h"

#include <cmath>

#include "common/number_text.h"

namespace pdc {

namespace {
// Length of the valid UTF-8 sequence starting at i, or 0.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte
    // such as 0x80 matches no case and gives 0.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // Checked before the loop, so that a sequence cut off by the end of the text is never read
    // past it.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return 0;
    }
    return n;
}
}  // namespace

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = utf8Length(s, i);
        if (n == 0) {
            out += "\\ufffd";
            // Steps over one byte only, so a good sequence right after a bad byte is still found.
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(s.substr(i, n));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            out += "\\u" + pdc::hexText(c, 4);
        } else {
            out += static_cast<char>(c);
        }
        i += n;
    }
    return out + "\"";
}

std::string jsonNumber(double v) {
    if (!std::isfinite(v)) return "null";
    std::string out = pdc::shortestText(v);
    // Keep it a JSON number that reads as a real.
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out;
}

}  // namespace pdc
