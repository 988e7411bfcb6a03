#pragma once

#include <string>
#include <vector>

#include "behaviour/headless_view.h"
#include "behaviour/main_logic.h"

namespace pdc::cli {

// The window without a display, driven as a mouse user drives it: a value box keeps the focus
// after Enter, and clicking an option or the model list takes the focus away from it.
class Session {
public:
    Session();

    bool start(const std::string& folder);

    // Each returns false when the action cannot be done (an unknown model, a row out of range).
    bool pickModel(const std::string& name);
    bool pickRow(int row);
    void clickOption(OptionGroup group, int index);
    void typeInto(int box, const std::string& text);
    void open(const std::string& path);
    void saveAs(const std::string& path);
    void installCatalogue(const std::string& path);

    const MainLogic& logic() const { return m_logic; }
    const HeadlessView& view() const { return m_view; }
    const std::vector<RecordingDialogs::Shown>& messages() const { return m_dialogs.messages; }
    void clearMessages() { m_dialogs.messages.clear(); }
    bool ended() const { return m_dialogs.ended; }

private:
    void leaveBox();

    HeadlessView m_view;
    RecordingDialogs m_dialogs;
    MainLogic m_logic;
    int m_focus = -1;  // the value box holding the focus, or -1
};

}  // namespace pdc::cli
