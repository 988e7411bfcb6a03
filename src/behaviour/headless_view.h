#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/main_view.h"
#include "behaviour/user_dialogs.h"
#include "report/view_state.h"

namespace pdc {

// The main window's controls as the view state's values, at the layout's design sizes: for the
// tests and the command-line tool, which run the window's behaviour without a display.
class HeadlessView : public MainView, public WindowControls {
public:
    void applyTexts(const TextStore& texts) override { captions = texts; }
    void createDrawingObjects() override { drawingObjects = true; }
    void deleteDrawingObjects() override { drawingObjects = false; }

    void showControls(const WindowControls& controls) override {
        // The selection is the view's own record of a gesture, not part of what is shown.
        const std::optional<Box> selected = selectedAll;
        static_cast<WindowControls&>(*this) = controls;
        selectedAll = selected;
    }
    std::string valueText(Box b) const override { return values[b]; }
    void selectAllValueText(Box b) override { selectedAll = b; }
    void typeValueText(Box b, const std::string& t) override { values[b] = t; }

    IsometricInput isometricSizes() const override;
    void showIsometric(const IsometricLayout& layout) override;
    SideInput sideSizes() const override;
    void showSide(const SideLayout& layout) override;

    TextStore captions;
    bool drawingObjects = false;

    // Also tells isometricSizes whether a layout has been stored, so setting it back to 0 brings
    // the design positions back.
    int isometricDraws = 0;
    int sideDraws = 0;
};

// Records every message; answers the file choosers from a queue ("" = cancel).
class RecordingDialogs : public UserDialogs {
public:
    struct Shown {
        std::string text;
        MessageIcon icon;
        std::string detail;
        TextKey key{};  // none for a message made otherwise
    };
    void showMessage(const std::string& text, MessageIcon icon) override { messages.push_back({text, icon, {}}); }
    void showKeyedMessage(const std::string& text, const TextKey& key, MessageIcon icon) override {
        messages.push_back({text, icon, {}, key});
    }
    void showMessageWithDetail(const std::string& text, const std::string& detail, MessageIcon icon) override {
        messages.push_back({text, icon, detail});
    }
    void setMessageTitle(const std::string& title) override { messageTitle = title; }
    std::string chooseFileToOpen(const FileFilter& f) override { return answer(f); }
    std::string chooseFileToSave(const FileFilter& f, const std::string& suffix, const SaveSuggestion& s) override {
        suffixesAsked.push_back(suffix);
        suggestionsAsked.push_back(s);
        return answer(f);
    }
    std::optional<AspectEntry> askAspectTerms(const AspectEntry& start, const AspectDialogTexts& texts) override {
        aspectAsked.push_back(start);
        aspectTexts = texts;
        unanswered = aspectAnswers.empty() ? Unanswered::Aspect : Unanswered::None;
        if (aspectAnswers.empty()) return std::nullopt;
        AspectEntry a = aspectAnswers.front();
        aspectAnswers.erase(aspectAnswers.begin());
        return a;
    }
    bool askKeyedConfirmation(const std::string& question, const TextKey& key) override {
        const bool yes = askConfirmation(question);
        questionKey = key;
        return yes;
    }
    bool askConfirmation(const std::string& question) override {
        questionKey = {};
        questions.push_back(question);
        unanswered = confirmations.empty() ? Unanswered::Confirmation : Unanswered::None;
        if (confirmations.empty()) return false;
        const bool yes = confirmations.front();
        confirmations.erase(confirmations.begin());
        return yes;
    }
    void endProgram() override { ended = true; }

    std::vector<Shown> messages;
    std::string messageTitle;
    std::vector<std::string> fileAnswers;
    std::vector<FileFilter> filtersAsked;
    std::vector<std::string> suffixesAsked;
    std::vector<SaveSuggestion> suggestionsAsked;
    std::vector<AspectEntry> aspectAnswers;  // the aspect dialog's answers; cancel when none is left
    std::vector<AspectEntry> aspectAsked;
    std::vector<bool> confirmations;  // the answers to questions; no when none is left
    std::vector<std::string> questions;
    TextKey questionKey;            // the last question's, when it was made of a language text
    AspectDialogTexts aspectTexts;  // the aspect dialog's, as last asked
    // The question asked last when nothing answered it: the last of aspectAsked or of questions.
    enum class Unanswered { None, Aspect, Confirmation };
    Unanswered unanswered = Unanswered::None;
    bool ended = false;

private:
    std::string answer(const FileFilter& f) {
        filtersAsked.push_back(f);
        if (fileAnswers.empty()) return {};
        std::string a = fileAnswers.front();
        fileAnswers.erase(fileAnswers.begin());
        return a;
    }
};

}  // namespace pdc
