#include "printing/printer_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <cmath>

namespace pdc {

namespace {
int tw(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

Failure printImageOnPrinter(const QImage& image, const std::string& printerName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(qs(printerName));
    if (!printer.isValid()) return errors::deviceIo("the printer \"" + printerName + "\" cannot be used");
    printer.setDocName(QStringLiteral("Projection Distance Calculator"));
    // A queue without a driver description defaults to grey; the diagrams need their colours.
    printer.setColorMode(QPrinter::Color);
    QPainter painter;
    if (!painter.begin(&printer)) return errors::deviceIo("the print could not be started");
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    if (!painter.end()) return errors::deviceIo("the print could not be finished");
    return std::nullopt;
}

PrinterWindow::PrinterWindow(QWidget* owner, std::function<QImage()> grabClientArea, const TextStore& texts,
                             UserDialogs& dialogs, std::unique_ptr<PrinterService> service, PrintImage print)
    : QDialog(owner),
      m_grabClientArea(std::move(grabClientArea)),
      m_dialogs(dialogs),
      m_service(std::move(service)),
      m_print(std::move(print)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (owner) setWindowIcon(owner->windowIcon());
    setFixedSize(tw(5415), tw(2595));
    setWindowTitle(qs(texts.printTexts[0]));

    QFont font = this->font();
    font.setFamily(qs(texts.uiFontName));
    if (texts.uiFontSize > 0) font.setPointSize(texts.uiFontSize);

    lblPrint = new QLabel(qs(texts.printTexts[1]), this);
    lblPrint->setGeometry(tw(120), tw(60), tw(4395), tw(255));
    lstPrinter = new QListWidget(this);
    lstPrinter->setGeometry(tw(120), tw(300), tw(5235), tw(1815));
    lstPrinter->setSortingEnabled(true);
    cmdPrint = new QPushButton(qs(texts.printTexts[2]), this);
    cmdPrint->setGeometry(tw(3120), tw(2220), tw(1095), tw(315));
    cmdCancel = new QPushButton(qs(texts.printTexts[3]), this);
    cmdCancel->setGeometry(tw(4260), tw(2220), tw(1095), tw(315));
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrint, lstPrinter, cmdPrint, cmdCancel}) w->setFont(font);
    // Neither button is the window's default: Enter does not print by accident.
    cmdPrint->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    setTabOrder(cmdCancel, lstPrinter);
    setTabOrder(lstPrinter, cmdPrint);

    connect(cmdPrint, &QPushButton::clicked, this, &PrinterWindow::cmdPrintClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    load();
    cmdCancel->setFocus();
    if (owner) move(owner->geometry().center() - rect().center());
}

PrinterWindow::~PrinterWindow() = default;

void PrinterWindow::load() {
    lstPrinter->clear();
    printers = m_service->printers();
    if (printers.empty()) {
        cmdPrint->setEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < printers.size(); ++i) {
        auto* item = new QListWidgetItem(qs(printers[i].deviceName));
        item->setData(Qt::UserRole, static_cast<int>(i));
        lstPrinter->addItem(item);
    }
    cmdPrint->setEnabled(true);
    defaultPrinterName = m_service->defaultPrinter();
    for (int row = 0; row < lstPrinter->count(); ++row) {
        QListWidgetItem* item = lstPrinter->item(row);
        if (item->text() == qs(defaultPrinterName)) {
            initialPrinter = currentPrinter = item->data(Qt::UserRole).toInt();
            lstPrinter->setCurrentItem(item);
            break;
        }
    }
}

Failure PrinterWindow::changeDefaultPrinter(std::int32_t index) {
    return m_service->setDefaultPrinter(printers.at(static_cast<std::size_t>(index)).deviceName);
}

void PrinterWindow::cmdPrintClick() {
    Failure err;
    const QListWidgetItem* item = lstPrinter->currentItem();
    if (!item || !item->isSelected()) {
        err = errors::invalidArgument("no printer is selected");
    } else {
        const std::int32_t chosen = item->data(Qt::UserRole).toInt();
        if (chosen != currentPrinter) {
            err = changeDefaultPrinter(chosen);
            if (!err) currentPrinter = chosen;
        }
        if (!err) {
            const QImage image = m_grabClientArea();
            err = m_print(image, m_service->defaultPrinter());
        }
    }
    if (err) m_dialogs.showMessage(errorReportText(*err), MessageIcon::Critical);
    close();
}

void PrinterWindow::done(int result) {
    // Give the system its previous default printer back, once, however the window closes.
    if (!m_restored) {
        m_restored = true;
        if (initialPrinter != currentPrinter && initialPrinter >= 0) {
            if (Failure err = changeDefaultPrinter(initialPrinter)) {
                m_dialogs.showMessage(errorReportText(*err), MessageIcon::Critical);
            }
        }
    }
    QDialog::done(result);
}

}  // namespace pdc
