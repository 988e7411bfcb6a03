/*
 * Builds the dialog for the report's details and reads them back. The constructor fills the boxes
 * from the given details and takes its labels from the text store; details() then returns whatever
 * the boxes hold. It does so after Cancel too, so the caller has to look at the dialog's result
 * first.
 */
#include "window/report_details_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "behaviour/report_content.h"

namespace pdc {

namespace {
constexpr int BoxWidth = 320;
constexpr int MaxDetailLength = 200;  // a line of the page

QString fromText(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

ReportDetailsWindow::ReportDetailsWindow(QWidget* owner, const TextStore& texts, const ReportDetails& details)
    : QDialog(owner) {
    setWindowTitle(fromText(texts.text(report_texts::DetailsTitle)));
    auto* form = new QFormLayout;
    // Each row ties the address of a box's member pointer to its label text and starting value, so
    // the loop below can create the box and set the member in one go. A new field needs a row here
    // and a place in details().
    const std::pair<QLineEdit**, std::pair<const OptionalText*, const std::string*>> rows[] = {
        {&txtProject, {&report_texts::Project, &details.project}},
        {&txtCustomer, {&report_texts::Customer, &details.customer}},
        {&txtRoom, {&report_texts::Room, &details.room}},
        {&txtNote, {&report_texts::Note, &details.note}},
    };
    for (const auto& [box, text] : rows) {
        *box = new QLineEdit(fromText(*text.second), this);
        (*box)->setMaxLength(MaxDetailLength);
        (*box)->setMinimumWidth(BoxWidth);
        auto* label = new QLabel(fromText(texts.text(*text.first)), this);
        label->setTextFormat(Qt::PlainText);
        // The buddy gives the box the focus when the label's shortcut is pressed, if its text
        // marks a letter with an ampersand.
        label->setBuddy(*box);
        form->addRow(label, *box);
    }
    lblLimit = new QLabel(fromText(texts.text(report_texts::DetailsLimit)), this);
    lblLimit->setTextFormat(Qt::PlainText);
    form->addRow(QString(), lblLimit);
    cmdOK = new QPushButton(fromText(texts.text(report_texts::Ok)), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(fromText(texts.text(report_texts::Cancel)), this);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(buttons);
}

ReportDetails ReportDetailsWindow::details() const {
    // Filled by position: the order here has to follow the members of ReportDetails.
    return {txtProject->text().toStdString(), txtCustomer->text().toStdString(), txtRoom->text().toStdString(),
            txtNote->text().toStdString()};
}

}  // namespace pdc
