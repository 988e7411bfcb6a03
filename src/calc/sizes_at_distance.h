#pragma once

#include <optional>
#include <vector>

#include "catalogue/model_table.h"
#include "common/aspect_terms.h"

namespace pdc {

// The screens a model can make at one distance across its zoom range, as diagonals in the given
// ratio (inches): the smallest at the TELE end, the largest at the WIDE end, each nothing when
// that end lacks or is outside its limits there.
struct SizesAtDistance {
    std::optional<double> smallest;
    std::optional<double> largest;
    bool fixedLens = false;  // one zoom end only: its one size is the only one there

    bool any() const { return smallest || largest; }
    bool operator==(const SizesAtDistance&) const = default;
};
SizesAtDistance sizesAtDistance(const ModelRecord& row, double distance, const AspectTerms& aspect);

// The same for every model of the table, in row order.
std::vector<SizesAtDistance> sizesAtDistance(const ModelTable& table, double distance, const AspectTerms& aspect);

}  // namespace pdc
