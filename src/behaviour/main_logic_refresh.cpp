#include "behaviour/main_logic.h"

#include "behaviour/design_sizes.h"
#include "calc/geometry.h"
#include "calc/result_display.h"

namespace pdc {

Recalculation MainLogic::calcScreenSize(CalcMode mode, double d1) {
    const CalcOutcome out = pdc::calcScreenSize(m_state, m_table.current(), mode, d1, m_clampToRange, m_texts.range);
    for (const std::string& message : out.messages) m_dialogs.showMessage(message, MessageIcon::None);
    if (out.fault) reportError(*out.fault);
    m_clampToRange = false;
    return {out.inRange, out.fault.has_value()};
}

void MainLogic::showResultsAndDiagrams() {
    showResults();
    drawScreen1();
    drawScreen2();
}

void MainLogic::drawScreen1() {
    IsometricInput in = m_view.isometricSizes();
    in.screenWidth = m_state.screenWidth;
    in.screenHeight = m_state.screenHeight;
    in.projectionDistance = m_state.projectionDistance;
    // The boxes as designed, wider by what the precision's decimals add.
    const IsometricInput designed = design::isometricControls();
    const int added = addedCharacters(m_state.precision, m_state.unitIndex, false);
    for (std::size_t i = 0; i < in.txtValue.size(); ++i)
        in.txtValue[i].width = designed.txtValue[i].width + static_cast<float>(added * design::DecimalCharacterWidth);
    // The model's scale comes from its largest 4 : 3 and 5 : 4 screens; a wider ratio can need a
    // longer throw, and its projector is then drawn at the scale's far end rather than past it.
    const bool beyondScale = !aspectOptionOf(aspectTerms()) && m_state.projectionDistance > m_state.maxDistance;
    in.maxDistance = beyondScale ? m_state.projectionDistance : m_state.maxDistance;
    const IsometricLayout layout = layoutIsometric(in);
    if (!beyondScale || layout.retries > 0) m_state.maxDistance = layout.maxDistance;
    m_shown.isometric = layout;
    m_view.showIsometric(layout);
}

// The model's scale is fitted to its drawing at 4 : 3, as when the model is picked there and a
// wider ratio chosen after: the scale must not depend on the order of the two choices.
void MainLogic::fitScaleToFourThreeScreen() {
    if (aspectOptionOf(aspectTerms())) return;
    CalcState fourThree = m_state;
    fourThree.aspect = AspectTerms{4, 3};
    const CalcOutcome out =
        pdc::calcScreenSize(fourThree, m_table.current(), CalcMode::StoredDiagonal, 0, false, RangeTexts{});
    if (out.fault) return;
    IsometricInput in = m_view.isometricSizes();
    in.screenWidth = fourThree.screenWidth;
    in.screenHeight = fourThree.screenHeight;
    in.projectionDistance = fourThree.projectionDistance;
    in.maxDistance = m_state.maxDistance;
    m_state.maxDistance = layoutIsometric(in).maxDistance;
}

void MainLogic::drawScreen2() {
    SideInput in = m_view.sideSizes();
    const SideInput designed = design::sideControls();
    const auto added =
        static_cast<float>(addedCharacters(m_state.precision, m_state.unitIndex, true) * design::DecimalCharacterWidth);
    in.txtOffset0.width = designed.txtOffset0.width + added;
    in.txtOffset1.width = designed.txtOffset1.width + added;
    in.screenPosition = m_state.screenPosition;
    in.hasOffset = !(m_state.offset1 == 0 && m_state.offset2 == 0);
    in.twoOffsets = hasSecondOffset(m_table.current(), m_state.zoomMode);
    m_shown.side = layoutSide(in);
    m_view.showSide(m_shown.side);
}

}  // namespace pdc
