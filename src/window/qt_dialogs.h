#pragma once

#include <QString>
#include <functional>

#include "behaviour/user_dialogs.h"

class QWidget;

namespace pdc {

// Message boxes and file choosers of the real window; the program's end goes through exitPath.
class QtDialogs : public UserDialogs {
public:
    explicit QtDialogs(std::function<void()> exitPath);
    void setOwner(QWidget* owner) { m_owner = owner; }

    void setMessageTitle(const std::string& title) override { m_messageTitle = QString::fromStdString(title); }
    void showMessage(const std::string& text, MessageIcon icon) override;
    // The detail also goes to standard error, for a start from a terminal or a desktop log.
    void showMessageWithDetail(const std::string& text, const std::string& detail, MessageIcon icon) override;
    std::string chooseFileToOpen(const FileFilter& filter) override;
    std::string chooseFileToSave(const FileFilter& filter, const std::string& defaultSuffix,
                                 const SaveSuggestion& suggestion) override;
    std::optional<AspectEntry> askAspectTerms(const AspectEntry& start, const AspectDialogTexts& texts) override;
    bool askConfirmation(const std::string& question) override;
    void endProgram() override;

private:
    void returnToOwner();
    std::string remember(const QString& chosen);

    std::function<void()> m_exitPath;
    QWidget* m_owner = nullptr;
    QString m_messageTitle;  // the program's title until a language file gives one
    QString m_folder;        // where the next chooser opens: where the last file was chosen
};

}  // namespace pdc
