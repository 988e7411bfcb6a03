#pragma once

// How an event flows, for example Enter in the diagonal box:
//
//   widget       ValueBox (src/window) key press -> MainLogic::send(command::Key{Box::Diagonal, true})
//   dispatch     send -> keyDown(Box::Diagonal, true)
//   handler      keyDown -> lostFocus -> entry: text read, rounded up, turned into inches
//   calculation  calcScreenSize(CalcMode::Diagonal, d1) -> pdc::calcScreenSize (src/calc) on the
//                CalcState; range messages and faults go to UserDialogs, a refused value keeps the
//                previous state
//   results      showResultsAndDiagrams -> showResults: formatResults (src/calc) into the boxes
//   diagrams     drawScreen1, drawScreen2: the views' sizes from MainView, the layouts from
//                src/diagrams, back to MainView to be painted and to move the boxes
//
// Options and the model list enter at optionClicked and modelPicked and end the same way; while
// loaded() is false (start-up, opening a file, replacing the catalogue) the handlers only store.
// Every front end sends its gestures as one Command to send(), which runs the gesture's handler.
// What the view shows is one value, ViewState (src/report/view_state.h, made by viewStateOf): the
// page and projcalc write it as JSON through report/view_state_json.h.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour/command.h"
#include "behaviour/design_sizes.h"
#include "behaviour/main_view.h"
#include "behaviour/repeated_write.h"
#include "behaviour/user_dialogs.h"
#include "calc/calc_state.h"
#include "calc/geometry.h"
#include "calc/model_comparison.h"
#include "calc/mounting.h"
#include "calc/room.h"
#include "calc/sizes_at_distance.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/model_table.h"
#include "common/aspect_terms.h"
#include "common/run_error.h"
#include "diagrams/sketch.h"
#include "files/report_details.h"
#include "files/settings_file.h"
#include "files/shipped_languages.h"
#include "language/text_store.h"

namespace pdc {

// Why a catalogue file with no model can't be used (run-time error 380).
inline constexpr std::string_view EmptyCatalogueFault = "the model list is empty: ModelInfo.ini holds no model";

// What a recalculation came to; its range messages and its fault have been shown.
struct Recalculation {
    bool accepted = true;  // the value was in range, or clamped to it, and is stored
    bool faulted = false;  // an arithmetic fault, not a range message
};

// The main window's behaviour: event handlers, the refresh chain and the window state. The Qt
// window, the tests and the command-line tool all drive this one implementation.
class MainLogic {
public:
    MainLogic(MainView& view, UserDialogs& dialogs);

    // Start-up; false when the program has ended instead (a message was shown).
    bool startUp(const std::string& dataFolder);
    void shutDown();

    // Runs the gesture's handler; false when the gesture was refused or a failure was shown.
    bool send(const Command& gesture);

    // Value boxes and their enter buttons.
    void gotFocus(Box box);
    void keyDown(Box box, bool isEnter);
    void lostFocus(Box box);
    void enterClicked(Box box);

    // The user's choices.
    void optionClicked(OptionButton button);
    void modelPicked(int listIndex);
    // The aspect ratio menu: 4 : 3 and 5 : 4 click their option buttons, any other ratio leaves
    // both unchecked.
    void chooseAspect(const AspectTerms& terms);
    // "Other…": asks for two terms until they make a ratio or the user cancels.
    void chooseOtherAspect();

    // Menu entries. Each returns the failure it has shown, or nothing when it was done or the user
    // cancelled the file chooser.
    Failure openCalculation();
    Failure saveCalculation(const std::string& path);
    void menuSave() { saveCalculation(m_currentFile); }
    void menuSaveAs() { saveCalculation({}); }
    void replaceModelInfo();
    // The calculation as a calculation file holds it, for a link or the page's kept calculation.
    std::string calculationText() const;
    // A calculation's text from a link: its model found by name only (a model the catalogue lacks
    // is said and the one in use stays), the window's file left as it was. False when it could
    // not be read.
    bool openLink(const std::string& text);
    // The file operations the replacement uses; tests make them fail.
    void setCatalogueFiles(CatalogueFiles& files) { m_catalogueFiles = &files; }
    // The replacement with a file already chosen; the one shipped with the program.
    void installModelInfo(const std::string& chosen);
    void restoreShippedCatalogue();
    // Option -> Add a model...: appends the fitted line to the catalogue file through the same
    // replacement and selects the new model; a form that makes no model is refused with a
    // message. True when the model was added.
    bool addModel(const ModelEntryForm& form);
    // Option -> Remove model...: after a confirmation, the selected model's line leaves the
    // catalogue file the same way. The last model stays: a catalogue needs one.
    void removeSelectedModel();
    // Option -> Edit model...: the selected model's fields as they were typed when its source was
    // kept, else a table made from its line; none without a model.
    struct ModelToEdit {
        std::string name;
        ModelEntryForm form;
        bool sourceKept = false;
    };
    std::optional<ModelToEdit> modelToEdit();
    // Replaces the named model's line in place with the fields' line, the same way adding does;
    // the model stays selected. True when it was replaced.
    bool editModel(const std::string& name, const ModelEntryForm& form);

