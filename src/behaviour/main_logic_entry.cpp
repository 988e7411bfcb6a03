#include "behaviour/main_logic.h"

#include "calc/geometry.h"
#include "calc/result_display.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

void MainLogic::showEnterButton(int index) {
    for (int i = 0; i < 4; ++i) m_view.setEnterButtonVisible(i, false);
    if (index >= 0 && index <= 3) m_view.setEnterButtonVisible(index, true);
}

void MainLogic::gotFocus(int index) {
    showEnterButton(index);
    m_previousText[static_cast<std::size_t>(index)] = m_view.valueText(index);
    m_view.selectAllValueText(index);
}

void MainLogic::keyDown(int index, bool isEnter) {
    showEnterButton(index);
    if (isEnter) lostFocus(index);
}

void MainLogic::lostFocus(int index) { entry(index); }

void MainLogic::enterClicked(int index) { entry(index); }

void MainLogic::entry(int index) {
    // A message box shown by the entry must not start it a second time.
    if (m_inEntry) return;
    m_inEntry = true;
    const auto i = static_cast<std::size_t>(index);
    const std::string text = m_view.valueText(index);
    if (text != m_previousText[i]) {
        const auto value = readEnteredValue(text);
        if (!value) {
            reportError(errors::overflow("\"" + text + "\" is too large a number"));
            m_view.setValueText(index, m_previousText[i]);
        } else {
            m_view.setValueText(index, formatFixed(*value, 0));
            const double d1 = toInches(*value, m_state.unitIndex);
            if (!calcScreenSize(calcModeOfBox(index), d1).accepted) m_view.setValueText(index, m_previousText[i]);
        }
    }
    for (int k = 0; k < 4; ++k) m_previousText[static_cast<std::size_t>(k)] = m_view.valueText(k);
    showEnterButton(-1);
    if (m_loaded) showResultsAndDiagrams();
    m_inEntry = false;
}

void MainLogic::showResults() {
    const ResultTexts t = formatResults(m_state, m_table.current());
    for (int i : {2, 3, 1, 0}) m_view.setValueText(i, t.values[static_cast<std::size_t>(i)]);
    m_view.setOffsetText(0, t.offsets[0]);
    m_view.setOffsetText(1, t.offsets[1]);
    if (m_resultsListener && m_listenerHeld == 0) m_resultsListener();
}

}  // namespace pdc
