#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "behaviour/main_view.h"
#include "behaviour/user_dialogs.h"

namespace pdc {

// The main window's controls as plain values, at the layout's design sizes: for the tests and
// the command-line tool, which run the window's behaviour without a display.
class HeadlessView : public MainView {
public:
    void applyTexts(const TextStore& texts) override { captions = texts; }
    void setTitle(const std::string& t) override { title = t; }
    void createDrawingObjects() override { drawingObjects = true; }
    void deleteDrawingObjects() override { drawingObjects = false; }

    std::string valueText(int i) const override { return values.at(static_cast<std::size_t>(i)); }
    void setValueText(int i, const std::string& t) override { values.at(static_cast<std::size_t>(i)) = t; }
    void setOffsetText(int i, const std::string& t) override { offsets.at(static_cast<std::size_t>(i)) = t; }
    void setEnterButtonVisible(int i, bool v) override { enterVisible.at(static_cast<std::size_t>(i)) = v; }
    void selectAllValueText(int) override {}

    void clearModelList() override {
        modelList.clear();
        listIndex = -1;
    }
    void addModelEntry(const std::string& name) override { modelList.push_back(name); }
    void setModelListIndex(int i) override { listIndex = i; }

    void setOptionChecked(OptionGroup g, int i) override { checked.at(static_cast<std::size_t>(g)) = i; }
    void setZoomOptionsEnabled(bool e) override { zoomEnabled = e; }
    void setAspectPreview(const ControlBox& box, const std::string& caption) override {
        aspectBox = box;
        aspectCaption = caption;
    }

    IsometricInput isometricSizes() const override;
    void showIsometric(const IsometricLayout& layout) override;
    SideInput sideSizes() const override;
    void showSide(const SideLayout& layout) override;

    TextStore captions;
    std::string title;
    bool drawingObjects = false;
    std::array<std::string, 4> values{"Distance", "SSize", "Width", "Height"};
    std::array<std::string, 2> offsets{"Offset", "Offset"};
    std::array<bool, 4> enterVisible{true, true, true, true};
    std::vector<std::string> modelList;
    int listIndex = -1;
    std::array<int, OptionGroupCount> checked{-1, -1, -1, -1};
    bool zoomEnabled = true;
    ControlBox aspectBox;
    std::string aspectCaption = "Label1";
    IsometricLayout isometric;
    SideLayout side;
    int isometricDraws = 0;
    int sideDraws = 0;
};

// Records every message; answers the file choosers from a queue ("" = cancel).
class RecordingDialogs : public UserDialogs {
public:
    struct Shown {
        std::string text;
        MessageIcon icon;
    };
    void showMessage(const std::string& text, MessageIcon icon) override { messages.push_back({text, icon}); }
    std::string chooseFileToOpen(const FileFilter& f) override { return answer(f); }
    std::string chooseFileToSave(const FileFilter& f, const std::string& suffix) override {
        suffixesAsked.push_back(suffix);
        return answer(f);
    }
    std::optional<AspectEntry> askAspectTerms(const AspectEntry& start, const AspectDialogTexts&) override {
        aspectAsked.push_back(start);
        if (aspectAnswers.empty()) return std::nullopt;
        AspectEntry a = aspectAnswers.front();
        aspectAnswers.pop_front();
        return a;
    }
    void endProgram() override { ended = true; }

    std::vector<Shown> messages;
    std::deque<std::string> fileAnswers;
    std::vector<FileFilter> filtersAsked;
    std::vector<std::string> suffixesAsked;
    std::deque<AspectEntry> aspectAnswers;  // the aspect dialog's answers; cancel when none is left
    std::vector<AspectEntry> aspectAsked;
    bool ended = false;

private:
    std::string answer(const FileFilter& f) {
        filtersAsked.push_back(f);
        if (fileAnswers.empty()) return {};
        std::string a = fileAnswers.front();
        fileAnswers.pop_front();
        return a;
    }
};

}  // namespace pdc
