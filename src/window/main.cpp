#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/run_error.h"
#include "files/data_folder.h"
#include "window/first_frame.h"
#include "window/layout_font.h"
#include "window/main_window.h"
#include "window/qt_dialogs.h"

namespace {
std::unique_ptr<QLockFile> g_instanceLock;

// The one way out: the single-instance lock is released on every end.
[[noreturn]] void endProgram(int code) {
    g_instanceLock.reset();
    std::fflush(nullptr);
    std::_Exit(code);
}

enum class InstanceLock { Acquired, HeldByAnother, Failed };

InstanceLock acquireInstanceLock(QString& path) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    path = folder + QStringLiteral("/projection-distance-calculator.lock");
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
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Also names the user's data folder, which projcalc finds without Qt.
    QApplication::setApplicationName(QString::fromLatin1(pdc::ProgramDataName));
    QGuiApplication::setDesktopFileName(QStringLiteral("projection-calculator"));  // its menu entry and icon
    QApplication::setFont(pdc::layoutFont());

    QString lockPath;
    const InstanceLock lock = acquireInstanceLock(lockPath);
    // Only a lock held by a running instance ends this one, silently.
    if (lock == InstanceLock::HeldByAnother) return 0;
    pdc::QtDialogs dialogs([] { endProgram(1); });
    pdc::MainWindow window(dialogs);
    dialogs.setOwner(&window);
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    const std::string dataFolder = pdc::chooseDataFolder(
        programFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    window.logic().setShippedCatalogue(pdc::shippedCatalogue(programFolder));
    if (!window.startUp(dataFolder)) endProgram(1);
    if (qEnvironmentVariableIsSet("PDC_QUIT_AFTER_FIRST_FRAME")) pdc::quitAfterFirstFrame(window);
    window.show();
    if (lock == InstanceLock::Failed) {
        const std::string report = pdc::errorReportText(pdc::errors::pathFileAccess(
            "the single-instance lock can't be made, so a second start is not detected: " + lockPath.toStdString()));
        std::fprintf(stderr, "%s\n", report.c_str());
        QTimer::singleShot(0, &window, [&dialogs, report] { dialogs.showMessage(report, pdc::MessageIcon::Critical); });
    }
    const int code = app.exec();
    g_instanceLock.reset();
    return code;
}
