// Calculation file reader: never crashes; a file it accepts is stable after one write and re-read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/calculation_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    pdc::CalculationFile file;
    const pdc::Failure err = pdc::readCalculationText(text, file);
    if (err) {
        if (err->number != 62 && err->number != 13 && err->number != 6) std::abort();
        return 0;
    }
    const std::string once = pdc::writeCalculationText(file);
    pdc::CalculationFile back;
    if (pdc::readCalculationText(once, back)) std::abort();
    if (back.model.modelName != file.model.modelName) std::abort();
    // Reals keep 15 significant digits, so the second writing is the fixed point.
    if (pdc::writeCalculationText(back) != once) std::abort();
    return 0;
}
