#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "behaviour/headless_view.h"
#include "common/version.h"
#include "support/modal_watch.h"
#include "support/pdf_tools.h"
#include "support/temp_dir.h"
#include "support/test_catalogue.h"
#include "window/about_window.h"
#include "window/main_window.h"
#include "window/picture_box.h"
#include "window/print_page.h"
#include "window/value_box.h"

namespace pdc {

// Shows each message in a real message box, as the program does, and closes it once it is the
// active window: the focus really leaves the main window and comes back.
class ModalDialogs : public RecordingDialogs {
public:
    void showMessage(const std::string& text, MessageIcon icon) override {
        RecordingDialogs::showMessage(text, icon);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QString::fromStdString(text), QMessageBox::Ok);
        const testing::ModalWatch watch([](QDialog* shown) { shown->accept(); });
        box.exec();
        if (watch.timedOut()) timedOut = true;
    }
    bool timedOut = false;
};

class FrmMainTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempDir> m_dir;
    std::unique_ptr<ModalDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_w;

    std::array<QString, 4> boxes() const {
        return {m_w->txtValue[0]->text(), m_w->txtValue[1]->text(), m_w->txtValue[2]->text(), m_w->txtValue[3]->text()};
    }
    // On the button's indicator, where a click always lands.
    static void clickOption(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void typeInto(int box, const QString& text) {
        QTest::mouseClick(m_w->txtValue[box], Qt::LeftButton);
        QTRY_VERIFY(m_w->txtValue[box]->hasFocus());
        m_w->txtValue[box]->selectAll();
        QTest::keyClicks(m_w->txtValue[box], text);
    }

private slots:
    void init() {
        m_dir = std::make_unique<testing::TempDir>();
        m_dir->addShippedData();
        m_dir->write("ModelInfo.ini", testing::TestCatalogue);
        m_dialogs = std::make_unique<ModalDialogs>();
        m_w = std::make_unique<MainWindow>(*m_dialogs);
        QVERIFY(m_w->startUp(m_dir->path()));
        m_w->show();
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    }
    void cleanup() {
        QVERIFY2(!m_dialogs->timedOut, "a message box stayed open");
        m_w.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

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
        QCOMPARE(m_w->lblAspectBox->width(), 92);  // 1380 twips at 4 : 3
        QCOMPARE(m_w->lblAspect->text(), QStringLiteral("4 : 3"));
        QCOMPARE(m_w->txtValue[0]->size(), QSize(37, 19));
        // The first model's results are placed beside the drawing.
        QCOMPARE(boxes(), (std::array<QString, 4>{"600", "300", "240", "180"}));
        for (QToolButton* b : m_w->cmdEnter) QVERIFY(!b->isVisible());
        QCOMPARE(m_w->lblValue[1]->y() + m_w->lblValue[1]->height(), m_w->txtValue[1]->y());
        QCOMPARE(m_w->windowTitle(), QStringLiteral("Projection Distance Calculator"));
        QCOMPARE(m_w->mnuFileSaveAs->text(), QStringLiteral("Save&As Calculate"));
        QCOMPARE(m_w->fraUnits->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(m_w->optAspect[0]->font().pointSizeF(), 8.25);
    }

    void typingAndEnterRecomputesAndKeepsTheFocus() {
        typeInto(1, "100");
        QVERIFY(m_w->cmdEnter[1]->isVisible());
        QTest::keyClick(m_w->txtValue[1], Qt::Key_Return);
        QCOMPARE(boxes(), (std::array<QString, 4>{"200", "100", "80", "60"}));
        QVERIFY(!m_w->cmdEnter[1]->isVisible());
        QVERIFY(m_w->txtValue[1]->hasFocus());
        QCOMPARE(m_w->txtOffset[0]->text(), QStringLiteral("30.0"));
    }

    void leavingABoxRunsTheEntryOnce() {
        typeInto(2, "120");
        QTest::mouseClick(m_w->txtValue[3], Qt::LeftButton);
        QCOMPARE(boxes()[2], QStringLiteral("120"));
        QCOMPARE(boxes()[0], QStringLiteral("300"));
        QVERIFY(m_w->cmdEnter[3]->isVisible());
    }

    void messageBoxDoesNotRunTheEntryAgain() {
        typeInto(1, "999");
        QTest::keyClick(m_w->txtValue[1], Qt::Key_Enter);  // keypad Enter counts too
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        // The window and the box get the focus back; that is no new entry.
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        QTRY_VERIFY(m_w->txtValue[1]->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QCOMPARE(boxes()[1], QStringLiteral("300"));
    }

    void enterButtonRunsTheEntry() {
        typeInto(0, "400");
        QTest::mouseClick(m_w->cmdEnter[0], Qt::LeftButton);
        QCOMPARE(boxes()[1], QStringLiteral("200"));
    }

    void optionsAndModelListDriveTheWindow() {
        clickOption(m_w->optUnits[2]);
        QCOMPARE(boxes()[1], QStringLiteral("762"));
        clickOption(m_w->optAspect[1]);
        QCOMPARE(m_w->lblAspect->text(), QStringLiteral("5 : 4"));
        QCOMPARE(m_w->lblAspectBox->width(), 86);  // 1294 twips
        clickOption(m_w->optPosition[0]);
        QCOMPARE(m_w->txtOffset[0]->y(), 22);
        emit m_w->cboModel->activated(testing::TeleOnlyRow);
        QVERIFY(!m_w->optWIDE[0]->isEnabled());
        QVERIFY(m_w->optWIDE[1]->isChecked());
        QCOMPARE(m_w->cboModel->currentIndex(), int(testing::TeleOnlyRow));
        emit m_w->cboModel->activated(testing::BothRow);
        QVERIFY(m_w->optWIDE[0]->isEnabled());
        QVERIFY(m_w->optWIDE[0]->isChecked());
        QVERIFY(!m_w->txtOffset[1]->isVisible());
        clickOption(m_w->optWIDE[1]);  // clamps 300 to TELE's 250
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY(m_w->txtOffset[1]->isVisible());
        QVERIFY(m_w->imgKara->isVisible());
    }

    void closingWithAnEditedBoxFocusedRunsNoEntry() {
        typeInto(1, "999");  // out of range: an entry would show a message
        QVERIFY(m_w->txtValue[1]->hasFocus());
        m_w->close();
        m_w.reset();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{0});
    }

    void destroyingTheWindowWithAnEditedBoxFocusedRunsNoEntry() {
        typeInto(1, "999");
        QVERIFY(m_w->txtValue[1]->hasFocus());
        m_w.reset();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{0});
    }

    void diagramsAreRenderedIntoTheirImages() {
        const QImage& img = m_w->picDraw1->image();
        QCOMPARE(img.size(), QSize(449, 237));
        int blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) blue += img.pixelColor(x, y) == QColor(0, 128, 255);
        QVERIFY(blue > 500);
        const QImage client = m_w->grabClientArea();
        QCOMPARE(client.size(), QSize(594, 389));
    }

    void printWithoutItsModuleIsReported() {
        // The tests' folder holds no printing module.
        m_w->mnuFilePrint->trigger();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY(m_dialogs->messages[0].text.rfind("Err : 53\r\n", 0) == 0);
        QCOMPARE(m_dialogs->messages[0].icon, MessageIcon::Critical);
    }

    void exportPdfWritesThePrintedPageWithoutThePrintSystem() {
        // No scheduler to reach, and the print module must not be needed.
        qputenv("CUPS_SERVER", m_dir->file("no-such-scheduler").c_str());
        const QList<QAction*> file = m_w->nmuFile->actions();
        QCOMPARE(file.at(file.indexOf(m_w->mnuFilePrint) + 1), m_w->mnuFileExportPdf);
        QCOMPARE(m_w->mnuFileExportPdf->text(), QStringLiteral("&Export PDF..."));
        typeInto(1, QStringLiteral("100\r"));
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
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        QVERIFY(!loaded.contains("libpdc_print") && !loaded.contains("libQt6PrintSupport"));
    }

    void exportThatCannotBeWrittenIsReportedAndLeavesNothing() {
        const std::string folder = m_dir->file("a folder");
        QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
        m_dialogs->fileAnswers.push_back(folder);
        m_w->mnuFileExportPdf->trigger();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY(m_dialogs->messages[0].text.rfind("Err : 75\r\n", 0) == 0);
        QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
        QCOMPARE(QDir(QString::fromStdString(m_dir->path())).entryList(QDir::Files | QDir::Hidden).filter(".pdf"),
                 QStringList());
    }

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
        const QPageLayout layout = pageLayoutFor(locale);
        QCOMPARE(int(layout.pageSize().id()), paper);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    }

    void aboutWindowShowsTitleAndVersion() {
        QCOMPARE(version::versionText(1, 1, 0), std::string("Version 1.10"));
        QCOMPARE(version::versionText(1, 0, 1), std::string("Version 1.01"));
        AboutWindow about(m_w.get(), m_w->logic().texts());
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
