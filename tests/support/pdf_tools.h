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

// The size in pixels of every bitmap in the PDF; an empty size alone when it cannot be read.
inline QList<QSize> pdfImageSizes(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {QSize()};
    QList<QSize> sizes;
    // page num type width height ...; two header lines.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (f.size() > 4) sizes.append(QSize(f[3].toInt(), f[4].toInt()));
    }
    return sizes;
}

// The page size of the PDF's first page in points, as pdfinfo reports it ("595.276 x 841.89").
inline QString pdfPageSize(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+ x [0-9.]+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1) : QString();
}

// Every bitmap in the PDF is a small picture or a strip of a control's frame, none the size of a
// diagram: the window's lines and text are drawn, not pasted as one picture.
inline bool pdfHasNoLargeBitmap(const QString& pdf) {
    for (const QSize& s : pdfImageSizes(pdf)) {
        if (s.isEmpty() || std::min(s.width(), s.height()) > 60) return false;
    }
    return true;
}

}  // namespace pdc::testing
