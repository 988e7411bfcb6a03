/*
 * Drives the program's room window through its own widgets and checks the settings that result,
 * the messages, the figures shown and the window's place and size. Values go from the boxes into
 * the logic's room settings, which room() reads back; the figures return as "label: value" lines
 * that lineValue() picks out, also from the tooltips, the printed details and the output of
 * projcalc, run as a separate process. A fresh started program with its room window open precedes
 * each test. Tests that need another catalogue, or the main window set up first, replace it and
 * must then fetch the room window again.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextLayout>

#include <cstdio>
#include <memory>
#include "window/sketch_view.h"

#include "behaviour/print_details.h"
#include "behaviour/room_texts.h"
#include "common/text.h"
#include "window/compare_window.h"
#include "window/main_window.h"
#include "window/room_window.h"
#include "window/started_window.h"

namespace pdc {

namespace {
// A 16 : 9 panel at 3000 lumens, after the test catalogue's rows.
const std::string HdRow = "Hd,40,300,40,300,0.5,0,0.4,0,0.5,0.5,0,0,16:9,3000\r\n";

// Runs the command-line program through the shell and returns what it printed. The exit status is
// dropped, so a failed run shows only through its text.
std::string projcalc(const std::string& folder, const std::string& args) {
    // The program and folder are quoted, so spaces in their paths survive; args goes in bare, so
    // that the shell splits it into separate options. 2>&1 brings error messages into the returned
    // text, where a failed comparison can show them.
    const std::string cmd = std::string("'") + PROJCALC + "' --folder '" + folder + "' " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
    return out;
}

// The value of "label: value" on its own line of a text.
QString lineValue(const QString& text, const QString& label) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The first line that fits wins. With the label "contrast", the line "contrast: 4.63 : 1"
        // gives mid(8 + 2), that is "4.63 : 1": only the separator after the label is cut, and
        // later colons stay.
        if (line.startsWith(label + QStringLiteral(": "))) return line.mid(label.size() + 2);
    }
    // A text that names the label, rather than an empty one, makes a failed comparison say which
    // line was absent.
    return QStringLiteral("(no line %1)").arg(label);
}
}  // namespace

class RoomWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::StartedWindow> m_s;
    // Comes from the main window held in m_s. A test that replaces m_s has to set this again
    // before using it, since the old pointer belongs with the previous program.
    RoomWindow* m_r = nullptr;

    MainWindow* w() const { return m_s->w.get(); }
    // A reference to the logic's live settings, not a snapshot: copy it to compare the state
    // before and after a step.
    const RoomSettings& room() const { return w()->logic().room(); }
    // Any style sheet on the box counts as a mark, so a box in its ordinary state must carry none
    // of its own.
    bool marked(QLineEdit* box) const { return !box->styleSheet().isEmpty(); }

private slots:
    // Qt Test calls this before each test function and skips that function if a check here fails,
    // so the tests can rely on m_r being set and on screen.
    void init() {
        m_s = std::make_unique<testing::StartedWindow>();
        QVERIFY(m_s->started);
        w()->mnuOptionRoom->trigger();
        m_r = w()->roomWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_r));
    }
    void cleanup() { m_s.reset(); }

    void opensWithTheRoomsValues() {
        QCOMPARE(m_r->windowTitle(), QStringLiteral("Room"));
        QCOMPARE(m_r->txtGain->text(), QStringLiteral("1"));
        QVERIFY(m_r->txtLight->text().isEmpty() && m_r->txtNearest->text().isEmpty());
        QCOMPARE(m_r->cboContent->count(), 4);
        QCOMPARE(m_r->cboContent->currentText(), QStringLiteral("basic decision making"));
        // No click is needed: setting the index in code is enough to carry the choice into the
        // settings. Index 3, the last of the four entries, is video.
        m_r->cboContent->setCurrentIndex(3);
        QCOMPARE(room().content, ViewingContent::Video);
    }

    void aBadValueIsMarkedAndSaysWhyAndTheLastGoodOneHolds() {
        QTest::keyClicks(m_r->txtLight, QStringLiteral("300"));
        QCOMPARE(room().ambientLux, std::optional(300.0));
        struct Case {
            QLineEdit* box;
            const char* text;
            const char* message;
        };
        // The texts sit on or beyond the limits: 0 is outside the gain's range while 100 would be
        // inside it, hence 100.5; 1e9 is a well-formed number but exceeds 1000000.
        const Case cases[] = {
            {m_r->txtLight, "-300", "The ambient light must be from 0 to 1000000 lux."},
            {m_r->txtLight, "1e9", "The ambient light must be from 0 to 1000000 lux."},
            {m_r->txtLight, "lots", "Type a number, with a period for decimals."},
            {m_r->txtNearest, "-2", "A seat's distance must be above 0."},
            {m_r->txtGain, "0", "The screen gain must be a number above 0 and at most 100."},
            {m_r->txtGain, "100.5", "The screen gain must be a number above 0 and at most 100."},
            {m_r->txtCeiling, "1,500", "\"1,500\" is ambiguous: it may be 1500 or 1.5."},
        };
        for (const Case& c : cases) {
            // This has to be a copy. A reference would be compared with itself below and the check
            // could not fail.
            const RoomSettings before = room();
            // Set in one step, not typed. Key by key, "1e9" would pass through "1" and "100.5"
            // through "100", both good values, and the room would change on the way to the bad
            // text.
            c.box->setText(QString::fromUtf8(c.text));
            QVERIFY(marked(c.box));
            QCOMPARE(m_r->lblMessage->text(), QString::fromUtf8(c.message));
            QVERIFY(room() == before);
            c.box->setText(QString());
            // The gain box returns to the "1" it opened with; the other boxes are left empty,
            // which is a valid state for them.
            if (c.box == m_r->txtGain) c.box->setText(QStringLiteral("1"));
            QVERIFY(!marked(c.box));
        }
        QVERIFY(m_r->lblMessage->text().isEmpty());
        // Emptying the light box took the value away: the 300 typed at the start is gone, not kept
        // as a last good value.
        QVERIFY(!room().ambientLux);
        // A length reads the language's thousands' separator, as the light does.
        m_r->txtFarthest->setText(QStringLiteral("1,200.5"));
        // With both a comma and a period the text has one reading, 1200.5, whereas "1,500" above
        // has two.
        QVERIFY(!marked(m_r->txtFarthest));
        QCOMPARE(room().farthestSeat, std::optional(1200.5));
    }

    // The same figures in the window's tooltips, the compare window, the printed page and projcalc.
    void everySurfaceGivesTheSameFigures() {
        struct Case {
            const char* what;
            std::string model, unit, aspect, box, value, lux, content, seats;  // seats: NEAR:FAR in the unit
            // The model's index in the main window's list. The window picks by this index and
            // projcalc by the name in model, so the two must stand for the same projector.
            int row;
            const char* contrast;  // as the tooltip and the page say it
            const char* cell;      // as the compare window shows it
            const char* angles;
            const char* sizes;
        };
        // The first row by hand: 3000 lm / 2.7568 square metres is 1088 lux, and 1088 / 300 + 1
        // gives 4.63. Reaching 15 : 1 takes (15 - 1) * 300 * 2.7568 = 11578 lm. In each row the
        // largest size is the entered screen itself: 147 cm wide at 16 : 9 is 168.7 cm across the
        // diagonal. The lumens needed do not depend on the catalogue's, so the last row has that
        // figure though its contrast is unknown.
        const Case cases[] = {
            {"lit hall: 3000 lm on 2.7568 square metres in 300 lux", "Hd", "in", "16:9", "diagonal", "100", "300",
             "basic", "", 5, "4.63 : 1, below basic decision making (15 : 1); 11578 lm needed", "4.63 : 1", "",
             "smallest 80.0 inches, largest 100.0 inches"},
            {"a 57.87-inch-wide screen seen from 108 inches", "Hd", "cm", "16:9", "width", "147", "30", "passive",
             "274.32:1195", 5, "83.27 : 1, meets passive viewing (7 : 1); 219 lm needed", "83.27 : 1 \u2713",
             "View from the nearest seat: 30.0\u00B0", "smallest 134.9 centimeters, largest 168.7 centimeters"},
            {"no lumens in the catalogue", "Both", "in", "4:3", "diagonal", "100", "300", "video", "", 0,
             "unknown: the catalogue gives no lumens; 73393 lm needed for full-motion video (80 : 1)", "unknown", "",
             "smallest 80.0 inches, largest 100.0 inches"},
        };
        for (const Case& c : cases) {
            // A new program for each case keeps settings from leaking into the next. HdRow goes
            // after the test catalogue's own rows and so lands at index 5.
            m_s = std::make_unique<testing::StartedWindow>(testing::TestCatalogue + HdRow);
            QVERIFY(m_s->started);
            MainLogic& logic = w()->logic();
            w()->cboModel->setCurrentIndex(c.row);
            logic.modelPicked(c.row);
            // The unit has to be chosen before any length is entered, because the texts are read
            // in it: 147 means centimetres in the second case.
            logic.optionClicked(c.unit == "in" ? Unit::Inches : Unit::Centimeters);
            logic.chooseAspect(c.aspect == "16:9" ? AspectTerms{16, 9} : AspectTerms{4, 3});
            // enter() waits for the main window to be active and clicks into its box, so the size
            // is typed before the room window opens.
            m_s->enter(c.box == "diagonal" ? Box::Diagonal : Box::Width, QString::fromStdString(c.value));
            w()->mnuOptionRoom->trigger();
            m_r = w()->roomWindow();
            m_r->txtLight->setText(QString::fromStdString(c.lux));
            // The cast relies on the content list having the same order as the enumeration. The
            // word must be a known one, as the result is dereferenced unchecked.
            m_r->cboContent->setCurrentIndex(static_cast<int>(*contentOfWord(c.content)));
            // "274.32:1195" splits into nearest 274.32 and farthest 1195. Without a colon both
            // boxes stay empty, and the case expects no viewing angle.
            const auto colon = c.seats.find(':');
            if (colon != std::string::npos) {
                m_r->txtNearest->setText(QString::fromStdString(c.seats.substr(0, colon)));
                m_r->txtFarthest->setText(QString::fromStdString(c.seats.substr(colon + 1)));
            }
            const QString contrast = QString::fromUtf8(c.contrast);
            const QString sizes = QString::fromUtf8(c.sizes);

            // The tooltips.
            QCOMPARE(lineValue(w()->valueBox(Box::Diagonal)->toolTip(), QStringLiteral("Contrast in the room's light")),
                     contrast);
            QCOMPARE(lineValue(w()->valueBox(Box::Distance)->toolTip(), QStringLiteral("Screens at this distance")),
                     sizes);
            if (*c.angles) QVERIFY2(w()->valueBox(Box::Width)->toolTip().contains(QString::fromUtf8(c.angles)), c.what);

            // The room window's own figures, the same words (its ratios held on one line by no-break spaces).
            const QString results = m_r->lblResults->text().replace(QChar::Nbsp, QLatin1Char(' '));
            QCOMPARE(lineValue(results, QStringLiteral("Contrast in the room's light")), contrast);
            QCOMPARE(lineValue(results, QStringLiteral("Screens at this distance")), sizes);
            if (*c.angles) QVERIFY2(results.contains(QString::fromUtf8(c.angles)), c.what);
            // Illuminance needs lumens, and the model at row 0 is the one here without them. A new
            // case with another such model would need a different condition.
            QCOMPARE(results.contains(QStringLiteral("Illuminance of the image: ")), c.row != 0);

            // The compare window's row of the model.
            w()->mnuOptionCompare->trigger();
            CompareWindow* compare = w()->compareWindow();
            QAbstractItemModel* table = compare->tblModels->model();
            QString cell;
            // The row is found by name, so the table's order does not matter; the contrast is read
            // from the last column. If no row fits, cell stays empty and the comparison below
            // fails.
            for (int r = 0; r < table->rowCount(); ++r) {
                if (table->index(r, 0).data().toString() == QString::fromStdString(c.model))
                    cell = table->index(r, table->columnCount() - 1).data().toString();
            }
            QCOMPARE(cell, QString::fromUtf8(c.cell));

            // The printed page.
            QString page;
            // Joined in the "label: value" form of the other texts, so that lineValue() can read
            // the page too.
            for (const DetailLine& l : printDetails(logic, "24/12/2026"))
                page += QString::fromStdString(l.label + ": " + l.value + "\n");
            QCOMPARE(lineValue(page, QStringLiteral("Contrast in the room's light")), contrast);
            QCOMPARE(lineValue(page, QStringLiteral("Screens at this distance")), sizes);
            if (*c.angles) QVERIFY2(page.contains(QString::fromUtf8(c.angles)), c.what);

            // projcalc, replaying the same steps.
            std::string args = "--model " + c.model + " --unit " + c.unit + " --aspect " + c.aspect + " --" + c.box +
                               " " + c.value + " --ambient-lux " + c.lux + " --content " + c.content;
            // Left out when the case has no seats, to match the empty boxes in the window.
            if (!c.seats.empty()) args += " --seats " + c.seats;
            const QString text = QString::fromStdString(projcalc(m_s->dir.path(), args));
            QCOMPARE(lineValue(text, QStringLiteral("contrast")), contrast);
            QCOMPARE(lineValue(text, QStringLiteral("sizes at distance")), sizes);
            // projcalc words the angle more briefly, so only the last word of the expected text is
            // used: "View from the nearest seat: 30.0°" becomes "nearest 30.0°".
            if (*c.angles)
                QVERIFY2(text.contains(QStringLiteral("nearest ") +
                                       QString::fromUtf8(c.angles).section(QLatin1Char(' '), -1)),
                         c.what);
            const QString json = QString::fromStdString(projcalc(m_s->dir.path(), args + " --json"));
            // Cuts out the raw value between the "contrast" key and the next comma, so another
            // member has to follow it in the output.
            const QString exact = json.section(QStringLiteral("\"contrast\": "), 1).section(QLatin1Char(','), 0, 0);
            // The JSON number is unrounded and goes through contrastText() to become, say, "4.63 :
            // 1"; null stands for "unknown". The cell's tick is removed first, as it is no part of
            // the ratio.
            QCOMPARE(exact == QStringLiteral("null") ? QStringLiteral("unknown")
                                                     : QString::fromStdString(contrastText(exact.toDouble())),
                     QString::fromUtf8(c.cell).remove(QStringLiteral(" \u2713")));
        }
    }

    // Typed into the room's boxes, the mounting reaches the distance box's tooltip, the sketch and
    // the same figures as projcalc's; a height beyond 100 m is refused and the last good one holds.
    void theMountingFromTheBoxesInTheTipTheSketchAndProjcalc() {
        m_s = std::make_unique<testing::StartedWindow>();
        QVERIFY(m_s->started);
        w()->logic().optionClicked(ScreenPosition::Top);
        m_s->enter(Box::Diagonal, QStringLiteral("100"));
        w()->mnuOptionRoom->trigger();
        m_r = w()->roomWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_r));
        // Nothing is drawn while the heights are still empty; the checks further down expect the
        // sketch once they are typed.
        QVERIFY(!m_r->picRoom->sketch());
        m_r->txtScreenBottom->setText(QStringLiteral("36"));
        m_r->txtCeiling->setText(QStringLiteral("132"));
        m_r->txtHeadHeight->setText(QStringLiteral("47.24"));
        m_r->txtNearest->setText(QStringLiteral("60"));
        // Taken while the ceiling is 132, and a copy: the changes to the ceiling further down do
        // not alter it.
        const QString tip = w()->valueBox(Box::Distance)->toolTip();
        // Both at WIDE: offset 30 at 200 inches, the lens above the screen.
        QCOMPARE(lineValue(tip, QStringLiteral("Lens centre above the floor")), QStringLiteral("126.00 inches"));
        // The image is 60 inches high, so the lens is at 36 + 60 + 30 = 126 inches, and 132 - 126
        // leaves 6.
        QCOMPARE(lineValue(tip, QStringLiteral("Ceiling to lens centre")), QStringLiteral("6.00 inches"));
        QCOMPARE(lineValue(m_r->lblResults->text(), QStringLiteral("Ceiling to lens centre")),
                 QStringLiteral("6.00 inches"));
        // "60:" with nothing after the colon gives the nearest seat alone, as the empty farthest
        // box does in the window.
        const QString text =
            QString::fromStdString(projcalc(m_s->dir.path(),
                                            "--position top --diagonal 100 --screen-bottom 36 --ceiling 132 "
                                            "--head-height 47.24 --seats 60:"));
        // The tooltip line covers the nearest seat only, while projcalc puts both seats on one
        // line. The missing ending is added on one side and the leading "nearest seat " cut off on
        // the other before they are compared.
        QCOMPARE(lineValue(tip, QStringLiteral("Beam over the heads at the nearest seat")) +
                     QStringLiteral("; farthest seat none"),
                 lineValue(text, QStringLiteral("head clearance")).section(QStringLiteral("nearest seat "), 1));
        QVERIFY(m_r->picRoom->sketch());
        QVERIFY(!m_r->picRoom->sketch()->lines.empty());
        // 3937.1 inches is 100.002 m, just over the limit; 3937 would still be within it.
        m_r->txtCeiling->setText(QStringLiteral("3937.1"));
        QVERIFY(marked(m_r->txtCeiling));
        QCOMPARE(m_r->lblMessage->text(), QStringLiteral("A height must be above 0 and at most 100 m."));
        QCOMPARE(*room().ceiling, 132.0);
        // The figures follow each value as it is typed.
        m_r->txtCeiling->setText(QStringLiteral("125"));
        // The lens stays at 126 inches whatever the ceiling, so 125 is too low for it, and the 130
        // tried next leaves 4.
        QCOMPARE(lineValue(m_r->lblResults->text(), QStringLiteral("Fits the room")),
                 QStringLiteral("no: the lens would be above the ceiling"));
        m_r->txtCeiling->setText(QStringLiteral("130"));
        QCOMPARE(lineValue(m_r->lblResults->text(), QStringLiteral("Ceiling to lens centre")),
                 QStringLiteral("4.00 inches"));
        QCOMPARE(lineValue(m_r->lblResults->text(), QStringLiteral("Fits the room")), QStringLiteral("yes"));
    }

    // Beside the main window where a side has room, else over it; on the screen either way. The
    // main window in the screen's corner: beside it on a full HD screen, over it on the 800 x 800
    // offscreen one, where no side holds the room window.
    void itOpensBesideTheMainWindowOnTheScreen() {
        m_s = std::make_unique<testing::StartedWindow>();
        QVERIFY(m_s->started);
        const QRect area = w()->screen()->availableGeometry();
        // The main window is moved before the room window is opened, since the place under test is
        // the one chosen on opening.
        w()->move(area.topLeft() + QPoint(20, 20));
        const QRect main = w()->frameGeometry();
        w()->mnuOptionRoom->trigger();
        m_r = w()->roomWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_r));
        const QRect room = m_r->frameGeometry();
        QVERIFY(area.contains(room));
        const bool fullHd = area.width() >= 1900;
        QCOMPARE(room.intersects(main), !fullHd);
        // QRect::right() is the last column inside the rectangle: a frame at 20 and 500 wide ends
        // at 519, so a window that touches it starts at 520.
        if (fullHd) QCOMPARE(room.left(), main.right() + 1);
    }

    // The figures grow as the room's values are typed; the window grows with them, so that the
    // last line ("Fits the room") is not cut off, and the content stays reachable by Tab.
    void everyFigureStaysInSightAndTabFollowsTheFields() {
        m_r->txtLight->setText(QStringLiteral("300"));
        m_r->txtNearest->setText(QStringLiteral("60"));
        m_r->txtFarthest->setText(QStringLiteral("200"));
        m_r->txtScreenBottom->setText(QStringLiteral("36"));
        m_r->txtCeiling->setText(QStringLiteral("132"));
        m_r->txtHeadHeight->setText(QStringLiteral("47.24"));
        // Section -1 is the text after the last line break. It shows that the figures are complete
        // before their height is measured.
        QVERIFY(m_r->lblResults->text().section(QLatin1Char('\n'), -1).startsWith(QStringLiteral("Fits the room: ")));
        // heightForWidth() is the height the wrapped text needs at the label's present width;
        // anything less cuts lines off. The check is retried because the layout is only redone
        // once events are processed.
        QTRY_VERIFY2(m_r->lblResults->height() >= m_r->lblResults->heightForWidth(m_r->lblResults->width()),
                     qPrintable(QStringLiteral("%1 < %2")
                                    .arg(m_r->lblResults->height())
                                    .arg(m_r->lblResults->heightForWidth(m_r->lblResults->width()))));
        QTRY_VERIFY(m_r->lblResults->geometry().bottom() < m_r->picRoom->geometry().top());
        // The casts are there because QCOMPARE wants the same type on both sides, and the focus
        // chain hands out plain QWidget pointers.
        QCOMPARE(m_r->txtFarthest->nextInFocusChain(), static_cast<QWidget*>(m_r->cboContent));
        QCOMPARE(m_r->cboContent->nextInFocusChain(), static_cast<QWidget*>(m_r->txtScreenBottom));
    }

    // However narrow the window, the figures wrap between words, never inside a ratio: "(15 :"
    // at a line's end with "1)" under it was how the contrast read at the window's first width.
    void aRatioIsNeverSplitAcrossLines() {
        m_s = std::make_unique<testing::StartedWindow>(testing::TestCatalogue + HdRow);
        QVERIFY(m_s->started);
        w()->cboModel->setCurrentIndex(5);
        w()->logic().modelPicked(5);
        m_s->enter(Box::Diagonal, QStringLiteral("100"));
        w()->mnuOptionRoom->trigger();
        m_r = w()->roomWindow();
        m_r->txtLight->setText(QStringLiteral("300"));
        const QString text = m_r->lblResults->text();
        // Shows that the model and the light have reached the figures, with the 15 : 1 target
        // among them, before the text is laid out.
        QVERIFY(text.contains(QStringLiteral("(15")));
        const QRegularExpression ratio(QStringLiteral("\\d\\s:\\s1"));
        for (int width = 120; width <= 600; ++width) {
            // QTextLayout takes a single paragraph, so line breaks must be given as line
            // separators. One character replaces one character, which keeps positions in text
            // valid in the layout. The copy leaves text itself unchanged.
            QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), m_r->lblResults->font());
            QTextOption wrap;
            wrap.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(wrap);
            layout.beginLayout();
            // Each line needs its width before the next is created, as that decides where the next
            // one starts; an invalid line means that all the text is placed.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(width);
            layout.endLayout();
            for (auto match = ratio.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch m = match.next();
                QVERIFY2(layout.lineForTextPosition(m.capturedStart()).lineNumber() ==
                             layout.lineForTextPosition(m.capturedEnd() - 1).lineNumber(),
                         qPrintable(QStringLiteral("\"%1\" split at %2 px").arg(m.captured()).arg(width)));
            }
        }
    }

    // Placed near the screen's foot while it was short, the window grows as the figures come
    // and moves up rather than past the foot, where its Close button would be out of reach.
    void itStaysOnTheScreenAsItGrows() {
        const QRect area = m_r->screen()->availableGeometry();
        // Leaves 10 pixels under the frame. With the area's bottom at 799 and a frame 300 high,
        // the top goes to 799 + 1 - 300 - 10 = 490, and the last row is 490 + 300 - 1 = 789.
        m_r->move(m_r->x(), area.bottom() + 1 - m_r->frameGeometry().height() - 10);
        QTRY_COMPARE(m_r->frameGeometry().bottom(), area.bottom() - 10);
        // Measured before any figure appears. From here, growth of more than 10 pixels would cross
        // the foot of the screen unless the window also moves up.
        const int shortHeight = m_r->height();
        m_r->txtLight->setText(QStringLiteral("300"));
        m_r->txtNearest->setText(QStringLiteral("60"));
        m_r->txtFarthest->setText(QStringLiteral("200"));
        m_r->txtScreenBottom->setText(QStringLiteral("36"));
        m_r->txtCeiling->setText(QStringLiteral("132"));
        // Grown to hold every line, the sketch under them.
        QTRY_VERIFY(m_r->height() >= m_r->minimumSizeHint().height() && m_r->height() > shortHeight);
        // Retried, because the move up may come after the growth; the message tells how far the
        // frame still hangs over.
        QTRY_VERIFY2(
            area.contains(m_r->frameGeometry()),
            qPrintable(QStringLiteral("%1 px below the screen").arg(m_r->frameGeometry().bottom() - area.bottom())));
    }

    void seatsAreInTheDisplayUnitAndTheOtherSeatIsCheckedAgain() {
        m_r->txtNearest->setText(QStringLiteral("120"));
        m_r->txtFarthest->setText(QStringLiteral("100"));  // nearer than the nearest: refused
        QVERIFY(marked(m_r->txtFarthest));
        // The farthest seat had no good value before this, so a refusal leaves it unset rather
        // than at 100.
        QVERIFY(!room().farthestSeat);
        // Only the nearest box is touched, yet the farthest's refused text must be read again: 100
        // is beyond 90, so its mark and message go and its value is stored.
        m_r->txtNearest->setText(QStringLiteral("90"));  // now the farthest's text is good
        QVERIFY(!marked(m_r->txtFarthest));
        QVERIFY(m_r->lblMessage->text().isEmpty());
        QCOMPARE(room().farthestSeat, std::optional(100.0));

        // Switches to centimetres with a real click. The texts are converted, 100 * 2.54 = 254 and
        // 90 * 2.54 = 228.6, while the settings stay in inches: 127 typed now is stored as 50.
        testing::StartedWindow::clickOption(w()->optUnits[2]);
        QCOMPARE(m_r->txtFarthest->text(), QStringLiteral("254"));
        QCOMPARE(m_r->txtNearest->text(), QStringLiteral("228.6"));
        m_r->txtNearest->setText(QStringLiteral("127"));
        QCOMPARE(room().nearestSeat, std::optional(50.0));
    }
};

}  // namespace pdc

// Supplies main() with a QApplication and runs the private slots as tests. As the class is
// declared in a source file, its generated moc code has to be included after it.
QTEST_MAIN(pdc::RoomWindowTest)
#include "room_window_test.moc"
