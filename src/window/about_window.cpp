/*
 * Builds a small dialog of fixed size, with each child placed by hand through pixels() instead of
 * a layout. The texts are read once, in the constructor, so a change of language shows only in a
 * newly made window. OK ends the dialog with accept, while Escape is swallowed before QDialog sees
 * it.
 */
#include "window/about_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "behaviour/design_sizes.h"
#include "common/version.h"
#include "window/layout_font.h"
#include "window/pictures.h"

namespace pdc {

using design::pixels;

AboutWindow::AboutWindow(QWidget* owner, const TextStore& texts) : QDialog(owner) {
    // CustomizeWindowHint turns off the default title bar hints, so the close button has to be
    // asked for by name.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // No title text: Qt would name an untitled window after the application.
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::programIcon())));
    setFixedSize(pixels(4080), pixels(960));

    image1 = new QLabel(this);
    image1->setGeometry(pixels(60), pixels(60), 32, 32);
    image1->setPixmap(QPixmap::fromImage(pictures::programIcon()));

    lblTitle = new QLabel(this);
    lblTitle->setTextFormat(Qt::PlainText);
    lblTitle->move(pixels(660), pixels(120));
    // The font must be set before adjustSize, which measures the text in the label's current font.
    lblTitle->setFont(withLanguageFont(lblTitle->font(), texts));
    lblTitle->setText(QString::fromStdString(texts.baseCaption));
    lblTitle->adjustSize();  // a long title runs past the right edge and is cut off there

    lblVersion = new QLabel(
        QString::fromStdString(version::versionText(version::Major, version::Minor, version::Revision)), this);
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->move(pixels(660), pixels(360));
    lblVersion->adjustSize();

    imgLogo = new QLabel(this);
    imgLogo->setGeometry(pixels(60), pixels(600), 69, 20);
    imgLogo->setPixmap(QPixmap::fromImage(pictures::logo(69, 20)));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setGeometry(pixels(3120), pixels(600), pixels(915), pixels(315));
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Subtracting the dialog's own centre turns a centre into a top left corner: an owner centred
    // on (500, 400) and a dialog whose centre is (136, 32) give (364, 368).
    if (owner) move(owner->geometry().center() - rect().center());
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Escape does nothing here; Enter reaches the default button.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace pdc
