#pragma once

#include <string>
#include <vector>

namespace pdc::cli {

using Row = std::vector<std::string>;

// Rows as aligned columns (the first left, the others right) or as CSV lines.
std::string renderRows(const std::vector<Row>& rows, bool csv);

}  // namespace pdc::cli
