#pragma once

#include <optional>
#include <string>
#include <vector>

#include "behaviour/user_dialogs.h"

namespace pdc::web {

// The page's side of the behaviour's dialogs. A call is synchronous, so a question is answered
// from what the page gave beforehand: the file it picked or names for a download, the ratio typed
// into its own Other… dialog. A question with no answer given is cancelled and recorded, so that
// the page can ask the user and try again.
class WebDialogs : public UserDialogs {
public:
    struct Shown {
        std::string text;
        MessageIcon icon;
        std::string detail;
    };

    void setMessageTitle(const std::string& title) override { messageTitle = title; }
    void showMessage(const std::string& text, MessageIcon icon) override { messages.push_back({text, icon, {}}); }
    void showMessageWithDetail(const std::string& text, const std::string& detail, MessageIcon icon) override {
        messages.push_back({text, icon, detail});
    }
    std::string chooseFileToOpen(const FileFilter& filter) override;
    std::string chooseFileToSave(const FileFilter& filter, const std::string& defaultSuffix,
                                 const SaveSuggestion& suggestion) override;
    std::optional<AspectEntry> askAspectTerms(const AspectEntry& start, const AspectDialogTexts& texts) override;
    bool askConfirmation(const std::string& question) override;
    void endProgram() override { ended = true; }

    std::vector<Shown> messages;
    std::string messageTitle;
    std::optional<std::string> fileAnswer;    // taken by the next file chooser
    std::optional<AspectEntry> aspectAnswer;  // taken by the next ratio question
    // The ratio question asked last and left unanswered: the page opens its dialog with it.
    std::optional<AspectEntry> aspectAsked;
    AspectDialogTexts aspectTexts;
    std::optional<bool> confirmAnswer;        // taken by the next yes-or-no question
    std::optional<std::string> confirmAsked;  // the question asked last and left unanswered
    bool ended = false;
};

}  // namespace pdc::web
