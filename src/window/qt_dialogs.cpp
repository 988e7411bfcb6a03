/*
 * Runs the program's dialogs with Qt, each blocking in exec until it is answered, and hands the
 * answers back as standard-library values. A cancelled chooser gives an empty path, a cancelled
 * aspect dialog no value. The two file choosers share one remembered folder, which moves only when
 * a file is accepted. The owner window is a plain pointer, not owned, and must stay valid while
 * dialogs can open.
 */
#include "window/qt_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <cstdio>

#include "common/version.h"

namespace pdc {

namespace {
const QString AppTitle = QString::fromLatin1(version::ProgramTitle);
QString filterText(const FileFilter& f) { return QString::fromStdString(f.description); }
}  // namespace

// The first chooser opens in the process's working directory. exitPath must hold a callable, since
// invoking an empty std::function in endProgram throws.
QtDialogs::QtDialogs(std::function<void()> exitPath)
    : m_exitPath(std::move(exitPath)), m_messageTitle(AppTitle), m_folder(QDir::currentPath()) {}

void QtDialogs::showMessage(const std::string& text, MessageIcon icon) { showMessageWithDetail(text, {}, icon); }

void QtDialogs::showMessageWithDetail(const std::string& text, const std::string& detail, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, m_messageTitle,
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).replace("\r\n", "\n"),
                    QMessageBox::Ok, m_owner);
    // Left to itself Qt guesses the format, and a text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    if (!detail.empty()) {
        box.setDetailedText(QString::fromStdString(detail));
        // Printed before exec, which blocks, so the detail is out while the box is still open.
        std::fprintf(stderr, "%s\n%s\n", text.c_str(), detail.c_str());
    }
    box.exec();
    returnToOwner();
}

void QtDialogs::returnToOwner() {
    // Back to the window the dialog interrupted, with or without a window manager to do it.
    if (m_owner && m_owner->isVisible()) m_owner->activateWindow();
}

// An empty choice leaves the folder as it was. Choosing /data/scope.cf makes /data the next
// chooser's folder and returns the full path.
std::string QtDialogs::remember(const QString& chosen) {
    if (chosen.isEmpty()) return {};
    m_folder = QFileInfo(chosen).absolutePath();
    return QFileInfo(chosen).absoluteFilePath().toStdString();
}

std::string QtDialogs::chooseFileToOpen(const FileFilter& filter) {
    QFileDialog dialog(m_owner, QString(), m_folder, filterText(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    returnToOwner();
    if (!chosen) return {};
    return remember(dialog.selectedFiles().first());
}

std::string QtDialogs::chooseFileToSave(const FileFilter& filter, const std::string& defaultSuffix,
                                        const SaveSuggestion& suggestion) {
    // A suggested folder is only where this chooser opens; what is remembered is the folder of the
    // file accepted.
    const QString folder = suggestion.folder.empty() ? m_folder : QString::fromStdString(suggestion.folder);
    QFileDialog dialog(m_owner, QString::fromStdString(suggestion.title), folder, filterText(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Completes a name typed without a suffix: scope with cf gives scope.cf.
    dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
    if (!suggestion.fileName.empty()) dialog.selectFile(QString::fromStdString(suggestion.fileName));
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    returnToOwner();
    if (!chosen) return {};
    return remember(dialog.selectedFiles().first());
}

// Returns both texts exactly as typed; checking them is the caller's part. The widgets belong to
// the stack dialog and go with it, so the texts are copied out first.
std::optional<AspectEntry> QtDialogs::askAspectTerms(const AspectEntry& start, const AspectDialogTexts& texts) {
    QDialog dialog(m_owner);
    dialog.setWindowTitle(QString::fromStdString(texts.title));
    auto* form = new QFormLayout(&dialog);
    auto* width = new QLineEdit(QString::fromStdString(start.width), &dialog);
    auto* height = new QLineEdit(QString::fromStdString(start.height), &dialog);
    width->setObjectName(QStringLiteral("aspectWidth"));
    height->setObjectName(QStringLiteral("aspectHeight"));
    form->addRow(QString::fromStdString(texts.width), width);
    form->addRow(QString::fromStdString(texts.height), height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    width->selectAll();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return AspectEntry{width->text().toStdString(), height->text().toStdString()};
}

bool QtDialogs::askConfirmation(const std::string& question) {
    QMessageBox box(QMessageBox::Question, m_messageTitle, QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setTextFormat(Qt::PlainText);
    // Enter then answers No, as Escape does; just a chosen Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    returnToOwner();
    return yes;
}

void QtDialogs::endProgram() { m_exitPath(); }

}  // namespace pdc
