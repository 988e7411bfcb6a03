/*
 * Takes each answer out of its slot when the question comes, so it serves one question; an empty
 * slot gives an empty file name, no ratio or a no.
 */
#include "web/web_dialogs.h"

namespace pdc::web {

std::string WebDialogs::chooseFileToOpen(const FileFilter&) {
    std::string chosen = fileAnswer.value_or(std::string());
    fileAnswer.reset();
    return chosen;
}

std::string WebDialogs::chooseFileToSave(const FileFilter&, const std::string&, const SaveSuggestion&) {
    std::string chosen = fileAnswer.value_or(std::string());
    fileAnswer.reset();
    return chosen;
}

std::optional<AspectEntry> WebDialogs::askAspectTerms(const AspectEntry& start, const AspectDialogTexts& texts) {
    aspectTexts = texts;
    if (!aspectAnswer) {
        aspectAsked = start;
        return std::nullopt;
    }
    std::optional<AspectEntry> answer = aspectAnswer;
    aspectAnswer.reset();
    // Forgets the earlier unanswered question too, so that it is not put to the user again.
    aspectAsked.reset();
    return answer;
}

bool WebDialogs::askConfirmation(const std::string& question) {
    if (!confirmAnswer) {
        confirmAsked = question;
        return false;
    }
    const bool yes = *confirmAnswer;
    confirmAnswer.reset();
    confirmAsked.reset();
    return yes;
}

}  // namespace pdc::web
