#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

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
    // openRoom shows the room window, where the gain and the room's light are set.
    CompareWindow(QWidget* owner, MainLogic& logic, UserDialogs& dialogs, std::function<void()> openRoom);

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
    // The range boxes read: the range, or why there is none.
    struct RangeReading {
        std::optional<DistanceRange> range;
        std::string fault;  // empty when the boxes are a range or not filled in
        bool badFrom = false;
        bool badTo = false;
    };
    // A range end the unit conversion wrote: exact, so that the marking stays what it was.
    struct ConvertedEnd {
        QString shown;
        double inches = 0;
    };
    RangeReading readRange() const;
    std::optional<double> endValue(std::size_t end, Unit unit) const;
    void convertRange(Unit to);
    void showRangeReading(const RangeReading& reading, int fitting, int models);
    void applyTexts();
    void placeBesideOwner();

    MainLogic& m_logic;
    UserDialogs& m_dialogs;
    CompareTableModel* m_model;
    QSortFilterProxyModel* m_sorted;
    bool m_placed = false;
    Unit m_rangeUnit;
    std::array<std::optional<ConvertedEnd>, 2> m_convertedEnds;
};

}  // namespace pdc
