#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "behaviour/compare_range.h"
#include "behaviour/main_logic.h"
#include "calc/model_comparison.h"
#include "window/export_place.h"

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
    // openRoom shows the room window, where the gain and the room's light are set.
    // Save CSV... starts where the exports go.
    CompareWindow(QWidget* owner, MainLogic& logic, UserDialogs& dialogs, ExportPlace& exports,
                  std::function<void()> openRoom);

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
    QLabel* lblRoom;  // the gain, the light and the content the figures are for
    QPushButton* cmdRoom;
    QLabel* lblReference;
    QTableView* tblModels;
    QPushButton* cmdCopy;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The boxes' texts in the range's unit converted to the given one.
    void convertRange(Unit to);
    CompareRange::Texts rangeTexts() const;
    void showRangeReading(const RangeReading& reading, int fitting, int models);
    void applyTexts();
    void placeBesideOwner();
    // The width that shows every column.
    int columnsWidth() const;
    void refitToLanguage();

    MainLogic& m_logic;
    UserDialogs& m_dialogs;
    ExportPlace& m_exports;
    CompareTableModel* m_model;
    QSortFilterProxyModel* m_sorted;
    bool m_placed = false;
    QString m_fittedLanguage;  // the title of the language the width was fitted to
    CompareRange m_range;
};

}  // namespace pdc
