/*
 * Drives a started main window through simulated clicks, keys, menu actions and file dialogs, then
 * compares its widgets, calculation state, messages and written files with fixed expected values.
 * Qt Test runs init before and cleanup after each test function and data row, so no test inherits
 * a window from another. Dialogs are answered by scripts or answers queued before the action that
 * opens them, and what was shown is recorded for checking afterwards. Value boxes are indexed
 * distance 0, diagonal 1, width 2, height 3; at startup the expected distance is twice the
 * diagonal.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QToolButton>
#include <memory>

#include <sys/stat.h>

#include "common/version.h"
#include "started_window.h"
#include "support/pdf_tools.h"
#include "support/small_disk.h"
#include "window/about_window.h"
#include "window/picture_box.h"
#include "window/print_page.h"

namespace pdc {

class FrmMainTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::StartedWindow> m_s;
    // This pointer and the two below are borrowed from the StartedWindow in m_s. They are set
    // again by init and are valid only while that object lives.
    MainWindow* m_w = nullptr;
    testing::ModalDialogs* m_dialogs = nullptr;
    testing::TempDir* m_dir = nullptr;

    std::array<QString, 4> boxes() const { return m_s->boxes(); }
    static void clickOption(QRadioButton* b) { testing::StartedWindow::clickOption(b); }
    void typeInto(Box box, const QString& text) { m_s->typeInto(box, text); }
    void waitForMessageClosed() { m_s->waitForMessageClosed(); }
    // Destroys only the window. The dialog records and the folder belong to m_s and stay readable,
    // so a test can still check m_dialogs after this call. m_w is cleared so that it does not
    // dangle.
    void closeWindow() {
        m_s->w.reset();
        m_w = nullptr;
    }
    // Opens the model list with a click and clicks one of its entries.
    void clickModelEntry(int row) { QVERIFY(testing::StartedWindow::clickListEntry(m_w->cboModel, row)); }

private slots:
    // A failed QVERIFY returns from init at once, so the pointers are taken only from a window
    // that has started and is active. Active matters because the tests depend on keyboard focus.
    void init() {
        m_s = std::make_unique<testing::StartedWindow>();
        QVERIFY(m_s->started);
        QVERIFY(m_s->active);
        m_w = m_s->w.get();
        m_dialogs = &m_s->dialogs;
        m_dir = &m_s->dir;
    }
    void cleanup() {
        // Must come before the reset, since m_dialogs points into m_s.
        QVERIFY2(!m_dialogs->timedOut, "a message box stayed open");
        m_s.reset();
    }

    // The expected frames share their edges: 40 + 549 and 460 + 129 both end at x 589, and 272 +
    // 113 and 340 + 45 both end at y 385. Moving one control means checking its neighbours too.
    void layoutFollowsTheDesignInPixels() {
        QCOMPARE(m_w->centralWidget()->size(), QSize(594, 389));
        QCOMPARE(m_w->cboModel->geometry(), QRect(40, 4, 549, 21));
        QCOMPARE(m_w->picDraw1->geometry(), QRect(4, 28, 453, 241));
        QCOMPARE(m_w->picDraw2->geometry(), QRect(4, 272, 453, 113));
        QCOMPARE(m_w->fraUnits->geometry(), QRect(460, 28, 129, 69));
        QCOMPARE(m_w->fraWIDE->geometry(), QRect(460, 100, 129, 53));
        QCOMPARE(m_w->fraPosition->geometry(), QRect(460, 156, 129, 73));
        QCOMPARE(m_w->fraAspect->geometry(), QRect(460, 232, 129, 105));
        QCOMPARE(m_w->picLogo->geometry(), QRect(460, 340, 129, 45));
        // 15 twips make one pixel here: 1380 / 15 = 92. The other box sizes in these tests follow
        // the same scale.
        QCOMPARE(m_w->lblAspectBox->width(), 92);  // 1380 twips at 4 : 3
        QCOMPARE(m_w->lblAspect->text(), QStringLiteral("4 : 3"));
        QCOMPARE(m_w->txtValue[0]->size(), QSize(37, 19));
        // The first model's results are placed beside the drawing.
        QCOMPARE(boxes(), (std::array<QString, 4>{"600", "300", "240", "180"}));
        for (QToolButton* b : m_w->cmdEnter) QVERIFY(!b->isVisible());
        // The label above a box must end exactly where the box begins, with no gap and no overlap.
        QCOMPARE(m_w->lblValue[1]->y() + m_w->lblValue[1]->height(), m_w->txtValue[1]->y());
        QCOMPARE(m_w->windowTitle(), QStringLiteral("Projection Distance Calculator"));
        QCOMPARE(m_w->mnuFileSaveAs->text(), QStringLiteral("Save&As Calculate"));
        QCOMPARE(m_w->fraUnits->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(m_w->optAspect[0]->font().pointSizeF(), 8.25);
    }

    // At 4 : 3 a diagonal of 100 gives 80 by 60, and the distance becomes 200. The enter button
    // shows while the typed text is pending and goes away once it has been entered.
    void typingAndEnterRecomputesAndKeepsTheFocus() {
        QTest::mouseClick(m_w->txtValue[1], Qt::LeftButton);
        // Waits, because the selection may come only after the click has been handled. Without it
        // the keys could be inserted into 300 instead of replacing it.
        QTRY_COMPARE(m_w->txtValue[1]->selectedText(), QStringLiteral("300"));  // typing replaces it
        QTest::keyClicks(m_w->txtValue[1], "100");
        QVERIFY(m_w->cmdEnter[1]->isVisible());
        QTest::keyClick(m_w->txtValue[1], Qt::Key_Return);
        QCOMPARE(boxes(), (std::array<QString, 4>{"200", "100", "80", "60"}));
        QVERIFY(!m_w->cmdEnter[1]->isVisible());
        QVERIFY(m_w->txtValue[1]->hasFocus());
        QCOMPARE(m_w->txtOffset[0]->text(), QStringLiteral("30.0"));
    }

    // A click on another box counts as entering the text: width 120 means a diagonal of 150 and so
    // a distance of 300. The enter button then belongs to the box that was clicked.
    void leavingABoxRunsTheEntryOnce() {
        typeInto(Box::Width, "120");
        QTest::mouseClick(m_w->txtValue[3], Qt::LeftButton);
        QCOMPARE(boxes()[2], QStringLiteral("120"));
        QCOMPARE(boxes()[0], QStringLiteral("300"));
        QVERIFY(m_w->cmdEnter[3]->isVisible());
    }

    // Losing the focus is an entry, and a message box takes the focus away. The refused 999 must
    // therefore be reported once, not again when the message opens or closes.
    void messageBoxDoesNotRunTheEntryAgain() {
        typeInto(Box::Diagonal, "999");
        QTest::keyClick(m_w->txtValue[1], Qt::Key_Enter);  // keypad Enter counts too
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        // The window and the box get the focus back; that is no new entry.
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w));
        QTRY_VERIFY(m_w->txtValue[1]->hasFocus());
        // Handles events still queued by the focus change, so that a late second entry would be
        // counted by the next check.
        QCoreApplication::processEvents();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QCOMPARE(boxes()[1], QStringLiteral("300"));
    }

    // A refused value, then the user moves on to another box: after the message that box gets
    // its got-focus step, so what is typed next replaces its text.
    void boxReachedWhileAMessageIsUpGetsItsFocusStep_data() {
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("key");  // 0: a click on the box
        QTest::newRow("click") << 2 << 0;
        QTest::newRow("Tab") << 2 << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << 0 << int(Qt::Key_Backtab);
    }
    void boxReachedWhileAMessageIsUpGetsItsFocusStep() {
        QFETCH(int, to);
        QFETCH(int, key);
        typeInto(Box::Diagonal, "999");
        if (key == 0)
            QTest::mouseClick(m_w->txtValue[to], Qt::LeftButton);
        else
            QTest::keyClick(m_w->txtValue[1], Qt::Key(key));
        // The message must be gone before the focus is checked; until then the focus is not
        // settled in the target box.
        waitForMessageClosed();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QCOMPARE(QApplication::focusWidget(), m_w->txtValue[to]);
        QCOMPARE(boxes()[1], QStringLiteral("300"));
        QVERIFY(m_w->cmdEnter[to]->isVisible());
        QVERIFY(!m_w->cmdEnter[1]->isVisible());
        // The keys go to whichever widget has the focus, without clicking or selecting first. The
        // result is 120 only if the got-focus step selected the old text.
        QTest::keyClicks(QApplication::focusWidget(), "120");
        QCOMPARE(boxes()[to], QStringLiteral("120"));

        // The window losing and regaining the focus is no new got-focus: the typed text is entered.
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        m_w->activateWindow();
        QTRY_VERIFY(m_w->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(boxes()[to], QStringLiteral("120"));
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        // Width 120 gives the diagonal 120 * 5 / 4 = 150; distance 120 gives 120 / 2 = 60.
        QCOMPARE(boxes()[1], to == 2 ? QStringLiteral("150") : QStringLiteral("60"));
    }

    // Leaving a box whose text is unchanged runs no calculation. In centimeters the box shows the
    // distance rounded up to tens; its text entered again would be above the model's maximum.
    void leavingAnUnchangedBoxRecalculatesNothing() {
        clickOption(m_w->optUnits[2]);
        // 600 inches are 1524 cm, shown as 1530. Entered again, 1530 would be about 602.4 inches.
        QCOMPARE(boxes()[0], QStringLiteral("1530"));
        QTest::mouseClick(m_w->txtValue[0], Qt::LeftButton);
        QTest::mouseClick(m_w->txtValue[1], Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), std::size_t{0});
        // The state must hold the exact 600 and not the rounded text, so a click into the box and
        // out again loses no precision.
        QCOMPARE(m_w->logic().state().projectionDistance, 600.0);

        m_s->enter(Box::Distance, "1234");
        QCOMPARE(boxes()[0], QStringLiteral("1240"));
        // The first time the box is left, the rounded 1240 replaces the typed 1234 in the state.
        // The second visit below leaves it unchanged, so the value does not creep upward with each
        // visit.
        QTest::mouseClick(m_w->txtValue[1], Qt::LeftButton);  // the shown 1240 is entered
        QCOMPARE(m_w->logic().state().projectionDistance, 1240 / 2.54);
        QTest::mouseClick(m_w->txtValue[0], Qt::LeftButton);
        QTest::mouseClick(m_w->txtValue[1], Qt::LeftButton);
        QCOMPARE(m_w->logic().state().projectionDistance, 1240 / 2.54);
        QCOMPARE(boxes()[0], QStringLiteral("1240"));
        QCOMPARE(m_dialogs->messages.size(), std::size_t{0});
        QVERIFY(m_w->cmdEnter[1]->isVisible());
    }

    // Picking the entry already selected runs the model selection again.
    void pickingTheSelectedModelAgainStartsItAfresh() {
        m_s->enter(Box::Diagonal, "100");
        QCOMPARE(boxes()[1], QStringLiteral("100"));
        // The row is the one selected since startup, so the combo box index does not change. The
        // reset from 100 to 300 shows that the pick itself is handled, not just a change of index.
        clickModelEntry(testing::BothRow);
        QCOMPARE(boxes()[1], QStringLiteral("300"));
    }

    // Saving asks for a name with the suffix "cf" added; opening takes existing files only and
    // starts where the last file was chosen; a broken file is reported with the critical icon.
    void fileDialogsSaveAndOpenCalculations() {
        const QString folder = QString::fromStdString(m_s->dir.path());
        QFileDialog::AcceptMode saveMode{};
        QString suffix;
        QStringList filters;
        // The script runs inside trigger(), while the dialog is open. It captures locals by
        // reference, so it has to be used up before this test returns.
        m_dialogs->fileScripts.push_back([&](QFileDialog& d) {
            saveMode = d.acceptMode();
            suffix = d.defaultSuffix();
            filters = d.nameFilters();
            d.setDirectory(folder);
            testing::typeFileName(d, QStringLiteral("plan"));
        });
        m_w->mnuFileSaveAs->trigger();
        QCOMPARE(saveMode, QFileDialog::AcceptSave);
        QCOMPARE(suffix, QStringLiteral("cf"));
        QCOMPARE(filters, QStringList{QStringLiteral("CalculateFile (*.cf)")});
        // The script typed plan without a suffix; the dialog added .cf.
        QVERIFY(QFileInfo::exists(folder + "/plan.cf"));

        QString openedIn;
        QFileDialog::FileMode openMode{};
        bool missingRefused = false;
        m_dialogs->fileScripts.push_back([&](QFileDialog& d) {
            openedIn = d.directory().absolutePath();
            openMode = d.fileMode();
            // The dialog answers a missing file with a warning of its own, which would block the
            // script. This watch accepts it and exists only for the length of the script.
            const testing::ModalWatch warning([](QDialog* shown) { shown->accept(); });
            testing::typeFileName(d, QStringLiteral("missing.cf"));
            // Still visible after the name was entered means that the dialog did not accept it; a
            // chosen file would have closed it.
            missingRefused = d.isVisible();
            d.reject();
        });
        // Scripts are used in the order they were queued: the one above serves the first Open and
        // cancels, this one serves the second.
        m_dialogs->fileScripts.push_back([&](QFileDialog& d) { testing::typeFileName(d, QStringLiteral("plan.cf")); });
        // Makes the window differ from the saved file, so that a cancelled Open, which keeps 100,
        // can be told from a real one, which brings back 300.
        m_s->enter(Box::Diagonal, "100");
        m_w->mnuFileOpen->trigger();
        QCOMPARE(boxes()[1], QStringLiteral("100"));  // cancelled
        m_w->mnuFileOpen->trigger();
        QCOMPARE(openedIn, folder);
        QCOMPARE(openMode, QFileDialog::ExistingFile);
        QVERIFY(missingRefused);
        QCOMPARE(boxes()[1], QStringLiteral("300"));  // as saved
        QCOMPARE(m_w->windowTitle(), QStringLiteral("Projection Distance Calculator [plan]"));

        // Two lines are fewer than a calculation file needs, so reading it fails and the error box
        // is shown.
        m_s->dir.write("short.cf", "1\r\n2\r\n");
        m_dialogs->fileScripts.push_back([&](QFileDialog& d) { testing::typeFileName(d, QStringLiteral("short.cf")); });
        m_w->mnuFileOpen->trigger();
        QCOMPARE(m_dialogs->boxes.size(), std::size_t{1});
        QVERIFY(m_dialogs->boxes[0].text.startsWith(QStringLiteral("Err : 62\n")));
        QCOMPARE(m_dialogs->boxes[0].icon, QMessageBox::Critical);
    }

    void enterButtonRunsTheEntry() {
        typeInto(Box::Distance, "400");
        QTest::mouseClick(m_w->cmdEnter[0], Qt::LeftButton);
        QCOMPARE(boxes()[1], QStringLiteral("200"));
    }

    // The steps build on each other, so their order matters: each click or key starts from the
    // units, aspect, position and model left by the one before.
    void optionsAndModelListDriveTheWindow() {
        clickOption(m_w->optUnits[2]);
        // 300 * 2.54 is exactly 762, shown without the rounding to tens that the distance box
        // uses.
        QCOMPARE(boxes()[1], QStringLiteral("762"));
        clickOption(m_w->optAspect[1]);
        QCOMPARE(m_w->lblAspect->text(), QStringLiteral("5 : 4"));
        QCOMPARE(m_w->lblAspectBox->width(), 86);  // 1294 twips
        clickOption(m_w->optPosition[0]);
        QCOMPARE(m_w->txtOffset[0]->y(), 22);
        clickModelEntry(testing::TeleOnlyRow);
        // This model has TELE only, so WIDE is disabled and TELE is selected for the user.
        QVERIFY(!m_w->optWIDE[0]->isEnabled());
        QVERIFY(m_w->optWIDE[1]->isChecked());
        QCOMPARE(m_w->cboModel->currentIndex(), int(testing::TeleOnlyRow));
        QCOMPARE(m_w->logic().table().current().modelName, std::string("TeleOnly"));
        // Going up from TeleOnly gives WideOnly, and once more the model that has both lenses,
        // where WIDE is enabled and selected again.
        QTest::keyClick(m_w->cboModel, Qt::Key_Up);  // the list has the focus now
        QCOMPARE(m_w->logic().table().current().modelName, std::string("WideOnly"));
        QTest::keyClick(m_w->cboModel, Qt::Key_Up);
        QVERIFY(m_w->optWIDE[0]->isEnabled());
        QVERIFY(m_w->optWIDE[0]->isChecked());
        QVERIFY(!m_w->txtOffset[1]->isVisible());
        clickOption(m_w->optWIDE[1]);  // clamps 300 to TELE's 250
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY(m_w->txtOffset[1]->isVisible());
        QVERIFY(m_w->imgKara->isVisible());
    }

    // Closing takes the focus from the box, which would normally enter its text. The value is out
    // of range so that a stray entry shows up as a recorded message.
    void closingWithAnEditedBoxFocusedRunsNoEntry() {
        typeInto(Box::Diagonal, "999");  // out of range: an entry would show a message
        QVERIFY(m_w->txtValue[1]->hasFocus());
        m_w->close();
        closeWindow();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{0});
    }

    // Same check without close() first: here the focused box goes away as the window is destroyed,
    // a separate path on which no entry may run either.
    void destroyingTheWindowWithAnEditedBoxFocusedRunsNoEntry() {
        typeInto(Box::Diagonal, "999");
        QVERIFY(m_w->txtValue[1]->hasFocus());
        closeWindow();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{0});
    }

    void aspectMenuSetsAnyRatioAndKeepsTheFocusedBox() {
        // The positions below are fixed, so an action inserted into the menu shifts the indexes
        // that follow it and this test has to be changed with it.
        const QList<QAction*> option = m_w->mnuOption->actions();
        // Model info file, restore, add, edit and remove a model, a separator, the aspect and
        // precision submenus, compare, room, a separator, the language submenu.
        QCOMPARE(option.size(), 12);
        QCOMPARE(option[6]->menu(), m_w->mnuOptionAspect);
        QCOMPARE(option[7]->menu(), m_w->mnuOptionPrecision);
        QCOMPARE(option[9], m_w->mnuOptionRoom);
        QCOMPARE(option[11]->menu(), m_w->mnuOptionLanguage);
        QCOMPARE(m_w->mnuOptionAspect->title(), QStringLiteral("&Aspect ratio"));
        QCOMPARE(m_w->mnuOptionAspectChoice.size(), std::size_t{8});
        QCOMPARE(m_w->mnuOptionAspectChoice[3]->text(), QStringLiteral("16 : 10"));
        QCOMPARE(m_w->mnuOptionAspectChoice[4]->text(), QStringLiteral("1.85 : 1"));
        QCOMPARE(m_w->mnuOptionAspectChoice[5]->text(), QStringLiteral("2.35 : 1"));
        QCOMPARE(m_w->mnuOptionAspectChoice[7]->text(), QStringLiteral("&Other\u2026"));
        // Emitting the signal stands in for opening the menu. The check marks are read only after
        // it, here and in the precision test.
        emit m_w->mnuOptionAspect->aboutToShow();
        QVERIFY(m_w->mnuOptionAspectChoice[0]->isChecked());

        typeInto(Box::Diagonal, "150");  // typed into the focused box, not entered
        m_w->txtValue[1]->setCursorPosition(1);
        m_w->mnuOptionAspectChoice[2]->trigger();
        QVERIFY(m_w->txtValue[1]->hasFocus());
        // The ratio changed but the pending 150 was not taken: the state keeps the 300 that was
        // entered before.
        QCOMPARE(m_w->logic().state().screenDiagonal, 300.0);
        // The typed text and its cursor stay; the other boxes show 300 inches at 16 : 9.
        QCOMPARE(m_w->txtValue[1]->text(), QStringLiteral("150"));
        QCOMPARE(m_w->txtValue[1]->cursorPosition(), 1);
        // 300 inches at 16 : 9 measure about 261.5 by 147.1. After Return the diagonal is 150 and
        // the height about 73.5, shown as 74.
        QCOMPARE(m_w->txtValue[2]->text(), QStringLiteral("262"));
        QCOMPARE(m_w->txtValue[3]->text(), QStringLiteral("147"));
        QTest::keyClick(m_w->txtValue[1], Qt::Key_Return);
        QCOMPARE(m_w->logic().state().screenDiagonal, 150.0);
        QCOMPARE(m_w->txtValue[3]->text(), QStringLiteral("74"));
        // The two buttons offer 4 : 3 and 5 : 4 only, so with a ratio from the menu neither may
        // stay checked.
        QVERIFY(!m_w->optAspect[0]->isChecked() && !m_w->optAspect[1]->isChecked());
        QCOMPARE(m_w->lblAspect->text(), QStringLiteral("16 : 9"));
        // 1695 / 15 = 113 and 953 / 15 = 63.5, which becomes 64.
        QCOMPARE(m_w->lblAspectBox->geometry(), QRect(8, 19, 113, 64));  // 1695 x 953 twips, centred
        QCOMPARE(m_w->lblAspect->geometry().center(), m_w->lblAspectBox->geometry().center());
        emit m_w->mnuOptionAspect->aboutToShow();
        QVERIFY(m_w->mnuOptionAspectChoice[2]->isChecked());

        clickOption(m_w->optAspect[1]);  // the buttons still work after a ratio of the menu
        QVERIFY(m_w->optAspect[1]->isChecked());
        QCOMPARE(m_w->lblAspectBox->width(), 86);
    }

    // Choice 0 shows whole inches and choice 1 tenths. The entered 100.5 is kept as typed in the
    // state, and going back to whole inches shows it rounded up as 101.
    void precisionMenuKeepsTypedDecimals() {
        QCOMPARE(m_w->mnuOptionPrecision->title(), QStringLiteral("&Precision"));
        QCOMPARE(m_w->mnuOptionPrecisionChoice.size(), std::size_t{3});
        emit m_w->mnuOptionPrecision->aboutToShow();
        QVERIFY(m_w->mnuOptionPrecisionChoice[0]->isChecked());
        m_w->mnuOptionPrecisionChoice[1]->trigger();
        QCOMPARE(m_w->txtValue[1]->text(), QStringLiteral("300.0"));
        typeInto(Box::Diagonal, "100.5");
        QTest::keyClick(m_w->txtValue[1], Qt::Key_Return);
        QCOMPARE(m_w->logic().state().screenDiagonal, 100.5);
        QCOMPARE(m_w->txtValue[1]->text(), QStringLiteral("100.5"));
        QVERIFY(m_w->txtValue[1]->toolTip().contains(QStringLiteral("\nShown rounded up to steps of 0.1 in.")));
        m_w->mnuOptionPrecisionChoice[0]->trigger();
        QCOMPARE(m_w->txtValue[1]->text(), QStringLiteral("101"));
        emit m_w->mnuOptionPrecision->aboutToShow();
        QVERIFY(m_w->mnuOptionPrecisionChoice[0]->isChecked());
    }

    void diagramsAreRenderedIntoTheirImages() {
        const QImage& img = m_w->picDraw1->image();
        // The image is 4 pixels smaller each way than the 453 by 241 picture box, which leaves 2
        // pixels on each side.
        QCOMPARE(img.size(), QSize(449, 237));
        int blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) blue += img.pixelColor(x, y) == QColor(0, 128, 255);
        QVERIFY(blue > 500);
        const QImage client = m_w->grabClientArea();
        QCOMPARE(client.size(), QSize(594, 389));
    }

    void aLanguageFileWithoutItsTextsNamesItselfInTheBoxDetail() {
        // Starts a second window with its own folder and dialog records. Its language file has a
        // caption but no FontName, so startup must fail; the checks therefore read s and not the
        // members.
        const testing::StartedWindow s(testing::TestCatalogue, "[Language]\r\nCaption=x\r\n");
        QVERIFY(!s.started);
        QCOMPARE(s.dialogs.boxes.size(), std::size_t{1});
        QCOMPARE(s.dialogs.boxes[0].text, QStringLiteral("LANGUAGE.INI ERRER !!!! "));
        QCOMPARE(s.dialogs.boxes[0].detail, QString::fromStdString(s.dir.file("Language.ini")) +
                                                QStringLiteral(": the key \"FontName\" of the section [Language] "
                                                               "is missing or empty"));
    }

    void printWithoutItsModuleIsReported() {
        // The tests' folder holds no printing module.
        m_w->mnuFilePrint->trigger();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        // rfind with position 0 looks at the start of the text only, so this is a prefix test.
        // Recorded messages separate their lines with CR LF, while the text read from the message
        // box has a plain LF.
        QVERIFY(m_dialogs->messages[0].text.rfind("Err : 53\r\n", 0) == 0);
        QCOMPARE(m_dialogs->messages[0].icon, MessageIcon::Critical);
        QCOMPARE(m_dialogs->boxes.at(0).icon, QMessageBox::Critical);
    }

    void exportPdfWritesThePrintedPageWithoutThePrintSystem() {
        // No scheduler to reach, and the print module must not be needed.
        qputenv("CUPS_SERVER", m_dir->file("no-such-scheduler").c_str());
        const QList<QAction*> file = m_w->nmuFile->actions();
        QCOMPARE(file.at(file.indexOf(m_w->mnuFilePrint) + 1), m_w->mnuFileExportPdf);
        QCOMPARE(m_w->mnuFileExportPdf->text(), QStringLiteral("&Export PDF..."));
        // The trailing CR enters the value, so the page shows 100 and not the 300 of the start.
        typeInto(Box::Diagonal, QStringLiteral("100\r"));
        clickOption(m_w->optWIDE[1]);  // two offsets: the range sign is on the page too
        QVERIFY(m_w->imgKara->isVisible());
        // An earlier export is replaced whole.
        const std::string pdf = m_dir->write("hall.pdf", "an earlier export");
        m_dialogs->fileAnswers.push_back(pdf);
        m_w->mnuFileExportPdf->trigger();
        QVERIFY(m_dialogs->messages.empty());
        QCOMPARE(m_dialogs->filtersAsked.back().pattern, std::string("*.pdf"));
        QCOMPARE(m_dialogs->suffixesAsked.back(), std::string("pdf"));
        const QString path = QString::fromStdString(pdf);
        QVERIFY(testing::readFile(pdf).rfind("%PDF-", 0) == 0);
        const QString text = testing::pdfText(path);
        for (const char* expected : {"Model", "Both", "Screen Size Diagonal", "WIDE / TELE", "Untitled",
                                     "100 inches (8.3 Feet, 254.0 centimeters)"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
        QVERIFY(testing::pdfHasNoCoarseBitmap(path));
        // On Linux this lists the libraries mapped into the process. It covers the whole run, so a
        // print library that an earlier test loaded and left mapped would fail the check as well.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        QVERIFY(!loaded.contains("libpdc_print") && !loaded.contains("libQt6PrintSupport"));
    }

    void exportThatCannotBeWrittenIsReportedAndLeavesNothing() {
        // A folder stands where the PDF should go, so the export cannot replace it. It has to end
        // in Err 75 with the folder still in place.
        const std::string folder = m_dir->file("a folder");
        QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
        m_dialogs->fileAnswers.push_back(folder);
        m_w->mnuFileExportPdf->trigger();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY(m_dialogs->messages[0].text.rfind("Err : 75\r\n", 0) == 0);
        QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
        // Hidden is included because a leftover temporary file may start with a dot; the filter
        // matches .pdf anywhere in a name.
        QCOMPARE(QDir(QString::fromStdString(m_dir->path())).entryList(QDir::Files | QDir::Hidden).filter(".pdf"),
                 QStringList());
    }

    // The old export stays whole when the new one does not fit, and the user is told.
    void exportOnAFullDiskKeepsTheEarlierFileAndSaysSo() {
        const std::string folder = m_dir->file("disk");
        QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
        testing::SmallDisk disk(folder, 256 * 1024);
        if (!disk.mounted()) QSKIP("a small file system needs root to mount");
        typeInto(Box::Diagonal, QStringLiteral("100\r"));
        const std::string pdf = folder + "/plan.pdf";
        m_dialogs->fileAnswers.push_back(pdf);
        m_w->mnuFileExportPdf->trigger();
        // The first export must succeed on the empty disk; its bytes are the reference for the
        // comparison after the failed one.
        QVERIFY(m_dialogs->messages.empty());
        const std::string good = testing::readFile(pdf);
        QVERIFY(good.size() > 8192);
        // Less room than the page needs, in whole blocks.
        QVERIFY(disk.leaveFree((good.size() - 1) / 4096 * 4096));
        m_dialogs->fileAnswers.push_back(pdf);
        m_w->mnuFileExportPdf->trigger();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY2(m_dialogs->messages[0].text.rfind("Err : 61\r\nDisk full", 0) == 0,
                 m_dialogs->messages[0].text.c_str());
        QVERIFY(testing::readFile(pdf) == good);
        // The filler that takes up the room and the old export are the only files allowed; a
        // partly written new one would appear here.
        QCOMPARE(QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral(".filler"), QStringLiteral("plan.pdf")}));
    }

    // As Save CSV: a FIFO is not a file to replace.
    void exportRefusesATargetThatIsNoRegularFile() {
        const std::string fifo = m_dir->file("pipe.pdf");
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        // Opening a FIFO for writing blocks until there is a reader, so an export that just opened
        // its target would hang here instead of reporting Err 75.
        m_dialogs->fileAnswers.push_back(fifo);
        m_w->mnuFileExportPdf->trigger();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY(m_dialogs->messages[0].text.rfind("Err : 75\r\n", 0) == 0);
        struct stat st {};
        // lstat looks at the path without opening it. The type check shows that the FIFO was not
        // replaced by a regular file.
        QVERIFY(::lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    }

    // The export chooser says what it is for and suggests the calculation's name, first in the
    // documents folder, then where the last export went.
    void exportChooserSuggestsANameAndAFolder() {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString firstFolder = QDir(documents).exists() ? documents : QDir::homePath();
        QString title, name, openedIn;
        m_dialogs->fileScripts.push_back([&](QFileDialog& d) {
            title = d.windowTitle();
            // Looks up the line edit by the object name that Qt's own file dialog gives it; a
            // native dialog of the platform has no such child.
            name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            openedIn = d.directory().absolutePath();
            d.reject();
        });
        m_w->mnuFileExportPdf->trigger();
        QCOMPARE(title, QStringLiteral("Export PDF"));
        QCOMPARE(name, QStringLiteral("Untitled.pdf"));
        QCOMPARE(openedIn, QDir(firstFolder).absolutePath());

        const std::string exports = m_dir->file("exports");
        QVERIFY(QDir().mkpath(QString::fromStdString(exports)));
        m_dialogs->fileAnswers.push_back(m_dir->file("hall.cf"));
        m_w->mnuFileSaveAs->trigger();
        m_dialogs->fileAnswers.push_back(exports + "/first.pdf");
        m_w->mnuFileExportPdf->trigger();
        // This third export is there to have the chooser asked once more. Its suggestion must
        // combine the folder of first.pdf with the name of the saved hall.cf, not with first.
        m_dialogs->fileAnswers.push_back({});
        m_w->mnuFileExportPdf->trigger();
        const SaveSuggestion& next = m_dialogs->suggestionsAsked.back();
        QCOMPARE(next.folder, exports);
        QCOMPARE(next.fileName, std::string("hall.pdf"));
        QVERIFY(m_dialogs->messages.empty());
    }

    // One fault, one answer: Save As and Export into a folder that is not there are both Err 76,
    // and the window keeps its title.
    void aMissingFolderIsPathNotFoundAndLeavesTheTitle() {
        const QString title = m_w->windowTitle();
        const std::string gone = m_dir->file("gone");
        m_dialogs->fileAnswers.push_back(gone + "/hall.cf");
        m_w->mnuFileSaveAs->trigger();
        m_dialogs->fileAnswers.push_back(gone + "/hall.pdf");
        m_w->mnuFileExportPdf->trigger();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{2});
        for (const auto& m : m_dialogs->messages)
            QVERIFY2(m.text.rfind("Err : 76\r\nPath not found", 0) == 0, m.text.c_str());
        QCOMPARE(m_w->windowTitle(), title);
        // A failed save must not adopt the name it was given, or a later save would take the
        // missing file for the current one.
        QVERIFY(m_w->logic().currentFile().empty());
    }

    // The pairs separate language from territory: en_US and en_GB differ in paper, while fr_CA
    // gets Letter although it is not English. Paper ids travel as int and are compared as int.
    void paperFollowsTheLocaleWithFifteenMillimetreMargins_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << int(QPageSize::Letter);
        QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << int(QPageSize::Letter);
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << int(QPageSize::A4);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << int(QPageSize::A4);
    }
    void paperFollowsTheLocaleWithFifteenMillimetreMargins() {
        QFETCH(QLocale, locale);
        QFETCH(int, paper);
        // Depends on the locale passed in and not on the system's, so the result is the same on
        // any machine.
        const QPageLayout layout = pageLayoutFor(locale);
        QCOMPARE(int(layout.pageSize().id()), paper);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    }

    void aboutWindowShowsTitleAndVersion() {
        // The last two numbers are written next to each other after the dot: 1, 1, 0 gives 1.10
        // and 1, 0, 1 gives 1.01.
        QCOMPARE(version::versionText(1, 1, 0), std::string("Version 1.10"));
        QCOMPARE(version::versionText(1, 0, 1), std::string("Version 1.01"));
        AboutWindow about(m_w, m_w->logic().texts());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.lblTitle->text(), QStringLiteral("Projection Distance Calculator"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 1.10"));
        QCOMPARE(about.size(), QSize(272, 64));
        // A blank title, not an empty one: Qt would show the application's name instead.
        QVERIFY(!about.windowTitle().isEmpty());
        QVERIFY(about.windowTitle().trimmed().isEmpty());
        // A QDialog normally closes on Escape. This one has to stay open and close on Return, with
        // Accepted as its result.
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(about.isVisible());
        QTest::keyClick(&about, Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
};

}  // namespace pdc

// Supplies main with a QApplication, which the widgets need. As the Q_OBJECT class is defined in a
// .cpp file, the moc output has to be included after it, or its meta-object would be missing at
// link time.
QTEST_MAIN(pdc::FrmMainTest)
#include "main_window_test.moc"
