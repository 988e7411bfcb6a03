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
// the catalogue and selects it.
class ModelEntryWindow : public QDialog {
public:
    ModelEntryWindow(QWidget* owner, MainLogic& logic);

    ModelEntryForm form() const;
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
    QLabel* lblProblem = nullptr;
    QTableView* tblRows = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    QWidget* buildSource();
    QWidget* buildOffsets();
    QWidget* buildTable();
    void showRows(const ModelEntryReport& report);

    MainLogic& m_logic;
    QStackedWidget* m_sourcePage = nullptr;
    ResidualTableModel* m_rows = nullptr;
    QButtonGroup* m_convention = nullptr;
};

}  // namespace pdc
