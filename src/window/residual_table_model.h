#pragma once

#include <QAbstractTableModel>

#include "report/report_table.h"

namespace pdc {

// The Add a model window's rows: each table row's distances against the fitted line, or why the
// row can't be used (its last column). A model, so that ten thousand rows cost no widgets.
class ResidualTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setReport(Report report);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Report m_report;
};

}  // namespace pdc
