#include "behaviour/main_logic.h"

#include "behaviour/model_sources.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/model_info_file.h"
#include "common/text.h"
#include "common/text_file.h"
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

bool MainLogic::startWithShippedCatalogue() {
    if (!m_catalogueRefused) return false;
    m_catalogueRefused = false;
    m_ended = false;
    restoreShippedCatalogue();
    if (m_loaded) return true;
    // Still no catalogue to go on with (the shipped one missing or refused too).
    m_catalogueRefused = true;
    if (!m_ended) endProgram();
    return false;
}

void MainLogic::installModelInfo(const std::string& chosen) {
    const CatalogueFolder folder = catalogueFolder();
    changeCatalogueFile(chosen, 0,
                        [&](std::string&) { return prepareCatalogueTrial(*m_catalogueFiles, folder, chosen); });
}

bool MainLogic::changeCatalogueFile(const std::string& shownPath, const int& selectRow, const TrialWriter& writeTrial,
                                    const SourcesChange& sourcesChange) {
    const CatalogueFolder folder = catalogueFolder();
    // The sources of the models the new catalogue still lists stay; a catalogue without the file
    // gets none until a model is added.
    const std::string sourcesPath = dataFile(ModelSourcesFileName);
    const auto followSources = [&](const ModelTable& installed) {
        return followModelSources(*m_catalogueFiles, sourcesPath, installed, sourcesChange);
    };
    // The lock is held only while the files change: no message waits for the user meanwhile.
    const CatalogueChange change = changeCatalogue(*m_catalogueFiles, folder, writeTrial, followSources);
    if (!change.refusal.empty()) {
        m_dialogs.showMessage(change.refusal, MessageIcon::None);
        return false;
    }
    if (change.installed) {
        m_loaded = false;
        useCatalogue(change.table, change.table.modelCount(), change.stamp);
        recomputeWithModel(selectRow);
        if (change.followFailure) reportError(*change.followFailure);
        return true;
    }
    // Nothing was tried: the window stays as it was.
    if (change.failure && !change.trialWritten) {
        reportError(*change.failure);
        return false;
    }
    m_loaded = false;
    if (change.noModels) {
        m_dialogs.showMessage(replaceText(m_texts.noModelsText, "%1", shownPath), MessageIcon::None);
    } else {
        reportError(*change.failure);
    }
    // Run on what the catalogue file now holds, so that the window and the disk agree; with no
    // catalogue file at all, on the tried copy, when it loaded.
    if (change.trialLoaded && !change.noModels && !m_catalogueFiles->exists(folder.current)) {
        useCatalogue(change.table, change.table.modelCount(), {});
    } else if (!recoverCatalogue(folder.current)) {
        return false;
    }
    recomputeWithModel(0);
    return false;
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

void MainLogic::useCatalogue(const ModelTable& table, int fileRows, const FileStamp& stamp) {
    clearCatalogue();
    m_table = table;
    for (int i = 0; i < m_table.modelCount(); ++i) addListEntry(m_table.row(i), i);
    showChange([](WindowControls&) {});
    m_fileRows = fileRows;
    m_catalogueStamp = stamp;
}

void MainLogic::followCatalogueFile() {
    if (!m_loaded || m_ended || m_table.modelCount() == 0) return;
    const std::string path = catalogueFolder().current;
    const FileStamp stamp = fileStampOf(path);
    if (stamp == m_catalogueStamp) return;
    // A file that can't be used is reported once; the window goes on with what it has.
    m_catalogueStamp = stamp;
    ModelTable fresh;
    if (const Failure err = pdc::loadModelInfo(path, fresh)) {
        reportError(*err);
        return;
    }
    if (fresh.modelCount() == 0) {
        reportError(errors::invalidPropertyValue(std::string(EmptyCatalogueFault)));
        return;
    }
    const int fileRows = fresh.modelCount();
    // Rows an opened calculation file added stay, unless the file now has the model itself.
    for (int i = m_fileRows; i < m_table.modelCount(); ++i) {
        if (fresh.findByName(m_table.row(i).modelName) < 0 && fresh.append(m_table.row(i))) break;
    }
    const ModelRecord selected = m_table.current();
    const int row = fresh.findByName(selected.modelName);
    useCatalogue(fresh, fileRows, stamp);
    if (row >= 0 && m_table.row(row) == selected) {
        // The same model as before: the figures on show stay as they are.
        m_table.setCurrentModel(static_cast<std::int16_t>(row));
        m_listIndex = row;
        showChange([&](WindowControls& c) { c.listIndex = row; });
        if (m_resultsListener && m_listenerHeld == 0) m_resultsListener();
        return;
    }
    m_loaded = false;
    recomputeWithModel(row >= 0 ? row : 0);
}

int MainLogic::followedListIndex(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(m_listItemData.size())) return -1;
    const std::string name = m_table.row(m_listItemData[static_cast<std::size_t>(listIndex)]).modelName;
    const FileStamp before = m_catalogueStamp;
    followCatalogueFile();
    if (m_catalogueStamp == before) return listIndex;
    const int row = m_table.findByName(name);
    return row < 0 ? -1 : row;
}

}  // namespace pdc
