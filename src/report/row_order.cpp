/*
 * Orders report cells for sorting on a column. Texts are first turned into sort letters, by
 * decoding UTF-8 and folding case and accents, and compareKeys then compares either two figures or
 * two such letter strings. compareCells does this for one pair, while sortedOrder prepares the
 * letters of all its cells once and sorts indexes, leaving the cells where they are.
 */
#include "report/row_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

namespace pdc {

namespace {
// U+00C0 to U+017F by their letter: '*' where it is two letters, '.' where it is no letter.
constexpr std::string_view LatinLetters =
    "aaaaaa*ceeeeiiiidnooooo.ouuuuy**"
    "aaaaaa*ceeeeiiiidnooooo.ouuuuy*y"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo**rrrrrrsssssssstttttt"
    "uuuuuuuuuuuuwwyyyzzzzzzs";
// The code point of the table's first entry, so a letter's index is its distance from here: U+00C9
// is at 0xC9 - 0xC0 = 9.
constexpr char32_t FirstLatin = 0xC0;

void appendLetters(std::u32string& out, char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        out += static_cast<char32_t>(c - 'A' + 'a');
        return;
    }
    if (c < FirstLatin || c >= FirstLatin + LatinLetters.size()) {
        out += c;
        return;
    }
    const char letter = LatinLetters[c - FirstLatin];
    // A sign among the letters, such as U+00D7, keeps its own code point.
    if (letter == '.') {
        out += c;
        return;
    }
    if (letter != '*') {
        out += static_cast<char32_t>(letter);
        return;
    }
    // The '*' entries need two letters, which one table character can't hold. A new '*' needs its
    // own case here, or it would sort as "oe".
    switch (c) {
        case 0xC6:
        case 0xE6:
            out += U"ae";
            break;
        case 0xDE:
        case 0xFE:
            out += U"th";
            break;
        case 0xDF:
            out += U"ss";
            break;
        case 0x132:
        case 0x133:
            out += U"ij";
            break;
        default:
            out += U"oe";
            break;  // U+0152, U+0153
    }
}

// The text's letters as it sorts; a byte that is not UTF-8 stands for itself, after every letter.
std::u32string sortLetters(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence's length; 0 marks a byte that can't start
        // one.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // The mask keeps the lead's payload bits. For the bytes C3 A9, 0xC3 & 0x1F is 3, and 3 <<
        // 6 | 0x29 gives 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool whole = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!whole) {
            // 0x110000 is just past the last Unicode code point. Only this one byte is skipped, so
            // a good character right after it is still read.
            out += static_cast<char32_t>(0x110000 + lead);
            ++i;
            continue;
        }
        appendLetters(out, c);
        i += length;
    }
    return out;
}

double figureOf(const ReportCell& cell) {
    // A NaN compares false with everything, which would break the consistent order
    // std::stable_sort requires; as infinity it ties with the other absent figures.
    return std::isnan(cell.sortKey) ? std::numeric_limits<double>::infinity() : cell.sortKey;
}

int compareKeys(const ReportCell& a, const std::u32string& aLetters, const ReportCell& b,
                const std::u32string& bLetters) {
    if (a.numeric != b.numeric) return a.numeric ? -1 : 1;
    if (a.numeric) {
        const double x = figureOf(a);
        const double y = figureOf(b);
        return x < y ? -1 : y < x ? 1 : 0;
    }
    return aLetters.compare(bLetters);
}
}  // namespace

int compareCells(const ReportCell& a, const ReportCell& b) {
    // A figure on either side settles the order without letters, so none are made.
    if (a.numeric || b.numeric) return compareKeys(a, {}, b, {});
    return compareKeys(a, sortLetters(a.text), b, sortLetters(b.text));
}

std::vector<std::size_t> sortedOrder(const std::vector<const ReportCell*>& cells, bool descending) {
    std::vector<std::u32string> letters(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]->numeric) letters[i] = sortLetters(cells[i]->text);
    }
    std::vector<std::size_t> order(cells.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        const int c = compareKeys(*cells[i], letters[i], *cells[j], letters[j]);
        // Descending swaps the test instead of reversing the result, so ties keep their given
        // order: keys 5, 3, 5 give 0, 2, 1. Texts then come before figures.
        return descending ? c > 0 : c < 0;
    });
    return order;
}

}  // namespace pdc
