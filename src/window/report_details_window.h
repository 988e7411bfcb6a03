#pragma once

#include <QDialog>
#include <array>

#include "files/report_details.h"
#include "language/text_store.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pdc {

// File -> Report details...: the project, customer and room names and a note, each one line.
class ReportDetailsWindow : public QDialog {
public:
    ReportDetailsWindow(QWidget* owner, const TextStore& texts, const ReportDetails& details);

    // What the boxes hold, after OK.
    ReportDetails details() const;

    QLineEdit* txtProject;
    QLineEdit* txtCustomer;
    QLineEdit* txtRoom;
    QLineEdit* txtNote;
    QLabel* lblLimit;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

}  // namespace pdc
