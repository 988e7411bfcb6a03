#include "window/value_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <utility>

namespace pdc {

namespace {
bool movesWithinWindow(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}
}  // namespace

ValueBox::ValueBox(QWidget* parent, Handlers handlers) : QLineEdit(parent), m_handlers(std::move(handlers)) {}

void ValueBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool owed = std::exchange(m_gotFocusOwed, false);
    if (!m_handlers.gotFocus) return;
    if (movesWithinWindow(event->reason()) || (owed && event->reason() == Qt::ActiveWindowFocusReason)) {
        m_handlers.gotFocus();
    }
}

void ValueBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!m_handlers.lostFocus || !movesWithinWindow(event->reason())) return;
    // Qt has made the new control the focus widget already; it sends the focus-in once this
    // returns, but only if nothing (a message box) has taken the focus meanwhile. The window's
    // activation then brings the focus back to that box, and that focus-in is the box's step.
    const QPointer<QWidget> movingTo = QApplication::focusWidget();
    m_handlers.lostFocus();
    auto* box = dynamic_cast<ValueBox*>(movingTo.data());
    if (box && box != this && QApplication::focusWidget() != box) box->m_gotFocusOwed = true;
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_handlers.keyDown) m_handlers.keyDown(enter);
    if (!enter) QLineEdit::keyPressEvent(event);
}

}  // namespace pdc
