#pragma once

#include <functional>
#include <string>

#include "behaviour/user_dialogs.h"
#include "common/run_error.h"
#include "language/text_store.h"

class QWidget;

namespace pdc {

// Writes the printed page, as the window composes it, as a PDF file at the given path.
using WritePage = std::function<Failure(const std::string& pdfPath)>;

// The printer window lives in a module loaded at the first print, so that starting the program
// does not load the print system's libraries.
struct PrintWindowRequest {
    QWidget* owner = nullptr;
    const TextStore* texts = nullptr;
    UserDialogs* dialogs = nullptr;
    WritePage writePage;     // called when Print is pressed: the window as it is then
    std::string dataFolder;  // holds the print options' recovery file while they are switched
};

using ShowPrinterWindowFunction = void (*)(const PrintWindowRequest&);
inline constexpr const char* ShowPrinterWindowSymbol = "pdcShowPrinterWindow";
inline constexpr const char* PrintModuleFile = "libpdc_print.so";

// Loads the module from beside the executable and shows the window; a module that cannot be
// loaded is reported as the error it is.
void showPrinterWindow(const PrintWindowRequest& request);

}  // namespace pdc
