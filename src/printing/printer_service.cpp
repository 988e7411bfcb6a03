/*
 * Lists the CUPS destinations and switches the user's default printer. Each query fetches a fresh
 * list and copies what it needs into strings before the list is freed. Setting and restoring the
 * default both go through m_switch, and their failures are reported as device errors that keep the
 * cause's description.
 */
#include "printing/printer_service.h"

#include <cups/cups.h>

namespace pdc {

namespace {
std::string option(const cups_dest_t& dest, const char* name) {
    const char* v = cupsGetOption(name, dest.num_options, dest.options);
    // CUPS returns null for an option the destination lacks, and a string can't be built from
    // null.
    return v ? v : "";
}

// Every destination that is a queue of its own (instances are the same printer).
struct Dests {
    Dests() { count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests); }
    ~Dests() { cupsFreeDests(count, dests); }
    // The object owns the list; a copy would free it a second time.
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;
    int count = 0;
    cups_dest_t* dests = nullptr;
};
}  // namespace

std::vector<PrinterInfo> CupsPrinterService::printers() {
    Dests d;
    std::vector<PrinterInfo> out;
    for (int i = 0; i < d.count; ++i) {
        const cups_dest_t& dest = d.dests[i];
        if (dest.instance) continue;
        out.push_back({dest.name, option(dest, "printer-make-and-model"), option(dest, "device-uri")});
    }
    return out;
}

std::string CupsPrinterService::defaultPrinter() {
    Dests d;
    for (int i = 0; i < d.count; ++i) {
        if (d.dests[i].is_default && !d.dests[i].instance) return d.dests[i].name;
    }
    return {};
}

Failure CupsPrinterService::setDefaultPrinter(const std::string& name) {
    bool found = false;
    for (const PrinterInfo& p : printers()) found = found || p.deviceName == name;
    // An unknown name is refused here, before the switch touches the user's options.
    if (!found) return errors::invalidArgument("the printer \"" + name + "\" is not installed");
    if (Failure err = m_switch.switchTo(name)) {
        return errors::deviceIo("the default printer could not be set: " + err->description);
    }
    return std::nullopt;
}

Failure CupsPrinterService::restoreDefaultPrinter() {
    if (Failure err = m_switch.restore()) {
        return errors::deviceIo("the previous default printer could not be given back: " + err->description);
    }
    return std::nullopt;
}

}  // namespace pdc
