#pragma once

#include <QObject>
#include <functional>
#include <string>

class QSocketNotifier;

namespace pdc {

// The running window's ear for later starts of the program: a Unix socket beside the instance
// lock. A connection from the same user is a request to come to the front; nothing is read.
class InstanceServer : public QObject {
public:
    InstanceServer(std::string path, std::function<void()> onRequest, QObject* parent = nullptr);
    ~InstanceServer() override;

    // Starts serving; false when the socket can't be made (later starts then just end).
    bool listen();

private:
    void acceptOne();

    std::string m_path;
    std::function<void()> m_onRequest;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

// Asks the instance serving path to come to the front; false when none answered.
bool askRunningInstanceToRaise(const std::string& path);

}  // namespace pdc
