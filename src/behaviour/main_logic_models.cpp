#include "behaviour/main_logic.h"
#include "behaviour/model_entry.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/model_info_file.h"
#include "catalogue/model_line.h"
#include "common/text.h"
#include "common/text_file.h"

namespace pdc {

namespace {
// The file's text without the named model's line: at the row given when it is there, else at the
// first row of that name (another writer may have moved it). Why it can't go, or "", with its
// text's key.
std::string removalFault(const std::string& text, const std::string& name, int& row, std::string& removed,
                         const TextStore& texts, TextKey* key = nullptr) {
    auto without = withoutModelLine(text, row, name);
    ModelTable file;
    if (!without && !loadModelInfoText(text, file) && file.findByName(name) >= 0) {
        row = file.findByName(name);
        without = withoutModelLine(text, row, name);
    }
    if (!without) {
        if (key) *key = {std::string(model_texts::NotInFile.key), {name}};
        return replaceText(texts.text(model_texts::NotInFile), "%1", name);
    }
    ModelTable left;
    if (loadModelInfoText(*without, left) || left.modelCount() == 0) {
        if (key) *key = {std::string(model_texts::LastModel.key), {}};
        return texts.text(model_texts::LastModel);
    }
    removed = std::move(*without);
    return {};
}
}  // namespace

bool MainLogic::addModel(const ModelEntryForm& form) {
    followCatalogueFile();
    const ModelEntryReport report = evaluateModelEntry(form, m_table, m_texts);
    if (!report.usable()) {
        m_dialogs.showMessage(replaceText(m_texts.text(model_texts::Refused), "%1", report.refusal()),
                              MessageIcon::None);
        return false;
    }
    const CatalogueFolder folder = catalogueFolder();
    // The line goes into the file as it is now; its names are checked again for it.
    const auto appendLine = [&](std::string& refusal) -> Failure {
        std::string text;
        if (const Failure err = readCatalogueText(folder, text)) return err;
        ModelTable file;
        loadModelInfoText(text, file);
        if (const Reason fault = newModelNameFault(form.name, file); !fault.empty()) {
            refusal = replaceText(m_texts.text(model_texts::Refused), "%1", m_texts.worded(fault));
            return std::nullopt;
        }
        return writeCatalogueTrial(*m_catalogueFiles, folder, withModelLine(text, report.fit.line));
    };
    // The new line is the file's last model, so the last row.
    return changeCatalogueFile(folder.temp, ModelTable::Capacity, appendLine);
}

void MainLogic::removeSelectedModel() {
    followCatalogueFile();
    if (m_table.modelCount() == 0) return;
    int row = m_table.currentModel();
    const std::string name = m_table.row(row).modelName;
    const CatalogueFolder folder = catalogueFolder();
    std::string text, removed;
    if (const Failure err = readCatalogueText(folder, text)) {
        reportError(*err);
        return;
    }
    TextKey faultKey;
    if (const std::string fault = removalFault(text, name, row, removed, m_texts, &faultKey); !fault.empty()) {
        m_dialogs.showKeyedMessage(fault, faultKey, MessageIcon::None);
        return;
    }
    const std::string question = replaceText(m_texts.text(model_texts::RemoveQuestion), "%1", name);
    if (!m_dialogs.askKeyedConfirmation(question, {std::string(model_texts::RemoveQuestion.key), {name}})) return;
    // The file may have changed while the question was open: the line goes from the file as it is.
    const auto removeLine = [&](std::string& refusal) -> Failure {
        if (const Failure err = readCatalogueText(folder, text)) return err;
        refusal = removalFault(text, name, row, removed, m_texts);
        return refusal.empty() ? writeCatalogueTrial(*m_catalogueFiles, folder, removed) : std::nullopt;
    };
    // The model that takes its place in the list is selected.
    changeCatalogueFile(folder.temp, row, removeLine);
}

}  // namespace pdc
