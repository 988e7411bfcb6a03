#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "behaviour/main_logic.h"
#include "behaviour/main_view.h"
#include "common/number_style.h"
#include "window/diagram_painter.h"
#include "window/drawing_objects.h"
#include "window/drawn_picture.h"
#include "window/export_place.h"
#include "window/print_page.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace pdc {

// The Export PDF menu entry's text, set by the menus and by the texts' refresh.
inline constexpr OptionalText ExportPdfMenuText{"mnuFileExportPdf", "&Export PDF..."};
inline constexpr OptionalText ExportPdfTitle{"dlgExportPdfTitle", "Export PDF"};

class CompareWindow;
class ModelEntryWindow;
class RoomWindow;
class PictureBox;
class ValueBox;

// The main window: its controls, drawn as the layout places them, and the view the window's
// behaviour works through.
class MainWindow : public QMainWindow, public MainView {
public:
    explicit MainWindow(UserDialogs& dialogs);
    ~MainWindow() override;

    bool startUp(const std::string& dataFolder) { return m_logic.startUp(dataFolder); }
    MainLogic& logic() { return m_logic; }
    // Option -> Compare models...; made at its first use.
    CompareWindow* compareWindow();
    // Option -> Room...; made at its first use.
    RoomWindow* roomWindow();
    void showRoomWindow();
    // The Add a model window while it is open, or null.
    ModelEntryWindow* modelEntryWindow() const;
    // Add a model, or Edit model with the model's fields.
    void openModelEntry(std::optional<MainLogic::ModelToEdit> edited);
    // The client area below the menu bar, as it looks now.
    QImage grabClientArea();
    // The same client area drawn with the painter into target: text as text, the diagrams drawn
    // again at the painter's scale.
    void renderClientArea(QPainter& painter, const QRectF& target);
    // The printed page: the client area and the details block under it.
    PrintPage printPage();
    // File > Export PDF...: the printed page as a PDF file, without the print system.
    void exportPdf();
    // The report to hand the customer: File > Report details..., Print report..., Export report PDF....
    PrintPage reportPage();
    void editReportDetails();
    void exportReportPdf();

    // MainView
    void applyTexts(const TextStore& texts) override;
    void createDrawingObjects() override;
    void deleteDrawingObjects() override;
    void showControls(const WindowControls& controls) override;
    std::string valueText(Box box) const override;
    void selectAllValueText(Box box) override;
    void typeValueText(Box box, const std::string& text) override;
    IsometricInput isometricSizes() const override;
    void showIsometric(const IsometricLayout& layout) override;
    SideInput sideSizes() const override;
    void showSide(const SideLayout& layout) override;

    // Controls, named as the layout names them.
    QLabel* lblModel;
    QComboBox* cboModel;
    PictureBox* picDraw1;                 // the isometric view
    PictureBox* picDraw2;                 // the side view
    std::array<ValueBox*, 4> txtValue{};  // by the boxes' order, as valueBox takes them
    ValueBox* valueBox(Box box) const { return txtValue[boxIndex(box)]; }
    std::array<QToolButton*, 4> cmdEnter{};
    std::array<QLabel*, 4> lblValue{};
    std::array<QLineEdit*, 2> txtOffset{};
    QLabel* lblOffset;
    DrawnPicture* imgKara;  // the range sign between the two offsets
    QGroupBox* fraUnits;
    QGroupBox* fraWIDE;  // the zoom end's frame: WIDE and TELE
    QGroupBox* fraPosition;
    QGroupBox* fraAspect;
    std::array<QRadioButton*, 3> optUnits{};
    std::array<QRadioButton*, 2> optWIDE{};  // WIDE, TELE
    std::array<QRadioButton*, 2> optPosition{};
    std::array<QRadioButton*, 2> optAspect{};
    QLabel* lblAspectBox;
    QLabel* lblAspect;
    QWidget* picLogo;
    DrawnPicture* imgLogo;

    QMenu* nmuFile;  // the File menu
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuFileSaveAs;
    QAction* mnuFilePrint;
    QAction* mnuFileExportPdf;
    QAction* mnuFileReportDetails;
    QAction* mnuFilePrintReport;
    QAction* mnuFileExportReport;
    QAction* mnuFileQuit;
    QMenu* mnuOption;
    QAction* mnuOptionModelInfo;
    QAction* mnuOptionRestore;
    QAction* mnuOptionAddModel;
    QAction* mnuOptionRemoveModel;
    QAction* mnuOptionEditModel;
    QAction* mnuOptionCompare;
    QAction* mnuOptionRoom;
    QMenu* mnuOptionAspect;
    std::vector<QAction*> mnuOptionAspectChoice;  // one per listed ratio, then "Other…"
    QMenu* mnuOptionPrecision;
    std::vector<QAction*> mnuOptionPrecisionChoice;  // in PrecisionChoices' order
    QMenu* mnuOptionLanguage;                        // one checkable entry per shipped language
    QMenu* mnuAbout;
    QAction* mnuAboutAbout;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Back in the window, it takes a catalogue file that another program changed meanwhile.
    void changeEvent(QEvent* event) override;

private:
    void buildModelRow(QWidget* client);
    void buildDiagrams(QWidget* client);
    void buildOptions(QWidget* client);
    void buildMenus();
    void shareWindowKeys(QWidget* companion);
    void buildAspectMenu();
    void checkAspectChoice();
    void buildPrecisionMenu();
    void showLanguages(const TextStore& texts);
    void showModelList(const std::vector<std::string>& names, int index);
    void showChecked(OptionGroup group, int index);
    void showAspectPreview(const ControlBox& box, const std::string& caption);
    QGroupBox* frame(QWidget* parent, const ControlBox& place);
    QButtonGroup* optionGroup(OptionGroup group);
    void buildReportMenu();
    void printReport();
    // Where an export suggests its file: the last export's folder, else Documents, else home.
    QString exportFolder() const;
    void resultsShown();
    void showExactValues();

    MainLogic m_logic;
    UserDialogs& m_dialogs;
    ExportPlace m_exports;
    NumberStyle m_numbers;  // the language's decimal separator in the boxes
    QWidget* m_client;
    std::array<QButtonGroup*, OptionGroupCount> m_groups{};
    QAction* m_languageSeparator = nullptr;
    std::unique_ptr<DrawingObjects> m_drawingObjects;
    std::unique_ptr<DiagramPainter> m_painter;
    std::optional<IsometricLayout> m_isometricDrawn;  // what the persistent images show
    std::optional<SideLayout> m_sideDrawn;
    CompareWindow* m_compare = nullptr;
    RoomWindow* m_room = nullptr;
    QPointer<ModelEntryWindow> m_modelEntry;
};

}  // namespace pdc
