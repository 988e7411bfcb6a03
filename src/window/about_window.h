#pragma once

#include <QDialog>
#include <string>

#include "language/text_store.h"

class QLabel;
class QPushButton;

namespace pdc {

// The about window: icon, title, version, logo and OK.
class AboutWindow : public QDialog {
public:
    AboutWindow(QWidget* owner, const TextStore& texts);

    QLabel* image1;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* imgLogo;
    QPushButton* cmdOK;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pdc
