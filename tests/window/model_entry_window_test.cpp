/*
 * Types, pastes and clicks in the window that adds or edits a model, then checks its texts, the
 * catalogue file, the backup and what projcalc prints for the same model. A fixture made anew
 * before each test holds the main window, its dialogs and the folder, and the helpers reach all
 * three through it. Answers to questions are queued before the step that asks them. The entry
 * window goes away through the event loop, so a test reads what it needs from it before the click
 * on Add and then waits until the main window no longer has it.
 */
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "report/residual_columns.h"
#include "support/temp_dir.h"
#include "window/model_entry_window.h"
#include "window/started_window.h"

namespace pdc {

namespace {
// A manual's five-row table for a 16 : 9 screen, as it comes off the clipboard.
const QString ManualRows = QStringLiteral(
    "Screen size\tWide (m)\tTele (m)\n60\t1.80\t2.71\n80\t2.41\t3.62\n100\t3.02\t4.53\n150\t4.54\t6.81\n"
    "200\t6.06\t9.09\n");

// What projcalc shows for the model picked on the folder's catalogue, one box a line.
QStringList projcalcBoxes(const std::string& folder, const QString& model) {
    // PROJCALC has to be a string literal from the build, as QStringLiteral takes nothing else. A
    // program that doesn't start leaves the list empty, and the caller's comparison then fails on
    // the size.
    QProcess p;
    p.start(QStringLiteral(PROJCALC),
            {QStringLiteral("--folder"), QString::fromStdString(folder), QStringLiteral("--model"), model});
    // Blocks until projcalc has ended, 30 seconds at most by default, so that the read below gets
    // the whole output and not its beginning.
    p.waitForFinished();
    QStringList boxes;
    // The boxes come in the order projcalc prints them, not in the order of the labels below.
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        for (const char* box : {"distance: ", "diagonal: ", "width: ", "height: ", "offset: "}) {
            // Keeps what follows the label: "width: 80" loses its first seven characters and gives
            // "80". No label begins with another, so a line is taken once at most.
            if (line.startsWith(QLatin1String(box))) boxes << line.mid(static_cast<int>(qstrlen(box)));
        }
    }
    return boxes;
}
}  // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one; the helpers
// before them are plain members and are not run by themselves.
class ModelEntryWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::StartedWindow> m_s;
    // Looks the window up at each call, since some tests replace the fixture or its main window
    // halfway. A pointer kept from before that would dangle.
    MainWindow* w() const { return m_s->w.get(); }

    // Gives null when no window came or it was not shown in time. QVERIFY returns without a value
    // and so can't stand in here; each caller checks the pointer itself.
    ModelEntryWindow* openAddWindow() {
        w()->mnuOptionAddModel->trigger();
        ModelEntryWindow* add = w()->modelEntryWindow();
        return add && QTest::qWaitForWindowExposed(add) ? add : nullptr;
    }
    // Reads the model behind the view, so a column scrolled out of sight counts too. The columns
    // are those of a typed table; the tests read the throw ratio's samples by plain column
    // numbers.
    static QString cell(ModelEntryWindow* add, int row, ResidualColumn column) {
        return add->tblRows->model()->index(row, static_cast<int>(column)).data().toString();
    }
    // Keeps the order of the list, so last() is the model that stands at the end.
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < w()->cboModel->count(); ++i) names << w()->cboModel->itemText(i);
        return names;
    }

