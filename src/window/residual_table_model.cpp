/*
 * Serves a finished report to a table view as a flat, read-only model. setReport swaps the whole
 * report in, and the view then asks for counts, cells and headers, which are read straight from
 * it.
 */
#include "window/residual_table_model.h"

#include <QBrush>
#include <QColor>

namespace pdc {

namespace {
const QColor UnusableRow(255, 224, 224);

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

void ResidualTableModel::setReport(Report report, bool faults) {
    // The reset brackets the swap, so views drop their old indexes and ask for the new counts.
    beginResetModel();
    m_report = std::move(report);
    m_faults = faults;
    endResetModel();
}

int ResidualTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_report.rows.size());
}

int ResidualTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_report.headers.size());
}

QVariant ResidualTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Columns are counted from the headers, so each row needs at least as many cells as there are
    // headers.
    const std::vector<ReportCell>& row = m_report.rows[static_cast<std::size_t>(index.row())];
    const ReportCell& cell = row[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return qs(cell.text);
        case Qt::TextAlignmentRole:
            return cell.numeric ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // The test reads the row's last cell, whichever column is asked for, so a row with a
            // reason is tinted across its full width. Without faults the last column is ordinary
            // data and tints nothing.
            return !m_faults || row.back().text.empty() ? QVariant() : QVariant(QBrush(UnusableRow));
        default:
            return {};
    }
}

QVariant ResidualTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(m_report.headers.size())) {
        return {};
    }
    return qs(m_report.headers[static_cast<std::size_t>(section)]);
}

}  // namespace pdc
