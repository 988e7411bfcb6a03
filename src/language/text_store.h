#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/range_texts.h"

namespace pdc {

// Every text read from the language file at start-up.
struct TextStore {
    std::string baseCaption;
    std::string uiFontName;
    std::int16_t uiFontSize = 0;
    std::array<std::string, 4> printTexts;
    std::string noModelsText;
    RangeTexts range;                             // AboveMaxText, BelowMinText
    std::array<std::string, 10> menuCaptions;     // mnuFile .. mnuAboutAbout
    std::array<std::string, 17> controlCaptions;  // LBL1 .. LBL17, line breaks applied
};

}  // namespace pdc