private slots:
    // When this check fails, Qt Test skips the test function itself, so the tests can count on a
    // started window.
    void init() {
        m_s = std::make_unique<testing::StartedWindow>();
        QVERIFY(m_s->started);
    }
    // Runs after a failed test as well, so no window or queued answer passes on to the next one.
    void cleanup() { m_s.reset(); }

    // Follows one table all the way: clipboard, computed line, catalogue, main window, projcalc, a
    // restart and the removal.
    void aPastedTableBecomesASelectedModelThatProjcalcAgreesWith() {
        ModelEntryWindow* add = openAddWindow();
        QVERIFY(add);
        QTest::keyClicks(add->txtName, QStringLiteral("My HD"));
        add->cboPanel->setCurrentText(QStringLiteral("16:9"));
        add->cboTableAspect->setCurrentText(QStringLiteral("16:9"));
        QApplication::clipboard()->setText(ManualRows);
        QTest::mouseClick(add->cmdPaste, Qt::LeftButton);
        // Five screens with a WIDE and a TELE distance each make 5 x 2 = 10 rows; the manual's
        // heading makes none.
        QCOMPARE(add->tblRows->model()->rowCount(), 10);
        QVERIFY(add->lblSummary->text().startsWith(QStringLiteral("Largest difference: ")));
        QVERIFY(add->lblProblem->text().isEmpty());
        // The smallest and largest screen of the table, 60 and 200, stand once for WIDE and once
        // for TELE.
        QVERIFY(add->txtLine->text().startsWith(QStringLiteral("My HD,60,200,60,200,")));
        // The rows go screen by screen, WIDE before TELE: 0 and 1 are 60 inches, 2 and 3 are 80,
        // so row 4 is 100 inches at WIDE. The 3.02 of the manual is shown with three decimals.
        QCOMPARE(cell(add, 4, ResidualColumn::Published), QStringLiteral("3.020"));

        // Copied before the click, as the window is gone afterwards; the backup is searched for
        // this line at the end.
        const QString line = add->txtLine->text();
        QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
        // Runs the event loop until the window has gone. The pointer add must not be used from
        // here on.
        QTRY_VERIFY(!w()->modelEntryWindow());
        QVERIFY(m_s->dialogs.messages.empty());
        QCOMPARE(w()->cboModel->currentText(), QStringLiteral("My HD"));
        const auto b = m_s->boxes();
        // Compares the texts, not rounded numbers: projcalc and the window have to show the same
        // digits, with the offset as the fifth entry.
        QCOMPARE(projcalcBoxes(m_s->dir.path(), QStringLiteral("My HD")),
                 (QStringList{b[0], b[1], b[2], b[3], w()->txtOffset[0]->text()}));
        // The largest screen of the pasted table.
        QCOMPARE(b[1], QStringLiteral("200"));

        // After a restart it is still there; Remove takes it away, the backup keeps it.
        m_s->w.reset();
        // The old window was reset first because make_unique builds the new one before the
        // assignment would destroy the old, and two main windows would share the dialogs for a
        // moment.
        m_s->w = std::make_unique<MainWindow>(m_s->dialogs);
        // The dialogs outlive the first window, so they need the new one as their owner.
        m_s->dialogs.setOwner(w());
        // The same folder again: the model can come only from what was written there.
        QVERIFY(w()->startUp(m_s->dir.path()));
        w()->show();
        QCOMPARE(listed().last(), QStringLiteral("My HD"));
        w()->cboModel->setCurrentIndex(static_cast<int>(listed().size()) - 1);
        // Qt emits activated for a user's choice alone; setCurrentIndex changes the box without
        // it.
        emit w()->cboModel->activated(w()->cboModel->currentIndex());  // as a pick from the list
        // Queued before the trigger, because the question is asked while the trigger runs.
        m_s->dialogs.confirmations.push_back(true);
        w()->mnuOptionRemoveModel->trigger();
        QVERIFY(!listed().contains(QStringLiteral("My HD")));
        // The backup has the line, so it was made after the add and before the removal took
        // effect.
        QVERIFY(QString::fromStdString(m_s->dir.read("OLD.ini")).contains(line + QStringLiteral("\r\n")));
    }

    // The window adds while projcalc adds: nothing is lost, and the window, active again, lists
    // what projcalc added with its own model still selected.
    void addingWhileProjcalcAddsLosesNothingAndTheWindowFollows() {
        // Held by pointer because a QProcess can be neither copied nor moved into the vector.
        std::vector<std::unique_ptr<QProcess>> adds;
        for (int i = 0; i < 8; ++i) {
            adds.push_back(std::make_unique<QProcess>());
            // Returns without waiting, so the eight programs, adding P0 to P7 to the same folder,
            // run beside each other and beside the window.
            adds.back()->start(
                QStringLiteral(PROJCALC),
                {QStringLiteral("model"), QStringLiteral("--name"), QStringLiteral("P%1").arg(i),
                 QStringLiteral("--wide-throw"), QStringLiteral("1.5"), QStringLiteral("--min-diagonal"),
                 QStringLiteral("40"), QStringLiteral("--max-diagonal"), QStringLiteral("300"),
                 QStringLiteral("--folder"), QString::fromStdString(m_s->dir.path()), QStringLiteral("--add")});
        }
        ModelEntryWindow* add = openAddWindow();
        QVERIFY(add);
        QTest::keyClicks(add->txtName, QStringLiteral("My HD"));
        QApplication::clipboard()->setText(ManualRows);
        QTest::mouseClick(add->cmdPaste, Qt::LeftButton);
        // The programs may still be writing here; they are waited for only after the window has
        // closed.
        QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
        QTRY_VERIFY(!w()->modelEntryWindow());
        for (const auto& p : adds) {
            // waitForFinished returns false for a process that has already ended, so the state is
            // asked first.
            QVERIFY(p->state() == QProcess::NotRunning || p->waitForFinished());
            // The exit code means something only after a normal exit, hence this check before the
            // next.
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QVERIFY(m_s->dialogs.messages.empty());
        QCOMPARE(w()->cboModel->currentText(), QStringLiteral("My HD"));

        w()->activateWindow();
        if (QTest::qWaitForWindowActive(w())) {
            // A window that was active already gets no change event from activateWindow, so one is
            // sent by hand. The wait before it makes sure that the window counts as active when
            // the event arrives.
            QEvent activated(QEvent::ActivationChange);
            QApplication::sendEvent(w(), &activated);
        }
        // Five entries from the start, eight from projcalc and the window's own: 14. The check
        // polls, so the list may be filled after the event.
        QTRY_COMPARE(listed().size(), 5 + 8 + 1);
        for (int i = 0; i < 8; ++i) QVERIFY(listed().contains(QStringLiteral("P%1").arg(i)));
        // The list has grown around the selection, which has to stay with the model and not with a
        // row number.
        QCOMPARE(w()->cboModel->currentText(), QStringLiteral("My HD"));
    }

    void anUnusableTableIsMarkedAndAddRefuses() {
        ModelEntryWindow* add = openAddWindow();
        QVERIFY(add);
        // A name the test catalogue has already, so the name and a row are both unusable.
        QTest::keyClicks(add->txtName, QStringLiteral("Both"));
        add->txtRows->setPlainText(QStringLiteral("60 1.8\n80 abc\n100 3.0\n"));
        // Rows with a WIDE distance alone make one row each, and the unusable one keeps its place
        // instead of being dropped.
        QCOMPARE(add->tblRows->model()->rowCount(), 3);
        QCOMPARE(cell(add, 1, ResidualColumn::Fault), QStringLiteral("not a number: \"abc\""));
        // Only the unusable row is tinted.
        for (int row = 0; row < 3; ++row) {
            // An invalid value means that the view paints its usual background; the comparison
            // expects false, true, false.
            QCOMPARE(add->tblRows->model()->index(row, 0).data(Qt::BackgroundRole).isValid(), row == 1);
        }
        QVERIFY(add->lblProblem->text().contains(QStringLiteral("already lists a model named \"Both\"")));
        QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
        QCOMPARE(m_s->dialogs.boxes.size(), std::size_t{1});
        QVERIFY(m_s->dialogs.boxes[0].text.startsWith(QStringLiteral("The model can't be added: ")));
        QVERIFY(w()->modelEntryWindow());
        // Not a byte of the catalogue has changed and no backup exists, so the refusal came before
        // anything was written.
        QCOMPARE(m_s->dir.read("ModelInfo.ini"), testing::TestCatalogue);
        QVERIFY(!m_s->dir.exists("OLD.ini"));
        // Leaving with something typed asks a question, which needs its answer ready.
        m_s->dialogs.confirmations.push_back(true);
        add->reject();
    }

    // Esc with nothing typed closes at once; with rows typed it asks, and No keeps the rows.
    // A laptop's screen is no taller than the offscreen one's 800 pixels: Add a model, and Edit
    // model with its note line above the form, open whole on it, the rows' box unsqueezed and
    // the buttons in reach.
    void itOpensWholeOnASmallScreen() {
        // The Add window comes first; the second round edits the model selected at the start.
        for (bool edit : {false, true}) {
            if (edit) w()->mnuOptionEditModel->trigger();
            ModelEntryWindow* entry = edit ? w()->modelEntryWindow() : openAddWindow();
            QVERIFY(entry && QTest::qWaitForWindowExposed(entry));
            const QRect area = entry->screen()->availableGeometry();
            // The frame counts with the title bar, and it may still move after the window is
            // exposed, hence the polling. A frame ending at 812 on a screen ending at 799 reports
            // 13 px.
            QTRY_VERIFY2(
                area.contains(entry->frameGeometry()),
                qPrintable(
                    QStringLiteral("%1 px below the screen").arg(entry->frameGeometry().bottom() - area.bottom())));
            // Without this, a window pressed below the height its layout needs would pass the
            // check above.
            QVERIFY(entry->height() >= entry->minimumSizeHint().height());
            // The visible region is cut by the parents, so equal heights mean that no part of the
            // box is clipped.
            QCOMPARE(entry->txtRows->visibleRegion().boundingRect().height(), entry->txtRows->height());
            // isVisible stays true for a widget clipped away entirely; the region tells whether
            // any of it can be clicked.
            QVERIFY(entry->cmdAdd->isVisible() && !entry->cmdAdd->visibleRegion().isEmpty());
            entry->reject();
            // The next round asks the main window for its entry window and must not get this one.
            QTRY_VERIFY(!w()->modelEntryWindow());
        }
    }

    void escapeAndCancelWithTypedRowsAskFirst() {
        ModelEntryWindow* add = openAddWindow();
        QVERIFY(add);
        // The name box has no use for Esc and passes it on to the window.
        QTest::keyClick(add->txtName, Qt::Key_Escape);
        QTRY_VERIFY(!w()->modelEntryWindow());
        QVERIFY(m_s->dialogs.questions.empty());
        add = openAddWindow();
        QVERIFY(add);
        // A text edit takes the mouse through its viewport, but the keys at the widget itself.
        QTest::mouseClick(add->txtRows->viewport(), Qt::LeftButton);
        QTest::keyClicks(add->txtRows, QStringLiteral("60 1.8 2.7"));
        // The answer No: the window has to stay open with its rows.
        m_s->dialogs.confirmations.push_back(false);
        QTest::keyClick(add->txtName, Qt::Key_Escape);
        // The whole list is compared, so the question came once and the empty window before it
        // asked none.
        QCOMPARE(m_s->dialogs.questions, std::vector<std::string>{"Close the window and throw away what you typed?"});
        QVERIFY(add->isVisible());
        QCOMPARE(add->txtRows->toPlainText(), QStringLiteral("60 1.8 2.7"));
        m_s->dialogs.confirmations.push_back(true);
        QTest::mouseClick(add->cmdCancel, Qt::LeftButton);
        QTRY_VERIFY(!w()->modelEntryWindow());
        // Cancel asked the same way as Esc, which makes two questions in all.
        QCOMPARE(m_s->dialogs.questions.size(), std::size_t{2});
        QCOMPARE(m_s->dir.read("ModelInfo.ini"), testing::TestCatalogue);
    }

    // In German: a comma table with inch marks gives the English table's line, the reasons and the
    // zoom ends in German; throw ratios show five screens.
    void germanCommaTableWithInchMarksGivesTheEnglishLine() {
        // Ends the English window that init started before the German one is made.
        m_s.reset();
        m_s = std::make_unique<testing::StartedWindow>(testing::TestCatalogue,
                                                       testing::readFile(testing::shippedFile("Language.de.ini")));
        QVERIFY(m_s->started);
        ModelEntryWindow* add = openAddWindow();
        QVERIFY(add);
        QCOMPARE(add->windowTitle(), QStringLiteral("Modell hinzuf\u00fcgen"));
        // The decimal comma leaves the tab to part the columns in the example shown.
        QCOMPARE(add->txtRows->placeholderText(), QStringLiteral("60\t1,80\t2,71\n80\t2,41\t3,62"));
        // The missing name is reported as soon as the window opens, before anything is typed.
        QVERIFY(add->lblProblem->text().contains(QStringLiteral("das Modell braucht einen Namen")));
        QTest::keyClicks(add->txtName, QStringLiteral("My HD"));
        add->cboPanel->setCurrentText(QStringLiteral("16:9"));
        add->cboTableAspect->setCurrentText(QStringLiteral("16:9"));
        // Three ways to mark inches: the plain quote, the double prime U+2033 and the word in. The
        // German heading has to be passed over like the English one.
        QApplication::clipboard()->setText(QStringLiteral(
            "Bild\tWeit\tTele\n60\"\t1,80\t2,71\n80\"\t2,41\t3,62\n100\u2033\t3,02\t4,53\n150 in\t4,54\t6,81\n"
            "200\"\t6,06\t9,09\n"));
        QTest::mouseClick(add->cmdPaste, Qt::LeftButton);
        QVERIFY2(add->lblProblem->text().isEmpty(), qPrintable(add->lblProblem->text()));
        ModelEntryForm english;
        english.name = "My HD";
        english.panel = "16:9";
        english.tables = {{"16:9", ManualRows.toStdString()}};
        // The reference is computed without a window, from the English text. The empty table
        // leaves no model whose name could clash.
        const std::string line = evaluateModelEntry(english, ModelTable{}, TextStore{}).line;
        // The line separates its fields by commas, so a German decimal comma must not get into it.
        QCOMPARE(add->txtLine->text().toStdString(), line);
        QCOMPARE(cell(add, 0, ResidualColumn::End), QStringLiteral("Weitwinkel"));
        QCOMPARE(cell(add, 0, ResidualColumn::Published), QStringLiteral("1,800"));

        add->optFromRatio->setChecked(true);
        // The rows typed before stay in their box, but the screens now come from the ratio and the
        // two sizes.
        QTest::keyClicks(add->txtWideThrow, QStringLiteral("1,5"));
        QTest::keyClicks(add->txtSmallest, QStringLiteral("60"));
        QTest::keyClicks(add->txtLargest, QStringLiteral("200"));
        QVERIFY2(add->lblProblem->text().isEmpty(), qPrintable(add->lblProblem->text()));
        QCOMPARE(add->tblRows->model()->rowCount(), SampleScreenCount);
        // The last sample is 200 inches. At 16 : 9 it is 200 x 16 / 18.358 = 174.3 inches wide,
        // and 1.5 times that is 261.5 inches or 6.64 m.
        QCOMPARE(add->tblRows->model()->index(4, 1).data().toString(), QStringLiteral("6,64"));
        // Sample screens are no unusable rows: none is tinted.
        for (int row = 0; row < SampleScreenCount; ++row)
            QVERIFY(!add->tblRows->model()->index(row, 0).data(Qt::BackgroundRole).isValid());
        // One bad ratio is enough for a message, which has to name its box and quote the text in
        // German quotation marks.
        QTest::keyClicks(add->txtTeleThrow, QStringLiteral("x"));
        QCOMPARE(add->lblProblem->text(), QStringLiteral("Projektionsverh\u00e4ltnis Tele: keine Zahl: \u201ex\u201c"));
        m_s->dialogs.confirmations.push_back(true);
        add->reject();
    }

    // Edit model reopens what was typed; another convention replaces the line where it stood.
    void editModelChangesTheConventionAndTheLineChangesInPlace() {
        ModelEntryWindow* add = openAddWindow();
        QVERIFY(add);
        QTest::keyClicks(add->txtName, QStringLiteral("My HD"));
        add->cboPanel->setCurrentText(QStringLiteral("16:9"));
        add->cboTableAspect->setCurrentText(QStringLiteral("16:9"));
        add->txtRows->setPlainText(ManualRows);
        // The box is set by the number of the enum, so its entries must keep the enum's order.
        add->cboOffsets->setCurrentIndex(static_cast<int>(OffsetSource::Percent));
        QTest::keyClicks(add->txtOffset1, QStringLiteral("10"));
        QTest::mouseClick(add->cmdAboveEdge, Qt::LeftButton);
        const QString added = add->txtLine->text();
        QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
        QTRY_VERIFY(!w()->modelEntryWindow());
        // A model after it, so that the line has to stay in its place.
        w()->cboModel->setCurrentIndex(0);
        // Moves the selection off the new model, so that picking it below is a real change.
        emit w()->cboModel->activated(0);
        // The line ends in CRLF like the others. Its TELE sizes are 0,0, so it has WIDE figures
        // alone.
        const std::string before = m_s->dir.read("ModelInfo.ini") + "Last,40,300,0,0,0.5,0,0,0,0.5,0,0,0\r\n";
        // Written past the window, as an editor would do it; the window has to take in the changed
        // file by itself.
        m_s->dir.write("ModelInfo.ini", before);
        // The five entries from the start fill rows 0 to 4, so the added model is row 5 and Last
        // is row 6.
        w()->cboModel->setCurrentIndex(5);
        emit w()->cboModel->activated(5);
        QCOMPARE(w()->cboModel->currentText(), QStringLiteral("My HD"));

        w()->mnuOptionEditModel->trigger();
        ModelEntryWindow* edit = w()->modelEntryWindow();
        QVERIFY(edit && QTest::qWaitForWindowExposed(edit));
        QCOMPARE(edit->windowTitle(), QStringLiteral("Edit model"));
        QCOMPARE(edit->cmdAdd->text(), QStringLiteral("Replace"));
        // The note stays hidden because the model's source was kept when it was added.
        QVERIFY(!edit->lblSource->isVisible());
        // The typed text comes back with its tabs and its heading, not a table worked out from the
        // line.
        QCOMPARE(edit->txtRows->toPlainText(), ManualRows);
        QCOMPARE(edit->txtOffset1->text(), QStringLiteral("10"));
        QVERIFY(edit->cmdAboveEdge->isChecked());
        QCOMPARE(edit->txtLine->text(), added);
        QTest::mouseClick(edit->cmdBelowEdge, Qt::LeftButton);
        const QString changed = edit->txtLine->text();
        // If both lines were equal, the comparison of the file below would pass without any
        // replacement.
        QVERIFY(changed != added);
        QTest::mouseClick(edit->cmdAdd, Qt::LeftButton);
        QTRY_VERIFY(!w()->modelEntryWindow());
        QVERIFY(m_s->dialogs.messages.empty());
        // Everything except that one line has to be the same, the order and the hand-written line
        // after it included.
        QCOMPARE(QString::fromStdString(m_s->dir.read("ModelInfo.ini")),
                 QString::fromStdString(before).replace(added, changed));
        // The backup is the file just before the replacement, with the line called Last in it.
        QCOMPARE(m_s->dir.read("OLD.ini"), before);
        QCOMPARE(w()->cboModel->currentText(), QStringLiteral("My HD"));
        QCOMPARE(listed().last(), QStringLiteral("Last"));

        // A model added by hand has no kept source: it opens with its line's figures and says so.
        w()->cboModel->setCurrentIndex(6);
        emit w()->cboModel->activated(6);
        w()->mnuOptionEditModel->trigger();
        edit = w()->modelEntryWindow();
        QVERIFY(edit && QTest::qWaitForWindowExposed(edit));
        QVERIFY(edit->lblSource->isVisible());
        // The line computed from the figures is the one that was read: opening a model alone
        // changes nothing in it.
        QCOMPARE(edit->txtLine->text(), QStringLiteral("Last,40,300,0,0,0.5,0,0,0,0.5,0,0,0"));
        QTest::keyClick(edit->txtName, Qt::Key_Escape);  // nothing changed: no question
        QTRY_VERIFY(!w()->modelEntryWindow());
        QVERIFY(m_s->dialogs.questions.empty());
    }

    // Typed in English, reopened in German: the same figures in German's way, the same line, and
    // Replace unchanged keeps the catalogue's bytes.
    void aSourceTypedInEnglishReopensInGermanWithTheSameLine() {
        ModelEntryWindow* add = openAddWindow();
        QVERIFY(add);
        QTest::keyClicks(add->txtName, QStringLiteral("My HD"));
        // In English the comma groups thousands, so the line must end in 1500.
        QTest::keyClicks(add->txtLumens, QStringLiteral("1,500"));
        add->cboPanel->setCurrentText(QStringLiteral("16:9"));
        add->cboTableAspect->setCurrentText(QStringLiteral("16:9"));
        add->txtRows->setPlainText(ManualRows);
        const QString added = add->txtLine->text();
        QVERIFY2(added.endsWith(QStringLiteral(",1500")), qPrintable(added));
        QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
        QTRY_VERIFY(!w()->modelEntryWindow());
        // Both files are read now, because the fixture with its folder is replaced next.
        const std::string catalogue = m_s->dir.read("ModelInfo.ini");
        const std::string sources = m_s->dir.read("ModelSources.ini");

        m_s = std::make_unique<testing::StartedWindow>(catalogue,
                                                       testing::readFile(testing::shippedFile("Language.de.ini")));
        QVERIFY(m_s->started);
        // The fixture takes just a catalogue and a language, so the sources are put into its
        // folder before Edit model opens.
        m_s->dir.write("ModelSources.ini", sources);
        w()->cboModel->setCurrentIndex(5);
        emit w()->cboModel->activated(5);
        w()->mnuOptionEditModel->trigger();
        ModelEntryWindow* edit = w()->modelEntryWindow();
        QVERIFY(edit && QTest::qWaitForWindowExposed(edit));
        // Kept as typed, 1,500 would read as one and a half in German; the number is shown without
        // grouping.
        QCOMPARE(edit->txtLumens->text(), QStringLiteral("1500"));
        // Works on a copy, as replace changes the string in place. The table has no points except
        // the decimal ones.
        QCOMPARE(edit->txtRows->toPlainText(), QString(ManualRows).replace(QLatin1Char('.'), QLatin1Char(',')));
        QCOMPARE(edit->txtLine->text(), added);
        QTest::mouseClick(edit->cmdAdd, Qt::LeftButton);
        QTRY_VERIFY(!w()->modelEntryWindow());
        QVERIFY(m_s->dialogs.messages.empty());
        QCOMPARE(m_s->dir.read("ModelInfo.ini"), catalogue);
    }

    // A TELE-only lens opens with its TELE column alone and Replace unchanged keeps the catalogue's
    // bytes; one typed by its TELE throw ratio alone is added as one.
    void aTeleOnlyModelOpensReplacesUnchangedAndAddsByItsTeleRatio() {
        w()->cboModel->setCurrentIndex(testing::TeleOnlyRow);
        emit w()->cboModel->activated(testing::TeleOnlyRow);
        w()->mnuOptionEditModel->trigger();
        ModelEntryWindow* edit = w()->modelEntryWindow();
        QVERIFY(edit && QTest::qWaitForWindowExposed(edit));
        // The dash holds the place of the missing WIDE distance, so that 100 is not taken for one.
        // It follows from the line's figures: 40 / 0.4 = 100.
        QVERIFY2(edit->txtRows->toPlainText().startsWith(QStringLiteral("40\t-\t100\n")),
                 qPrintable(edit->txtRows->toPlainText()));
        QVERIFY2(edit->lblProblem->text().isEmpty(), qPrintable(edit->lblProblem->text()));
        QCOMPARE(edit->txtLine->text(), QStringLiteral("TeleOnly,0,0,40,300,0,0,0.4,0,0,0.5,0,0"));
        // Row 0 is a TELE row here, as no WIDE rows go before it.
        QCOMPARE(cell(edit, 0, ResidualColumn::End), QStringLiteral("TELE"));
        QTest::mouseClick(edit->cmdAdd, Qt::LeftButton);
        QTRY_VERIFY(!w()->modelEntryWindow());
        QVERIFY(m_s->dialogs.messages.empty());
        QCOMPARE(m_s->dir.read("ModelInfo.ini"), testing::TestCatalogue);
        QCOMPARE(w()->cboModel->currentText(), QStringLiteral("TeleOnly"));

        ModelEntryWindow* add = openAddWindow();
        QVERIFY(add);
        QTest::keyClicks(add->txtName, QStringLiteral("Tele 2"));
        add->optFromRatio->setChecked(true);
        QTest::keyClicks(add->txtTeleThrow, QStringLiteral("2"));
        QTest::keyClicks(add->txtSmallest, QStringLiteral("40"));
        QTest::keyClicks(add->txtLargest, QStringLiteral("200"));
        QVERIFY2(add->lblProblem->text().isEmpty(), qPrintable(add->lblProblem->text()));
        // A 4 : 3 picture is 0.8 of its diagonal wide, so ratio 2 puts the lens 1.6 diagonals
        // away, and 1 / 1.6 = 0.625. The WIDE fields stay 0.
        QCOMPARE(add->txtLine->text(), QStringLiteral("Tele 2,0,0,40,200,0,0,0.625,0,0,0,0,0"));
        QCOMPARE(add->tblRows->model()->columnCount(), 2);  // the screen and its TELE distance
        QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
        QTRY_VERIFY(!w()->modelEntryWindow());
        QCOMPARE(listed().last(), QStringLiteral("Tele 2"));
        QVERIFY(w()->optWIDE[1]->isChecked());
    }

    // A manual's 4 : 3 and 16 : 9 tables in two tabs, offsets from their column: nothing until the
    // convention is chosen, the wrong picture refused naming the right one, the right one added.
    void twoTablesCheckTheConventionChosenFromItsPicture() {
        ModelEntryWindow* add = openAddWindow();
        QVERIFY(add);
        QTest::keyClicks(add->txtName, QStringLiteral("LX-610"));
        // Comma-separated columns: screen, WIDE, TELE and offset, with points as decimal marks.
        add->txtRows->setPlainText(
            QStringLiteral("60,1.89,2.54,0.183\n80,2.52,3.39,0.244\n100,3.16,4.23,0.305\n"
                           "120,3.79,5.08,0.366\n150,4.75,6.35,0.457\n"));
        QTest::mouseClick(add->cmdAddTable, Qt::LeftButton);
        QCOMPARE(add->tabTables->count(), 2);
        // A new table starts with an aspect of its own, and its tab is named after it.
        QCOMPARE(add->tables[1].aspect->currentText(), QStringLiteral("16:9"));
        QCOMPARE(add->tabTables->tabText(1), QStringLiteral("16:9"));
        // At 60 inches and 16 : 9 a 4 : 3 panel's image is 0.996 m high, with 0.125 m unused below
        // the picture. The first table's offset is 0.183 / 0.914 = 0.2 of the height, here 0.199
        // m, and 0.199 - 0.125 gives the 0.075 in this table.
        add->tables[1].rows->setPlainText(
            QStringLiteral("60,2.06,2.77,0.075\n80,2.75,3.69,0.100\n100,3.44,4.61,0.125\n"
                           "120,4.14,5.53,0.149\n150,5.17,6.92,0.187\n"));
        add->cboOffsets->setCurrentIndex(static_cast<int>(OffsetSource::TableColumn));
        QVERIFY(add->lblProblem->text().contains(QStringLiteral("choose how the manual measures the offsets")));
        // The wrong choice first: measured beyond the edge, the unused strip would be added and
        // give about 0.324 instead of 0.075. One table alone can't tell the two apart, the pair
        // can.
        QTest::mouseClick(add->cmdBelowEdge, Qt::LeftButton);
        QCOMPARE(add->lblProblem->text(),
                 QStringLiteral("The tables' offsets don't fit \"image's edge beyond the lens "
                                "axis\"; they fit \"lens centre above the image's bottom edge\"."));
        // Two tables of five screens with two zoom ends: 20 rows.
        QCOMPARE(add->tblRows->model()->rowCount(), 20);
        QCOMPARE(add->tblRows->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("computed offset"));
        QTest::mouseClick(add->cmdAboveEdge, Qt::LeftButton);
        QVERIFY(add->lblProblem->text().isEmpty());
        QVERIFY(add->lblSummary->text().contains(QStringLiteral("and not the other convention")));
        // The first row is 60 inches in the first table; the computed offset meets the manual's
        // 0.183.
        QCOMPARE(add->tblRows->model()->index(0, 9).data().toString(), QStringLiteral("0.183"));
        // A table taken away again leaves the other; the last one stays.
        add->tabTables->setCurrentIndex(1);
        // The button takes the current tab, which is why the second one is chosen first.
        QTest::mouseClick(add->cmdRemoveTable, Qt::LeftButton);
        QCOMPARE(add->tabTables->count(), 1);
        QVERIFY(!add->cmdRemoveTable->isEnabled());
        QTest::mouseClick(add->cmdAddTable, Qt::LeftButton);
        // This table ends at 80 inches, yet the line below runs from 60 to 150, the range of the
        // first.
        add->tables[1].rows->setPlainText(QStringLiteral("60,2.06,2.77,0.075\n80,2.75,3.69,0.100\n"));
        QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
        // A window that is hidden but not yet deleted counts as closed here.
        QVERIFY(!w()->modelEntryWindow() || !w()->modelEntryWindow()->isVisible());
        QVERIFY(QString::fromStdString(m_s->dir.read("ModelInfo.ini")).contains(QStringLiteral("\r\nLX-610,60,150,")));
    }

    void aNegativeOffsetShowsItsSignAndTheTipSaysWhatItIs() {
        // The lens axis 10 % of the panel image's height inside the image.
        m_s.reset();
        m_s = std::make_unique<testing::StartedWindow>("Model\r\nInside,40,300,0,0,0.5,0,0,0,-0.1,0,0,0\r\n");
        QVERIFY(m_s->started);
        // The offset shows without a pick from the list, as this catalogue's model is in use from
        // the start.
        QVERIFY(w()->txtOffset[0]->text().startsWith(QLatin1Char('-')));
        QVERIFY(w()->txtOffset[0]->toolTip().contains(QStringLiteral("negative: the axis crosses the image")));
    }
};

}  // namespace pdc

// Makes the application object that widgets need before they are built. The class is declared in a
// source file, so the output of moc is included after it.
QTEST_MAIN(pdc::ModelEntryWindowTest)
#include "model_entry_window_test.moc"
