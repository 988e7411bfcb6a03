#include "window/instance_channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

#include "common/file_handles.h"
#include "common/number_text.h"
#include "files/data_folder.h"

namespace pdc {

namespace {
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the window says once it has come to the front.
constexpr std::string_view RaisedReply = "raised\n";
constexpr milliseconds FirstBackOff{50};
constexpr milliseconds LongestBackOff{1000};
constexpr milliseconds RetryPause{50};

struct SocketAddress {
    sockaddr_un address{};
    socklen_t length = 0;
    bool abstract = false;
};

// Stable across runs and builds, unlike std::hash: two starts must agree on the name.
std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// The path itself where it fits; otherwise an abstract name made from it, which only lives while
// its socket is open. Either way the peer's uid is checked.
SocketAddress socketAddress(const std::string& path) {
    SocketAddress a;
    a.address.sun_family = AF_UNIX;
    if (path.size() < sizeof(a.address.sun_path)) {
        std::memcpy(a.address.sun_path, path.c_str(), path.size() + 1);
        a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        return a;
    }
    const std::string hash = hexText(fnv1a(path), 16);
    const std::string name = std::string(ProgramDataName) + "-" + std::to_string(::geteuid()) + "-" + hash;
    std::memcpy(a.address.sun_path + 1, name.data(), name.size());
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    a.abstract = true;
    return a;
}

bool peerIsThisUser(int connection) {
    ucred peer{};
    socklen_t length = sizeof(peer);
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

// Waits for the descriptor to be ready for the events until the deadline.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    while (true) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

bool connected(int fd, const SocketAddress& address, Clock::time_point deadline) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.address), address.length) == 0) return true;
    if (errno != EINPROGRESS || !waitFor(fd, POLLOUT, deadline)) return false;
    int err = 0;
    socklen_t length = sizeof(err);
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &length) == 0 && err == 0;
}

// A connection to the server, made without blocking: a full backlog or a window not serving yet
// is tried again until the deadline. -1 when none was made.
int connectBy(const SocketAddress& address, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (connected(fd, address, deadline)) return fd;
        ::close(fd);
        std::this_thread::sleep_for(RetryPause);
    }
    return -1;
}
}  // namespace

InstanceServer::InstanceServer(std::string path, std::function<void()> onRequest, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_onRequest(std::move(onRequest)), m_backOff(FirstBackOff) {}

InstanceServer::~InstanceServer() {
    if (m_fd < 0) return;
    ::close(m_fd);
    if (!m_abstract) ::unlink(m_path.c_str());
}

bool InstanceServer::listen() {
    if (m_path.empty() || m_fd >= 0) return false;
    const SocketAddress address = socketAddress(m_path);
    m_abstract = address.abstract;
    // Only the lock holder gets here, so a socket left at the path is a crashed run's; any other
    // kind of file is not ours to remove.
    struct stat st {};
    if (!m_abstract && ::lstat(m_path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode) || ::unlink(m_path.c_str()) != 0) return false;
    }
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) return false;
    const mode_t oldMask = ::umask(0077);
    const bool bound = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address.address), address.length) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(m_fd, 4) != 0) {
        ::close(m_fd);
        m_fd = -1;
        if (bound && !m_abstract) ::unlink(m_path.c_str());
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceServer::acceptOne);
    return true;
}

void InstanceServer::acceptOne() {
    const FileDescriptor connection(::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!connection.valid()) {
        // Out of descriptors or memory the connection stays queued: trying again at once would spin.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED) backOff();
        return;
    }
    m_backOff = FirstBackOff;
    if (!peerIsThisUser(connection.get())) return;
    m_onRequest();
    // The reply fits the empty socket buffer of a fresh connection; a start that gave up is no matter.
    [[maybe_unused]] const ssize_t sent =
        ::send(connection.get(), RaisedReply.data(), RaisedReply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void InstanceServer::backOff() {
    m_notifier->setEnabled(false);
    QTimer::singleShot(m_backOff, this, [this] { m_notifier->setEnabled(true); });
    m_backOff = std::min(m_backOff * 2, LongestBackOff);
}

bool askRunningInstanceToRaise(const std::string& path, milliseconds wait) {
    if (path.empty()) return false;
    const auto deadline = Clock::now() + wait;
    const FileDescriptor fd(connectBy(socketAddress(path), deadline));
    // Anyone may bind an abstract name: only a window of this user is believed.
    if (!fd.valid() || !peerIsThisUser(fd.get())) return false;
    std::string reply;
    while (reply.size() < RaisedReply.size() && waitFor(fd.get(), POLLIN, deadline)) {
        char buf[16];
        const ssize_t n = ::recv(fd.get(), buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) break;
        if (n > 0) reply.append(buf, static_cast<std::size_t>(n));
    }
    return reply == RaisedReply;
}

}  // namespace pdc
