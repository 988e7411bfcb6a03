#pragma once

#include <optional>
#include <string>
#include <vector>

#include "behaviour/command.h"
#include "behaviour/headless_view.h"
#include "behaviour/main_logic.h"
#include "report/view_state.h"

namespace pdc {

// A user's gestures on the window's behaviour, whatever shows it: the headless view or a real
// window. It keeps which value box holds the focus, and sends the focus moves a toolkit would
// report with each gesture. The one "type a value into a box" sequence of the command line, the
// page, the tests, the fuzz targets and the benchmarks.
class Gestures {
public:
    Gestures(MainLogic& logic, MainView& view) : m_logic(logic), m_view(view) {}

    // The focus moves into the box from another control (the box holding it loses it first); the
    // focus coming back to the box that holds it is no move.
    void focus(Box box);
    // The box's text as typed so far; the key that typed it went to the box.
    void type(Box box, const std::string& text);
    void pressEnter(Box box) { m_logic.send(command::Key{box, true}); }
    void clickEnterButton(Box box) { m_logic.send(command::EnterButton{box}); }
    // Types over the box's text and presses Enter, as a keyboard user: the focus moves only when
    // another box holds it (that box loses it first), and the box keeps it after Enter.
    void typeInto(Box box, const std::string& text);
    // Clicks into the box first, so that it gets the focus even when it has it already, then types
    // over its text and presses Enter. The box that held the focus is not told.
    void clickAndType(Box box, const std::string& text);
    // The focus leaves the value boxes, as a click on an option or the model list takes it.
    void leaveBox();
    std::optional<Box> focusedBox() const { return m_focus; }

private:
    void typeAndEnter(Box box, const std::string& text);

    MainLogic& m_logic;
    MainView& m_view;
    std::optional<Box> m_focus;  // the value box holding the focus
};

// The window without a display, driven as a mouse user drives it: a value box keeps the focus
// after Enter, and clicking an option or the model list takes the focus away from it (a
// disabled option takes no click); a menu leaves it where it is. A question a gesture asks is
// answered from what was given with the gesture, and cancelled when nothing was.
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
    // An entry of the Aspect ratio menu, 4 : 3 and 5 : 4 included: the focus stays in its box.
    void menuAspect(const AspectTerms& terms) { m_logic.send(command::Aspect{terms}); }
    // Aspect ratio > Other… answered with the terms typed.
    void answerOtherAspect(const AspectEntry& typed);
    void typeInto(Box box, const std::string& text) { m_gestures.typeInto(box, text); }
    void clickAndType(Box box, const std::string& text) { m_gestures.clickAndType(box, text); }
    Gestures& gestures() { return m_gestures; }
    void open(const std::string& path);
    // Save writes to the file opened or saved last, or else to path; Save as always to path.
    void save(const std::string& path);
    void saveAs(const std::string& path);
    void installCatalogue(const std::string& path);
    // Option > Remove model..., answered yes or no; with no answer the question stays unanswered.
    void removeSelectedModel(std::optional<bool> answer);
    bool setGain(double gain) { return m_logic.setScreenGain(gain); }
    bool setRoom(const RoomSettings& room) { return m_logic.send(command::SetRoom{room}); }
    // Any other gesture that asks nothing.
    bool send(const Command& gesture) { return m_logic.send(gesture); }

    const MainLogic& logic() const { return m_logic; }
    // For setting the session up before start().
    MainLogic& logic() { return m_logic; }
    const HeadlessView& view() const { return m_view; }
    HeadlessView& view() { return m_view; }
    RecordingDialogs& dialogs() { return m_dialogs; }
    const std::vector<RecordingDialogs::Shown>& messages() const { return m_dialogs.messages; }
    // The view as one value, with the messages shown and the question left unanswered.
    ViewState state() const;
    void clearMessages() { m_dialogs.messages.clear(); }
    bool ended() const { return m_dialogs.ended; }

private:
    // The gesture with a file answer for its chooser; an answer it did not take is dropped.
    void withFile(const std::string& path, const Command& gesture);

    HeadlessView m_view;
    RecordingDialogs m_dialogs;
    MainLogic m_logic;
    Gestures m_gestures;
};

}  // namespace pdc
