#pragma once

#include <QAbstractTableModel>

#include "report/report_table.h"

namespace pdc {

// The Add a model window's rows: each table row's distances against the fitted line, or why the
// row can't be used (its last column). A model, so that ten thousand rows cost no widgets.
class ResidualTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // faults: the report's last column says why a row can't be used (a throw table's rows; the
    // throw ratios' sample screens have none).
    void setReport(Report report, bool faults);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Report m_report;
    bool m_faults = false;
};

}  // namespace pdc
