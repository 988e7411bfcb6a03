#include "window/value_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace pdc {

namespace {
bool movesWithinWindow(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}
}  // namespace

ValueBox::ValueBox(QWidget* parent, Handlers handlers) : QLineEdit(parent), m_handlers(std::move(handlers)) {}

void ValueBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (m_handlers.gotFocus && movesWithinWindow(event->reason())) m_handlers.gotFocus();
}

void ValueBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (m_handlers.lostFocus && movesWithinWindow(event->reason())) m_handlers.lostFocus();
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_handlers.keyDown) m_handlers.keyDown(enter);
    if (!enter) QLineEdit::keyPressEvent(event);
}

}  // namespace pdc
