#include <QApplication>
#include <QFont>
#include <QLockFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/run_error.h"
#include "common/version.h"
#include "files/data_folder.h"
#include "files/print_options.h"
#include "files/room_file.h"
#include "files/settings_file.h"
#include "window/first_frame.h"
#include "window/instance_channel.h"
#include "window/instance_folder.h"
#include "window/layout_font.h"
#include "window/main_window.h"
#include "window/pool_threads.h"
#include "window/qt_dialogs.h"

namespace {
std::unique_ptr<QLockFile> g_instanceLock;
std::unique_ptr<pdc::InstanceServer> g_instanceServer;

// The one way out: the single-instance lock and socket are released on every end.
[[noreturn]] void endProgram(int code) {
    g_instanceServer.reset();
    g_instanceLock.reset();
    std::fflush(nullptr);
    std::_Exit(code);
}

enum class InstanceLock { Acquired, HeldByAnother, Failed };

InstanceLock acquireInstanceLock(const QString& path) {
    if (path.isEmpty()) return InstanceLock::Failed;
    g_instanceLock = std::make_unique<QLockFile>(path);
    g_instanceLock->setStaleLockTime(0);  // a lock whose process is gone is stale at once
    if (g_instanceLock->tryLock(0)) return InstanceLock::Acquired;
    // Held means a lock file that names its holder; anything else at that path is no lock at all.
    qint64 pid = 0;
    QString host, application;
    const bool held =
        g_instanceLock->error() == QLockFile::LockFailedError && g_instanceLock->getLockInfo(&pid, &host, &application);
    return held ? InstanceLock::HeldByAnother : InstanceLock::Failed;
}

// The toolkit aborts without a display; say what is needed instead. A platform forced by the
// environment or the command line (offscreen, for the tests) is left to the toolkit.
bool displayAvailable(int argc, char** argv) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    }
    return false;
}

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
}  // namespace

int main(int argc, char** argv) {
    if (!displayAvailable(argc, argv)) {
        std::fputs(
            "projection-calculator: the window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set);"
            " projcalc does the same calculations without one\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Also names the user's data folder, which projcalc finds without Qt.
    QApplication::setApplicationName(QString::fromLatin1(pdc::ProgramDataName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(pdc::version::AppId));  // its menu entry and icon
    QApplication::setFont(pdc::layoutFont());
    // The raster engine splits large anti-aliased fills over the global pool, and every thread it
    // starts costs a stack and a malloc arena; one is enough until the window is out (the same
    // pixels, drawn in turn).
    const int poolThreads = QThreadPool::globalInstance()->maxThreadCount();
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    const pdc::InstanceFolder runtime = pdc::instanceFolder();
    const QString folder = QString::fromStdString(runtime.path);
    const QString lockPath =
        folder.isEmpty() ? QString() : folder + QStringLiteral("/projection-distance-calculator.lock");
    const std::string socketPath =
        folder.isEmpty() ? std::string()
                         : (folder + QStringLiteral("/projection-distance-calculator.socket")).toStdString();
    const InstanceLock lock = acquireInstanceLock(lockPath);
    // Only a lock held by a running instance ends this one: quietly once that one has come to the
    // front, with a line on standard error when it does not answer.
    if (lock == InstanceLock::HeldByAnother) {
        if (pdc::askRunningInstanceToRaise(socketPath)) return 0;
        std::fputs(
            "projection-distance-calculator: a running window does not answer, so it can't be brought to the"
            " front\n",
            stderr);
        return 1;
    }
    pdc::QtDialogs dialogs([] { endProgram(1); });
    pdc::MainWindow window(dialogs);
    dialogs.setOwner(&window);
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    const std::string userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    const std::string dataFolder = pdc::chooseDataFolder(programFolder, userFolder);
    window.logic().setShippedFolder(pdc::shippedFolderOf(programFolder));
    // A run that died while a print had the user's default switched left the options as they were;
    // only the lock's holder may give them back, no other window can be printing.
    if (lock == InstanceLock::Acquired) {
        if (const pdc::Failure err = pdc::recoverPrintOptions(dataFolder + "/" + pdc::PrintOptionsRecoveryName,
                                                              pdc::userPrintOptionsPath())) {
            std::fprintf(stderr, "%s\n", pdc::errorReportText(*err).c_str());
        }
    }
    if (!window.startUp(dataFolder)) endProgram(1);
    // The room is the user's, whichever folder the catalogue comes from.
    window.logic().useRoomFile(userFolder + "/" + pdc::RoomFileName);
    window.logic().useSettingsFile(userFolder + "/" + pdc::SettingsFileName);

    // Only the lock's holder serves the socket: without the lock, another window may own it.
    if (lock == InstanceLock::Acquired) {
        const bool quitWhenRaised = qEnvironmentVariableIsSet("PDC_QUIT_WHEN_RAISED");  // for the tests
        g_instanceServer = std::make_unique<pdc::InstanceServer>(socketPath, [&window, quitWhenRaised] {
            bringToFront(window);
            if (quitWhenRaised) QTimer::singleShot(0, &QCoreApplication::quit);
        });
        // Served only once the window is out, so start-up pays nothing for it.
        pdc::afterFirstFrame(window, [] { g_instanceServer->listen(); });
    }
    pdc::afterFirstFrame(window, [poolThreads] { QThreadPool::globalInstance()->setMaxThreadCount(poolThreads); });
    if (qEnvironmentVariableIsSet("PDC_QUIT_AFTER_FIRST_FRAME")) pdc::quitAfterFirstFrame(window);
    window.show();
    if (lock == InstanceLock::Failed) {
        const std::string where = runtime.path.empty() ? runtime.problem : lockPath.toStdString();
        const std::string report = pdc::errorReportText(pdc::errors::pathFileAccess(
            "the single-instance lock can't be made, so a second start is not detected: " + where));
        std::fprintf(stderr, "%s\n", report.c_str());
        QTimer::singleShot(0, &window, [&dialogs, report] { dialogs.showMessage(report, pdc::MessageIcon::Critical); });
    }
    const int code = app.exec();
    pdc::endPoolThreads();
    g_instanceServer.reset();
    g_instanceLock.reset();
    return code;
}
