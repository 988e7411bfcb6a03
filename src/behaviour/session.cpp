/*
 * Plays a user's gestures against the main logic. Gestures remembers which value box has the focus
 * and tells the logic when it changes; Session owns the view, dialogs and logic, and takes the
 * focus away before a model or option click.
 */
#include "behaviour/session.h"

namespace pdc {

void Gestures::leaveBox() {
    if (!m_focus) return;
    const Box box = *m_focus;
    // Cleared before the logic is told, so m_focus is already empty while lostFocus runs.
    m_focus.reset();
    m_logic.lostFocus(box);
}

void Gestures::typeInto(Box box, const std::string& text) {
    if (m_focus != box) {
        leaveBox();
        m_focus = box;
        m_logic.gotFocus(box);
    }
    typeAndEnter(box, text);
}

void Gestures::clickAndType(Box box, const std::string& text) {
    m_focus = box;
    m_logic.gotFocus(box);
    typeAndEnter(box, text);
}

void Gestures::typeAndEnter(Box box, const std::string& text) {
    // The text must be in the view first, since keyDown passes only the box.
    m_view.setValueText(box, text);
    m_logic.keyDown(box, true);
}

Session::Session() : m_logic(m_view, m_dialogs), m_gestures(m_logic, m_view) {}

bool Session::start(const std::string& folder) { return m_logic.startUp(folder); }

bool Session::pickModel(const std::string& name) {
    for (std::size_t i = 0; i < m_view.modelList.size(); ++i) {
        // With duplicate names the first row is picked.
        if (m_view.modelList[i] == name) return pickRow(static_cast<int>(i));
    }
    return false;
}

bool Session::pickRow(int row) {
    // Tested before leaveBox, so a bad row leaves the focus alone.
    if (row < 0 || row >= static_cast<int>(m_view.modelList.size())) return false;
    m_gestures.leaveBox();
    m_logic.modelPicked(row);
    return true;
}

void Session::clickOption(OptionButton button) {
    // A disabled zoom button takes no click: the focus stays in the box, and nothing runs.
    if (button.group == OptionGroup::Zoom && !m_logic.zoomOptionsEnabled()) return;
    m_gestures.leaveBox();
    m_logic.optionClicked(button);
}

void Session::chooseAspect(const AspectTerms& terms) {
    if (const auto option = aspectOptionOf(terms)) {
        clickOption(*option);
        return;
    }
    m_logic.chooseAspect(terms);
}

void Session::open(const std::string& path) {
    // Queued before the call, so the answer is waiting when the logic asks for a file.
    m_dialogs.fileAnswers.push_back(path);
    m_logic.openCalculation();
}

void Session::saveAs(const std::string& path) {
    m_dialogs.fileAnswers.push_back(path);
    m_logic.menuSaveAs();
}

void Session::installCatalogue(const std::string& path) {
    m_dialogs.fileAnswers.push_back(path);
    m_logic.replaceModelInfo();
}

}  // namespace pdc
