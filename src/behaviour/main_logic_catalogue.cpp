#include "behaviour/main_logic.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "common/text.h"
#include "common/text_file.h"
#include "files/paths.h"

namespace pdc {

namespace {
const FileFilter ModelFilter{"ModelFile (*.ini)", "*.ini"};

Failure removeFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return errors::fromErrno(errno, path);
    return std::nullopt;
}

Failure renameFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return errors::fromErrno(errno, from);
    return std::nullopt;
}
}  // namespace

void MainLogic::replaceModelInfo() {
    const std::string chosen = m_dialogs.chooseFileToOpen(ModelFilter);
    if (chosen.empty()) return;
    const std::string temp = dataFile("~tmp.ini");
    const std::string current = dataFile("ModelInfo.ini");
    const std::string backup = dataFile("OLD.ini");

    Failure err;
    if (fileExists(temp)) err = removeFile(temp);
    if (!err) err = copyWholeFile(chosen, temp);
    if (err) {
        reportError(*err);
        return;
    }

    loaded = false;
    clearCatalogue();
    if (!loadModelInfo(temp)) {
        // The chosen file is unusable; go on with the catalogue that is still installed.
        if (recoverCatalogue(current)) recomputeWithFirstModel();
        return;
    }
    if (m_table.modelCount == 0) {
        m_dialogs.showMessage(replaceText(m_texts.noModelsText, "%1", chosen), MessageIcon::None);
        clearCatalogue();
        if (!loadModelInfo(current)) {
            endProgram();
            return;
        }
    } else {
        bool oldMoved = false;
        if (fileExists(backup)) err = removeFile(backup);
        if (!err) {
            err = renameFile(current, backup);
            oldMoved = !err;
        }
        if (!err) err = renameFile(temp, current);
        if (err) {
            reportError(*err);
            // Put the previous catalogue back where it was and run on it.
            if (oldMoved && renameFile(backup, current)) {
                if (!recoverCatalogue(backup)) return;
            } else if (!recoverCatalogue(current)) {
                return;
            }
        }
    }
    recomputeWithFirstModel();
}

// Reloads a catalogue from disk after a failed replacement; ends the program when none loads.
bool MainLogic::recoverCatalogue(const std::string& path) {
    clearCatalogue();
    if (loadModelInfo(path) && m_table.modelCount > 0) return true;
    if (m_table.modelCount == 0 && !m_ended) {
        reportError(errors::invalidPropertyValue("no model catalogue could be loaded"));
    }
    endProgram();
    return false;
}

}  // namespace pdc
