/*
 * Takes what the user types into the value boxes and writes calculated figures back into them.
 * gotFocus remembers the box's text in m_previousText; leaving the box, the Enter key and the
 * Enter button all end in entry, which recalculates only when the text differs from it. Refused
 * input brings the remembered text back.
 */
#include "behaviour/main_logic.h"

#include "calc/geometry.h"
#include "calc/result_display.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

// An empty shown equals no box, so std::nullopt hides the button everywhere.
void MainLogic::showEnterButton(std::optional<Box> shown) {
    showChange([&](WindowControls& c) {
        for (Box box : AllBoxes) c.enterVisible[box] = box == shown;
    });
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
            showChange([&](WindowControls& c) { c.values[box] = m_previousText[box]; });
        } else {
            showChange([&](WindowControls& c) { c.values[box] = enteredValueText(*value, m_state.precision); });
            // The calculation works in inches, whatever unit the boxes show.
            const double d1 = toInches(*value, m_state.unitIndex);
            if (!calcScreenSize(calcModeOfBox(box), d1).accepted)
                showChange([&](WindowControls& c) { c.values[box] = m_previousText[box]; });
        }
    }
    // From here the present texts count as entered, so leaving a box unchanged starts no
    // calculation.
    keepBoxTexts();
    m_focusedBox.reset();
    showEnterButton(std::nullopt);
    if (m_loaded) showResultsAndDiagrams();
    m_inEntry = false;
}

void MainLogic::showResults() {
    const ResultTexts t = formatResults(m_state, m_table.current());
    showChange([&](WindowControls& c) {
        for (Box box : {Box::Width, Box::Height, Box::Diagonal, Box::Distance}) {
            // The box being typed into keeps its text; entering it later enters the typed value.
            if (box == m_heldBox) {
                // Comparing with the new figure keeps the typed text counted as a change, unless
                // the two happen to be equal.
                m_previousText[box] = t.values[box];
            } else {
                c.values[box] = t.values[box];
            }
        }
        c.offsets = t.offsets;
    });
    // selectComparedModel raises m_listenerHeld while it recalculates in steps, then calls the
    // listener once itself.
    if (m_resultsListener && m_listenerHeld == 0) m_resultsListener();
}

}  // namespace pdc
