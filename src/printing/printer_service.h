#pragma once

#include <string>
#include <vector>

#include "common/run_error.h"
#include "files/print_options.h"

namespace pdc {

struct PrinterInfo {
    std::string deviceName;  // queue name
    std::string driverName;  // printer-make-and-model
    std::string port;        // device-uri
};

// The system's printers and the user's default printer.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    // In the print system's own order: the enumeration index is the position here.
    virtual std::vector<PrinterInfo> printers() = 0;
    // The default as the print system resolves it; "" when there is none.
    virtual std::string defaultPrinter() = 0;
    // Makes the printer the user's default until restoreDefaultPrinter.
    virtual Failure setDefaultPrinter(const std::string& name) = 0;
    // Gives the user's settings back exactly as they were before the first change.
    virtual Failure restoreDefaultPrinter() = 0;
};

// The print system through libcups. The default is what CUPS programs use (LPDEST, PRINTER, the
// user's options, the server's default); the change is made in the user's options file.
class CupsPrinterService : public PrinterService {
public:
    // The options as they were are kept in the recovery file while they are switched.
    explicit CupsPrinterService(std::string recoveryPath = {})
        : m_switch{userPrintOptionsPath(), std::move(recoveryPath)} {}
    std::vector<PrinterInfo> printers() override;
    std::string defaultPrinter() override;
    Failure setDefaultPrinter(const std::string& name) override;
    Failure restoreDefaultPrinter() override;

private:
    DefaultPrinterSwitch m_switch;
};

}  // namespace pdc
