/*
 * Builds the texts that explain the rounded figures in the value boxes, both as tooltips and as a
 * plain list of lines. valueTips() starts each box with its exact length and appends further
 * lines, so the order of the appends is the order the user reads. figureLines() gives the throw
 * ratio and the room's results to front ends without tooltips. Both read the logic without
 * changing it.
 */
#include "behaviour/value_tips.h"

#include <utility>

#include "behaviour/model_entry.h"
#include "behaviour/precision_choices.h"
#include "behaviour/report_content.h"
#include "behaviour/room_texts.h"
#include "calc/exact_lengths.h"
#include "calc/result_display.h"
#include "common/text.h"
#include "language/language_style.h"

namespace pdc {

namespace {
// Characters on a line of the tip's rounding explanation, which runs to 300: a readable width.
constexpr std::size_t TipLineWidth = 72;
}  // namespace

ValueTips valueTips(const MainLogic& logic, const NumberStyle& numbers) {
    const CalcState& st = logic.state();
    const TextStore& t = logic.texts();
    const LengthWords words = lengthWords(t);
    // The lengths in the state are in inches whatever the display unit, so this needs no
    // conversion first.
    auto exact = [&](double inches) { return numbers.shown(exactLengthText(inches, words)); };
    ValueTips tips{
        {exact(st.projectionDistance), exact(st.screenDiagonal), exact(st.screenWidth), exact(st.screenHeight)},
        {exact(st.offset1), exact(st.offset2)}};
    const std::string unitWord = shortUnitWord(st.unitIndex, t);
    for (Box box : AllBoxes) {
        // The step is worked out per box, as it depends on the box as well as on the unit and
        // precision. It replaces "%1" together with the unit word, before the text is wrapped, so
        // that the line width counts the final words.
        const std::string step = numbers.shown(formatGeneral(displayStep(box, st.unitIndex, st.precision)));
        const OptionalText& how = st.zoomMode == ZoomEnd::Wide ? RoundedUpTip : RoundedDownTip;
        tips.boxes[box] +=
            "\n" + wrappedText(replaceText(t.text(how), "%1", step + " " + unitWord) + " " + t.text(RoundingWhyTip),
                               TipLineWidth);
    }
    const std::string ratio = numbers.shown(throwRatioText(st.throwRatio()));
    // The ratio text is empty when the screen has no width, and the line is then left out. A
    // distance of 180 and a width of 120 give "1.50 : 1".
    if (!ratio.empty()) tips.boxes[Box::Distance] += "\n" + t.text(ThrowRatioTip) + " " + ratio;
    // An offset's sign needs saying: the tip gives the convention after the figures.
    for (std::string& tip : tips.offsets) tip += "\n" + t.text(model_texts::OffsetTip);
    const RoomFigures room = logic.roomFigures();
    tips.boxes[Box::Diagonal] += "\n" + numbers.shown(brightnessTip(room, t));
    tips.boxes[Box::Width] += "\n" + numbers.shown(seatingTip(room, t));
    tips.boxes[Box::Distance] += "\n" + numbers.shown(sizesTip(logic.sizesAtDistance(), st.unitIndex, t));
    // Tested for empty so that a missing mount text does not leave a blank line at the end of the
    // tip.
    if (const std::string mount = mountTip(logic.mountFigures(), st.unitIndex, t); !mount.empty()) {
        tips.boxes[Box::Distance] += "\n" + numbers.shown(mount);
    }
    return tips;
}

std::vector<DetailLine> figureLines(const MainLogic& logic) {
    const NumberStyle numbers = numberStyleOf(logic.texts());
    std::vector<DetailLine> lines;
    const std::string ratio = numbers.shown(throwRatioText(logic.state().throwRatio()));
    // The same rule as in the tooltip: without a finite ratio, the list starts with the room's
    // lines.
    if (!ratio.empty()) lines.push_back({logic.texts().text(ThrowRatioTip), ratio});
    for (DetailLine& line : roomResults(logic).lines) lines.push_back(std::move(line));
    return lines;
}

}  // namespace pdc
