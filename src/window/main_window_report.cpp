// The report to hand the customer: its details, its page, its print and its PDF.
#include "window/main_window.h"

#include <QAction>
#include <QDate>
#include <QMenu>

#include "behaviour/report_content.h"
#include "language/language_style.h"
#include "printing/print_module.h"
#include "window/picture_box.h"
#include "window/pictures.h"
#include "window/report_details_window.h"
#include "window/report_page.h"

namespace pdc {

namespace {
QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

CalendarDate today() {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

// Paints a view drawn in its own pixels into the target, scaled.
template <typename Draw>
void paintScaled(QPainter& p, const QRectF& target, QSizeF pixels, Draw draw) {
    p.save();
    p.translate(target.topLeft());
    // A view of 400 by 300 in a target of 200 by 150 gets the factor 0.5 both ways. The view's
    // size is the divisor, so neither side may be zero.
    p.scale(target.width() / pixels.width(), target.height() / pixels.height());
    // Filled after scaling and in the view's own pixels, so the white covers exactly the target.
    p.fillRect(QRectF(QPointF(0, 0), pixels), Qt::white);
    draw(p);
    p.restore();
}
}  // namespace

// Called by buildMenus once nmuFile exists; the entries land at the menu's current end.
void MainWindow::buildReportMenu() {
    mnuFileReportDetails = nmuFile->addAction(qtText(report_texts::DetailsMenu.englishDefault));
    mnuFilePrintReport = nmuFile->addAction(qtText(report_texts::PrintMenu.englishDefault));
    mnuFileExportReport = nmuFile->addAction(qtText(report_texts::ExportMenu.englishDefault));
    connect(mnuFileReportDetails, &QAction::triggered, this, &MainWindow::editReportDetails);
    connect(mnuFilePrintReport, &QAction::triggered, this, &MainWindow::printReport);
    connect(mnuFileExportReport, &QAction::triggered, this, &MainWindow::exportReportPdf);
}

void MainWindow::editReportDetails() {
    ReportDetailsWindow window(this, m_logic.texts(), m_logic.reportDetails());
    // The details reach the behaviour only when the dialog is accepted; cancelling leaves the old
    // ones.
    if (window.exec() == QDialog::Accepted) m_logic.setReportDetails(window.details());
}

PrintPage MainWindow::reportPage() {
    ReportContent content = reportContent(m_logic, today());
    ReportPictures views;
    // The layouts are drawn in the pixels of these images, so their sizes are the scale
    // paintScaled starts from.
    const QSizeF iso = picDraw1->image().size();
    const QSizeF side = picDraw2->image().size();
    // The layouts drawn now, as vectors: the page stays sharp at any zoom.
    views.isometric = [this, iso, layout = m_isometricDrawn](QPainter& p, const QRectF& target) {
        // The layout is a copy taken when the page was composed, so later changes in the window do
        // not alter this page. The painter is looked up when the page is painted, so the window
        // must still exist then. If either is missing, the view's place stays empty.
        if (!m_painter || !layout) return;
        paintScaled(p, target, iso, [&](QPainter& q) { m_painter->drawIsometricVectors(q, *layout); });
    };
    views.side = [this, side, layout = m_sideDrawn](QPainter& p, const QRectF& target) {
        if (!m_painter || !layout) return;
        paintScaled(p, target, side, [&](QPainter& q) { m_painter->drawSideVectors(q, *layout); });
    };
    // paintLogo is asked for the size the logo has in the window, and paintScaled fits that to the
    // page.
    const QSizeF logo = imgLogo->size();
    views.logo = [logo](QPainter& p, const QRectF& target) {
        paintScaled(p, target, logo, [&](QPainter& q) {
            pictures::paintLogo(q, static_cast<int>(logo.width()), static_cast<int>(logo.height()));
        });
    };
    views.isometricSize = iso;
    views.sideSize = side;
    views.logoSize = logo;
    return composeReportPage(std::move(content), std::move(views), QString::fromStdString(m_logic.texts().uiFontName));
}

void MainWindow::printReport() {
    // The report is composed when the PDF is written, from the details and results of that moment.
    showPrinterWindow({this, &m_logic.texts(), &m_dialogs,
                       [this](const std::string& pdf) { return writePdf(pdf, reportPage()); }, m_logic.appPath()});
}

void MainWindow::exportReportPdf() {
    const TextStore& t = m_logic.texts();
    // Only the file name is taken from this content; reportPage builds its own after a path has
    // been chosen.
    const std::string name = reportContent(m_logic, today()).fileName;
    const std::string path =
        m_dialogs.chooseFileToSave({"PDF (*.pdf)", "*.pdf"}, "pdf",
                                   {t.text(report_texts::ExportTitle), exportFolder().toStdString(), name + ".pdf"});
    if (path.empty()) return;
    if (Failure err = writePdf(path, reportPage())) {
        m_dialogs.showMessage(errorReportText(*err), MessageIcon::Critical);
        return;
    }
    // The main page's export uses the same m_exports, so a report saved here also sets the folder
    // suggested there.
    m_exports.exportedTo(path);
}

}  // namespace pdc
