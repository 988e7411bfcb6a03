#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/user_dialogs.h"
#include "language/text_store.h"
#include "printing/printer_service.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace pdc {

// Sends an image to the named printer, scaled to the page.
using PrintImage = std::function<Failure(const QImage& image, const std::string& printer)>;
Failure printImageOnPrinter(const QImage& image, const std::string& printer);

// The printer window: pick a printer, make it the default for the print, print the main window,
// give the system its previous default back on closing.
class PrinterWindow : public QDialog {
public:
    PrinterWindow(QWidget* owner, std::function<QImage()> grabClientArea, const TextStore& texts, UserDialogs& dialogs,
                  std::unique_ptr<PrinterService> service = std::make_unique<CupsPrinterService>(),
                  PrintImage print = printImageOnPrinter);
    ~PrinterWindow() override;

    QLabel* lblPrint;
    QListWidget* lstPrinter;
    QPushButton* cmdPrint;
    QPushButton* cmdCancel;

    std::vector<PrinterInfo> printers;  // by enumeration index
    std::string defaultPrinterName;
    std::int32_t initialPrinter = -1;
    std::int32_t currentPrinter = -1;

    void cmdPrintClick();

protected:
    void done(int result) override;

private:
    void load();
    Failure changeDefaultPrinter(std::int32_t index);

    std::function<QImage()> m_grabClientArea;
    UserDialogs& m_dialogs;
    std::unique_ptr<PrinterService> m_service;
    PrintImage m_print;
    bool m_restored = false;
};

}  // namespace pdc
