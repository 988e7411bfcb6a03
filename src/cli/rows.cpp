/*
 * Lays rows of text out as one string, either as CSV or as columns padded to their widest cell.
 */
#include "cli/rows.h"

#include <algorithm>

#include "common/text.h"

namespace pdc::cli {

std::string renderRows(const std::vector<Row>& rows, bool csv) {
    std::string out;
    // The first row sets the number of columns, so there has to be one and no later row may be
    // longer.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& r : rows)
        for (std::size_t i = 0; i < r.size(); ++i) widths[i] = std::max(widths[i], r[i].size());
    for (const Row& r : rows) {
        std::string line;
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (csv) {
                line += (i ? "," : "") + csvField(r[i]);
            } else {
                const std::string pad(widths[i] - r[i].size(), ' ');
                line += (i ? "  " : "") + (i == 0 ? r[i] + pad : pad + r[i]);
            }
        }
        // For a line of blanks only, npos + 1 is 0 and the whole line is erased.
        if (!csv) line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

}  // namespace pdc::cli
