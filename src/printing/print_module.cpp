/*
 * Runs the printer window modally and returns once it closes; the request's texts and dialogs must
 * not be null.
 */
#include "printing/print_module.h"

#include "printing/printer_window.h"

// C linkage keeps the exported name equal to ShowPrinterWindowSymbol.
extern "C" __attribute__((visibility("default"))) void pdcShowPrinterWindow(const pdc::PrintWindowRequest& r) {
    pdc::PrinterWindow window(r.owner, r.writePage, *r.texts, *r.dialogs,
                              std::make_unique<pdc::CupsPrinterService>(r.dataFolder + pdc::PrintOptionsRecoveryName));
    window.exec();
}
