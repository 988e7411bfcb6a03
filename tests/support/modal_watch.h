#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <chrono>
#include <functional>

namespace pdc::testing {

// Acts on the next modal window as soon as it is up and active, polling instead of waiting a fixed
// time. A modal window still open when the limit runs out is closed, so that a test fails instead
// of hanging on a box it did not expect.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QDialog*)> act, std::chrono::milliseconds limit = std::chrono::seconds(10))
        : m_act(std::move(act)) {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start();
        m_limit.setSingleShot(true);
        QObject::connect(&m_limit, &QTimer::timeout, [this] { giveUp(); });
        m_limit.start(limit);
    }

    bool acted() const { return m_acted; }
    bool timedOut() const { return m_timedOut; }

private:
    void poll() {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || QApplication::activeWindow() != modal) return;
        stop();
        m_acted = true;
        m_act(modal);
    }
    void giveUp() {
        stop();
        m_timedOut = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
    void stop() {
        m_poll.stop();
        m_limit.stop();
    }

    std::function<void(QDialog*)> m_act;
    QTimer m_poll;
    QTimer m_limit;
    bool m_acted = false;
    bool m_timedOut = false;
};

}  // namespace pdc::testing
