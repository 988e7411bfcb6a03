// A bare Qt window of the main window's size, shown and closed after its first frame.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "behaviour/design_sizes.h"
#include "window/first_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto* client = new QWidget(&window);
    client->setFixedSize(pdc::design::ClientWidth, pdc::design::ClientHeight);
    window.setCentralWidget(client);
    pdc::quitAfterFirstFrame(window);
    window.show();
    return app.exec();
}
