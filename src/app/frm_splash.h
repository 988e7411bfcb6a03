#pragma once

#include <QDialog>
#include <string>

#include "language/text_store.h"

class QLabel;
class QPushButton;

namespace pdc {

// "Version " + major + "." + minor, the revision written straight after the minor number.
std::string VersionText(int major, int minor, int revision);

// The about window: icon, title, version, logo and OK.
class frmSplash : public QDialog {
public:
    frmSplash(QWidget* owner, const TextStore& texts);

    QLabel* Image1;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* imgLogo;
    QPushButton* cmdOK;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pdc
