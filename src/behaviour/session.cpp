/*
 * Drives the window's logic by turning simulated user actions into commands sent to MainLogic.
 * Gestures puts typed text into the view and keeps the focus record, so that FocusOut and FocusIn
 * go out in the order a toolkit would give. Session queues the answer to a dialog before sending
 * the command that asks for it, and drops what is left afterwards. state() then gathers the logic,
 * the view and the recorded dialogs into one value.
 */
#include "behaviour/session.h"

#include "behaviour/view_state_of.h"

namespace pdc {

// The box is copied out because reset() empties m_focus before the command naming it goes out. A
// second call in a row finds no focus and sends nothing.
void Gestures::leaveBox() {
    if (!m_focus) return;
    const Box box = *m_focus;
    m_focus.reset();
    m_logic.send(command::FocusOut{box});
}

void Gestures::focus(Box box) {
    if (m_focus == box) return;
    leaveBox();
    m_focus = box;
    m_logic.send(command::FocusIn{box});
}

// The text goes into the view first, since the Key command carries only the box and whether it was
// Enter.
void Gestures::type(Box box, const std::string& text) {
    m_view.typeValueText(box, text);
    m_logic.send(command::Key{box, false});
}

void Gestures::typeInto(Box box, const std::string& text) {
    focus(box);
    typeAndEnter(box, text);
}

void Gestures::clickAndType(Box box, const std::string& text) {
    // Set directly, because focus() returns early for a box that already has the focus and would
    // send no FocusIn.
    m_focus = box;
    m_logic.send(command::FocusIn{box});
    typeAndEnter(box, text);
}

void Gestures::typeAndEnter(Box box, const std::string& text) {
    m_view.typeValueText(box, text);
    pressEnter(box);
}

// The members are built in the order the class declares them: the view and dialogs before the
// logic that takes them, the logic before the gestures. Reordering the declarations would hand out
// references to unbuilt objects.
Session::Session() : m_logic(m_view, m_dialogs), m_gestures(m_logic, m_view) {}

bool Session::start(const std::string& folder) { return m_logic.startUp(folder); }

bool Session::pickModel(const std::string& name) {
    // Names must match exactly; of duplicates, the first row wins.
    for (std::size_t i = 0; i < m_view.modelList.size(); ++i) {
        if (m_view.modelList[i] == name) return pickRow(static_cast<int>(i));
    }
    return false;
}

bool Session::pickRow(int row) {
    // Checked before leaveBox(), so a refused row neither moves the focus nor sends a command.
    if (row < 0 || row >= static_cast<int>(m_view.modelList.size())) return false;
    m_gestures.leaveBox();
    m_logic.send(command::PickModel{row});
    return true;
}

void Session::clickOption(OptionButton button) {
    // A disabled zoom button takes no click: the focus stays in the box, and nothing runs.
    if (button.group == OptionGroup::Zoom && !m_logic.zoomOptionsEnabled()) return;
    m_gestures.leaveBox();
    m_logic.send(command::Option{button});
}

void Session::chooseAspect(const AspectTerms& terms) {
    if (const auto option = aspectOptionOf(terms)) {
        clickOption(*option);
        return;
    }
    menuAspect(terms);
}

void Session::answerOtherAspect(const AspectEntry& typed) {
    // Cleared before as well as after: an answer left over from elsewhere would otherwise be first
    // in the list, and an untaken one could answer a later question.
    m_dialogs.aspectAnswers.clear();
    m_dialogs.aspectAnswers.push_back(typed);
    m_logic.send(command::OtherAspect{});
    m_dialogs.aspectAnswers.clear();
}

void Session::withFile(const std::string& path, const Command& gesture) {
    m_dialogs.fileAnswers.clear();
    m_dialogs.fileAnswers.push_back(path);
    m_logic.send(gesture);
    m_dialogs.fileAnswers.clear();
}

void Session::open(const std::string& path) { withFile(path, command::Open{}); }

void Session::save(const std::string& path) { withFile(path, command::Save{}); }

void Session::saveAs(const std::string& path) { withFile(path, command::SaveAs{}); }

void Session::installCatalogue(const std::string& path) { withFile(path, command::ReplaceCatalogue{}); }

void Session::removeSelectedModel(std::optional<bool> answer) {
    m_dialogs.confirmations.clear();
    // Tests whether an answer was given, not its value: false is queued as a "no", while nullopt
    // leaves the list empty.
    if (answer) m_dialogs.confirmations.push_back(*answer);
    m_logic.send(command::RemoveModel{});
    m_dialogs.confirmations.clear();
}

ViewState Session::state() const {
    ViewState s = viewStateOf(m_logic, m_view);
    s.ended = s.ended || m_dialogs.ended;
    s.messageTitle = m_dialogs.messageTitle;
    for (const auto& m : m_dialogs.messages)
        s.messages.push_back({m.text, m.detail, m.icon == MessageIcon::Critical, m.key.key, m.key.values});
    using Unanswered = RecordingDialogs::Unanswered;
    // back() needs an entry, so an unanswered mark of either kind must go with a recorded
    // question.
    if (m_dialogs.unanswered == Unanswered::Aspect) {
        const AspectEntry& asked = m_dialogs.aspectAsked.back();
        const AspectDialogTexts& t = m_dialogs.aspectTexts;
        s.askAspect = AspectQuestion{asked.width, asked.height, t.title, t.width, t.height};
    }
    if (m_dialogs.unanswered == Unanswered::Confirmation) s.askConfirm = m_dialogs.questions.back();
    return s;
}

}  // namespace pdc
