/*
 * Suggests where a save starts and remembers the last export's folder in memory only, so
 * exportedTo has to follow each export.
 */
#include "window/export_place.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pdc {

SaveSuggestion ExportPlace::suggestion(const std::string& title, const std::string& fileName) const {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = !m_folder.isEmpty() ? m_folder : QDir(documents).exists() ? documents : QDir::homePath();
    return {title, folder.toStdString(), fileName};
}

void ExportPlace::exportedTo(const std::string& path) {
    // The path names a file: /a/b/plan.pdf leaves /a/b. A relative path is resolved against the
    // current directory.
    m_folder = QFileInfo(QString::fromStdString(path)).absolutePath();
}

}  // namespace pdc
