/*
 * Composes a page from a rendered picture with detail lines beneath it, and can save such a page
 * as a PDF. composePrintPage() returns the layout together with a paint function, which writePdf()
 * then runs on a PDF writer. The paint function takes its painter and area as arguments and works
 * out distances from that painter's device, so it is not tied to one resolution.
 */
#include "window/print_page.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPdfWriter>
#include <algorithm>

#include "common/text_file.h"
#include "common/version.h"

namespace pdc {

namespace {
constexpr double MarginMm = 15;
constexpr double GapBelowPictureMm = 8;
constexpr double LabelGapMm = 4;
constexpr double LineGapMm = 1.2;
constexpr double HeadingPoints = 12;
constexpr double BodyPoints = 10;

// Converts to device units through inches: 8 mm at 300 dots per inch is about 94.5.
double mm(const QPainter& p, double millimetres) { return millimetres / 25.4 * p.device()->logicalDpiY(); }

void paintDetails(QPainter& p, const QRectF& area, const std::vector<DetailLine>& lines, const QString& family) {
    QFont heading(family);
    heading.setPointSizeF(HeadingPoints);
    heading.setBold(true);
    QFont body(family);
    body.setPointSizeF(BodyPoints);
    QFont label = body;
    label.setBold(true);

    p.setPen(Qt::black);
    // The label font has to be set before measuring, since the loop below takes p.font(). The
    // widest label then sets one common left edge for the values.
    p.setFont(label);
    double labelWidth = 0;
    for (const DetailLine& l : lines)
        labelWidth = std::max(labelWidth,
                              QFontMetricsF(p.font(), p.device()).horizontalAdvance(QString::fromStdString(l.label)));
    const double valueLeft = area.left() + labelWidth + mm(p, LabelGapMm);

    double y = area.top();
    for (const DetailLine& l : lines) {
        if (l.label.empty()) {
            // A line without a label is a heading across the whole width.
            p.setFont(heading);
            const QRectF r(area.left(), y, area.width(), area.bottom() - y);
            // The height is measured with the heading font already set. r was made before y moves
            // on, so the text is still drawn at the old position.
            y += p.boundingRect(r, Qt::TextWordWrap, QString::fromStdString(l.value)).height();
            p.drawText(r, Qt::TextWordWrap, QString::fromStdString(l.value));
        } else {
            p.setFont(label);
            p.drawText(QRectF(area.left(), y, labelWidth, area.bottom() - y), Qt::AlignLeft,
                       QString::fromStdString(l.label));
            p.setFont(body);
            const QRectF r(valueLeft, y, area.right() - valueLeft, area.bottom() - y);
            // The wrapped value alone sets how far the next line moves down.
            y += p.boundingRect(r, Qt::TextWordWrap, QString::fromStdString(l.value)).height();
            p.drawText(r, Qt::TextWordWrap, QString::fromStdString(l.value));
        }
        y += mm(p, LineGapMm);
    }
}
}  // namespace

QPageLayout pageLayoutFor(const QLocale& locale) {
    // A4 stands unless the territory is listed below, so an unknown one gets A4 too.
    QPageSize::PageSizeId paper = QPageSize::A4;
    switch (locale.territory()) {
        case QLocale::UnitedStates:
        case QLocale::Canada:
        case QLocale::Mexico:
        case QLocale::Chile:
        case QLocale::Colombia:
        case QLocale::Venezuela:
        case QLocale::Philippines:
        case QLocale::PuertoRico:
            paper = QPageSize::Letter;
            break;
        default:
            break;
    }
    // On A4, 210 mm wide, these margins leave 180 mm for the picture.
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                       QPageLayout::Millimeter);
}

PrintPage composePrintPage(RenderClientArea render, QSize clientSize, std::vector<DetailLine> details,
                           const QString& fontFamily) {
    PrintPage page;
    page.layout = pageLayoutFor(QLocale());
    // Everything is captured by value, so the page can be painted after the arguments are gone.
    page.paint = [render = std::move(render), clientSize, details = std::move(details), fontFamily](
                     QPainter& p, const QRectF& area) {
        // One scale for both directions keeps the proportions: a 900 x 600 client area on a width
        // of 1800 is drawn 1800 x 1200. The client width must be above zero.
        const double scale = area.width() / clientSize.width();
        const QRectF picture(area.topLeft(), QSizeF(area.width(), clientSize.height() * scale));
        render(p, picture);
        const double top = picture.bottom() + mm(p, GapBelowPictureMm);
        paintDetails(p, QRectF(area.left(), top, area.width(), area.bottom() - top), details, fontFamily);
    };
    return page;
}

Failure writePdf(const std::string& path, const PrintPage& page) {
    // Made in memory and saved like every other file: the toolkit's own save can lose a failed
    // last write on a full disk and still report success.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The block destroys the painter and then the writer before the buffer's bytes are used.
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromLatin1(version::ProgramTitle));
        writer.setTitle(QString::fromLatin1(version::ProgramTitle));
        writer.setPageLayout(page.layout);
        QPainter painter;
        if (painter.begin(&writer)) {
            // The painter's origin already lies inside the margins, so the area starts at (0, 0)
            // and takes just the size of the printable rectangle.
            page.paint(painter, QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size()));
            painted = painter.end();
        }
    }
    // Returns before the file is touched, so a failed painting leaves an existing file at path as
    // it was.
    if (!painted) return errors::deviceIo(path + ": the PDF could not be written");
    return writeFileAtomically(path, pdf.toStdString());
}

}  // namespace pdc