    // Takes the catalogue file when another writer changed it since it was read, keeping the
    // selected model where it is still there; the window calls it when it is activated. Each model
    // pick, compare and Add / Remove does it first.
    void followCatalogueFile();

    // Called after every result display, so that other windows follow this one.
    void setResultsListener(std::function<void()> listener) { m_resultsListener = std::move(listener); }
    // Picks a model as the model list does, then shows the given screen (exact diagonal, inches)
    // at the zoom end where it is in range, inside the distance range when one is given.
    void selectComparedModel(int listIndex, double diagonalInches, const std::optional<DistanceRange>& range = {});

    // The shipped catalogue and languages sit in the shipped folder, apart from the data folder's
    // files that are read at start-up.
    void setShippedFolder(const std::string& folder);
    std::vector<ShippedLanguage> shippedLanguages() const;  // those whose file is there
    // Installs the shipped file as the data folder's Language.ini and applies it at once; a
    // file that can't be used is reported (the failure shown comes back) and changes nothing.
    Failure chooseLanguage(std::string_view code);

    // The data folder's Language.ini read again after another writer changed it, and applied as
    // a language chosen from the menu is; false, and nothing changed, when it can't be used.
    bool reloadLanguage();
    // Start-up ended at a catalogue it could not use (its message shown); the texts are loaded.
    bool catalogueRefused() const { return m_catalogueRefused; }
    // After such a start-up: the shipped catalogue installed as Restore shipped catalogue does,
    // then start-up's last steps. True when the program now runs.
    bool startWithShippedCatalogue();

    // The refresh chain.
    Recalculation calcScreenSize(CalcMode mode, double d1);
    void showResults();
    void drawScreen1();  // the isometric view
    void drawScreen2();  // the side view
    // The end of every recalculation: the boxes, then both views.
    void showResultsAndDiagrams();
    // Only the box's enter button shows; none without a box.
    void showEnterButton(std::optional<Box> box);

    // The room: the screen's gain, the light on it, the seats and the content. Held for the
    // session, and kept in the room file once one is used.
    const RoomSettings& room() const { return m_room; }
    double screenGain() const { return m_room.gain; }
    // False, and the room kept, for values the room window refuses. A change reaches the other
    // windows and the room file; a failed write is shown (once until one succeeds) and the new
    // values still hold.
    bool setRoom(const RoomSettings& room);
    bool setScreenGain(double gain);
    // Reads the room from the file (its defaults for what it lacks or breaks, the file left as it
    // is) and writes each later change there.
    void useRoomFile(const std::string& path);
    // Brightness, contrast, seating distances and viewing angles of the current screen with the
    // current model, in the room.
    RoomFigures roomFigures() const;
    // The screens the current model can make at the current distance, in the current ratio.
    SizesAtDistance sizesAtDistance() const;
    // Where the lens hangs for the current screen in the room; nothing without the screen's height.
    std::optional<MountFigures> mountFigures() const;
    // The room's side-on sketch of that mounting, to scale; nothing without it.
    std::optional<Sketch> roomSketch() const;

    // Option -> Precision: how many decimals typed values keep and the value boxes show. Kept in
    // the settings file once one is used; a failed write is shown and the choice still holds.
    Precision precision() const { return m_state.precision; }
    void choosePrecision(Precision precision);
    // Reads the precision from the file (whole units when it lacks one) and writes each later
    // choice there.
    void useSettingsFile(const std::string& path);

    const CalcState& state() const { return m_state; }
    AspectTerms aspectTerms() const { return m_state.aspect; }
    const ModelTable& table() const { return m_table; }
    const TextStore& texts() const { return m_texts; }
    // The data folder it started on (beside the executable, or the user's when installed), with "/"
    // at its end.
    const std::string& appPath() const { return m_appPath; }
    // The checked button's index in the group, or NoOption.
    int selectedOption(OptionGroup group) const { return m_selected[static_cast<std::size_t>(group)]; }
    bool isSelected(OptionButton button) const { return selectedOption(button.group) == button.index; }
    bool zoomOptionsEnabled() const { return m_zoomEnabled; }
    int modelListIndex() const { return m_listIndex; }
    bool ended() const { return m_ended; }

