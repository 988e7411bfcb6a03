#pragma once

#include <QLineEdit>
#include <functional>

namespace pdc {

// A value box that reports focus moves between the window's controls and key presses. The focus
// leaving for a message box, a dialog, a menu or another application does not count, nor does
// it coming back, except to a box the user was moving to when a message interrupted the move.
class ValueBox : public QLineEdit {
public:
    struct Handlers {
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
        std::function<void(bool isEnter)> keyDown;
    };
    ValueBox(QWidget* parent, Handlers handlers);
    // From now on the box reports nothing: for the window's teardown.
    void cutHandlers() { m_handlers = {}; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Handlers m_handlers;
    bool m_gotFocusOwed = false;  // a move here was interrupted before Qt delivered the focus-in
};

}  // namespace pdc
