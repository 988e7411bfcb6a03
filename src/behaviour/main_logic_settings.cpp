#include "behaviour/main_logic.h"

#include <utility>

namespace pdc {

void MainLogic::choosePrecision(Precision precision) {
    if (precision == m_state.precision) return;
    m_state.precision = precision;
    if (!m_settingsFile.empty()) {
        if (const Failure err = writeSettingsFile(m_settingsFile, {precision})) reportError(*err);
    }
    if (!m_loaded) return;
    // A menu leaves the focus where it is: a box with a typed, not entered, text keeps it.
    const bool typing = m_focusedBox && m_view.valueText(*m_focusedBox) != m_previousText[*m_focusedBox];
    const std::optional<Box> held = std::exchange(m_heldBox, typing ? m_focusedBox : std::nullopt);
    showResultsAndDiagrams();
    // Leaving a box later must not enter the figure it now shows at the new precision.
    for (Box box : AllBoxes) {
        if (box != m_heldBox) m_previousText[box] = m_view.valueText(box);
    }
    m_heldBox = held;
}

void MainLogic::useSettingsFile(const std::string& path) {
    // The file's own choice is taken, not written back.
    m_settingsFile.clear();
    choosePrecision(readSettingsFile(path).precision);
    m_settingsFile = path;
}

}  // namespace pdc
