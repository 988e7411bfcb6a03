#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLockFile>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

bool acquireInstanceLock() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    g_instanceLock = std::make_unique<QLockFile>(folder + QStringLiteral("/projection-distance-calculator.lock"));
    g_instanceLock->setStaleLockTime(0);  // a lock whose process is gone is stale at once
    return g_instanceLock->tryLock(0);
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Also names the user's data folder, which projcalc finds without Qt.
    QApplication::setApplicationName(QString::fromLatin1(pdc::ProgramDataName));
    QGuiApplication::setDesktopFileName(QStringLiteral("projection-calculator"));  // its menu entry and icon
    QApplication::setFont(pdc::layoutFont());

    if (!acquireInstanceLock()) {
        return 0;
    }
    pdc::QtDialogs dialogs([] { endProgram(1); });
    pdc::MainWindow window(dialogs);
    dialogs.setOwner(&window);
    const std::string dataFolder =
        pdc::chooseDataFolder(QCoreApplication::applicationDirPath().toStdString(),
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    if (!window.startUp(dataFolder)) endProgram(1);
    if (qEnvironmentVariableIsSet("PDC_QUIT_AFTER_FIRST_FRAME")) pdc::quitAfterFirstFrame(window);
    window.show();
    const int code = app.exec();
    g_instanceLock.reset();
    return code;
}
