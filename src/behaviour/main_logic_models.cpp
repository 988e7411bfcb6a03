/*
 * Adds a model to the catalogue or removes one by editing the text of the file on disk, not the
 * table in memory. The changed text is written as a trial copy, which tryCatalogueTrial loads and
 * puts in place only if it holds at least one model. Until that step, a refusal or read failure
 * leaves file and table untouched.
 */
#include "behaviour/main_logic.h"
#include "behaviour/model_entry.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/model_info_file.h"
#include "common/text.h"
#include "common/text_file.h"

namespace pdc {

namespace {
// The catalogue file as it is on disk: rows a calculation file added are not in it.
Failure readCatalogue(const CatalogueFolder& folder, std::string& text) {
    return readWholeFile(folder.current, text, MaxModelInfoFileBytes);
}
}  // namespace

// Returns true only when the changed catalogue was installed. The form is judged against the table
// in memory, while the new line is joined to the text from disk.
bool MainLogic::addModel(const ModelEntryForm& form) {
    const ModelEntryReport report = evaluateModelEntry(form, m_table, m_texts);
    if (!report.usable()) {
        m_dialogs.showMessage(replaceText(m_texts.text(model_texts::Refused), "%1", report.refusal()),
                              MessageIcon::None);
        return false;
    }
    std::string text;
    if (const Failure err = readCatalogue(CatalogueFolder(m_appPath), text)) {
        reportError(*err);
        return false;
    }
    // The new line is the file's last model, so the last row.
    return installChangedCatalogue(withModelLine(text, report.fit.line), ModelTable::Capacity);
}

void MainLogic::removeSelectedModel() {
    if (m_table.modelCount() == 0) return;
    const int row = m_table.currentModel();
    const std::string name = m_table.row(row).modelName;
    std::string text;
    if (const Failure err = readCatalogue(CatalogueFolder(m_appPath), text)) {
        reportError(*err);
        return;
    }
    // Row and name are both handed over to find the line. No result means that the file has no
    // such model, as with one that only a calculation file brought in.
    const auto removed = withoutModelLine(text, row, name);
    if (!removed) {
        m_dialogs.showMessage(replaceText(m_texts.text(model_texts::NotInFile), "%1", name), MessageIcon::None);
        return;
    }
    // The shortened text is loaded into a scratch table first, so a removal that would leave no
    // model is refused before the user is asked and without disturbing m_table.
    ModelTable left;
    if (loadModelInfoText(*removed, left) || left.modelCount() == 0) {
        m_dialogs.showMessage(m_texts.text(model_texts::LastModel), MessageIcon::None);
        return;
    }
    if (!m_dialogs.askConfirmation(replaceText(m_texts.text(model_texts::RemoveQuestion), "%1", name))) return;
    // The model that takes its place in the list is selected.
    installChangedCatalogue(*removed, row);
}

bool MainLogic::installChangedCatalogue(const std::string& text, int selectRow) {
    const CatalogueFolder folder(m_appPath);
    if (const Failure err = writeCatalogueTrial(*m_catalogueFiles, folder, text)) {
        reportError(*err);
        return false;
    }
    return tryCatalogueTrial(folder.temp, selectRow);
}

}  // namespace pdc
