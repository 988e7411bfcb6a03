// Writes the program icon as PNG files for the desktop's icon theme: write_icons FOLDER SIZE...
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "window/pictures.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: write_icons FOLDER SIZE...\n");
        return 2;
    }
    // Must come before the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString file = folder + QStringLiteral("/projection-calculator-%1.png").arg(size);
        // atoi gives 0 for a word such as abc, so that is refused like a negative size. Icons
        // written before a failure stay.
        if (size <= 0 || !pdc::pictures::programIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "write_icons: can't write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
