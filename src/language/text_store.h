#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/range_texts.h"
#include "language/ini_reader.h"

namespace pdc {

// A text of a later feature: its key is optional, and an older language file gets the English.
struct OptionalText {
    std::string_view key;
    std::string_view englishDefault;
};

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
    IniSection section;                           // for the optional texts

    // The language file's text for the key, or the English default when it is missing or blank.
    std::string text(const OptionalText& optional) const;
};

}  // namespace pdc
