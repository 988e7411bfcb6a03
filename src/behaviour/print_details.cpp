/*
 * Builds the label and value lines that describe the current calculation on paper. printDetails
 * reads the state, the model and the formatted results from MainLogic and adds the lines in page
 * order, from the title to the mounting. Lengths go through lengthInAllUnits, which takes the
 * first figure as given and computes the other units from the inches with halvesUp.
 */
#include "behaviour/print_details.h"

#include <cmath>

#include "behaviour/room_texts.h"
#include "calc/result_display.h"
#include "common/text.h"
#include "common/units.h"
#include "files/paths.h"
#include "language/language_style.h"

namespace pdc {

namespace {
// Captions may break over lines in the window; on the page they are one line, and a word the
// window hyphenates is whole again ("Projektions-<BR>abstand").
std::string oneLine(const std::string& caption) { return replaceText(replaceText(caption, "-\r\n", ""), "\r\n", " "); }

// Hands on a reference, so the text store has to outlive its use.
const std::string& unitWord(const TextStore& texts, Unit unit) { return texts.caption(captionOf(unit)); }
}  // namespace

std::string halvesUp(double value, int decimals) {
    // Rounds before formatting: 1.25 at one decimal is scaled to 12.5, rounded to 13 and printed
    // as 1.3. std::round takes halves away from zero, so -1.25 gives -1.3.
    const double scale = std::pow(10.0, decimals);
    return formatFixed(std::round(value * scale) / scale, decimals);
}

std::string lengthInAllUnits(const std::string& shown, double inches, Unit shownUnit, const TextStore& texts,
                             const NumberStyle& numbers, int decimals) {
    // The shown text is not computed again: a box may round up or down, and the page has to repeat
    // what the box says.
    std::string out = numbers.shown(shown) + " " + unitWord(texts, shownUnit) + " (";
    bool first = true;
    // The unit already written in front is skipped, so the parentheses hold the other two, in this
    // order.
    for (const Unit unit : {Unit::Inches, Unit::Feet, Unit::Centimeters}) {
        if (unit == shownUnit) continue;
        if (!first) out += ", ";
        first = false;
        out += numbers.shown(halvesUp(inches * unitFactor(unit), decimals)) + " " + unitWord(texts, unit);
    }
    return out + ")";
}

std::vector<DetailLine> printDetails(const MainLogic& logic, const std::string& shortDate) {
    const TextStore& texts = logic.texts();
    const CalcState& st = logic.state();
    const ResultTexts shown = formatResults(st, logic.table().current());
    const Unit unit = st.unitIndex;
    const NumberStyle numbers = numberStyleOf(texts);
    // The boxes' figures at the precision they show; the other units from the exact inches.
    const int decimals = exactDecimals(st.precision);
    // The length is in inches whatever unit is chosen; only the text is in the chosen unit.
    auto inAllUnits = [&](const std::string& text, double length) {
        return lengthInAllUnits(text, length, unit, texts, numbers, decimals);
    };

    std::vector<DetailLine> lines;
    lines.push_back({"", logic.currentFile().empty() ? texts.text(UntitledText) : fileNameOf(logic.currentFile())});
    lines.push_back({texts.text(DateText), shortDate});
    auto caption = [&texts](Caption slot) { return texts.caption(slot); };
    lines.push_back({caption(Caption::Model), logic.table().current().modelName});
    lines.push_back({caption(Caption::Zoom), caption(captionOf(st.zoomMode))});
    lines.push_back({caption(Caption::Aspect), formatPlain(st.aspectWidth()) + " : " + formatPlain(st.aspectHeight())});
    lines.push_back({caption(Caption::Position), caption(captionOf(st.screenPosition))});
    // The order must be that of PerBox's boxes, because the loop takes the text and the inches of
    // a line by the same index.
    const PerBox<double> inches{st.projectionDistance, st.screenDiagonal, st.screenWidth, st.screenHeight};
    for (Box box : AllBoxes) {
        lines.push_back({oneLine(caption(captionOf(box))), inAllUnits(shown.values[box], inches[box])});
    }
    std::string offsets = inAllUnits(shown.offsets[0], shown.offsetInches[0]);
    // The window shows the second offset box only for a lens with two.
    if (hasSecondOffset(logic.table().current(), st.zoomMode)) {
        offsets += " ~ " + inAllUnits(shown.offsets[1], shown.offsetInches[1]);
    }
    lines.push_back({oneLine(caption(Caption::Offset)), offsets});

    const RoomFigures room = logic.roomFigures();
    for (const RoomLine& l : brightnessLines(room, texts)) lines.push_back({l.label, numbers.shown(l.value)});
    for (const auto& [seatsText, seatingInches] :
         {std::pair{Seats30Text, room.seating30}, std::pair{Seats40Text, room.seating40}}) {
        // Seating distances have no box text to repeat, so the figure in the chosen unit is made
        // here from the inches.
        lines.push_back({texts.text(seatsText),
                         inAllUnits(formatFixed(seatingInches * unitFactor(unit), decimals), seatingInches)});
    }
    for (const RoomLine& l : seatAngleLines(room, texts)) lines.push_back({l.label, numbers.shown(l.value)});
    lines.push_back({texts.text(room_texts::Sizes), numbers.shown(sizesValue(logic.sizesAtDistance(), unit, texts))});
    // Without mounting figures the list simply ends after the sizes.
    if (const auto mount = logic.mountFigures()) {
        for (const RoomLine& l : mountLines(*mount, unit, texts)) lines.push_back({l.label, numbers.shown(l.value)});
    }
    return lines;
}

}  // namespace pdc
