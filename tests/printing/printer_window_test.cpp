#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "behaviour/headless_view.h"
#include "behaviour/logic_fixture.h"
#include "printing/print_module.h"
#include "printing/printer_window.h"
#include "support/temp_dir.h"
#include "window/main_window.h"

namespace pdc {

namespace {
// The print system with no printer at all.
class NoPrinters : public PrinterService {
public:
    std::vector<PrinterInfo> printers() override { return {}; }
    std::string defaultPrinter() override { return {}; }
    Failure setDefaultPrinter(const std::string&) override { return std::nullopt; }
};
}  // namespace

// Runs against a CUPS scheduler of its own with the printers alpha and Zeta.
class FrmPrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_cups;
    std::unique_ptr<testing::TempDir> m_data;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_main;
    CupsPrinterService m_system;

    std::function<QImage()> grab() {
        return [this] { return m_main->grabClientArea(); };
    }
    QString lpoptions() const {
        QFile f(m_cups.filePath(QStringLiteral("client/lpoptions")));
        if (!f.open(QIODevice::ReadOnly)) {
            QFile user(m_cups.filePath(QStringLiteral("home/.cups/lpoptions")));
            return user.open(QIODevice::ReadOnly) ? QString::fromUtf8(user.readAll()) : QString();
        }
        return QString::fromUtf8(f.readAll());
    }
    void runScheduler(const char* command) {
        QProcess p;
        p.start(QStringLiteral("bash"), {QStringLiteral(PDC_TEST_DIR "/printing/cups_scheduler.sh"),
                                         QString::fromLatin1(command), m_cups.filePath(QStringLiteral("scheduler"))});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        if (QByteArray(command) == "start") {
            const QByteArray socket = p.readAllStandardOutput().trimmed();
            qputenv("CUPS_SERVER", socket);
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(m_cups.isValid());
        // The scheduler runs its backend as lp, which must reach the output folder.
        QFile::setPermissions(m_cups.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther |
                                                 QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        QDir(m_cups.path()).mkpath(QStringLiteral("client"));
        QDir(m_cups.path()).mkpath(QStringLiteral("home"));
        // The default printer the tests change is this folder's, never the machine's.
        qputenv("CUPS_SERVERROOT", m_cups.filePath(QStringLiteral("client")).toUtf8());
        qputenv("HOME", m_cups.filePath(QStringLiteral("home")).toUtf8());
        runScheduler("start");
    }
    void cleanupTestCase() { runScheduler("stop"); }

    void init() {
        m_data = std::make_unique<testing::TempDir>();
        m_data->addShippedData();
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_main = std::make_unique<MainWindow>(*m_dialogs);
        QVERIFY(m_main->startUp(m_data->path()));
        m_main->show();
        QFile::remove(m_cups.filePath(QStringLiteral("client/lpoptions")));
        QFile::remove(m_cups.filePath(QStringLiteral("home/.cups/lpoptions")));
    }
    void cleanup() {
        m_main.reset();
        m_dialogs.reset();
        m_data.reset();
    }

    void listsPrintersSortedWithTheirEnumerationIndex() {
        PrinterWindow p(m_main.get(), grab(), m_main->logic().texts(), *m_dialogs);
        p.show();
        QCOMPARE(p.windowTitle(), QStringLiteral("Print"));
        QCOMPARE(p.lblPrint->text(), QStringLiteral("Print Printer"));
        QCOMPARE(p.printers.size(), std::size_t{2});
        QCOMPARE(p.printers[0].deviceName, std::string("alpha"));
        QCOMPARE(p.printers[0].port,
                 "capture:" + m_cups.filePath(QStringLiteral("scheduler/out/alpha.pdf")).toStdString());
        QCOMPARE(p.lstPrinter->item(0)->text(), QStringLiteral("Zeta"));
        QCOMPARE(p.lstPrinter->item(0)->data(Qt::UserRole).toInt(), 1);
        QCOMPARE(p.lstPrinter->item(1)->data(Qt::UserRole).toInt(), 0);
        QCOMPARE(p.lstPrinter->currentItem()->text(), QStringLiteral("alpha"));
        QCOMPARE(p.initialPrinter, 0);
        QVERIFY(p.cmdPrint->isEnabled());
        QCOMPARE(p.focusWidget(), p.cmdCancel);
    }

    void cancelChangesNothing() {
        PrinterWindow p(m_main.get(), grab(), m_main->logic().texts(), *m_dialogs);
        p.show();
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
        QVERIFY(!p.isVisible());
        QCOMPARE(lpoptions(), QString());
        QCOMPARE(m_system.defaultPrinter(), std::string("alpha"));
    }

    void printsOnTheChosenPrinterAndRestoresTheDefault() {
        std::string defaultDuringPrint;
        QImage printed;
        PrinterWindow p(m_main.get(), grab(), m_main->logic().texts(), *m_dialogs,
                        std::make_unique<CupsPrinterService>(), [&](const QImage& image, const std::string& printer) {
                            defaultDuringPrint = m_system.defaultPrinter();
                            printed = image;
                            return printImageOnPrinter(image, printer);
                        });
        p.show();
        p.lstPrinter->setCurrentRow(0);  // Zeta, enumeration index 1
        QTest::mouseClick(p.cmdPrint, Qt::LeftButton);
        QVERIFY(m_dialogs->messages.empty());
        QCOMPARE(defaultDuringPrint, std::string("Zeta"));
        QCOMPARE(printed.size(), QSize(594, 389));
        QVERIFY(!p.isVisible());
        QCOMPARE(m_system.defaultPrinter(), std::string("alpha"));
        QFile out(m_cups.filePath(QStringLiteral("scheduler/out/Zeta.pdf")));
        QTRY_VERIFY_WITH_TIMEOUT(out.exists(), 20000);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray pdf = out.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // The window's image, in colour, at its own size.
        QVERIFY(pdf.contains("/Subtype /Image\n/Width 594\n/Height 389\n/BitsPerComponent 8\n/ColorSpace /DeviceRGB"));
    }

    void printingOnTheDefaultChangesNoSetting() {
        int prints = 0;
        PrinterWindow p(m_main.get(), grab(), m_main->logic().texts(), *m_dialogs,
                        std::make_unique<CupsPrinterService>(), [&](const QImage&, const std::string& printer) {
                            ++prints;
                            return printer == "alpha" ? Failure{} : Failure{errors::deviceIo("wrong printer")};
                        });
        p.show();
        QTest::mouseClick(p.cmdPrint, Qt::LeftButton);
        QCOMPARE(prints, 1);
        QVERIFY(m_dialogs->messages.empty());
        QCOMPARE(lpoptions(), QString());
    }

    void printWithoutASelectionReportsAndCloses() {
        PrinterWindow p(m_main.get(), grab(), m_main->logic().texts(), *m_dialogs);
        p.show();
        p.lstPrinter->clearSelection();
        p.lstPrinter->setCurrentItem(nullptr);
        QTest::mouseClick(p.cmdPrint, Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY(m_dialogs->messages[0].text.rfind("Err : 5\r\n", 0) == 0);
        QCOMPARE(m_dialogs->messages[0].icon, MessageIcon::Critical);
        QVERIFY(!p.isVisible());
    }

    void moduleShowsTheWindowThroughItsEntryPoint() {
        QLibrary module(QStringLiteral(PDC_PRINT_MODULE));
        const auto show = reinterpret_cast<ShowPrinterWindowFunction>(module.resolve(ShowPrinterWindowSymbol));
        QVERIFY2(show, qPrintable(module.errorString()));
        // Cancel the window as soon as it is up.
        QTimer::singleShot(100, [] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                for (QPushButton* b : w->findChildren<QPushButton*>()) {
                    if (b->text() == QStringLiteral("Cancel")) b->click();
                }
            }
        });
        show({m_main.get(), &m_main->logic().texts(), m_dialogs.get(), grab()});
        QVERIFY(m_dialogs->messages.empty());
        QCOMPARE(lpoptions(), QString());
    }

    void noPrinterDisablesPrint() {
        PrinterWindow p(m_main.get(), grab(), m_main->logic().texts(), *m_dialogs, std::make_unique<NoPrinters>());
        QVERIFY(!p.cmdPrint->isEnabled());
        QCOMPARE(p.lstPrinter->count(), 0);
    }
};

}  // namespace pdc

QTEST_MAIN(pdc::FrmPrintTest)
#include "printer_window_test.moc"
