#pragma once

#include "calc/model_comparison.h"
#include "catalogue/model_info_file.h"
#include "support/bench_data.h"

namespace pdc::bench {

// The comparison the benchmarks time: a 100-inch 4 : 3 screen, a projector 4 to 6 m away, over a
// catalogue of generated models.
inline const ComparedScreen LectureHall{CalcMode::Diagonal, 100, {4, 3}, Unit::Centimeters};
inline const DistanceRange FourToSixMetres{400, 600};
inline constexpr int ComparedModels = 1000;

inline ModelTable generatedCatalogue(int models) {
    ModelTable table;
    loadModelInfoText(DataFolder::catalogue(models), table);
    return table;
}

}  // namespace pdc::bench
