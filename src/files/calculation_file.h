#pragma once

#include <optional>
#include <string>

#include "calc/calc_state.h"
#include "catalogue/model_record.h"
#include "common/run_error.h"
#include "files/report_details.h"

namespace pdc {

// The 28 values of a calculation file: the model row, then the calculation state; a 29th line
// holds the row's panel when it is not 4 : 3 or when a 30th line holds its lumens; lines 31 to 34
// the report's details when there are any (then the 29th and 30th are always written).
struct CalculationFile {
    ModelRecord model;
    CalcState state;
    // The ratio line as a file gave it, which need not agree with the terms: it is written back as
    // it was read. Without it the state's own ratio is written.
    std::optional<double> storedAspectRatio{};
    ReportDetails details{};

    double aspectRatioLine() const { return storedAspectRatio.value_or(state.aspectRatio()); }
    bool operator==(const CalculationFile& other) const {
        return model == other.model && state == other.state && aspectRatioLine() == other.aspectRatioLine() &&
               details == other.details;
    }
};

// One value per line, each followed by CR LF.
std::string writeCalculationText(const CalculationFile& file);
// Error 62 when the text ends early, 13 for a value that is not what its line needs.
Failure readCalculationText(const std::string& text, CalculationFile& file);

// Larger files are refused unread.
inline constexpr std::size_t MaxCalculationFileBytes = 1024 * 1024;

Failure saveCalculationFile(const std::string& path, const CalculationFile& file);
Failure loadCalculationFile(const std::string& path, CalculationFile& file);

}  // namespace pdc
