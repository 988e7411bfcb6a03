#include "behaviour/main_logic.h"

namespace pdc {

namespace {
// Every panel is 4 : 3 until the catalogue can say otherwise.
constexpr double PanelRatio = 4.0 / 3;
}  // namespace

bool MainLogic::setScreenGain(double gain) {
    if (!isValidScreenGain(gain)) return false;
    m_screenGain = gain;
    return true;
}

RoomFigures MainLogic::roomFigures() const {
    const std::optional<double> lumens = m_table.modelCount() > 0 ? m_table.current().lumens : std::nullopt;
    return pdc::roomFigures(m_state, lumens, PanelRatio, m_screenGain);
}

}  // namespace pdc
