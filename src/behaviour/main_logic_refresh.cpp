#include "behaviour/main_logic.h"

#include "calc/geometry.h"

namespace pdc {

bool MainLogic::calcScreenSize(int iMode, double d1, bool* faulted) {
    const CalcOutcome out = CalcScreenSize(m_state, m_table.current(), iMode, d1, ClampToRange, m_texts.range);
    for (const std::string& message : out.messages) m_dialogs.showMessage(message, MessageIcon::None);
    if (out.fault) reportError(*out.fault);
    if (faulted) *faulted = out.fault.has_value();
    ClampToRange = false;
    return out.inRange;
}

void MainLogic::drawScreen1() {
    IsometricInput in = m_view.isometricSizes();
    in.ScreenWidth = m_state.ScreenWidth;
    in.ScreenHeight = m_state.ScreenHeight;
    in.ProjectionDistance = m_state.ProjectionDistance;
    in.MaxDistance = m_state.MaxDistance;
    const IsometricLayout layout = LayoutIsometric(in);
    m_state.MaxDistance = layout.MaxDistance;
    m_view.showIsometric(layout);
}

void MainLogic::drawScreen2() {
    SideInput in = m_view.sideSizes();
    in.ScreenPosition = m_state.ScreenPosition;
    in.hasOffset = !(m_state.Offset1 == 0 && m_state.Offset2 == 0);
    const int zoom = m_state.ZoomMode == 1 ? 1 : 0;
    in.twoOffsets = m_state.OffsetCount[static_cast<std::size_t>(zoom)] != 1;
    m_view.showSide(LayoutSide(in));
}

}  // namespace pdc
