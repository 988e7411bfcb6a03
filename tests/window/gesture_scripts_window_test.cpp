// The gesture corpus on the real window, on Qt's offscreen platform: the boxes found by their
// labels, the options, the menus and the model list by their texts, all clicked and typed as a
// user does. The headless session and the page replay the same scripts.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

#include "started_window.h"
#include "support/gesture_scripts.h"

// Lets the test table carry a script in a column. The macro has to stand at global scope, outside
// the namespaces.
Q_DECLARE_METATYPE(pdc::testing::GestureScript)

namespace pdc {

namespace {

// Labels, option captions and menu entries pass through here before they are compared, so a script
// names them without their "&" marks.
std::string tidy(const QString& text) { return testing::tidyText(testing::withoutAccessKeys(text.toStdString())); }

// Runs the event loop for up to 5 seconds. It throws because a QVERIFY here would return from this
// helper only and the script would go on; the exception ends the replay and becomes the test's
// failure.
void waitFor(const std::function<bool()>& done, const std::string& what) {
    if (!QTest::qWaitFor(done, 5000)) throw std::runtime_error("timed out: " + what);
}

// Turns the steps of a script into clicks and keys on one window and reads back what it shows. It
// only borrows the started window, which has to outlive it. A control that isn't found throws.
class WindowFrontEnd : public testing::GestureFrontEnd {
public:
    explicit WindowFrontEnd(testing::StartedWindow& s) : m_s(s), m_w(*s.w) {}

    // Leaves the text uncommitted in the box: enter() or leave() has to follow for it to count.
    // The click may take the focus from another box, whose value is then checked and may bring up
    // a message, hence the second settle().
    void type(const std::string& label, const std::string& text) override {
        ValueBox* box = m_w.txtValue[boxIndex(boxLabelled(label))];
        settle();
        QTest::mouseClick(box, Qt::LeftButton);
        settle();  // a message the move showed
        waitFor([&] { return box->hasFocus(); }, "the box's focus");
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // over the text the box had
        QTest::keyClicks(box, QString::fromStdString(text));
    }
    void enter() override {
        settle();
        QTest::keyClick(focusedBox(), Qt::Key_Return);
    }
    // Tab moves the focus on, which commits the box the way a user leaving it does.
    void leave() override {
        settle();
        QTest::keyClick(focusedBox(), Qt::Key_Tab);
    }
    // Walks a path such as Option, Language, Deutsch: the first name is clicked in the menu bar,
    // each later one in the menu the name before it opened. The path must have at least one name.
    void menu(const std::vector<std::string>& path) override {
        settle();
        QMenuBar* bar = m_w.menuBar();
        QAction* title = entry(bar->actions(), path.front());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        QMenu* open = title->menu();
        for (std::size_t i = 1; i < path.size(); ++i) {
            // An entry's place is known and clickable only once its menu is on the screen.
            waitFor([&] { return open->isVisible(); }, "the menu " + path[i - 1] + " open");
            QAction* chosen = entry(open->actions(), path[i]);
            QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(chosen).center());
            // Only entries before the last have to be submenus; the last one is the choice itself.
            if (i + 1 < path.size()) open = chosen->menu();
        }
        waitFor([] { return QApplication::activePopupWidget() == nullptr; }, "the menus closed");
        // The offscreen platform leaves the closed menu the active window; a window manager gives
        // the activation back, which moves no focus between the window's controls.
        m_w.activateWindow();
        waitFor([&] { return m_w.isActiveWindow(); }, "the window active again");
        QCoreApplication::processEvents();
    }
    void option(const std::string& caption) override {
        settle();
        for (QRadioButton* b : radios()) {
            if (tidy(b->text()) == caption) return testing::StartedWindow::clickOption(b);
        }
        throw std::runtime_error("no option button says \"" + caption + "\"");
    }
    void pick(const std::string& model) override {
        // The whole text has to match, so a name that merely begins another one doesn't pick it.
        const int row = m_w.cboModel->findText(QString::fromStdString(model), Qt::MatchExactly);
        if (row < 0) throw std::runtime_error("no model \"" + model + "\" in the list");
        settle();
        if (!testing::StartedWindow::clickListEntry(m_w.cboModel, row)) {
            throw std::runtime_error("the model list did not take the click on \"" + model + "\"");
        }
    }

