#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "report/row_order.h"

namespace pdc {
namespace {

ReportCell name(std::string text) { return {std::move(text), 0, false}; }
ReportCell figure(double key) { return {"", key, true}; }

// The cells' texts (or keys) in sorted order.
std::vector<std::string> sorted(const std::vector<ReportCell>& cells, bool descending = false) {
    std::vector<const ReportCell*> column;
    for (const ReportCell& c : cells) column.push_back(&c);
    std::vector<std::string> out;
    for (std::size_t i : sortedOrder(column, descending))
        out.push_back(cells[i].numeric ? std::to_string(cells[i].sortKey) + "/" + std::to_string(i) : cells[i].text);
    return out;
}

using Names = std::vector<std::string>;

// Names by their letters: an accent or a case sorts with its letter ("É" after "z" by code point,
// as a case-insensitive string order has it), names that differ only so keep their order either
// way (a locale's comparison puts "a" before "A").
TEST(RowOrder, NamesSortByTheirLettersWhateverTheirCaseOrAccent) {
    const std::vector<ReportCell> names{name("Zeta"),      name("Élan"), name("ECHO"), name("eagle"), name("Straße 2"),
                                        name("strasse 1"), name("A"),    name("a"),    name("Ä")};
    EXPECT_EQ(sorted(names), (Names{"A", "a", "Ä", "eagle", "ECHO", "Élan", "strasse 1", "Straße 2", "Zeta"}));
    EXPECT_EQ(sorted(names, true), (Names{"Zeta", "Straße 2", "strasse 1", "Élan", "ECHO", "eagle", "A", "a", "Ä"}));
    // Other characters by code point: digits as text, a sign, a letter outside Latin, broken UTF-8.
    EXPECT_EQ(sorted({name("LX-9"), name("\xff"), name("LX-10"), name("Ωmega"), name("LX 9")}),
              (Names{"LX 9", "LX-10", "LX-9", "Ωmega", "\xff"}));
}

TEST(RowOrder, FiguresByValueWithAMissingOneLastAndBeforeAnyText) {
    const double none = std::numeric_limits<double>::infinity();
    const std::vector<ReportCell> cells{figure(none), figure(2.5), figure(-1), figure(2.5), figure(10)};
    EXPECT_EQ(sorted(cells), (Names{"-1.000000/2", "2.500000/1", "2.500000/3", "10.000000/4", "inf/0"}));
    EXPECT_EQ(sorted(cells, true), (Names{"inf/0", "10.000000/4", "2.500000/1", "2.500000/3", "-1.000000/2"}));
    EXPECT_LT(compareCells(figure(none), name("a")), 0);
    EXPECT_EQ(compareCells(figure(std::numeric_limits<double>::quiet_NaN()), figure(none)), 0);
    EXPECT_EQ(compareCells(name("ÆON"), name("aeon")), 0);
    EXPECT_GT(compareCells(name("b"), name("Á")), 0);
}

}  // namespace
}  // namespace pdc
