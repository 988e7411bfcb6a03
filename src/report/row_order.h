#pragma once

#include <cstddef>
#include <vector>

#include "report/report_table.h"

namespace pdc {

// How two cells of one column sort, the same in every front end: figures by their value (a figure
// that is not there, an infinite key, after every number) and before any text; texts by their
// letters whatever their case or accent (Latin letters: "É" with "E", "ß" as "ss"), other
// characters by code point. Negative, zero (the cells sort together) or positive.
int compareCells(const ReportCell& a, const ReportCell& b);

// The rows sorted on a column of their cells: the cells' indexes in order, ascending or
// descending, cells that sort together in the order given.
std::vector<std::size_t> sortedOrder(const std::vector<const ReportCell*>& cells, bool descending);

}  // namespace pdc