    std::string shown(const std::string& part) override {
        settle();
        if (part == "boxes") {
            const auto b = m_s.boxes();
            return (b[0] + " " + b[1] + " " + b[2] + " " + b[3]).toStdString();
        }
        if (part == "offsets") {
            const QString first = m_w.txtOffset[0]->text();
            // The second offset is given only when its box is in use, as "first ~ second".
            return (m_w.txtOffset[1]->isHidden() ? first : first + " ~ " + m_w.txtOffset[1]->text()).toStdString();
        }
        if (part == "ratio") return m_w.lblAspect->text().toStdString();
        if (part == "message") {
            std::string shownSince;
            // Each message is reported once: the counter moves past those read, several since the
            // last look are joined with " / ", and asking again gives "none".
            for (; m_boxesSeen < m_s.dialogs.boxes.size(); ++m_boxesSeen) {
                shownSince += (shownSince.empty() ? "" : " / ") + m_s.dialogs.boxes[m_boxesSeen].text.toStdString();
            }
            return shownSince.empty() ? "none" : shownSince;
        }
        if (part == "model") return m_w.cboModel->currentText().toStdString();
        if (part == "focus") {
            for (const Box b : AllBoxes) {
                if (QApplication::focusWidget() == m_w.valueBox(b)) return tidy(m_w.lblValue[boxIndex(b)]->text());
            }
            return "none";
        }
        // Reached by any other part name: the captions of the checked options, joined in the order
        // radios() gives.
        std::string checked;
        for (QRadioButton* b : radios()) {
            if (b->isChecked()) checked += (checked.empty() ? "" : ", ") + tidy(b->text());
        }
        return checked;
    }

private:
    // Until a message box is answered and the window is active again, as a window manager sees to.
    void settle() const {
        // An open modal box keeps clicks and keys from the main window, so a step sent too early
        // would be lost. The activation is awaited after the box is gone, since it can't return
        // before.
        waitFor([] { return QApplication::activeModalWidget() == nullptr; }, "the message box answered");
        waitFor([&] { return m_w.isActiveWindow(); }, "the window active");
        QCoreApplication::processEvents();
    }
    Box boxLabelled(const std::string& label) const {
        for (const Box b : AllBoxes) {
            if (tidy(m_w.lblValue[boxIndex(b)]->text()) == label) return b;
        }
        throw std::runtime_error("no box is labelled \"" + label + "\"");
    }
    static QAction* entry(const QList<QAction*>& actions, const std::string& text) {
        for (QAction* a : actions) {
            if (!a->isSeparator() && tidy(a->text()) == text) return a;
        }
        throw std::runtime_error("no menu entry says \"" + text + "\"");
    }
    QWidget* focusedBox() const {
        for (const Box b : AllBoxes) {
            if (QApplication::focusWidget() == m_w.valueBox(b)) return m_w.valueBox(b);
        }
        throw std::runtime_error("no box has the focus");
    }
    // Units to aspect ratio, in the frames' order.
    std::vector<QRadioButton*> radios() const {
        // The order is part of the result: shown() lists checked options in it, and option() takes
        // the first caption that matches.
        std::vector<QRadioButton*> all(m_w.optUnits.begin(), m_w.optUnits.end());
        all.insert(all.end(), m_w.optWIDE.begin(), m_w.optWIDE.end());
        all.insert(all.end(), m_w.optPosition.begin(), m_w.optPosition.end());
        all.insert(all.end(), m_w.optAspect.begin(), m_w.optAspect.end());
        return all;
    }

    testing::StartedWindow& m_s;
    MainWindow& m_w;
    std::size_t m_boxesSeen = 0;  // the message boxes an expectation has seen
};

}  // namespace

class GestureScriptsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showWhatTheyExpect_data() {
        QTest::addColumn<testing::GestureScript>("script");
        // One row for each script, tagged with its name, so a failure names the script and one can
        // be run alone.
        for (const testing::GestureScript& s : testing::readGestureScripts(testing::gestureCorpusPath())) {
            QTest::newRow(s.name.c_str()) << s;
        }
    }
    void showWhatTheyExpect() {
        QFETCH(testing::GestureScript, script);
        // Each script gets a window of its own on the shipped catalogue, so nothing carries over
        // from the one before.
        testing::StartedWindow s(testing::readFile(testing::shippedFile("ModelInfo.ini")));
        QVERIFY(s.started);
        QVERIFY(s.active);
        WindowFrontEnd window(s);
        std::vector<std::string> misses;
        try {
            misses = replay(script, window);
        } catch (const std::runtime_error& e) {
            QFAIL(e.what());
        }
        std::string all;
        // All misses are gathered into one message, so a single run shows every expectation that
        // failed.
        for (const std::string& miss : misses) all += "\n  " + miss;
        QVERIFY2(misses.empty(), all.c_str());
        QVERIFY2(!s.dialogs.timedOut, "a message box stayed open");
    }
};

}  // namespace pdc

QTEST_MAIN(pdc::GestureScriptsWindowTest)
#include "gesture_scripts_window_test.moc"
