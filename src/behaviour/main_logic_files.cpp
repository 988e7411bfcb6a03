/*
 * Saves a calculation to a file and restores one from a file or a link's text. Loading fills a
 * local CalculationFile first, so unreadable input leaves the window's calculation untouched. Then
 * the model is selected and applySettings puts back the options, aspect and diagonal. m_loaded is
 * false meanwhile, which keeps the option handlers from recalculating at each step; applySettings
 * does it once at the end.
 */
#include "behaviour/main_logic.h"

#include <cmath>

#include "behaviour/link_texts.h"
#include "calc/geometry.h"
#include "common/text.h"
#include "files/calculation_file.h"
#include "files/paths.h"

namespace pdc {

namespace {
const FileFilter CalculationFilter{"CalculateFile (*.cf)", "*.cf"};

// Positive finite terms of a positive finite ratio; other pairs reopen as 5 : 4.
bool usableAspect(const AspectTerms& t) {
    // The ratio is tested besides the terms: 1e300 and 1e-300 are both positive and finite, yet
    // dividing them overflows to infinity or, the other way round, drops to 0.
    return t.width > 0 && t.height > 0 && std::isfinite(t.width) && std::isfinite(t.height) &&
           std::isfinite(t.ratio()) && t.ratio() > 0;
}
}  // namespace

Failure MainLogic::saveCalculation(const std::string& requested) {
    std::string path = requested;
    // An existing file is overwritten without asking; an empty path, or a file that is gone,
    // brings up the dialog. Cancelling it is not a failure.
    const bool chosen = path.empty() || !fileExists(path);
    if (chosen) {
        path = m_dialogs.chooseFileToSave(CalculationFilter, "cf", {});
        if (path.empty()) return std::nullopt;
    }
    const CalculationFile file{m_table.current(), m_state, std::nullopt, m_reportDetails};
    if (Failure err = saveCalculationFile(path, file)) {
        reportError(*err);
        return err;
    }
    // Only a file that now holds the calculation becomes the window's file.
    if (chosen) {
        m_currentFile = path;
        setTitleFor(path);
    }
    return std::nullopt;
}

Failure MainLogic::openCalculation() {
    const std::string path = m_dialogs.chooseFileToOpen(CalculationFilter);
    if (path.empty()) return std::nullopt;
    CalculationFile file;
    if (Failure err = loadCalculationFile(path, file)) {
        reportError(*err);
        return err;
    }
    m_loaded = false;
    const Failure err = applyCalculation(file);
    // Set again before the error check, so that a failure doesn't leave recalculation switched
    // off.
    m_loaded = true;
    if (err) {
        reportError(*err);
        return err;
    }
    m_currentFile = path;
    m_reportDetails = file.details;
    setTitleFor(path);
    return std::nullopt;
}

std::string MainLogic::calculationText() const {
    return writeCalculationText({m_table.current(), m_state, std::nullopt, m_reportDetails});
}

bool MainLogic::openLink(const std::string& text) {
    CalculationFile file;
    // The length is checked first, so an overlong text is never parsed.
    Failure err = text.size() > MaxCalculationFileBytes
                      ? errors::invalidArgument("the calculation is longer than a calculation file may be")
                      : readCalculationText(text, file);
    if (err) {
        m_dialogs.showMessageWithDetail(m_texts.text(link_texts::Unreadable), err->description, MessageIcon::None);
        return false;
    }
    // A link never adds its model to the catalogue, as opening a file does.
    const int row = m_table.findByName(file.model.modelName);
    if (row < 0) {
        m_dialogs.showMessage(replaceText(m_texts.text(link_texts::ModelMissing), "%1", file.model.modelName),
                              MessageIcon::None);
    }
    m_loaded = false;
    // With the model missing, the settings still go to the model already selected.
    if (row >= 0) selectModelListEntry(row);
    err = applySettings(file.state);
    m_loaded = true;
    if (err) {
        reportError(*err);
        return false;
    }
    m_reportDetails = file.details;
    return true;
}

void MainLogic::setReportDetails(const ReportDetails& details) {
    m_reportDetails = {oneDetailLine(details.project), oneDetailLine(details.customer), oneDetailLine(details.room),
                       oneDetailLine(details.note)};
}

// A model name already in the table wins: its row is used and the file's figures for it are passed
// over. Otherwise the model is appended: after 12 rows, modelCount() becomes 13 and the new row is
// 12. A failed append returns before anything is selected.
Failure MainLogic::applyCalculation(const CalculationFile& file) {
    int row = m_table.findByName(file.model.modelName);
    if (row < 0) {
        if (Failure err = m_table.append(file.model)) return err;
        row = m_table.modelCount() - 1;
        addListEntry(m_table.row(row), row);
        showChange([](WindowControls&) {});
    }
    selectModelListEntry(row);
    return applySettings(file.state);
}

Failure MainLogic::applySettings(const CalcState& saved) {
    const std::pair<OptionGroup, int> options[] = {{OptionGroup::Zoom, numberOf(saved.zoomMode)},
                                                   {OptionGroup::Position, numberOf(saved.screenPosition)},
                                                   {OptionGroup::Units, numberOf(saved.unitIndex)}};
    // The indexes come from outside the program, so each is checked against its group's option
    // count before it is selected.
    for (const auto& [group, index] : options) {
        if (index < 0 || index >= optionCount(group)) {
            return errors::noSuchControlElement("option index " + std::to_string(index) + " in the file");
        }
        selectOption({group, index});
    }
    const AspectTerms aspect = saved.aspect;
    // Terms that make no ratio reopen as 5 : 4; the others as the aspect menu takes them.
    if (usableAspect(aspect)) {
        chooseAspectRatio(aspect);
    } else {
        selectOption(AspectOption::FiveFour);
    }
    // Must come after the model's selection, which stored the model's own largest diagonal here.
    m_state.screenDiagonal = saved.screenDiagonal;

    calcScreenSize(CalcMode::StoredDiagonal, 0);
    showResultsAndDiagrams();
    return std::nullopt;
}

}  // namespace pdc
