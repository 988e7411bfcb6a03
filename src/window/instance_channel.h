#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <string>

class QSocketNotifier;

namespace pdc {

// Where the single-instance lock and socket live: a folder only this user can enter.
struct InstanceFolder {
    std::string path;     // empty when none could be had
    std::string problem;  // then why not
};

// $XDG_RUNTIME_DIR when it is this user's own and closed to others; otherwise a folder of the
// user's own under the cache folder, made 0700 and checked for its owner and mode. Never a
// folder others can write to, where their files could stand in for the lock.
InstanceFolder instanceFolder();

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
