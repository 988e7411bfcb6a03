/*
 * Starts the main window's behaviour and holds steps that later catalogue and language changes
 * share with it. Start-up loads the texts, sets the default options, then reads the catalogue and
 * computes with its first model; a failure at the language or the catalogue shows a message, ends
 * the program and returns false. The table, the list's row numbers and the stored controls are
 * cleared and filled together, so that a list entry leads to its catalogue row.
 */
#include "behaviour/main_logic.h"

#include <algorithm>

#include "calc/geometry.h"
#include "catalogue/model_info_file.h"
#include "files/paths.h"
#include "language/language_file.h"

namespace pdc {

namespace {
constexpr OptionalText MessageTitleText{"msgTitle", "Projection Distance Calculator"};
}  // namespace

MainLogic::MainLogic(MainView& view, UserDialogs& dialogs) : m_view(view), m_dialogs(dialogs) {}

bool MainLogic::startUp(const std::string& dataFolder) {
    m_appPath = addBackslash(dataFolder);

    LanguageLoad language = loadLanguage(dataFile("Language.ini"));
    if (language.missingKey) {
        m_dialogs.showMessageWithDetail(LanguageErrorText, language.missingCause, MessageIcon::None);
        endProgram();
        return false;
    }
    if (language.fault) {
        reportError(*language.fault);
        endProgram();
        return false;
    }
    useTexts(std::move(language.texts));
    showChange([&](WindowControls& c) { c.title = m_texts.baseCaption; });

    m_clampToRange = false;
    // Until this is true the option handlers below only store their choice; the catalogue they
    // would compute with is read after them.
    m_loaded = false;
    m_view.createDrawingObjects();
    showEnterButton(std::nullopt);

    selectOption(Unit::Inches);
    selectOption(ZoomEnd::Wide);
    selectOption(ScreenPosition::Bottom);
    selectOption(AspectOption::FourThree);
    m_currentFile.clear();

    clearCatalogue();
    // The loader has already shown its failure, so no second message is needed here.
    if (loadModelInfo(dataFile("ModelInfo.ini"))) {
        m_catalogueRefused = true;
        endProgram();
        return false;
    }
    // A file that reads without failure can still hold no model, and recomputeWithModel needs at
    // least one row for its clamp to have a valid range.
    if (m_table.modelCount() == 0) {
        reportError(errors::invalidPropertyValue(std::string(EmptyCatalogueFault)));
        m_catalogueRefused = true;
        endProgram();
        return false;
    }
    recomputeWithModel(0);
    return true;
}

void MainLogic::shutDown() { m_view.deleteDrawingObjects(); }

void MainLogic::recomputeWithModel(int row) {
    // With 12 models, row 15 becomes 11, the last one.
    row = std::clamp(row, 0, m_table.modelCount() - 1);
    m_table.setCurrentModel(static_cast<std::int16_t>(row));
    selectModelListEntry(row);
    calcScreenSize(CalcMode::StoredDiagonal, 0);
    showResultsAndDiagrams();
    m_loaded = true;
}

void MainLogic::clearCatalogue() {
    m_table.clear();
    m_listItemData.clear();
    m_listIndex = -1;
    showChange([](WindowControls& c) {
        c.modelList.clear();
        c.listIndex = -1;
    });
}

void MainLogic::addListEntry(const ModelRecord& row, int rowIndex) {
    // Changes the stored controls only; the view gets the entry at the next showChange.
    m_shown.modelList.push_back(row.modelName);
    m_listItemData.push_back(rowIndex);
}

Failure MainLogic::loadModelInfo(const std::string& path) {
    const int before = m_table.modelCount();
    // Taken before the read: a change made meanwhile is seen as one later.
    const bool catalogue = path == catalogueFolder().current;
    if (catalogue) m_catalogueStamp = fileStampOf(path);
    const Failure err = pdc::loadModelInfo(path, m_table);
    if (catalogue) m_fileRows = m_table.modelCount();
    // Rows read before a failing line stay, and so do their list entries.
    for (int i = before; i < m_table.modelCount(); ++i) addListEntry(m_table.row(i), i);
    // The empty change passes the entries added above to the view, after a failed read too.
    showChange([](WindowControls&) {});
    if (err) reportError(*err);
    return err;
}

void MainLogic::reportError(const RunError& error) {
    m_dialogs.showMessage(errorReportText(error), MessageIcon::Critical);
}

void MainLogic::endProgram() {
    m_ended = true;
    m_dialogs.endProgram();
}

void MainLogic::useTexts(TextStore texts) {
    m_texts = std::move(texts);
    m_view.applyTexts(m_texts);
    m_dialogs.setMessageTitle(m_texts.text(MessageTitleText));
}

void MainLogic::setTitleFor(const std::string& path) {
    showChange(
        [&](WindowControls& c) { c.title = m_texts.baseCaption + " [" + stripExtension(fileNameOf(path)) + "]"; });
}

}  // namespace pdc
