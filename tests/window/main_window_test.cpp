#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "behaviour/headless_view.h"
#include "behaviour/logic_fixture.h"
#include "common/version.h"
#include "support/temp_dir.h"
#include "window/about_window.h"
#include "window/main_window.h"
#include "window/picture_box.h"
#include "window/value_box.h"

namespace pdc {

// Shows each message in a real message box, as the program does, and closes it a moment later:
// the focus really leaves the window and comes back.
class ModalDialogs : public RecordingDialogs {
public:
    void showMessage(const std::string& text, MessageIcon icon) override {
        RecordingDialogs::showMessage(text, icon);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QString::fromStdString(text), QMessageBox::Ok);
        QTimer::singleShot(50, &box, &QMessageBox::accept);
        box.exec();
    }
};

class FrmMainTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempDir> dir;
    std::unique_ptr<ModalDialogs> dialogs;
    std::unique_ptr<MainWindow> w;

    std::array<QString, 4> boxes() const {
        return {w->txtValue[0]->text(), w->txtValue[1]->text(), w->txtValue[2]->text(), w->txtValue[3]->text()};
    }
    // On the button's indicator, where a click always lands.
    static void clickOption(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void typeInto(int box, const QString& text) {
        QTest::mouseClick(w->txtValue[box], Qt::LeftButton);
        QTest::qWait(5);
        w->txtValue[box]->selectAll();
        QTest::keyClicks(w->txtValue[box], text);
    }

private slots:
    void init() {
        dir = std::make_unique<testing::TempDir>();
        dir->addShippedData();
        dir->write("ModelInfo.ini", testing::TestCatalogue);
        dialogs = std::make_unique<ModalDialogs>();
        w = std::make_unique<MainWindow>(*dialogs);
        QVERIFY(w->startUp(dir->path()));
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() {
        w.reset();
        dialogs.reset();
        dir.reset();
    }

    void layoutFollowsTheDesignInPixels() {
        QCOMPARE(w->centralWidget()->size(), QSize(594, 389));
        QCOMPARE(w->cboModel->geometry(), QRect(40, 4, 549, 21));
        QCOMPARE(w->picDraw1->geometry(), QRect(4, 28, 453, 241));
        QCOMPARE(w->picDraw2->geometry(), QRect(4, 272, 453, 113));
        QCOMPARE(w->fraUnits->geometry(), QRect(460, 28, 129, 69));
        QCOMPARE(w->fraWIDE->geometry(), QRect(460, 100, 129, 53));
        QCOMPARE(w->fraPosition->geometry(), QRect(460, 156, 129, 73));
        QCOMPARE(w->fraAspect->geometry(), QRect(460, 232, 129, 105));
        QCOMPARE(w->picLogo->geometry(), QRect(460, 340, 129, 45));
        QCOMPARE(w->lblAspectBox->width(), 92);  // 1380 twips at 4 : 3
        QCOMPARE(w->lblAspect->text(), QStringLiteral("4 : 3"));
        QCOMPARE(w->txtValue[0]->size(), QSize(37, 19));
        // The first model's results are placed beside the drawing.
        QCOMPARE(boxes(), (std::array<QString, 4>{"600", "300", "240", "180"}));
        for (QToolButton* b : w->cmdEnter) QVERIFY(!b->isVisible());
        QCOMPARE(w->lblValue[1]->y() + w->lblValue[1]->height(), w->txtValue[1]->y());
        QCOMPARE(w->windowTitle(), QStringLiteral("Projection Distance Calculator"));
        QCOMPARE(w->mnuFileSaveAs->text(), QStringLiteral("Save&As Calculate"));
        QCOMPARE(w->fraUnits->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(w->optAspect[0]->font().pointSizeF(), 8.25);
    }

    void typingAndEnterRecomputesAndKeepsTheFocus() {
        typeInto(1, "100");
        QVERIFY(w->cmdEnter[1]->isVisible());
        QTest::keyClick(w->txtValue[1], Qt::Key_Return);
        QCOMPARE(boxes(), (std::array<QString, 4>{"200", "100", "80", "60"}));
        QVERIFY(!w->cmdEnter[1]->isVisible());
        QVERIFY(w->txtValue[1]->hasFocus());
        QCOMPARE(w->txtOffset[0]->text(), QStringLiteral("30.0"));
    }

    void leavingABoxRunsTheEntryOnce() {
        typeInto(2, "120");
        QTest::mouseClick(w->txtValue[3], Qt::LeftButton);
        QCOMPARE(boxes()[2], QStringLiteral("120"));
        QCOMPARE(boxes()[0], QStringLiteral("300"));
        QVERIFY(w->cmdEnter[3]->isVisible());
    }

    void messageBoxDoesNotRunTheEntryAgain() {
        typeInto(1, "999");
        QTest::keyClick(w->txtValue[1], Qt::Key_Enter);  // keypad Enter counts too
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QTest::qWait(100);
        QCOMPARE(dialogs->messages.size(), std::size_t{1});
        QCOMPARE(boxes()[1], QStringLiteral("300"));
    }

    void enterButtonRunsTheEntry() {
        typeInto(0, "400");
        QTest::mouseClick(w->cmdEnter[0], Qt::LeftButton);
        QCOMPARE(boxes()[1], QStringLiteral("200"));
    }

    void optionsAndModelListDriveTheWindow() {
        clickOption(w->optUnits[2]);
        QCOMPARE(boxes()[1], QStringLiteral("762"));
        clickOption(w->optAspect[1]);
        QCOMPARE(w->lblAspect->text(), QStringLiteral("5 : 4"));
        QCOMPARE(w->lblAspectBox->width(), 86);  // 1294 twips
        clickOption(w->optPosition[0]);
        QCOMPARE(w->txtOffset[0]->y(), 22);
        emit w->cboModel->activated(testing::TeleOnlyRow);
        QVERIFY(!w->optWIDE[0]->isEnabled());
        QVERIFY(w->optWIDE[1]->isChecked());
        QCOMPARE(w->cboModel->currentIndex(), int(testing::TeleOnlyRow));
        emit w->cboModel->activated(testing::BothRow);
        QVERIFY(w->optWIDE[0]->isEnabled());
        QVERIFY(w->optWIDE[0]->isChecked());
        QVERIFY(!w->txtOffset[1]->isVisible());
        clickOption(w->optWIDE[1]);  // clamps 300 to TELE's 250
        QCOMPARE(dialogs->messages.size(), std::size_t{1});
        QVERIFY(w->txtOffset[1]->isVisible());
        QVERIFY(w->imgKara->isVisible());
    }

    void diagramsAreRenderedIntoTheirImages() {
        const QImage& img = w->picDraw1->image();
        QCOMPARE(img.size(), QSize(449, 237));
        int blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) blue += img.pixelColor(x, y) == QColor(0, 128, 255);
        QVERIFY(blue > 500);
        const QImage client = w->grabClientArea();
        QCOMPARE(client.size(), QSize(594, 389));
    }

    void printWithoutItsModuleIsReported() {
        // The tests' folder holds no printing module.
        w->mnuFilePrint->trigger();
        QCOMPARE(dialogs->messages.size(), std::size_t{1});
        QVERIFY(dialogs->messages[0].text.rfind("Err : 53\r\n", 0) == 0);
        QCOMPARE(dialogs->messages[0].icon, MessageIcon::Critical);
    }

    void aboutWindowShowsTitleAndVersion() {
        QCOMPARE(version::versionText(1, 1, 0), std::string("Version 1.10"));
        QCOMPARE(version::versionText(1, 0, 1), std::string("Version 1.01"));
        AboutWindow about(w.get(), w->logic().texts());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.lblTitle->text(), QStringLiteral("Projection Distance Calculator"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 1.10"));
        QCOMPARE(about.size(), QSize(272, 64));
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(about.isVisible());
        QTest::keyClick(&about, Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
};

}  // namespace pdc

QTEST_MAIN(pdc::FrmMainTest)
#include "main_window_test.moc"
