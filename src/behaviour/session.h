#pragma once

#include <optional>
#include <string>
#include <vector>

#include "behaviour/headless_view.h"
#include "behaviour/main_logic.h"

namespace pdc {

// A user's gestures on the window's behaviour, whatever shows it: the headless view or a real
// window. The one "type a value into a box" sequence of the command line, the tests, the fuzz
// targets and the benchmarks.
class Gestures {
public:
    Gestures(MainLogic& logic, MainView& view) : m_logic(logic), m_view(view) {}

    // Types over the box's text and presses Enter, as a keyboard user: the focus moves only when
    // another box holds it (that box loses it first), and the box keeps it after Enter.
    void typeInto(Box box, const std::string& text);
    // Clicks into the box first, so that it gets the focus even when it has it already, then types
    // over its text and presses Enter. The box that held the focus is not told.
    void clickAndType(Box box, const std::string& text);
    // The focus leaves the value boxes, as a click on an option or the model list takes it.
    void leaveBox();

private:
    void typeAndEnter(Box box, const std::string& text);

    MainLogic& m_logic;
    MainView& m_view;
    std::optional<Box> m_focus;  // the value box holding the focus
};

// The window without a display, driven as a mouse user drives it: a value box keeps the focus
// after Enter, and clicking an option or the model list takes the focus away from it (a
// disabled option takes no click).
class Session {
public:
    Session();

    bool start(const std::string& folder);
    // The shipped files, which a catalogue change never writes through a link.
    void setShippedFolder(const std::string& folder) { m_logic.setShippedFolder(folder); }

    // Each returns false when the action cannot be done (an unknown model, a row out of range).
    bool pickModel(const std::string& name);
    bool pickRow(int row);
    void clickOption(OptionButton button);
    // 4 : 3 and 5 : 4 click their option buttons; any other ratio is the menu's, which takes no focus.
    void chooseAspect(const AspectTerms& terms);
    void typeInto(Box box, const std::string& text) { m_gestures.typeInto(box, text); }
    void clickAndType(Box box, const std::string& text) { m_gestures.clickAndType(box, text); }
    void open(const std::string& path);
    void saveAs(const std::string& path);
    void installCatalogue(const std::string& path);
    bool setGain(double gain) { return m_logic.setScreenGain(gain); }
    bool setRoom(const RoomSettings& room) { return m_logic.setRoom(room); }

    const MainLogic& logic() const { return m_logic; }
    const HeadlessView& view() const { return m_view; }
    const std::vector<RecordingDialogs::Shown>& messages() const { return m_dialogs.messages; }
    void clearMessages() { m_dialogs.messages.clear(); }
    bool ended() const { return m_dialogs.ended; }

private:
    HeadlessView m_view;
    RecordingDialogs m_dialogs;
    MainLogic m_logic;
    Gestures m_gestures;
};

}  // namespace pdc
