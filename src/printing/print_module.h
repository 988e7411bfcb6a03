#pragma once

#include <QImage>
#include <functional>

#include "behaviour/user_dialogs.h"
#include "language/text_store.h"

class QWidget;

namespace pdc {

// The printer window lives in a module loaded at the first print, so that starting the program
// does not load the print system's libraries.
struct PrintWindowRequest {
    QWidget* owner = nullptr;
    const TextStore* texts = nullptr;
    UserDialogs* dialogs = nullptr;
    std::function<QImage()> grabClientArea;
};

using ShowPrinterWindowFunction = void (*)(const PrintWindowRequest&);
inline constexpr const char* ShowPrinterWindowSymbol = "pdcShowPrinterWindow";
inline constexpr const char* PrintModuleFile = "libpdc_print.so";

// Loads the module from beside the executable and shows the window; a module that cannot be
// loaded is reported as the error it is.
void showPrinterWindow(const PrintWindowRequest& request);

}  // namespace pdc
