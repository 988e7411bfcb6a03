#pragma once

#include <array>
#include <string>
#include <vector>

#include "behaviour/main_view.h"
#include "behaviour/user_dialogs.h"
#include "calc/calc_state.h"
#include "calc/geometry.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/model_table.h"
#include "common/run_error.h"
#include "language/text_store.h"

namespace pdc {

// The main window's behaviour: event handlers, the refresh chain and the window state. The Qt
// window, the tests and the command-line tool all drive this one implementation.
class MainLogic {
public:
    MainLogic(MainView& view, UserDialogs& dialogs);

    // Start-up; false when the program has ended instead (a message was shown).
    bool startUp(const std::string& dataFolder);
    void shutDown();

    // Value boxes and their enter buttons.
    void gotFocus(int index);
    void keyDown(int index, bool isEnter);
    void lostFocus(int index);
    void enterClicked(int index);

    // The user's choices.
    void optionClicked(OptionGroup group, int index);
    void modelPicked(int listIndex);

    // Menu entries.
    bool openCalculation();
    bool saveCalculation(const std::string& path);
    void menuSave() { saveCalculation(currentFile); }
    void menuSaveAs() { saveCalculation({}); }
    void replaceModelInfo();
    // The file operations the replacement uses; tests make them fail.
    void setCatalogueFiles(CatalogueFiles& files) { m_catalogueFiles = &files; }

    // The refresh chain.
    // False when the value was refused; *faulted tells a calculation fault from a range message.
    bool calcScreenSize(CalcMode mode, double d1, bool* faulted = nullptr);
    void showResults();
    void drawScreen1();
    void drawScreen2();
    void showEnterButton(int index);

    const CalcState& state() const { return m_state; }
    const ModelTable& table() const { return m_table; }
    const TextStore& texts() const { return m_texts; }
    const std::string& appPath() const { return m_appPath; }
    int selectedOption(OptionGroup group) const { return m_selected[static_cast<int>(group)]; }
    bool zoomOptionsEnabled() const { return m_zoomEnabled; }
    int modelListIndex() const { return m_listIndex; }
    bool ended() const { return m_ended; }

    // Main-window state.
    std::string currentFile;
    bool loaded = false;
    std::array<std::string, 4> previousText;
    bool clampToRange = false;

private:
    void selectOption(OptionGroup group, int index);
    void runOptionHandler(OptionGroup group, int index);
    void selectModelListEntry(int listIndex);
    void cboModelClick();
    void selectModel(int row);
    void entry(int index);

    void clearCatalogue();
    bool loadModelInfo(const std::string& path);
    void addListEntry(const ModelRecord& row, int rowIndex);
    void recomputeWithFirstModel();
    void reportError(const RunError& error);
    void endProgram();
    void setTitleFor(const std::string& path);
    std::string dataFile(const char* name) const { return m_appPath + name; }

    Failure applyCalculation(const struct CalculationFile& file);
    bool recoverCatalogue(const std::string& preferred);

    MainView& m_view;
    UserDialogs& m_dialogs;
    CalcState m_state;
    ModelTable m_table;
    TextStore m_texts;
    std::string m_appPath;
    std::array<int, OptionGroupCount> m_selected{-1, -1, -1, -1};
    bool m_zoomEnabled = true;
    std::vector<int> m_listItemData;
    int m_listIndex = -1;
    TwipsRect m_aspectBox{120, 240, 1695, 1035};
    bool m_inEntry = false;
    bool m_ended = false;
    CatalogueFiles m_systemFiles;
    CatalogueFiles* m_catalogueFiles = &m_systemFiles;
};

}  // namespace pdc
