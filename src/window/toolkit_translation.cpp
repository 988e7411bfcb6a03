/*
 * Keeps at most one Qt translator installed, for the language code last asked for; the statics
 * hold it and the code between calls.
 */
#include "window/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>

namespace pdc {

void useToolkitLanguage(std::string_view code) {
    static std::unique_ptr<QTranslator> installed;
    static std::string current = "en";  // the toolkit's own language
    if (code == current) return;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    // Recorded before the load, so a language without a translation file is not looked up again on
    // the next call.
    current = code;
    if (code == "en") return;
    auto translator = std::make_unique<QTranslator>();
    const QString name =
        QStringLiteral("qtbase_") + QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

}  // namespace pdc
