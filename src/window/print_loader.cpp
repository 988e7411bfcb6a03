/*
 * Looks up the printer window's entry point in a library beside the program when printing is asked
 * for, and hands the request to it.
 */
#include <QCoreApplication>
#include <QLibrary>

#include "common/run_error.h"
#include "printing/print_module.h"

namespace pdc {

void showPrinterWindow(const PrintWindowRequest& request) {
    // Loaded once and kept for the rest of the run.
    static QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(PrintModuleFile));
    // resolve() loads the library if needed and returns null both for a library that cannot be
    // loaded and for a missing symbol, so one check covers both.
    const auto show = reinterpret_cast<ShowPrinterWindowFunction>(module.resolve(ShowPrinterWindowSymbol));
    if (!show) {
        request.dialogs->showMessage(
            errorReportText(errors::fileNotFound("the printing module: " + module.errorString().toStdString())),
            MessageIcon::Critical);
        return;
    }
    show(request);
}

}  // namespace pdc
