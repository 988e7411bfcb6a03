#include "printing/printer_window.h"

#include <cups/cups.h>
#include <QCollator>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <thread>

#include "behaviour/design_sizes.h"
#include "common/version.h"

namespace pdc {

using design::pixels;

// The window a listing reports to; cleared when the window goes, so a late answer is dropped.
struct PrinterListing {
    std::mutex mutex;
    PrinterWindow* window = nullptr;
};

Failure printPageOnPrinter(const WritePage& writePage, const std::string& printerName) {
    const QTemporaryDir folder;
    if (!folder.isValid())
        return errors::pathNotFound("no folder for the print: " + folder.errorString().toStdString());
    const std::string pdf = folder.filePath(QStringLiteral("page.pdf")).toStdString();
    if (Failure err = writePage(pdf)) return err;
    // A queue without a driver description defaults to grey; the diagrams need their colours.
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("print-color-mode", "color", 0, &options);
    const int job =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, printerName.c_str(), pdf.c_str(), version::ProgramTitle, count, options);
    cupsFreeOptions(count, options);
    if (job == 0) {
        return errors::deviceIo("the print on \"" + printerName + "\" failed: " + cupsLastErrorString());
    }
    return std::nullopt;
}

PrinterWindow::PrinterWindow(QWidget* owner, WritePage writePage, const TextStore& texts, UserDialogs& dialogs,
                             std::unique_ptr<PrinterService> service, PrintJob print,
                             std::chrono::milliseconds listWait)
    : QDialog(owner),
      m_writePage(std::move(writePage)),
      m_texts(texts),
      m_dialogs(dialogs),
      m_service(std::move(service)),
      m_print(std::move(print)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (owner) setWindowIcon(owner->windowIcon());
    setFixedSize(pixels(5415), pixels(2595));
    setWindowTitle(QString::fromStdString(texts.print(PrintText::Title)));

    QFont font = this->font();
    font.setFamily(QString::fromStdString(texts.uiFontName));
    if (texts.uiFontSize > 0) font.setPointSize(texts.uiFontSize);

    m_lblPrint = new QLabel(QString::fromStdString(texts.print(PrintText::Prompt)), this);
    m_lblPrint->setTextFormat(Qt::PlainText);
    m_lblPrint->setGeometry(pixels(120), pixels(60), pixels(4395), pixels(255));
    m_lstPrinter = new QListWidget(this);
    m_lstPrinter->setGeometry(pixels(120), pixels(300), pixels(5235), pixels(1815));
    m_cmdPrint = new QPushButton(QString::fromStdString(texts.print(PrintText::PrintButton)), this);
    m_cmdPrint->setGeometry(pixels(3120), pixels(2220), pixels(1095), pixels(315));
    m_cmdCancel = new QPushButton(QString::fromStdString(texts.print(PrintText::CancelButton)), this);
    m_cmdCancel->setGeometry(pixels(4260), pixels(2220), pixels(1095), pixels(315));
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblPrint, m_lstPrinter, m_cmdPrint, m_cmdCancel})
        w->setFont(font);
    // Neither button is the window's default: Enter does not print by accident.
    m_cmdPrint->setAutoDefault(false);
    m_cmdCancel->setAutoDefault(false);
    setTabOrder(m_cmdCancel, m_lstPrinter);
    setTabOrder(m_lstPrinter, m_cmdPrint);

    connect(m_cmdPrint, &QPushButton::clicked, this, &PrinterWindow::cmdPrintClick);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    lookForPrinters(listWait);
    m_cmdCancel->setFocus();
    if (owner) move(owner->geometry().center() - rect().center());
}

PrinterWindow::~PrinterWindow() {
    const std::lock_guard lock(m_listing->mutex);
    m_listing->window = nullptr;
}

