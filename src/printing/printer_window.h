#pragma once

#include <QDialog>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/user_dialogs.h"
#include "language/text_store.h"
#include "printing/print_module.h"
#include "printing/printer_service.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace pdc {

// Prints the page on the named printer, in colour: the window writes it as a PDF, which the print
// system takes as it is, so text stays text and lines stay lines at any resolution.
using PrintJob = std::function<Failure(const WritePage& writePage, const std::string& printer)>;
Failure printPageOnPrinter(const WritePage& writePage, const std::string& printer);

inline constexpr OptionalText NoPrinterText{"PrintNoPrinter", "No printer is set up on this computer."};
inline constexpr OptionalText LookingText{"PrintLooking", "Looking for printers..."};
inline constexpr OptionalText NoAnswerText{"PrintNoAnswer",
                                           "The print system does not answer. Try again later, or Cancel."};

// How long the window waits for the print system's list before it says that none came.
inline constexpr std::chrono::milliseconds PrinterListWait{5000};

struct PrinterListing;

// The printer window: pick a printer, make it the default for the print, print the main window
// on it, give the user's settings back as they were on closing. The printers are looked for off
// the window's thread, so that a print system that does not answer never freezes the program.
class PrinterWindow : public QDialog {
public:
    PrinterWindow(QWidget* owner, WritePage writePage, const TextStore& texts, UserDialogs& dialogs,
                  std::unique_ptr<PrinterService> service = std::make_unique<CupsPrinterService>(),
                  PrintJob print = printPageOnPrinter, std::chrono::milliseconds listWait = PrinterListWait);
    ~PrinterWindow() override;

    // Whether the print system's list has come (an empty one included).
    bool listed() const { return m_listed; }

    // Controls, named as the layout names them.
    QLabel* lblPrint() const { return m_lblPrint; }
    QListWidget* lstPrinter() const { return m_lstPrinter; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

    const std::vector<PrinterInfo>& printers() const { return m_printers; }
    const std::string& defaultPrinterName() const { return m_defaultPrinterName; }
    std::int32_t initialPrinter() const { return m_initialPrinter; }
    std::int32_t currentPrinter() const { return m_currentPrinter; }

protected:
    void done(int result) override;

private:
    void lookForPrinters(std::chrono::milliseconds wait);
    void showPrinters(std::vector<PrinterInfo> printers, std::string defaultName);
    void showReason(const OptionalText& reason);
    void addSorted();
    void cmdPrintClick();
    Failure changeDefaultPrinter(std::int32_t index);
    Failure restoreSettings();

    QLabel* m_lblPrint;
    QListWidget* m_lstPrinter;
    QPushButton* m_cmdPrint;
    QPushButton* m_cmdCancel;

    std::vector<PrinterInfo> m_printers;  // by enumeration index
    std::string m_defaultPrinterName;
    std::int32_t m_initialPrinter = -1;
    std::int32_t m_currentPrinter = -1;

    WritePage m_writePage;
    const TextStore& m_texts;
    UserDialogs& m_dialogs;
    std::shared_ptr<PrinterService> m_service;  // shared with a listing that may outlive the window
    std::shared_ptr<PrinterListing> m_listing;
    PrintJob m_print;
    bool m_listed = false;
    bool m_restored = false;
};

}  // namespace pdc