    // Main-window state.
    const std::string& currentFile() const { return m_currentFile; }
    // File -> Report details...: saved with the calculation, taken from the file it opens.
    const ReportDetails& reportDetails() const { return m_reportDetails; }
    void setReportDetails(const ReportDetails& details);
    bool loaded() const { return m_loaded; }
    const PerBox<std::string>& previousText() const { return m_previousText; }
    bool clampToRange() const { return m_clampToRange; }

private:
    void selectOption(OptionButton button);
    void runOptionHandler(OptionButton button);
    void chooseAspectRatio(const AspectTerms& terms);
    void setAspect(const AspectTerms& terms);
    void selectModelListEntry(int listIndex);
    void cboModelClick();
    void selectModel(int row);
    void fitScaleToFourThreeScreen();
    void entry(Box box);
    void keepBoxTexts();

    void clearCatalogue();
    // The catalogue file read into the table and the list; the failure it has shown, if any.
    Failure loadModelInfo(const std::string& path);
    void addListEntry(const ModelRecord& row, int rowIndex);
    // Selects the row (the last one when there are fewer), computes and shows, and sets Loaded.
    void recomputeWithModel(int row);
    CatalogueFolder catalogueFolder() const { return CatalogueFolder(m_appPath, m_shippedFolder); }
    // One change of the catalogue file, under its lock: the trial written, loaded and, when it
    // holds models, made the catalogue with the row selected; otherwise the window goes on with
    // the installed one. True when the trial became the catalogue. The row is read once the trial
    // is written, which may move it.
    // The kept sources follow the installed catalogue, after the change given.
    using SourcesChange = std::function<void(class ModelSources&)>;
    bool changeCatalogueFile(const std::string& shownPath, const int& selectRow, const TrialWriter& writeTrial,
                             const SourcesChange& sourcesChange = {});
    // The catalogue in memory and in the list: the file's rows, then rows a calculation file added.
    void useCatalogue(const ModelTable& table, int fileRows, const FileStamp& stamp);
    // The list entry that shows the model an entry of the list before a reload showed; -1 when the
    // model is gone.
    int followedListIndex(int listIndex);
    void reportError(const RunError& error);
    void endProgram();
    void setTitleFor(const std::string& path);
    // The language's texts in the window, its views and its message boxes.
    void useTexts(TextStore texts);
    // useTexts, then the title, the views and the other windows follow.
    void applyLanguage(TextStore texts);
    std::string dataFile(const char* name) const { return m_appPath + name; }

    Failure applyCalculation(const struct CalculationFile& file);
    // The file's ends, position, unit, ratio and diagonal on the selected model.
    Failure applySettings(const CalcState& saved);
    bool recoverCatalogue(const std::string& preferred);

    // Shows the controls' state after a change to it; the boxes' texts are first taken as they
    // stand, so that a box the change leaves keeps what is typed into it.
    template <class Change>
    void showChange(Change&& change) {
        for (Box box : AllBoxes) m_shown.values[box] = m_view.valueText(box);
        change(m_shown);
        m_view.showControls(m_shown);
    }

    MainView& m_view;
    WindowControls m_shown;  // what the behaviour has shown in the controls
    UserDialogs& m_dialogs;
    std::string m_currentFile;
    ReportDetails m_reportDetails;
    bool m_loaded = false;
    PerBox<std::string> m_previousText;
    bool m_clampToRange = false;
    CalcState m_state;
    ModelTable m_table;
    TextStore m_texts;
    std::string m_appPath;
    std::string m_shippedFolder;
    std::array<int, OptionGroupCount> m_selected{NoOption, NoOption, NoOption, NoOption};
    bool m_zoomEnabled = true;
    std::vector<int> m_listItemData;  // each list entry's catalogue row
    int m_listIndex = -1;
    bool m_inEntry = false;
    std::optional<Box> m_focusedBox;  // the value box between its got-focus and its entry
    std::optional<Box> m_heldBox;     // the box whose typed text a recalculation leaves alone
    std::function<void()> m_resultsListener;
    int m_listenerHeld = 0;
    bool m_ended = false;
    FileStamp m_catalogueStamp;  // the catalogue file as the table was read from it
    int m_fileRows = 0;          // the table's rows that came from that file
    bool m_catalogueRefused = false;
    CatalogueFiles m_systemFiles;
    CatalogueFiles* m_catalogueFiles = &m_systemFiles;
    RoomSettings m_room;
    std::string m_roomFile;  // none: the room is not kept
    RepeatedWrite m_roomWrites;
    std::string m_settingsFile;  // none: the precision is not kept
};

}  // namespace pdc
