#include "behaviour/main_logic.h"

#include "calc/model_comparison.h"

namespace pdc {

void MainLogic::selectComparedModel(int listIndex, double diagonal) {
    if (listIndex < 0 || listIndex >= static_cast<int>(m_listItemData.size())) return;
    ++m_listenerHeld;
    modelPicked(listIndex);
    const ComparedScreen screen{CalcMode::Diagonal, diagonal, m_state.aspectHeight, m_state.aspectWidth,
                                m_state.unitIndex};
    const auto zoom = preferredZoom(compareModel(m_table.current(), m_table.currentModel(), screen));
    if (zoom && *zoom != m_state.zoomMode && m_zoomEnabled) {
        // The zoom end's own recalculation then starts from the compared screen, in range there.
        m_state.screenDiagonal = diagonal;
        selectOption(OptionGroup::Zoom, numberOf(*zoom));
    }
    calcScreenSize(CalcMode::Diagonal, diagonal);
    showResultsAndDiagrams();
    // The boxes now hold new figures: leaving one later must not enter its rounded text.
    for (int k = 0; k < 4; ++k) m_previousText[static_cast<std::size_t>(k)] = m_view.valueText(k);
    --m_listenerHeld;
    if (m_resultsListener) m_resultsListener();
}

}  // namespace pdc
