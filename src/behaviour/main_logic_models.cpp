#include "behaviour/main_logic.h"
#include "behaviour/model_entry.h"
#include "behaviour/model_sources.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/model_info_file.h"
#include "catalogue/model_line.h"
#include "common/text.h"
#include "common/text_file.h"
#include "language/language_style.h"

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
    return changeCatalogueFile(folder.temp, ModelTable::Capacity, appendLine, [&](ModelSources& sources) {
        sources.put(report.fit.line, form, numberStyleOf(m_texts));
    });
}

std::optional<MainLogic::ModelToEdit> MainLogic::modelToEdit() {
    followCatalogueFile();
    if (m_table.modelCount() == 0) return std::nullopt;
    const ModelRecord& model = m_table.current();
    std::string text;
    const std::string path = dataFile(ModelSourcesFileName);
    // No file, or one that can't be read: the model opens with its line's figures.
    if (m_catalogueFiles->exists(path) && readWholeFile(path, text, MaxModelSourcesFileBytes)) text.clear();
    // Its numbers as the language writes them, as a user types them, whatever language they were typed in.
    const NumberStyle numbers = numberStyleOf(m_texts);
    if (auto kept = ModelSources::fromText(text).sourceOf(model)) {
        return ModelToEdit{model.modelName, keptFormIn(*kept, model, numbers), true};
    }
    return ModelToEdit{model.modelName, formIn(formOfLine(model), NumberStyle{}, numbers), false};
}

bool MainLogic::editModel(const std::string& name, const ModelEntryForm& form) {
    followCatalogueFile();
    if (m_table.modelCount() == 0) return false;
    const ModelEntryReport report = evaluateModelEntry(form, m_table, m_texts, name);
    const auto refuse = [&](const std::string& why) {
        return replaceText(m_texts.text(model_texts::EditRefused), "%1", why);
    };
    if (!report.usable()) {
        m_dialogs.showMessage(refuse(report.refusal()), MessageIcon::None);
        return false;
    }
    const CatalogueFolder folder = catalogueFolder();
    int row = m_table.row(m_table.currentModel()).modelName == name ? m_table.currentModel() : m_table.findByName(name);
    // The line is replaced in the file as it is now, where it stands; its names are checked again.
    const auto replaceLine = [&](std::string& refusal) -> Failure {
        std::string text;
        if (const Failure err = readCatalogueText(folder, text)) return err;
        ModelTable file;
        loadModelInfoText(text, file);
        auto replaced = withReplacedModelLine(text, row, name, report.fit.line);
        if (!replaced && file.findByName(name) >= 0) {
            row = file.findByName(name);
            replaced = withReplacedModelLine(text, row, name, report.fit.line);
        }
        if (!replaced) {
            refusal = replaceText(m_texts.text(model_texts::EditNotInFile), "%1", name);
            return std::nullopt;
        }
        if (const Reason fault = newModelNameFault(form.name, file, name); !fault.empty()) {
            refusal = refuse(m_texts.worded(fault));
            return std::nullopt;
        }
        // A line that reads as the model already does stays as it is written ("1.0", "0.6250").
        if (file.row(row) == *report.fit.record) replaced = text;
        return writeCatalogueTrial(*m_catalogueFiles, folder, *replaced);
    };
    return changeCatalogueFile(folder.temp, row, replaceLine, [&](ModelSources& sources) {
        sources.remove(name);
        sources.put(report.fit.line, form, numberStyleOf(m_texts));
    });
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
