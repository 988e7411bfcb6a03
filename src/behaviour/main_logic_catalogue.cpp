#include "behaviour/main_logic.h"

#include "catalogue/catalogue_files.h"
#include "common/text.h"
#include "files/data_folder.h"

namespace pdc {

namespace {
const FileFilter ModelFilter{"ModelFile (*.ini)", "*.ini"};
}  // namespace

void MainLogic::replaceModelInfo() {
    const std::string chosen = m_dialogs.chooseFileToOpen(ModelFilter);
    if (chosen.empty()) return;
    installModelInfo(chosen);
}

void MainLogic::restoreShippedCatalogue() {
    const std::string shipped = m_shippedFolder.empty() ? std::string() : shippedCatalogue(m_shippedFolder);
    if (shipped.empty() || !m_catalogueFiles->exists(shipped)) {
        reportError(errors::fileNotFound("the catalogue shipped with the program is missing: " + shipped));
        return;
    }
    installModelInfo(shipped);
}

void MainLogic::installModelInfo(const std::string& chosen) {
    const CatalogueFolder folder(m_appPath);
    if (const Failure err = prepareCatalogueTrial(*m_catalogueFiles, folder, chosen)) {
        reportError(*err);
        return;
    }
    tryCatalogueTrial(chosen, 0);
}

bool MainLogic::tryCatalogueTrial(const std::string& shownPath, int selectRow) {
    const CatalogueFolder folder(m_appPath);
    m_loaded = false;
    clearCatalogue();
    if (loadModelInfo(folder.temp)) {
        // The chosen file is unusable; go on with the catalogue that is still installed.
        if (recoverCatalogue(folder.current)) recomputeWithModel(0);
        return false;
    }
    bool installed = false;
    if (m_table.modelCount() == 0) {
        m_dialogs.showMessage(replaceText(m_texts.noModelsText, "%1", shownPath), MessageIcon::None);
        clearCatalogue();
        if (loadModelInfo(folder.current)) {
            endProgram();
            return false;
        }
    } else if (const Failure err = commitCatalogueTrial(*m_catalogueFiles, folder)) {
        reportError(*err);
        // Run on what the catalogue file now holds, so that the window and the disk agree; with
        // no catalogue file at all, on the tried copy, which loaded.
        if (m_catalogueFiles->exists(folder.current) && !recoverCatalogue(folder.current)) return false;
    } else {
        installed = true;
    }
    recomputeWithModel(installed ? selectRow : 0);
    return installed;
}

// Reloads a catalogue from disk after a failed replacement; ends the program when none loads.
bool MainLogic::recoverCatalogue(const std::string& path) {
    clearCatalogue();
    if (!loadModelInfo(path) && m_table.modelCount() > 0) return true;
    if (m_table.modelCount() == 0 && !m_ended) {
        reportError(errors::invalidPropertyValue("no model catalogue could be loaded"));
    }
    endProgram();
    return false;
}

}  // namespace pdc
