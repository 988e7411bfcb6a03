#pragma once

#include <QAbstractTableModel>

#include "behaviour/compare_table.h"
#include "common/number_style.h"

namespace pdc {

// The compare table for a view: cell texts, a sort key per cell (Qt::UserRole), the fitting
// rows marked, the main window's current model in bold.
class CompareTableModel : public QAbstractTableModel {
public:
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // The figures are shown with the language's decimal separator; the table keeps them as CSV has them.
    void setTable(CompareTable table, int currentRow, NumberStyle numbers = {});
    const CompareTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    CompareTable m_table;
    int m_currentRow = -1;
    NumberStyle m_numbers;
};

}  // namespace pdc
