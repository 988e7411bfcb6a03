#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/range_texts.h"
#include "common/modes.h"
#include "common/optional_text.h"
#include "common/reason.h"
#include "common/units.h"
#include "language/ini_reader.h"

namespace pdc {

// The menu entries' texts, in the order of their keys (mnuFile .. mnuAboutAbout).
enum class MenuText { File, Open, Save, SaveAs, Print, Quit, Option, ModelInfo, About, AboutAbout };
// The main window's captions, in the order of their keys (LBL1 .. LBL17).
enum class Caption {
    Model,
    Units,
    Inches,
    Feet,
    Centimeters,
    Zoom,
    Wide,
    Tele,
    Position,
    Top,
    Bottom,
    Aspect,
    Distance,
    Diagonal,
    Width,
    Height,
    Offset
};
// The printer window's texts, in the order of their keys (LBL18 .. LBL21).
enum class PrintText { Title, Prompt, PrintButton, CancelButton };

// The caption of a choice's option button, of a value box.
constexpr Caption captionOf(Unit unit) {
    return static_cast<Caption>(static_cast<int>(Caption::Inches) + numberOf(unit));
}
constexpr Caption captionOf(ZoomEnd zoom) { return zoom == ZoomEnd::Tele ? Caption::Tele : Caption::Wide; }
constexpr Caption captionOf(ScreenPosition position) {
    return position == ScreenPosition::Bottom ? Caption::Bottom : Caption::Top;
}
constexpr Caption captionOf(Box box) {
    return static_cast<Caption>(static_cast<int>(Caption::Distance) + static_cast<int>(boxIndex(box)));
}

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
    // A reason of the core in this language.
    std::string worded(const Reason& reason) const {
        return reason.worded([this](const OptionalText& t) { return text(t); });
    }
    const std::string& menu(MenuText slot) const { return menuCaptions[static_cast<std::size_t>(slot)]; }
    const std::string& caption(Caption slot) const { return controlCaptions[static_cast<std::size_t>(slot)]; }
    const std::string& print(PrintText slot) const { return printTexts[static_cast<std::size_t>(slot)]; }
};

}  // namespace pdc
