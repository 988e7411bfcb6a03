#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pdc {

enum class MessageIcon { None, Critical };

// The two terms of an aspect ratio as the user typed them.
struct AspectEntry {
    std::string width;
    std::string height;
};

// The aspect dialog's title and the captions of its two fields.
struct AspectDialogTexts {
    std::string title;
    std::string width;
    std::string height;
};

struct FileFilter {
    std::string description;  // "CalculateFile (*.cf)"
    std::string pattern;      // "*.cf"
};

// What a save chooser starts from; an empty field leaves the chooser's own: its title, the folder
// where the last file was chosen, no name.
struct SaveSuggestion {
    std::string title;
    std::string folder;
    std::string fileName;
};

// A language text's key and the values put into its "%1", "%2"…, beside the text made of them: a
// front end that words such a text its own way (a browser knows no file paths) words it from these.
struct TextKey {
    std::string key;
    std::vector<std::string> values;
};

// Message boxes, file choosers and the program's end, so that tests record instead of block.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // The title of the message boxes from now on, in the language of the texts.
    virtual void setMessageTitle(const std::string& title) = 0;
    virtual void showMessage(const std::string& text, MessageIcon icon) = 0;
    // A message whose text is fixed, with what it is about beneath it (a path, a cause).
    virtual void showMessageWithDetail(const std::string& text, const std::string& detail, MessageIcon icon) = 0;
    // Full path of the chosen file, or "" on cancel.
    virtual std::string chooseFileToOpen(const FileFilter& filter) = 0;
    virtual std::string chooseFileToSave(const FileFilter& filter, const std::string& defaultSuffix,
                                         const SaveSuggestion& suggestion) = 0;
    // Asks for the terms of a ratio, starting from the ones given; nothing on cancel.
    virtual std::optional<AspectEntry> askAspectTerms(const AspectEntry& start, const AspectDialogTexts& texts) = 0;
    // Asks a yes-or-no question; true for yes.
    virtual bool askConfirmation(const std::string& question) = 0;
    // The message or the question made of a language text; shown as its text unless a front end
    // words it itself.
    virtual void showKeyedMessage(const std::string& text, const TextKey&, MessageIcon icon) {
        showMessage(text, icon);
    }
    virtual bool askKeyedConfirmation(const std::string& question, const TextKey&) { return askConfirmation(question); }
    // Ends the program at once; the behaviour returns right after calling it.
    virtual void endProgram() = 0;
};

}  // namespace pdc
