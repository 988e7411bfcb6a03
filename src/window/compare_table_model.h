#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include "behaviour/compare_table.h"
#include "common/number_style.h"

namespace pdc {

// The compare table for a view: cell texts, the fitting rows marked, the main window's current
// model in bold.
class CompareTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The figures are shown with the language's decimal separator; the table keeps them as CSV has them.
    void setTable(CompareTable table, int currentRow, NumberStyle numbers = {});
    const CompareTable& table() const { return m_table; }
    const CompareCell& cell(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    CompareTable m_table;
    int m_currentRow = -1;
    NumberStyle m_numbers;
};

// The compare table sorted by a clicked column, as every front end sorts it (compareCells); rows
// that sort together keep the catalogue's order.
class CompareSortModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace pdc
