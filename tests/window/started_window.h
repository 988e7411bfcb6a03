#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>

#include "behaviour/headless_view.h"
#include "support/modal_watch.h"
#include "support/temp_dir.h"
#include "support/test_catalogue.h"
#include "window/main_window.h"
#include "window/qt_dialogs.h"
#include "window/value_box.h"

namespace pdc::testing {

// The program's own message boxes, each answered with Enter once it is the active window, so the
// focus really leaves the main window and comes back; records what each box showed. A file
// chooser runs the next script on the program's real dialog, or takes the next recorded answer
// when no script is queued.
class ModalDialogs : public RecordingDialogs {
public:
    struct Box {
        QMessageBox::Icon icon;
        QString text;
        Qt::TextFormat format;
        QString detail;
        QString title;
    };
    using FileScript = std::function<void(QFileDialog&)>;

    void setOwner(QWidget* owner) { m_real.setOwner(owner); }
    void setMessageTitle(const std::string& title) override {
        RecordingDialogs::setMessageTitle(title);
        m_real.setMessageTitle(title);
    }
    void showMessage(const std::string& text, MessageIcon icon) override {
        RecordingDialogs::showMessage(text, icon);
        const ModalWatch watch = answered();
        m_real.showMessage(text, icon);
        if (watch.timedOut()) timedOut = true;
    }
    void showMessageWithDetail(const std::string& text, const std::string& detail, MessageIcon icon) override {
        RecordingDialogs::showMessageWithDetail(text, detail, icon);
        const ModalWatch watch = answered();
        m_real.showMessageWithDetail(text, detail, icon);
        if (watch.timedOut()) timedOut = true;
    }
    std::string chooseFileToOpen(const FileFilter& f) override {
        if (fileScripts.empty()) return RecordingDialogs::chooseFileToOpen(f);
        const ModalWatch watch = scripted();
        return m_real.chooseFileToOpen(f);
    }
    std::string chooseFileToSave(const FileFilter& f, const std::string& suffix, const SaveSuggestion& s) override {
        if (fileScripts.empty()) return RecordingDialogs::chooseFileToSave(f, suffix, s);
        const ModalWatch watch = scripted();
        return m_real.chooseFileToSave(f, suffix, s);
    }

    std::vector<Box> boxes;
    std::deque<FileScript> fileScripts;
    bool timedOut = false;

private:
    ModalWatch answered() {
        return ModalWatch([this](QDialog* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            if (box)
                boxes.push_back({box->icon(), box->text(), box->textFormat(), box->detailedText(), box->windowTitle()});
            QTest::keyClick(shown, Qt::Key_Return);
        });
    }
    ModalWatch scripted() {
        FileScript script = std::move(fileScripts.front());
        fileScripts.pop_front();
        return ModalWatch([script](QDialog* shown) {
            if (auto* chooser = qobject_cast<QFileDialog*>(shown)) script(*chooser);
        });
    }

    QtDialogs m_real{[] {}};
};

// Types a name into the chooser's file name box and presses Enter, as a user does.
inline void typeFileName(QFileDialog& dialog, const QString& name) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The main window started on a folder of its own, shown and active.
struct StartedWindow {
    // An empty language text keeps the shipped language file.
    explicit StartedWindow(const std::string& catalogue = TestCatalogue, const std::string& language = {}) {
        dir.addShippedData();
        dir.write("ModelInfo.ini", catalogue);
        if (!language.empty()) dir.write("Language.ini", language);
        w = std::make_unique<MainWindow>(dialogs);
        dialogs.setOwner(w.get());
        started = w->startUp(dir.path());
        w->show();
        w->activateWindow();
        active = QTest::qWaitForWindowActive(w.get());
    }

    std::array<QString, 4> boxes() const {
        return {w->txtValue[0]->text(), w->txtValue[1]->text(), w->txtValue[2]->text(), w->txtValue[3]->text()};
    }
    // On the button's indicator, where a click always lands.
    static void clickOption(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // Opens the list and clicks its entry; false when the list stays open or shut. The list
    // ignores a release until its double-click timer has run, which a loaded machine may deliver
    // late: the click is repeated while the list is still open.
    static bool clickListEntry(QComboBox* box, int row) {
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView* view = box->view();
        if (!QTest::qWaitFor([&] { return view->isVisible(); })) return false;
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        view->scrollTo(view->model()->index(row, 0));
        const QRect entry = view->visualRect(view->model()->index(row, 0));
        for (int tries = 0; tries < 20 && view->isVisible(); ++tries) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
            if (view->isVisible()) QTest::qWait(QApplication::doubleClickInterval());
        }
        return QTest::qWaitFor([&] { return !view->isVisible(); });
    }
    // Clicks into the box and types; the box's own got-focus step selects its text.
    void typeInto(Box box, const QString& text) {
        QLineEdit* b = w->txtValue[boxIndex(box)];
        QTRY_VERIFY(w->isActiveWindow());  // after a dialog, as a window manager would see to
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_VERIFY(b->hasFocus());
        QCoreApplication::processEvents();
        QTest::keyClicks(b, text);
    }
    void enter(Box box, const QString& text) {
        typeInto(box, text);
        QTest::keyClick(w->txtValue[boxIndex(box)], Qt::Key_Return);
    }
    // Until a message box is answered and the window has the focus again.
    void waitForMessageClosed() {
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QTRY_VERIFY(w->isActiveWindow());
        QCoreApplication::processEvents();
    }

    TempDir dir;
    ModalDialogs dialogs;
    std::unique_ptr<MainWindow> w;
    bool started = false;
    bool active = false;
};

}  // namespace pdc::testing
