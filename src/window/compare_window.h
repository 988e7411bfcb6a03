#pragma once

#include <QWidget>
#include <optional>

#include "behaviour/main_logic.h"
#include "calc/model_comparison.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace pdc {

class CompareTableModel;

// Option -> Compare models...: every model for the main window's current screen. It follows the
// main window, and picking a row shows that model there with the compared screen.
class CompareWindow : public QWidget {
public:
    CompareWindow(QWidget* owner, MainLogic& logic, UserDialogs& dialogs);

    // Rebuilds the table from the main window's state; nothing while the window is hidden.
    void refresh();
    // The row in view order picked (double-click, Enter).
    void pickViewRow(int viewRow);
    std::string csv() const;
    void copyCsv();
    void saveCsv();

    QLabel* lblScreen;
    QLabel* lblRange;
    QLineEdit* txtFrom;
    QLineEdit* txtTo;
    QLabel* lblRangeUnit;
    QLabel* lblFits;
    QLabel* lblGain;
    QLineEdit* txtGain;
    QLabel* lblGainRange;  // shown while the typed gain is not taken
    QLabel* lblReference;
    QTableView* tblModels;
    QPushButton* cmdCopy;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<DistanceRange> range() const;
    void gainTyped();
    void applyTexts();
    void placeBesideOwner();

    MainLogic& m_logic;
    UserDialogs& m_dialogs;
    CompareTableModel* m_model;
    QSortFilterProxyModel* m_sorted;
    bool m_placed = false;
};

}  // namespace pdc
