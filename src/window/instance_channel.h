#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <string>

class QSocketNotifier;

namespace pdc {

// The running window's ear for later starts of the program: a Unix socket beside the instance
// lock (an abstract name when the path is longer than a socket address holds). A connection from
// the same user is a request to come to the front; the window answers once it has.
class InstanceServer : public QObject {
public:
    InstanceServer(std::string path, std::function<void()> onRequest, QObject* parent = nullptr);
    ~InstanceServer() override;

    // Starts serving; false when the socket can't be made (later starts then say no one answers).
    bool listen();

private:
    void acceptOne();
    void backOff();

    std::string m_path;
    std::function<void()> m_onRequest;
    int m_fd = -1;
    bool m_abstract = false;
    std::chrono::milliseconds m_backOff;
    QSocketNotifier* m_notifier = nullptr;
};

// Asks the instance serving path to come to the front; true once it has said it did, false when
// no window of this user answered within the wait.
bool askRunningInstanceToRaise(const std::string& path,
                               std::chrono::milliseconds wait = std::chrono::milliseconds(2000));

}  // namespace pdc
