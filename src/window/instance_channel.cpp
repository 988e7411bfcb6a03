#include "window/instance_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstring>
#include <optional>

namespace pdc {

namespace {
std::optional<sockaddr_un> socketAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool fromThisUser(int connection) {
    ucred peer{};
    socklen_t length = sizeof(peer);
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}
}  // namespace

InstanceServer::InstanceServer(std::string path, std::function<void()> onRequest, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_onRequest(std::move(onRequest)) {}

InstanceServer::~InstanceServer() {
    if (m_fd < 0) return;
    ::close(m_fd);
    ::unlink(m_path.c_str());
}

bool InstanceServer::listen() {
    const auto address = socketAddress(m_path);
    if (!address || m_fd >= 0) return false;
    // Only the lock holder gets here, so a socket left at the path is a crashed run's; any other
    // kind of file is not ours to remove.
    struct stat st {};
    if (::lstat(m_path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode) || ::unlink(m_path.c_str()) != 0) return false;
    }
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) return false;
    const mode_t oldMask = ::umask(0077);
    const bool bound = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(m_fd, 4) != 0) {
        ::close(m_fd);
        m_fd = -1;
        if (bound) ::unlink(m_path.c_str());
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceServer::acceptOne);
    return true;
}

void InstanceServer::acceptOne() {
    const int connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    const bool trusted = fromThisUser(connection);
    ::close(connection);
    if (trusted) m_onRequest();
}

bool askRunningInstanceToRaise(const std::string& path) {
    const auto address = socketAddress(path);
    if (!address) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    ::close(fd);
    return answered;
}

}  // namespace pdc
