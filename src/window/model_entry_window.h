#pragma once

#include <QDialog>
#include <vector>

#include "behaviour/main_logic.h"
#include "behaviour/model_entry.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QTabWidget;
class QToolButton;

namespace pdc {

class ResidualTableModel;

// Option -> Add a model...: the manual's throw table or throw ratio typed or pasted in, the
// fitted catalogue line and each row's difference shown while typing; Add puts the model into
// the catalogue and selects it. Option -> Edit model... opens it with a model's fields, and its
// Replace puts the new line in the old one's place.
class ModelEntryWindow : public QDialog {
public:
    ModelEntryWindow(QWidget* owner, MainLogic& logic, UserDialogs& dialogs,
                     std::optional<MainLogic::ModelToEdit> edited = std::nullopt);

    ModelEntryForm form() const;
    // Puts a form's fields into the widgets, a table a tab.
    void setForm(const ModelEntryForm& f);
    // Esc and Cancel: with rows typed, only once the user agrees to lose them.
    void reject() override;
    // Fits the fields again and shows the line, the summary and the rows.
    void refresh();
    // Appends the clipboard's text to the rows of the table shown.
    void pasteRows();
    // Another table, for another screen ratio; the one shown removed (one always stays).
    void addTable();
    void removeTable();
    // Add: closes the window once the model is in the catalogue.
    void addModel();

    QLineEdit* txtName = nullptr;
    QComboBox* cboPanel = nullptr;
    QLineEdit* txtLumens = nullptr;
    QRadioButton* optFromTable = nullptr;
    QRadioButton* optFromRatio = nullptr;
    // The tables, one tab each: the first one's ratio and rows, and each tab's.
    QTabWidget* tabTables = nullptr;
    QComboBox* cboTableAspect = nullptr;
    QPlainTextEdit* txtRows = nullptr;
    struct TableFields {
        QComboBox* aspect;
        QPlainTextEdit* rows;
    };
    std::vector<TableFields> tables;
    QPushButton* cmdAddTable = nullptr;
    QPushButton* cmdRemoveTable = nullptr;
    QComboBox* cboDistanceUnit = nullptr;
    QPushButton* cmdPaste = nullptr;
    QLineEdit* txtWideThrow = nullptr;
    QLineEdit* txtTeleThrow = nullptr;
    QComboBox* cboSizeUnit = nullptr;
    QLineEdit* txtSmallest = nullptr;
    QLineEdit* txtLargest = nullptr;
    QComboBox* cboOffsets = nullptr;
    QLineEdit* txtOffset1 = nullptr;
    QLineEdit* txtOffset2 = nullptr;
    // How the manual measures the offsets, as two pictures; neither chosen at first.
    QToolButton* cmdAboveEdge = nullptr;
    QToolButton* cmdBelowEdge = nullptr;
    QLineEdit* txtLine = nullptr;
    QLabel* lblSummary = nullptr;
    QLabel* lblSource = nullptr;  // Edit model without a kept source says so
    QLabel* lblProblem = nullptr;
    QTableView* tblRows = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildSource();
    QWidget* buildOffsets();
    QWidget* buildTable();
    void showRows(const ModelEntryReport& report);
    // On a screen too low for the whole form (a laptop's), the rows' table gives up height.
    void fitOnScreen();

    bool typedSomething() const;

    MainLogic& m_logic;
    UserDialogs& m_dialogs;
    std::optional<MainLogic::ModelToEdit> m_edited;
    ModelEntryForm m_opened;  // what the fields held when the window opened
    QStackedWidget* m_sourcePage = nullptr;
    ResidualTableModel* m_rows = nullptr;
    QButtonGroup* m_convention = nullptr;
};

}  // namespace pdc
