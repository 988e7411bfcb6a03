#include "behaviour/session.h"

namespace pdc::cli {

Session::Session() : m_logic(m_view, m_dialogs) {}

bool Session::start(const std::string& folder) { return m_logic.startUp(folder); }

void Session::leaveBox() {
    if (m_focus < 0) return;
    const int box = m_focus;
    m_focus = -1;
    m_logic.lostFocus(box);
}

bool Session::pickModel(const std::string& name) {
    for (std::size_t i = 0; i < m_view.modelList.size(); ++i) {
        if (m_view.modelList[i] == name) return pickRow(static_cast<int>(i));
    }
    return false;
}

bool Session::pickRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_view.modelList.size())) return false;
    leaveBox();
    m_logic.modelPicked(row);
    return true;
}

void Session::clickOption(OptionGroup group, int index) {
    leaveBox();
    m_logic.optionClicked(group, index);
}

void Session::typeInto(int box, const std::string& text) {
    if (m_focus != box) {
        leaveBox();
        m_focus = box;
        m_logic.gotFocus(box);
    }
    m_view.setValueText(box, text);
    m_logic.keyDown(box, true);
}

void Session::open(const std::string& path) {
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

}  // namespace pdc::cli
