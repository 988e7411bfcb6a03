#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/mounting.h"
#include "calc/room.h"
#include "calc/sizes_at_distance.h"
#include "common/aspect_terms.h"
#include "common/modes.h"
#include "common/number_style.h"
#include "diagrams/control_box.h"
#include "diagrams/isometric_geometry.h"
#include "diagrams/side_geometry.h"
#include "diagrams/sketch.h"
#include "report/report_table.h"

namespace pdc {

// The main window's controls as they show; before start-up, the form's own captions.
struct WindowControls {
    std::string title;
    // The boxes' texts with the period, as the behaviour writes and reads them.
    PerBox<std::string> values{"Distance", "SSize", "Width", "Height"};
    std::array<std::string, 2> offsets{"Offset", "Offset"};  // the first and the second offset box
    PerBox<bool> enterVisible{true, true, true, true};
    std::optional<Box> selectedAll;  // the box whose text was last selected whole
    std::vector<std::string> modelList;
    int listIndex = -1;
    // The checked button's index in each option group, or NoOption.
    std::array<int, OptionGroupCount> checked{NoOption, NoOption, NoOption, NoOption};
    int checkedIn(OptionGroup group) const { return checked[static_cast<std::size_t>(group)]; }
    // The offset box, or both with the second one shown.
    std::string shownOffset() const { return side.secondOffsetVisible ? offsets[0] + " ~ " + offsets[1] : offsets[0]; }
    // The model list's selected entry, or "".
    std::string selectedModel() const {
        const bool listed = listIndex >= 0 && listIndex < static_cast<int>(modelList.size());
        return listed ? modelList[static_cast<std::size_t>(listIndex)] : std::string();
    }
    bool zoomEnabled = true;
    ControlBox aspectBox;  // the preview, in twips within its frame
    std::string aspectCaption = "Label1";
    IsometricLayout isometric;
    SideLayout side;
};

// One line of a block of details: a label and what it shows.
struct DetailLine {
    std::string label;
    std::string value;
};

// A message shown since the front end last took the state.
struct ShownMessage {
    std::string text;
    std::string detail;
    bool critical = false;
    // The language text's key and the values put into it, when the text was made of one.
    std::string key{};
    std::vector<std::string> values{};
};

// Aspect ratio > Other… asked and not answered: the terms offered and the dialog's texts.
struct AspectQuestion {
    std::string width;
    std::string height;
    std::string title;
    std::string widthCaption;
    std::string heightCaption;
};

struct LanguageChoice {
    std::string code;
    std::string name;
};

// The room's figures for the current screen and model, and the room window's texts.
struct RoomView {
    RoomSettings settings;
    RoomFigures figures;
    SizesAtDistance sizes;
    std::optional<MountFigures> mount;
    std::string mountFit;  // whether the mounting fits, in words
    std::string brightness;
    std::vector<DetailLine> results;  // as the report words them
    std::string summary;
    int content = 0;  // the content's place in ContentRules
    std::optional<Sketch> sketch;
    // The room window's boxes (gain, light, seats, screen bottom, ceiling, head height) as shown;
    // a refused entry's reason, and whether the gain typed last was taken.
    std::vector<std::string> fields;
    std::string refusal;
    bool gainTaken = true;
};

// The compare window for the current screen and a distance range.
struct CompareView {
    std::string screen;
    double diagonalInches = 0;
    std::array<std::string, 2> range;  // the range boxes' texts, in the display unit
    bool badFrom = false;
    bool badTo = false;
    bool ranged = false;
    std::string fitCount;  // or why the range is not one
    std::string unit;      // the display unit's short word in the language
    std::string reference;
    int current = 0;  // the main window's catalogue row
    std::vector<std::string> headers;
    std::vector<std::string> keys;
    struct Row {
        int row = 0;
        bool fits = false;
        std::vector<ReportCell> cells;  // numbers' texts with the period
    };
    std::vector<Row> rows;
};

// Everything the main window shows, as one value: what the behaviour produces for every front
// end to render.
struct ViewState {
    WindowControls controls;
    bool ended = false;
    bool catalogueRefused = false;
    std::string messageTitle;
    NumberStyle numbers;  // how the language writes a decimal point
    PerBox<std::string> boxTips;
    std::array<std::string, 2> offsetTips;
    // The tips' figures beyond the lengths, as lines for those no hover reaches.
    std::vector<DetailLine> figureLines;
    AspectTerms aspect;
    int aspectEntry = 0;  // the Aspect ratio menu's checked entry
    std::vector<std::string> aspectChoices;
    std::vector<std::string> precisionChoices;  // Option > Precision's entries; figures.precision checks one
    std::string unitWord;                       // the display unit's short word in the language
    std::string unitName;                       // the display unit as its option's caption says it
    std::string currentFile;
    CalcState figures;
    std::optional<double> throwRatio;
    RoomView room;
    std::vector<ShownMessage> messages;
    std::optional<AspectQuestion> askAspect;
    std::optional<std::string> askConfirm;
    std::vector<LanguageChoice> languages;
    // The lists (models, texts, ratios, languages) change with a catalogue, a file or a language
    // only: a front end that keeps them is sent them then.
    bool listsChanged = true;
};

}  // namespace pdc
