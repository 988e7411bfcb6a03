#pragma once

#include <string>
#include <vector>

#include "common/run_error.h"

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
    // "" when there is no default.
    virtual std::string defaultPrinter() = 0;
    virtual Failure setDefaultPrinter(const std::string& name) = 0;
};

// The print system through libcups: destinations, and the user's default as lpoptions -d sets it.
class CupsPrinterService : public PrinterService {
public:
    std::vector<PrinterInfo> printers() override;
    std::string defaultPrinter() override;
    Failure setDefaultPrinter(const std::string& name) override;
};

}  // namespace pdc
