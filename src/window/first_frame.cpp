/*
 * Hooks a one-shot event filter onto a window: the first paint event removes the filter and queues
 * the callback; quitting is the same hook with quit as its callback.
 */
#include "window/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pdc {

namespace {
class FirstFrame : public QObject {
public:
    FirstFrame(QObject* parent, std::function<void()> then) : QObject(parent), m_then(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint event has been handled, so the frame is really out.
            QTimer::singleShot(0, QCoreApplication::instance(), m_then);
        }
        // False passes the event on, so the window still paints itself.
        return false;
    }

private:
    std::function<void()> m_then;
};
}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
    // The window, as parent, deletes the filter.
    window.installEventFilter(new FirstFrame(&window, std::move(then)));
}

void quitAfterFirstFrame(QWidget& window) { afterFirstFrame(window, &QCoreApplication::quit); }

}  // namespace pdc
