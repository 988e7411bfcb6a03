#include "behaviour/main_logic.h"

namespace pdc {

bool MainLogic::setScreenGain(double gain) {
    if (!isValidScreenGain(gain)) return false;
    m_screenGain = gain;
    return true;
}

RoomFigures MainLogic::roomFigures() const {
    return pdc::roomFigures(m_state, m_table.modelCount() > 0 ? m_table.current() : ModelRecord{}, m_screenGain);
}

}  // namespace pdc
