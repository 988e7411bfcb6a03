#include "window/about_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "common/version.h"
#include "window/pictures.h"

namespace pdc {

namespace {

int tw(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
}  // namespace

AboutWindow::AboutWindow(QWidget* owner, const TextStore& texts) : QDialog(owner) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::programIcon())));
    setFixedSize(tw(4080), tw(960));

    image1 = new QLabel(this);
    image1->setGeometry(tw(60), tw(60), 32, 32);
    image1->setPixmap(QPixmap::fromImage(pictures::programIcon()));

    lblTitle = new QLabel(this);
    lblTitle->move(tw(660), tw(120));
    QFont f = lblTitle->font();
    f.setFamily(QString::fromStdString(texts.uiFontName));
    if (texts.uiFontSize > 0) f.setPointSize(texts.uiFontSize);
    lblTitle->setFont(f);
    lblTitle->setText(QString::fromStdString(texts.baseCaption));
    lblTitle->adjustSize();  // a long title runs past the right edge and is cut off there

    lblVersion = new QLabel(
        QString::fromStdString(version::versionText(version::Major, version::Minor, version::Revision)), this);
    lblVersion->move(tw(660), tw(360));
    lblVersion->adjustSize();

    imgLogo = new QLabel(this);
    imgLogo->setGeometry(tw(60), tw(600), 69, 20);
    imgLogo->setPixmap(QPixmap::fromImage(pictures::logo(69, 20)));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setGeometry(tw(3120), tw(600), tw(915), tw(315));
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    if (owner) move(owner->geometry().center() - rect().center());
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Escape does nothing here; Enter reaches the default button.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace pdc
