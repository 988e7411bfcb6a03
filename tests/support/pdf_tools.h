#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace pdc::testing {

// The text of a PDF as pdftotext reads it, "" when it cannot be read.
inline QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each bitmap in the PDF: its size in pixels and its resolution on the page (pixels per inch);
// one empty entry when the PDF cannot be read.
struct PdfImage {
    QSize size;
    int ppi = 0;
};
inline QList<PdfImage> pdfImages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {PdfImage{}};
    QList<PdfImage> images;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...; two header lines.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (f.size() > 13) images.append({QSize(f[3].toInt(), f[4].toInt()), std::min(f[12].toInt(), f[13].toInt())});
    }
    return images;
}

// The window's lines and text are drawn, not pasted as a screen picture: every bitmap on the page,
// the smallest included, is at 300 pixels per inch or more.
inline bool pdfHasNoCoarseBitmap(const QString& pdf) {
    for (const PdfImage& image : pdfImages(pdf)) {
        if (image.size.isEmpty() || image.ppi < 300) return false;
    }
    return true;
}

}  // namespace pdc::testing
