/*
 * Drives the compare window of a real main window by mouse and keys and checks its table, range
 * boxes, CSV export, tooltips and the room window's gain. Before each test init() builds a fresh
 * window, types a 100-inch diagonal and opens the compare window, so expected figures start from
 * inches at WIDE. A value goes from a box through the main window into the table, which the tests
 * read back as displayed text in view order. A pick in the table goes the other way and sets model
 * and zoom end in the main window.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <memory>

#include "behaviour/model_entry.h"
#include "behaviour/precision_choices.h"
#include "common/text.h"
#include "window/compare_table_model.h"
#include "window/compare_window.h"
#include "window/main_window.h"
#include "window/model_entry_window.h"
#include "window/room_window.h"
#include "window/started_window.h"
#include "window/value_box.h"

namespace pdc {

namespace {
// What a box's tip says of its rounding, in inches at WIDE, on lines of a readable width.
QString roundedUpToInches() {
    // Spelled out in full, line breaks included, so that a change of wording or wrapping fails the
    // tooltip tests. It fits the state start() leaves, inches at WIDE, so a test that changes
    // either can't use it.
    return QStringLiteral(
        "Shown rounded up to steps of 1 in. WIDE rounds up and TELE down, so that\n"
        "the shown figure stays inside the lens's range; one screen's width and\n"
        "height can thus differ by one step between the ends.");
}
}  // namespace

class CompareWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::StartedWindow> m_s;
    // Fetched from the main window and not owned here, so it can be used only while m_s holds that
    // window. start() replaces m_s and then fetches this pointer anew.
    CompareWindow* m_c = nullptr;

    MainWindow* w() const { return m_s->w.get(); }
    // The main window on `catalogue` with a 100-inch screen, and the compare window open.
    void start(const std::string& catalogue, bool centred = false) {
        // The old window goes first. The assignment alone would build the new one while the old
        // still stood, and two main windows would compete for focus and activation.
        m_s.reset();
        m_s = std::make_unique<testing::StartedWindow>(catalogue);
        // A failed check here returns from start() alone. When init() made the call, Qt Test then
        // skips the test function, but a test that calls start() itself would run on.
        QVERIFY(m_s->started);
        // The move has to come before the compare window is opened, since that window takes its
        // place from where the main window stands at that moment.
        if (centred) w()->move(w()->screen()->availableGeometry().center() - w()->rect().center());
        typeInto(Box::Diagonal, QStringLiteral("100"));
        w()->mnuOptionCompare->trigger();
        m_c = w()->compareWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_c));
    }

    QTableView* table() const { return m_c->tblModels; }
    // An index into the model's columns, the same whatever the sort order.
    static int columnAt(std::string_view key) { return static_cast<int>(columnOf(key)); }
    // Asks the model that the view itself uses, so row 0 is the row shown first and a sort changes
    // which projector it is. The text is what the user reads, rounding and "out of range"
    // included.
    QString cell(int viewRow, std::string_view key) const {
        return table()->model()->index(viewRow, columnAt(key)).data().toString();
    }
    QStringList column(std::string_view key) const {
        QStringList out;
        for (int r = 0; r < table()->model()->rowCount(); ++r) out << cell(r, key);
        return out;
    }
    // The row moves with the sort order, so it is looked up anew each time. The whole name has to
    // match. An absent name gives -1, and an index made from that is invalid.
    int viewRowOf(const QString& model) const { return static_cast<int>(column(compare_keys::Model).indexOf(model)); }
    // Over the box's whole text: the box may hold the focus already, so a click selects nothing.
    void typeInto(Box box, const QString& text) {
        // The keys go in one by one as from a user, and Return at the end commits the value.
        // Without it the box would hold text that the calculation hasn't taken over yet.
        QLineEdit* b = w()->txtValue[boxIndex(box)];
        QTest::mouseClick(b, Qt::LeftButton);
        b->selectAll();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }
    // The two texts arrive one after the other, so for a moment the new start stands beside the
    // old end. What the window says should be read only after both are set.
    void setRange(const QString& from, const QString& to) {
        m_c->txtFrom->setText(from);
        m_c->txtTo->setText(to);
    }

private slots:
    void init() { start(testing::TestCatalogue); }
    void cleanup() { m_s.reset(); }

    // Order and captions are compared with "-" standing for a separator, so a moved separator
    // fails too. The second half presses each shortcut from each window that should take it.
    void menusKeepTheirOrderAndHaveTheStandardKeys() {
        QStringList option;
        for (QAction* a : w()->mnuOption->actions()) option << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(
            option,
            (QStringList{QStringLiteral("Select model info file..."), QStringLiteral("Restore &shipped catalogue"),
                         QStringLiteral("A&dd a model\u2026"), QStringLiteral("&Edit model\u2026"),
                         QStringLiteral("Re&move model\u2026"), QStringLiteral("-"), QStringLiteral("&Aspect ratio"),
                         QStringLiteral("&Precision"), QStringLiteral("&Compare models\u2026"),
                         QStringLiteral("&Room\u2026"), QStringLiteral("-"), QStringLiteral("&Language")}));
        struct Keys {
            QAction* action;
            QKeySequence::StandardKey standard;
            QKeySequence usual;
        };
        for (const Keys& k :
             {Keys{w()->mnuFileOpen, QKeySequence::Open, QKeySequence(QStringLiteral("Ctrl+O"))},
              Keys{w()->mnuFileSave, QKeySequence::Save, QKeySequence(QStringLiteral("Ctrl+S"))},
              Keys{w()->mnuFileSaveAs, QKeySequence::SaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
              Keys{w()->mnuFilePrint, QKeySequence::Print, QKeySequence(QStringLiteral("Ctrl+P"))},
              Keys{w()->mnuFileQuit, QKeySequence::Quit, QKeySequence(QStringLiteral("Ctrl+Q"))}}) {
            // keyBindings() is empty where the platform defines no key for the action, and there
            // the usual key is expected. Elsewhere the whole platform list has to match,
            // alternatives included.
            const QList<QKeySequence> platform = QKeySequence::keyBindings(k.standard);
            QCOMPARE(k.action->shortcuts(), platform.isEmpty() ? QList<QKeySequence>{k.usual} : platform);
        }
        // Compare, Room and Add a model by key, from the main window and from Compare and Room too,
        // typed where the focus is as a user would: in one of the window's boxes.
        m_c->close();
        // A window to type from, and the box in it that gets the focus first, so that the keys
        // travel the way they do while a user is editing.
        struct Window {
            const char* name;
            QWidget* window;
            QWidget* box;
        };
        const Window main{"main", w(), w()->txtValue[boxIndex(Box::Diagonal)]};
        const Window compare{"compare", w()->compareWindow(), w()->compareWindow()->txtFrom};
        const Window room{"room", w()->roomWindow(), w()->roomWindow()->txtGain};
        struct Opens {
            const char* keys;
            // A function and not a pointer: the model entry window exists only while it is open,
            // so it has to be asked for after the keys were pressed. A pointer taken beforehand
            // would be null.
            std::function<QWidget*()> window;
        };
        const Opens opens[] = {{"Ctrl+M", [this] { return static_cast<QWidget*>(w()->compareWindow()); }},
                               {"Ctrl+R", [this] { return static_cast<QWidget*>(w()->roomWindow()); }},
                               {"Ctrl+Shift+A", [this] { return static_cast<QWidget*>(w()->modelEntryWindow()); }}};
        for (const Window& from : {main, compare, room}) {
            for (const Opens& o : opens) {
                // A window isn't asked to open itself. Of the nine pairs this leaves seven: three
                // from main, two from compare and two from room.
                if (o.window() == from.window) continue;
                const QByteArray where = QByteArray(from.name) + " " + o.keys;
                from.window->show();
                from.window->activateWindow();
                // Shortcuts belong to the active window, so keys sent before the activation
                // arrives could go unanswered.
                QVERIFY2(QTest::qWaitForWindowActive(from.window), where);
                from.box->setFocus();
                QTest::keySequence(from.box, QKeySequence(QString::fromUtf8(o.keys)));
                QWidget* opened = o.window();
                QVERIFY2(opened && opened->isVisible(), where);
                QVERIFY2(QTest::qWaitForWindowActive(opened), where);
                opened->close();
                // Closing lets the model entry window go only once events have run, so this polls.
                // After Compare or Room there is no such window and it passes at once.
                QTRY_VERIFY2(!w()->modelEntryWindow(), where);
            }
            // Closed again so that the next round finds it shut: Ctrl+M from Room proves something
            // only if Compare wasn't already visible. The main window stays open throughout, as
            // the others depend on it.
            if (from.window != w()) from.window->close();
        }
    }

    void everyModelHasARowAndTheRangeMarksTheFittingOnes() {
        QCOMPARE(column(compare_keys::Model), (QStringList{"Both", "WideOnly", "TeleOnly", "ZeroSlope", "NoEnds"}));
        // The two agree because the main window shows the first model at WIDE; on another model or
        // at TELE they would differ.
        QCOMPARE(cell(0, compare_keys::WideDistance), w()->txtValue[0]->text());
        QCOMPARE(cell(4, compare_keys::WideDistance), QStringLiteral("out of range"));
        QVERIFY(m_c->lblFits->text().isEmpty());
        // Both reaches from 200 inches at WIDE to 250 at TELE, so it fits 250 to 400 only through
        // its TELE end: a distance equal to the bound counts as inside.
        setRange(QStringLiteral("250"), QStringLiteral("400"));
        QCOMPARE(column(compare_keys::Fits), (QStringList{"yes", "", "yes", "yes", ""}));
        QVERIFY(table()->model()->index(0, columnAt(compare_keys::Model)).data(Qt::BackgroundRole).isValid());
        QVERIFY(!table()->model()->index(1, columnAt(compare_keys::Model)).data(Qt::BackgroundRole).isValid());
        QCOMPARE(m_c->lblFits->text(), QStringLiteral("3 / 5 models fit"));
        setRange(QStringLiteral("400"), QStringLiteral("250"));  // no range: nothing marked
        QCOMPARE(column(compare_keys::Fits), (QStringList{"", "", "", "", ""}));
    }

    void columnsSortOnAClickWithOutOfRangeLast() {
        const int teleDistance = columnAt(compare_keys::TeleDistance);
        // A header, like the table, takes its mouse events on its viewport. The section's position
        // allows for scrolling, and the 5 pixels put the click inside the section and off its
        // edge.
        QTest::mouseClick(table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(table()->horizontalHeader()->sectionViewportPosition(teleDistance) + 5, 5));
        QCOMPARE(column(compare_keys::TeleDistance),
                 (QStringList{"250", "250", "250", "out of range", "out of range"}));
        // The two rows without a TELE distance are equal to the sort and keep the catalogue's
        // order, WideOnly before NoEnds.
        QCOMPARE(column(compare_keys::Model).mid(3), (QStringList{"WideOnly", "NoEnds"}));
        QTest::mouseClick(
            table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
            QPoint(table()->horizontalHeader()->sectionViewportPosition(columnAt(compare_keys::Model)) + 5, 5));
        QCOMPARE(column(compare_keys::Model), (QStringList{"Both", "NoEnds", "TeleOnly", "WideOnly", "ZeroSlope"}));
    }

    void doubleClickOrEnterShowsTheModelWithTheComparedScreen() {
        typeInto(Box::Diagonal, QStringLiteral("260"));  // Both has TELE up to 250 only
        const QModelIndex tele =
            table()->model()->index(viewRowOf(QStringLiteral("TeleOnly")), columnAt(compare_keys::WideDistance));
        // A double-click is a click and then the second press.
        const QPoint at = table()->visualRect(tele).center();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
        // The click was on the WIDE column, yet TELE gets checked, as this model works at that end
        // only: the row decides, not the column. In optWIDE, index 0 is WIDE and index 1 is TELE.
        QCOMPARE(w()->cboModel->currentIndex(), static_cast<int>(testing::TeleOnlyRow));
        QVERIFY(w()->optWIDE[1]->isChecked());
        QCOMPARE(w()->txtValue[1]->text(), QStringLiteral("260"));
        QCOMPARE(w()->logic().state().screenDiagonal, 260.0);

        table()->setCurrentIndex(
            table()->model()->index(viewRowOf(QStringLiteral("Both")), columnAt(compare_keys::Model)));
        // The main window is still at TELE from the first pick. Both can't show 260 inches there,
        // so the pick has to change to WIDE and leave the diagonal alone, without a message box.
        QTest::keyClick(table(), Qt::Key_Return);
        QCOMPARE(w()->cboModel->currentIndex(), static_cast<int>(testing::BothRow));
        QVERIFY(w()->optWIDE[0]->isChecked());
        QCOMPARE(w()->txtValue[1]->text(), QStringLiteral("260"));
        QVERIFY(m_s->dialogs.messages.empty());
        // The table follows: the picked model is the current row.
        QCOMPARE(table()->currentIndex().row(), viewRowOf(QStringLiteral("Both")));
    }

    void aUnitChangeConvertsTheRangeAndKeepsItsMarks() {
        // The option indexes run inches 0, feet 1, centimetres 2, as the converted figures below
        // show.
        testing::StartedWindow::clickOption(w()->optUnits[2]);
        setRange(QStringLiteral("500"), QStringLiteral("800"));
        const QStringList fits = column(compare_keys::Fits);
        QCOMPARE(m_c->lblFits->text(), QStringLiteral("4 / 5 models fit"));
        struct Case {
            int unit;
            const char* from;
            const char* to;
        };
        // 500 cm is 16.4 ft and 196.9 in when shown to one decimal. Converting the shown 16.4 ft
        // onwards would come back as 499.9 cm, so the final 500.0 proves that the unrounded value
        // is kept behind the text.
        for (const Case c : {Case{1, "16.4", "26.2"}, Case{0, "196.9", "315.0"}, Case{2, "500.0", "800.0"}}) {
            testing::StartedWindow::clickOption(w()->optUnits[static_cast<std::size_t>(c.unit)]);
            QCOMPARE(m_c->txtFrom->text(), QString::fromUtf8(c.from));
            QCOMPARE(m_c->txtTo->text(), QString::fromUtf8(c.to));
            QCOMPARE(column(compare_keys::Fits), fits);
            QCOMPARE(m_c->lblFits->text(), QStringLiteral("4 / 5 models fit"));
        }
    }

    // At 100 inches Both is 200 inches away at WIDE and 250 at TELE.
    void aPickTakesTheZoomEndInsideTheRange() {
        struct Case {
            const char* from;
            const char* to;
            int zoom;
            const char* distance;
        };
        // 240 to 260 holds only the 250 of TELE, so TELE is taken. 150 to 260 holds both ends, 300
        // to 400 neither and the empty pair sets no range; in these three WIDE is taken.
        for (const Case c : {Case{"240", "260", 1, "250"}, Case{"150", "260", 0, "200"}, Case{"300", "400", 0, "200"},
                             Case{"", "", 0, "200"}}) {
            // Each case starts from the opposite end, so a pick that left the zoom as it was would
            // fail.
            w()->logic().optionClicked(c.zoom == 0 ? ZoomEnd::Tele : ZoomEnd::Wide);
            setRange(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
            const QPoint at = table()
                                  ->visualRect(table()->model()->index(viewRowOf(QStringLiteral("Both")),
                                                                       columnAt(compare_keys::Model)))
                                  .center();
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
            QVERIFY2(w()->optWIDE[static_cast<std::size_t>(c.zoom)]->isChecked(), c.from);
            QCOMPARE(w()->txtValue[0]->text(), QString::fromUtf8(c.distance));
            // The screen stays at 100 inches whichever end is picked; it is the distance that
            // follows.
            QCOMPARE(w()->txtValue[1]->text(), QStringLiteral("100"));
        }
        QVERIFY(m_s->dialogs.messages.empty());
    }

    void rangeBoxesMarkWhatTheyCantTakeAndSayWhyWithoutMoving() {
        // Layout work still waiting has to be done before the positions are noted, or a late first
        // layout would look like a move caused by a message.
        QCoreApplication::processEvents();
        const QPoint fromAt = m_c->txtFrom->pos();
        const QPoint toAt = m_c->txtTo->pos();
        struct Case {
            const char* from;
            const char* to;
            bool badFrom;
            bool badTo;
            const char* said;
        };
        // A comma is no decimal sign in English, so "350,5" is no number. With 400 to 250 both
        // boxes are marked, since neither alone is wrong. An empty box leaves the range open: no
        // mark, no count.
        for (const Case c :
             {Case{"350,5", "400", true, false, "from is not a number"},
              Case{"250", "abc", false, true, "to is not a number"}, Case{"400", "250", true, true, "from is above to"},
              Case{"250", "400", false, false, "3 / 5 models fit"}, Case{"", "400", false, false, ""}}) {
            setRange(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
            // A message of another length would move the boxes only when the layout next runs, so
            // it runs here, before the positions are compared.
            QCoreApplication::processEvents();
            QCOMPARE(m_c->lblFits->text(), QString::fromUtf8(c.said));
            // The mark is a style sheet on the box itself, so an empty one means unmarked.
            QCOMPARE(!m_c->txtFrom->styleSheet().isEmpty(), c.badFrom);
            QCOMPARE(!m_c->txtTo->styleSheet().isEmpty(), c.badTo);
            QCOMPARE(m_c->txtFrom->pos(), fromAt);
            QCOMPARE(m_c->txtTo->pos(), toAt);
        }
    }

    // Every column in sight, as far as the screen is wide, and the window on the screen. Run on a
    // 1920 x 1080 screen less a panel too: with the main window in its middle, no side has room for
    // the window whole.
    void itOpensWideEnoughForEveryColumn() {
        // Replaces the window from init(), which opened its compare window without the main window
        // being centred.
        start(testing::TestCatalogue, true);
        const QRect area = m_c->screen()->availableGeometry();
        QVERIFY(area.contains(m_c->frameGeometry()));
        const int columns = table()->horizontalHeader()->length();
        // On a screen too narrow for all columns it is enough that the window, frame included,
        // takes the whole available width.
        QVERIFY2(table()->viewport()->width() >= columns || m_c->frameGeometry().width() == area.width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(table()->viewport()->width()).arg(columns)));
    }

    void itFollowsTheMainWindow() {
        // Near the left edge, where the round indicator is. A radio button ignores clicks beside
        // its indicator and caption, so the middle of a wide one might do nothing.
        QTest::mouseClick(w()->optUnits[2], Qt::LeftButton, {}, QPoint(6, w()->optUnits[2]->height() / 2));
        QCOMPARE(table()->model()->headerData(columnAt(compare_keys::WideDistance), Qt::Horizontal).toString(),
                 QStringLiteral("WIDE\ndistance cm"));
        QVERIFY(m_c->lblScreen->text().contains(QStringLiteral("254.0 cm")));
        // 508 is typed as centimetres, the unit now in use, and makes a 200-inch screen. The table
        // has to be recalculated from it and not just relabelled.
        typeInto(Box::Diagonal, QStringLiteral("508"));
        QCOMPARE(cell(0, compare_keys::WideDistance), w()->txtValue[0]->text());
        QVERIFY(m_c->lblScreen->text().contains(QStringLiteral("508.0 cm")));
    }

    // The clipboard's text as it is; the saved file with the byte-order mark, named after the
    // calculation in the last export's folder, and read as a spreadsheet would.
    void csvHasTheShownColumnsInTheShownOrder() {
        // Sorted by name first, so that the shown order differs from the catalogue's: the second
        // data line is then NoEnds, where unsorted it would be WideOnly.
        QTest::mouseClick(
            table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
            QPoint(table()->horizontalHeader()->sectionViewportPosition(columnAt(compare_keys::Model)) + 5, 5));
        setRange(QStringLiteral("150"), QStringLiteral("260"));
        m_c->cmdCopy->click();
        const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines[0], QStringLiteral("Screen diagonal in,100.0"));
        // The range goes out as typed, "150", while the diagonal above is written with its
        // decimal.
        QCOMPARE(lines[7], QStringLiteral("Distance range from in,150"));
        QCOMPARE(lines[10], QStringLiteral("Model,WIDE distance in,WIDE offset in,WIDE second offset in,"
                                           "WIDE throw ratio,TELE distance in,TELE offset in,TELE second offset in,"
                                           "TELE throw ratio,distances from in,distances to in,fits the range,"
                                           "brightness fL,contrast : 1,contrast meets the content's minimum"));
        QCOMPARE(lines[11].section(',', 0, 0), QStringLiteral("Both"));
        QCOMPARE(lines[12].section(',', 0, 0), QStringLiteral("NoEnds"));

        const std::string path = m_s->dir.file("models.csv");
        // The answer is queued before the click, since the click asks for the file name at once.
        m_s->dialogs.fileAnswers.push_back(path);
        m_c->cmdSave->click();
        QCOMPARE(testing::readFile(path), "\xEF\xBB\xBF" + QApplication::clipboard()->text().toStdString());
        QCOMPARE(QString::fromStdString(m_s->dialogs.filtersAsked.back().pattern), QStringLiteral("*.csv"));
        QCOMPARE(m_s->dialogs.suggestionsAsked.back().fileName, std::string("Untitled models.csv"));
        QProcess check;
        // PYTHON and CHECK_COMPARE_CSV have to be defined by the build as string literals, or
        // QStringLiteral won't compile. The script gets the saved path as its only argument.
        check.start(QStringLiteral(PYTHON), {QStringLiteral(CHECK_COMPARE_CSV), QString::fromStdString(path)});
        QVERIFY(check.waitForFinished());
        QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());

        // The next one starts where this one went.
        m_s->dialogs.fileAnswers.push_back("");
        m_c->cmdSave->click();
        QCOMPARE(m_s->dialogs.suggestionsAsked.back().folder, m_s->dir.path());
    }

    // Each tip gives the exact value in three units whatever unit is in use, then the rounding
    // note, then what belongs to that box. The throw ratio is distance by width: 200 / 80 = 2.50.
    void valueBoxesGiveTheExactValuesInTheirTooltips() {
        // 100 inches at WIDE: distance 200, width 80, height 60, offset 30.
        QCOMPARE(w()->txtValue[0]->toolTip(),
                 QStringLiteral("200.0 in\n16.7 ft (16 ft 8.0 in)\n508.0 cm\n") + roundedUpToInches() +
                     QStringLiteral("\nThrow ratio 2.50 : 1\n"
                                    "Screens at this distance: smallest 80.0 inches, largest 100.0 inches"));
        QCOMPARE(w()->txtValue[3]->toolTip(),
                 QStringLiteral("60.0 in\n5.0 ft (5 ft 0.0 in)\n152.4 cm\n") + roundedUpToInches());
        // The figures, then what an offset's sign means.
        QCOMPARE(w()->txtOffset[0]->toolTip(), QStringLiteral("30.0 in\n2.5 ft (2 ft 6.0 in)\n76.2 cm\n") +
                                                   QString::fromUtf8(model_texts::OffsetTip.englishDefault.data()));
        QCOMPARE(w()->txtValue[1]->text(), QStringLiteral("100"));
    }

    void tooltipsGiveTheBrightnessAtTheGainAndTheSeats() {
        QCOMPARE(w()->txtValue[1]->toolTip(),
                 QStringLiteral("100.0 in\n8.3 ft (8 ft 4.0 in)\n254.0 cm\n") + roundedUpToInches() +
                     QStringLiteral("\nBrightness on the screen: unknown: the catalogue gives no lumens\n"
                                    "Contrast in the room's light: no ambient light given"));
        // Seats 40 / tan 15° and 40 / tan 20° inches from an 80-inch-wide screen.
        QCOMPARE(w()->txtValue[2]->toolTip(),
                 QString::fromUtf8("80.0 in\n6.7 ft (6 ft 8.0 in)\n203.2 cm\n") + roundedUpToInches() +
                     QString::fromUtf8("\nSeats for a 30° view: 149.3 in, 12.4 ft (12 ft 5.3 in), 379.2 cm\n"
                                       "Seats for a 40° view: 109.9 in, 9.2 ft (9 ft 1.9 in), 279.1 cm"));
    }

    void roomWindowSetsTheGainForTheColumnAndTheTooltip() {
        // The two added models differ only in their last field, the lumens. At 100 inches the
        // screen is 80 by 60 inches, or 33.3 square feet, so 1000 lumens at gain 1 give 30.0 fL
        // and 4000 give 120.
        start(testing::TestCatalogue +
              "Dim,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,1000\r\n"
              "Bright,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,4000\r\n");
        QCOMPARE(m_c->lblRoom->text(), QStringLiteral("Screen gain 1, no ambient light given, basic decision making"));
        QCOMPARE(m_c->lblReference->text(), QStringLiteral("cinema reference: 14 fL"));
        const int col = columnAt(compare_keys::Brightness);
        QCOMPARE(table()->model()->headerData(col, Qt::Horizontal).toString(), QStringLiteral("brightness\nfL"));
        QCOMPARE(cell(viewRowOf(QStringLiteral("Dim")), compare_keys::Brightness), QStringLiteral("30.0"));

        // The gain is set in the room window, which the compare window opens.
        m_c->cmdRoom->click();
        RoomWindow* room = w()->roomWindow();
        QVERIFY(room->isVisible());
        QCOMPARE(room->txtGain->text(), QStringLiteral("1"));
        // No Return or click follows: the compare window's line and column have to change with the
        // text alone.
        room->txtGain->setText(QStringLiteral("1.5"));
        QCOMPARE(m_c->lblRoom->text(),
                 QStringLiteral("Screen gain 1.5, no ambient light given, basic decision making"));
        QCOMPARE(cell(viewRowOf(QStringLiteral("Dim")), compare_keys::Brightness), QStringLiteral("45.0"));
        QCOMPARE(cell(viewRowOf(QStringLiteral("Bright")), compare_keys::Brightness), QStringLiteral("180.0"));
        // The tooltip belongs to the model in the main window, so Dim has to be picked there
        // before its brightness can be read.
        m_c->pickViewRow(viewRowOf(QStringLiteral("Dim")));
        QVERIFY(w()->txtValue[1]->toolTip().contains(
            QStringLiteral("Brightness on the screen: 45.0 fL (154 nits), gain 1.5")));

        // Not above 0 and at most 100: the box and the room window's line say so, the last gain holds.
        for (const char* bad : {"0", "-1", "x", "", "100.5", "1e307"}) {
            room->txtGain->setText(QString::fromUtf8(bad));
            QCOMPARE(cell(viewRowOf(QStringLiteral("Dim")), compare_keys::Brightness), QStringLiteral("45.0"));
            QVERIFY(!room->txtGain->styleSheet().isEmpty());
            QVERIFY(!room->lblMessage->text().isEmpty());
        }
        QCOMPARE(room->lblMessage->text(), QStringLiteral("The screen gain must be a number above 0 and at most 100."));
        // The limit itself is allowed: 30 times 100 gives 3000.0.
        room->txtGain->setText(QStringLiteral("100"));
        QCOMPARE(cell(viewRowOf(QStringLiteral("Dim")), compare_keys::Brightness), QStringLiteral("3000.0"));
        room->txtGain->setText(QStringLiteral("1"));
        QVERIFY(room->txtGain->styleSheet().isEmpty());
        QVERIFY(room->lblMessage->text().isEmpty());
        QCOMPARE(cell(viewRowOf(QStringLiteral("Dim")), compare_keys::Brightness), QStringLiteral("30.0"));

        // Sorted by brightness, brightest first: the unknown and out-of-range ones stay together.
        table()->sortByColumn(col, Qt::DescendingOrder);
        // At gain 1 Bright has 120 and Dim 30. Sorted as text, "30.0" would come before "120.0" in
        // descending order, so this also shows that the numbers are compared.
        QCOMPARE(column(compare_keys::Model).indexOf(QStringLiteral("Bright")) + 1,
                 column(compare_keys::Model).indexOf(QStringLiteral("Dim")));
    }
};

}  // namespace pdc

// The class with Q_OBJECT is in a .cpp file, so the generated .moc has to be included after it, or
// its meta-object code is missing at link time.
QTEST_MAIN(pdc::CompareWindowTest)
#include "compare_window_test.moc"
