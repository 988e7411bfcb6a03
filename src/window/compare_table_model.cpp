/*
 * Turns a finished CompareTable into what a Qt view draws, and orders its rows. setTable swaps in
 * the whole table together with the current row and the number style, and data and headerData then
 * answer from those stored values. The sort model sits on top and compares cells as they are
 * stored, not as they are displayed.
 */
#include "window/compare_table_model.h"

#include <QBrush>
#include <QFont>

#include "report/row_order.h"

namespace pdc {

namespace {
const QColor FitsColour(200, 240, 200);
}  // namespace

void CompareTableModel::setTable(CompareTable table, int currentRow, NumberStyle numbers) {
    beginResetModel();
    m_table = std::move(table);
    m_currentRow = currentRow;
    m_numbers = numbers;
    endResetModel();
}

int CompareTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_table.rows.size());
}

int CompareTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_table.headers.size());
}

QVariant CompareTableModel::data(const QModelIndex& index, int role) const {
    // Columns are checked against the headers alone, so each row must carry a cell for every
    // header.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const CompareRow& row = m_table.rows[static_cast<std::size_t>(index.row())];
    const CompareCell& cell = row.cells[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(cell.numeric ? m_numbers.shown(cell.text) : cell.text);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(cell.numeric ? Qt::AlignRight | Qt::AlignVCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return row.fits ? QVariant(QBrush(FitsColour)) : QVariant();
        case Qt::FontRole: {
            if (row.row != m_currentRow) return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

// Unchecked, unlike data(): the index must be valid and belong to this model, not to a proxy over
// it.
const CompareCell& CompareTableModel::cell(const QModelIndex& index) const {
    return m_table.rows[static_cast<std::size_t>(index.row())].cells[static_cast<std::size_t>(index.column())];
}

QVariant CompareTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= columnCount()) return {};
    // Two lines, so that the columns stay narrow.
    const auto i = static_cast<std::size_t>(section);
    // A copy, so the stored header stays whole. With "Min distance" and a break at 3 the space
    // becomes a newline; a break at or past the end leaves one line.
    std::string header = m_table.headers[i];
    if (i < m_table.headerBreaks.size() && m_table.headerBreaks[i] < header.size())
        header[m_table.headerBreaks[i]] = '\n';
    return QString::fromStdString(header);
}

bool CompareSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // The proxy passes indexes of its source, and the cast relies on that source being a
    // CompareTableModel.
    const auto* table = static_cast<const CompareTableModel*>(sourceModel());
    return compareCells(table->cell(left), table->cell(right)) < 0;
}

}  // namespace pdc