void PrinterWindow::lookForPrinters(std::chrono::milliseconds wait) {
    showReason(LookingText);
    m_listing = std::make_shared<PrinterListing>();
    m_listing->window = this;
    // The print system may take a minute or never answer; the thread is left to finish on its own.
    std::thread([listing = m_listing, service = m_service] {
        std::vector<PrinterInfo> printers = service->printers();
        std::string defaultName = printers.empty() ? std::string() : service->defaultPrinter();
        const std::lock_guard lock(listing->mutex);
        if (!listing->window) return;
        QMetaObject::invokeMethod(
            listing->window,
            [window = listing->window, printers = std::move(printers), defaultName = std::move(defaultName)]() mutable {
                window->showPrinters(std::move(printers), std::move(defaultName));
            },
            Qt::QueuedConnection);
    }).detach();
    // The window's own timer, gone with the window: a closed window leaves nothing pending.
    auto* noAnswer = new QTimer(this);
    noAnswer->setSingleShot(true);
    connect(noAnswer, &QTimer::timeout, this, [this] {
        if (!m_listed) showReason(NoAnswerText);
    });
    noAnswer->start(wait);
}

// Says why Print is greyed out, on a line that cannot be chosen.
void PrinterWindow::showReason(const OptionalText& reason) {
    m_lstPrinter->clear();
    auto* line = new QListWidgetItem(QString::fromStdString(m_texts.text(reason)));
    line->setFlags(Qt::NoItemFlags);
    m_lstPrinter->addItem(line);
    m_cmdPrint->setEnabled(false);
}

void PrinterWindow::showPrinters(std::vector<PrinterInfo> printers, std::string defaultName) {
    m_listed = true;
    m_printers = std::move(printers);
    if (m_printers.empty()) {
        showReason(NoPrinterText);
        return;
    }
    m_lstPrinter->clear();
    addSorted();
    m_cmdPrint->setEnabled(true);
    m_defaultPrinterName = std::move(defaultName);
    for (int row = 0; row < m_lstPrinter->count(); ++row) {
        QListWidgetItem* item = m_lstPrinter->item(row);
        if (item->text() == QString::fromStdString(m_defaultPrinterName)) {
            m_initialPrinter = m_currentPrinter = item->data(Qt::UserRole).toInt();
            m_lstPrinter->setCurrentItem(item);
            break;
        }
    }
}

void PrinterWindow::addSorted() {
    // As people read a sorted list: without regard to case, in the user's language.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::size_t> order(m_printers.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return collator.compare(QString::fromStdString(m_printers[a].deviceName),
                                QString::fromStdString(m_printers[b].deviceName)) < 0;
    });
    for (std::size_t i : order) {
        auto* item = new QListWidgetItem(QString::fromStdString(m_printers[i].deviceName));
        item->setData(Qt::UserRole, static_cast<int>(i));
        m_lstPrinter->addItem(item);
    }
}

Failure PrinterWindow::changeDefaultPrinter(std::int32_t index) {
    return m_service->setDefaultPrinter(m_printers.at(static_cast<std::size_t>(index)).deviceName);
}

void PrinterWindow::cmdPrintClick() {
    std::vector<RunError> errs;
    const QListWidgetItem* item = m_lstPrinter->currentItem();
    if (!item || !item->isSelected()) {
        errs.push_back(errors::invalidArgument("no printer is selected"));
    } else {
        const std::int32_t chosen = item->data(Qt::UserRole).toInt();
        if (chosen != m_currentPrinter) {
            // A default that can't be set (a read-only options file or home) does not stop the
            // print: the job names its printer, so a default from elsewhere cannot divert it.
            if (Failure err = changeDefaultPrinter(chosen)) {
                errs.push_back(*err);
            } else {
                m_currentPrinter = chosen;
            }
        }
        if (Failure err = m_print(m_writePage, m_printers.at(static_cast<std::size_t>(chosen)).deviceName))
            errs.insert(errs.begin(), *err);
    }
    // The settings are back before any message: a program killed while one is up leaves none changed.
    if (Failure err = restoreSettings()) errs.push_back(*err);
    for (const RunError& err : errs) m_dialogs.showMessage(errorReportText(err), MessageIcon::Critical);
    close();
}

Failure PrinterWindow::restoreSettings() {
    if (m_restored) return std::nullopt;
    m_restored = true;
    return m_service->restoreDefaultPrinter();
}

void PrinterWindow::done(int result) {
    // Give the user's settings back as they were, once, however the window closes; also when the
    // previous default was not among the printers, so that no default is left pinned.
    if (Failure err = restoreSettings()) m_dialogs.showMessage(errorReportText(*err), MessageIcon::Critical);
    QDialog::done(result);
}

}  // namespace pdc
