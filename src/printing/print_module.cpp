#include "printing/print_module.h"

#include "printing/frm_print.h"

extern "C" __attribute__((visibility("default"))) void pdcShowPrinterWindow(const pdc::PrintWindowRequest& r) {
    pdc::frmPrint window(r.owner, r.grabClientArea, *r.texts, *r.dialogs);
    window.exec();
}
