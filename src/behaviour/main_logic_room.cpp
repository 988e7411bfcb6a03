#include "behaviour/main_logic.h"

namespace pdc {

bool MainLogic::setScreenGain(double gain) {
    if (!isValidScreenGain(gain)) return false;
    if (gain == m_screenGain) return true;
    m_screenGain = gain;
    // The figures shown elsewhere (tooltips, the compare window) follow the new gain.
    if (m_resultsListener && m_listenerHeld == 0) m_resultsListener();
    return true;
}

RoomFigures MainLogic::roomFigures() const {
    return pdc::roomFigures(m_state, m_table.modelCount() > 0 ? m_table.current() : ModelRecord{}, m_screenGain);
}

}  // namespace pdc
