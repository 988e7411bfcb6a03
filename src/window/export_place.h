#pragma once

#include <QString>
#include <string>

#include "behaviour/user_dialogs.h"

namespace pdc {

// Where exports (the PDF, the compare CSV) are suggested: the folder of the last one, else the
// user's documents, else home.
class ExportPlace {
public:
    SaveSuggestion suggestion(const std::string& title, const std::string& fileName) const;
    // An export went to the path: the next one starts in its folder.
    void exportedTo(const std::string& path);

private:
    QString m_folder;
};

}  // namespace pdc
