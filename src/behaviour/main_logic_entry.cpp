#include "behaviour/main_logic.h"

#include "calc/geometry.h"
#include "calc/result_display.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

void MainLogic::showEnterButton(std::optional<Box> shown) {
    for (Box box : AllBoxes) m_view.setEnterButtonVisible(box, false);
    if (shown) m_view.setEnterButtonVisible(*shown, true);
}

void MainLogic::gotFocus(Box box) {
    m_focusedBox = box;
    showEnterButton(box);
    m_previousText[box] = m_view.valueText(box);
    m_view.selectAllValueText(box);
}

void MainLogic::keyDown(Box box, bool isEnter) {
    showEnterButton(box);
    if (isEnter) lostFocus(box);
}

void MainLogic::lostFocus(Box box) { entry(box); }

void MainLogic::enterClicked(Box box) { entry(box); }

void MainLogic::keepBoxTexts() {
    for (Box box : AllBoxes) m_previousText[box] = m_view.valueText(box);
}

void MainLogic::entry(Box box) {
    // A message box shown by the entry must not start it a second time.
    if (m_inEntry) return;
    m_inEntry = true;
    const std::string text = m_view.valueText(box);
    if (text != m_previousText[box]) {
        const auto value = readEnteredValue(text, m_state.precision);
        if (!value) {
            reportError(errors::overflow("\"" + text + "\" is too large a number"));
            m_view.setValueText(box, m_previousText[box]);
        } else {
            m_view.setValueText(box, enteredValueText(*value, m_state.precision));
            const double d1 = toInches(*value, m_state.unitIndex);
            if (!calcScreenSize(calcModeOfBox(box), d1).accepted) m_view.setValueText(box, m_previousText[box]);
        }
    }
    keepBoxTexts();
    m_focusedBox.reset();
    showEnterButton(std::nullopt);
    if (m_loaded) showResultsAndDiagrams();
    m_inEntry = false;
}

void MainLogic::showResults() {
    const ResultTexts t = formatResults(m_state, m_table.current());
    for (Box box : {Box::Width, Box::Height, Box::Diagonal, Box::Distance}) {
        // The box being typed into keeps its text; entering it later enters the typed value.
        if (box == m_heldBox) {
            m_previousText[box] = t.values[box];
        } else {
            m_view.setValueText(box, t.values[box]);
        }
    }
    m_view.setOffsetText(0, t.offsets[0]);
    m_view.setOffsetText(1, t.offsets[1]);
    if (m_resultsListener && m_listenerHeld == 0) m_resultsListener();
}

}  // namespace pdc
