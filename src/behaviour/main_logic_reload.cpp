/*
 * Takes a catalogue or language texts read again from the data files, each loaded into a local
 * value first so that a failed read returns false and leaves what is in use untouched.
 */
#include "behaviour/main_logic.h"
#include "catalogue/model_info_file.h"
#include "language/language_file.h"

namespace pdc {

bool MainLogic::reloadCatalogue() {
    if (m_ended) return false;
    ModelTable fresh;
    if (pdc::loadModelInfo(dataFile("ModelInfo.ini"), fresh) || fresh.modelCount() == 0) return false;
    const bool hadModel = m_loaded && m_table.modelCount() > 0;
    const ModelRecord current = hadModel ? m_table.current() : ModelRecord{};
    const int row = hadModel ? fresh.findByName(current.modelName) : -1;
    m_loaded = false;
    clearCatalogue();
    m_table = fresh;
    for (int i = 0; i < m_table.modelCount(); ++i) addListEntry(m_table.row(i), i);
    if (row >= 0 && m_table.row(row) == current) {
        // The same model: the calculation shown stays as it is.
        m_table.setCurrentModel(static_cast<std::int16_t>(row));
        m_listIndex = row;
        m_view.setModelListIndex(row);
        m_loaded = true;
    } else {
        // A name gone from the new catalogue falls back to row 0; one still there with changed
        // figures is computed again from its new row.
        recomputeWithModel(row >= 0 ? row : 0);
    }
    return true;
}

bool MainLogic::reloadLanguage() {
    LanguageLoad language = loadLanguage(dataFile("Language.ini"));
    if (language.missingKey || language.fault) return false;
    applyLanguage(std::move(language.texts));
    return true;
}

}  // namespace pdc
