// The main window's menus and what their entries do.
#include "window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>

#include "behaviour/aspect_choices.h"
#include "behaviour/menu_texts.h"
#include "behaviour/model_entry.h"
#include "behaviour/precision_choices.h"
#include "behaviour/room_texts.h"
#include "printing/print_module.h"
#include "window/about_window.h"
#include "window/compare_window.h"
#include "window/model_entry_window.h"
#include "window/twip_placement.h"

namespace pdc {

using namespace twip_placement;

namespace {
// The length is passed along because a string_view need not end in a null character.
QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The platform's standard keys for an entry, or the usual ones where it defines none.
void setStandardKeys(QAction* action, QKeySequence::StandardKey key, const QKeySequence& usual) {
    // A platform may bind several keys to one entry; all of them are set. The usual key is used
    // only when the list is empty.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) keys = {usual};
    action->setShortcuts(keys);
}
}  // namespace

// Entries appear in the order they are added here, and the helpers append to nmuFile or mnuOption,
// so each must be called after its menu exists and at the point where its entries belong. The
// captions set here are the English defaults. The shortcuts and connections come last, when the
// actions they name have been made.
void MainWindow::buildMenus() {
    nmuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileOpen = nmuFile->addAction(QStringLiteral("&Open Calculate"));
    nmuFile->addSeparator();
    mnuFileSave = nmuFile->addAction(QStringLiteral("&Save Calculate"));
    mnuFileSaveAs = nmuFile->addAction(QStringLiteral("Save&As Calculate"));
    nmuFile->addSeparator();
    mnuFilePrint = nmuFile->addAction(QStringLiteral("&Print Calculate"));
    mnuFileExportPdf = nmuFile->addAction(QString::fromUtf8(
        ExportPdfMenuText.englishDefault.data(), static_cast<qsizetype>(ExportPdfMenuText.englishDefault.size())));
    // Adds the three report entries between Export PDF and the separator above Quit.
    buildReportMenu();
    nmuFile->addSeparator();
    mnuFileQuit = nmuFile->addAction(QStringLiteral("&Quit"));
    mnuOption = menuBar()->addMenu(QStringLiteral("&Option"));
    mnuOptionModelInfo = mnuOption->addAction(QStringLiteral("Select model info file..."));
    mnuOptionRestore = mnuOption->addAction(qtText(RestoreMenuText.englishDefault));
    mnuOptionAddModel = mnuOption->addAction(qtText(model_texts::AddMenu.englishDefault));
    mnuOptionEditModel = mnuOption->addAction(qtText(model_texts::EditMenu.englishDefault));
    mnuOptionRemoveModel = mnuOption->addAction(qtText(model_texts::RemoveMenu.englishDefault));
    // Starts with a separator of its own, which divides the model entries above from the aspect,
    // precision, Compare and Room entries below.
    buildAspectMenu();
    buildPrecisionMenu();
    mnuOptionCompare = mnuOption->addAction(qtText(CompareMenuText.englishDefault));
    mnuOptionRoom = mnuOption->addAction(qtText(room_texts::Menu.englishDefault));
    m_languageSeparator = mnuOption->addSeparator();
    mnuOptionLanguage = mnuOption->addMenu(QStringLiteral("&Language"));
    mnuAbout = menuBar()->addMenu(QStringLiteral("&About"));
    mnuAboutAbout = mnuAbout->addAction(QStringLiteral("&About"));

    setStandardKeys(mnuFileOpen, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    setStandardKeys(mnuFileSave, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    setStandardKeys(mnuFileSaveAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    setStandardKeys(mnuFilePrint, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    setStandardKeys(mnuFileQuit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The windows opened most often, where the platform has no standard key for them.
    mnuOptionCompare->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuOptionRoom->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuOptionAddModel->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));

    connect(mnuFileOpen, &QAction::triggered, this, [this] { m_logic.send(command::Open{}); });
    connect(mnuFileSave, &QAction::triggered, this, [this] { m_logic.send(command::Save{}); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { m_logic.send(command::SaveAs{}); });
    connect(mnuFilePrint, &QAction::triggered, this, [this] {
        // printPage is called inside the function, so the page is composed when the PDF is asked
        // for and not when the menu entry is chosen. The result of writePdf goes back to the
        // caller, which is how a failed write is reported.
        showPrinterWindow({this, &m_logic.texts(), &m_dialogs,
                           [this](const std::string& pdf) { return writePdf(pdf, printPage()); }, m_logic.appPath()});
    });
    connect(mnuFileExportPdf, &QAction::triggered, this, &MainWindow::exportPdf);
    // Quit closes the window like its close button does, so both pass through closeEvent and shut
    // the behaviour down.
    connect(mnuFileQuit, &QAction::triggered, this, &QWidget::close);
    connect(mnuOptionModelInfo, &QAction::triggered, this, [this] { m_logic.send(command::ReplaceCatalogue{}); });
    connect(mnuOptionRestore, &QAction::triggered, this, [this] { m_logic.send(command::RestoreCatalogue{}); });
    connect(mnuOptionAddModel, &QAction::triggered, this, [this] { openModelEntry(std::nullopt); });
    connect(mnuOptionEditModel, &QAction::triggered, this, [this] {
        // With no model to edit the result is empty and no form opens.
        if (auto edited = m_logic.modelToEdit()) openModelEntry(std::move(edited));
    });
    connect(mnuOptionRemoveModel, &QAction::triggered, this, [this] { m_logic.send(command::RemoveModel{}); });
    connect(mnuOptionCompare, &QAction::triggered, this, [this] {
        // Comes before the window is made or shown, so that Compare starts from the catalogue file
        // as it is now.
        m_logic.followCatalogueFile();
        CompareWindow* w = compareWindow();
        w->show();
        w->raise();
        w->activateWindow();
    });
    connect(mnuOptionRoom, &QAction::triggered, this, &MainWindow::showRoomWindow);
    connect(mnuAboutAbout, &QAction::triggered, this, [this] {
        // exec returns when the window is closed, so it can live on the stack.
        AboutWindow about(this, m_logic.texts());
        about.exec();
    });
}

// The keys that open the windows work while Compare or Room is the active window too: the window
// takes the menu's own actions, so the keys are defined once.
void MainWindow::shareWindowKeys(QWidget* companion) {
    // Adding an action to a widget does not transfer its ownership: the menu's actions stay with
    // the menu, and a change to their shortcut or enabled state applies in both windows.
    // buildMenus must have run before.
    companion->addActions({mnuOptionCompare, mnuOptionRoom, mnuOptionAddModel});
}

// m_modelEntry is a QPointer and turns null by itself when the form is deleted.
ModelEntryWindow* MainWindow::modelEntryWindow() const { return m_modelEntry; }

void MainWindow::openModelEntry(std::optional<MainLogic::ModelToEdit> edited) {
    // One form at a time: the one open keeps what was typed into it.
    if (m_modelEntry) {
        // The open form is only brought forward; the model passed in edited is dropped, even if it
        // is another one.
        m_modelEntry->raise();
        m_modelEntry->activateWindow();
        return;
    }
    m_modelEntry = new ModelEntryWindow(this, m_logic, m_dialogs, std::move(edited));
    // Closing the form deletes it, which clears m_modelEntry and lets the next call make a new
    // form.
    m_modelEntry->setAttribute(Qt::WA_DeleteOnClose);
    // open shows the form as modal to this window and returns at once, unlike exec.
    m_modelEntry->open();
}

// mnuOptionAspectChoice holds the ratios in AspectChoices' order and the other entry after them:
// with n ratios that entry has index n. checkAspectChoice uses the result of aspectChoiceOf as an
// index into it, so the order must stay.
void MainWindow::buildAspectMenu() {
    mnuOption->addSeparator();
    mnuOptionAspect = mnuOption->addMenu(QStringLiteral("&Aspect ratio"));
    auto* group = new QActionGroup(mnuOptionAspect);
    for (const AspectTerms& terms : AspectChoices) {
        QAction* a = mnuOptionAspect->addAction(QString::fromStdString(aspectText(terms, " : ")));
        // triggered is not sent by setChecked, so moving the check mark from code does not send
        // the ratio again.
        connect(a, &QAction::triggered, this, [this, terms] { m_logic.send(command::Aspect{terms}); });
        mnuOptionAspectChoice.push_back(a);
    }
    mnuOptionAspect->addSeparator();
    QAction* other = mnuOptionAspect->addAction(qtText(AspectOtherText.englishDefault));
    connect(other, &QAction::triggered, this, [this] { m_logic.send(command::OtherAspect{}); });
    mnuOptionAspectChoice.push_back(other);
    for (QAction* a : mnuOptionAspectChoice) {
        a->setCheckable(true);
        // The group is exclusive, so checking one entry clears the one checked before.
        group->addAction(a);
    }
    // A click checks its entry at once, whatever comes of the command. Setting the mark each time
    // the menu opens brings it back to the ratio really in use.
    connect(mnuOptionAspect, &QMenu::aboutToShow, this, &MainWindow::checkAspectChoice);
}

void MainWindow::checkAspectChoice() {
    // The ratio in use, or "Other…" for one the list lacks.
    mnuOptionAspectChoice[aspectChoiceOf(m_logic.aspectTerms())]->setChecked(true);
}

void MainWindow::buildPrecisionMenu() {
    mnuOptionPrecision = mnuOption->addMenu(qtText(PrecisionMenuText.englishDefault));
    auto* group = new QActionGroup(mnuOptionPrecision);
    for (const PrecisionChoice& choice : PrecisionChoices) {
        QAction* a = mnuOptionPrecision->addAction(qtText(choice.caption.englishDefault));
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, p = choice.precision] { m_logic.send(command::ChoosePrecision{p}); });
        mnuOptionPrecisionChoice.push_back(a);
    }
    // The check follows the behaviour, whatever chose the precision last.
    connect(mnuOptionPrecision, &QMenu::aboutToShow, this, [this] {
        // The precision's number serves directly as the index, so PrecisionChoices must list the
        // precisions in the order of their numbers, starting at 0.
        mnuOptionPrecisionChoice[static_cast<std::size_t>(numberOf(m_logic.precision()))]->setChecked(true);
    });
}

}  // namespace pdc
