#include "behaviour/main_logic.h"

#include "common/text_file.h"
#include "files/paths.h"
#include "language/language_file.h"

namespace pdc {

void MainLogic::setShippedFolder(const std::string& folder) { m_shippedFolder = folder; }

std::vector<ShippedLanguage> MainLogic::shippedLanguages() const {
    std::vector<ShippedLanguage> found;
    if (m_shippedFolder.empty()) return found;
    for (const ShippedLanguage& language : ShippedLanguages) {
        if (fileExists(shippedLanguageFile(m_shippedFolder, language))) found.push_back(language);
    }
    return found;
}

Failure MainLogic::chooseLanguage(std::string_view code) {
    // A code no shipped language has names no file: nothing is looked for.
    const ShippedLanguage* listed = shippedLanguageOfCode(code);
    const std::string shipped = listed ? shippedLanguageFile(m_shippedFolder, *listed) : std::string(code);
    Failure err;
    LanguageLoad language;
    if (!listed || m_shippedFolder.empty() || !fileExists(shipped)) {
        err = errors::fileNotFound(shipped);
    } else {
        // Checked before it is installed: a broken file never becomes the one the next start reads.
        language = loadLanguage(shipped);
        if (language.missingKey) err = errors::invalidPropertyValue(shipped + " lacks the key " + *language.missingKey);
        if (!err) err = language.fault;
        if (!err) err = copyWholeFile(shipped, dataFile("Language.ini"), MaxLanguageFileBytes, m_shippedFolder);
    }
    if (err) {
        reportError(*err);
        return err;
    }
    applyLanguage(std::move(language.texts));
    return std::nullopt;
}

bool MainLogic::reloadLanguage() {
    LanguageLoad language = loadLanguage(dataFile("Language.ini"));
    if (language.missingKey || language.fault) return false;
    applyLanguage(std::move(language.texts));
    return true;
}

void MainLogic::applyLanguage(TextStore texts) {
    useTexts(std::move(texts));
    if (m_currentFile.empty()) {
        showChange([&](WindowControls& c) { c.title = m_texts.baseCaption; });
    } else {
        setTitleFor(m_currentFile);
    }
    // The captions' new sizes move the controls placed beside them; the other windows and the
    // boxes' tooltips take the new texts. The boxes keep what they hold, typed or shown.
    if (m_loaded) {
        drawScreen1();
        drawScreen2();
        if (m_resultsListener && m_listenerHeld == 0) m_resultsListener();
    }
}

}  // namespace pdc
