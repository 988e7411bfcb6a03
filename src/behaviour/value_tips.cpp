#include "behaviour/value_tips.h"

#include "behaviour/model_entry.h"
#include "behaviour/room_texts.h"
#include "calc/exact_lengths.h"

namespace pdc {

ValueTips valueTips(const MainLogic& logic) {
    const CalcState& st = logic.state();
    ValueTips tips{{exactLengthText(st.projectionDistance), exactLengthText(st.screenDiagonal),
                    exactLengthText(st.screenWidth), exactLengthText(st.screenHeight)},
                   {exactLengthText(st.offset1), exactLengthText(st.offset2)}};
    // An offset's sign needs saying: the tip gives the convention after the figures.
    for (std::string& tip : tips.offsets) tip += "\n" + logic.texts().text(model_texts::OffsetTip);
    const std::string ratio = throwRatioText(st.projectionDistance / st.screenWidth);
    if (!ratio.empty()) tips.boxes[Box::Distance] += "\n" + logic.texts().text(ThrowRatioTip) + " " + ratio;
    const RoomFigures room = logic.roomFigures();
    tips.boxes[Box::Diagonal] += "\n" + brightnessTip(room, logic.texts());
    tips.boxes[Box::Width] += "\n" + seatingTip(room, logic.texts());
    tips.boxes[Box::Distance] += "\n" + sizesTip(logic.sizesAtDistance(), st.unitIndex, logic.texts());
    return tips;
}

}  // namespace pdc
