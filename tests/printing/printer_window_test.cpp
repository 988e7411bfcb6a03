/*
 * Drives the real PrinterWindow against a private CUPS scheduler and checks what it lists, where
 * it prints and what it leaves in the user's print options. initTestCase points the environment at
 * temporary folders, starts the scheduler and adds printers; init then gives each test a new main
 * window and no options file. Most tests open the window, wait for the list, press a button and
 * compare the default printer, the options file and the recorded messages. Many replace the print
 * step by a lambda that notes what it was called with, so no job is sent.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <thread>

#include <signal.h>

#include "behaviour/headless_view.h"
#include "printing/print_module.h"
#include "printing/printer_window.h"
#include "support/modal_watch.h"
#include "support/pdf_tools.h"
#include "support/small_disk.h"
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
    Failure restoreDefaultPrinter() override { return std::nullopt; }
};

// Also notes what the user's print options say at the moment each message is shown.
class OptionsAtMessage : public RecordingDialogs {
public:
    explicit OptionsAtMessage(QString path) : m_path(std::move(path)) {}
    void showMessage(const std::string& text, MessageIcon icon) override {
        QFile f(m_path);
        // Read before the message is passed on. A file that can't be opened is noted as "(none)",
        // which keeps it apart from one that is there but empty.
        optionsSeen.push_back(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)"));
        RecordingDialogs::showMessage(text, icon);
    }
    std::vector<QByteArray> optionsSeen;

private:
    QString m_path;
};

// Names whose case-blind, accent-aware order differs from the order CUPS lists them in.
const QStringList ExtraPrinters{QStringLiteral("a&b"), QStringLiteral("Émile"), QStringLiteral("Mittelstraße")};
}  // namespace

// Runs against a CUPS scheduler of its own with the printers alpha, Zeta and the extra ones.
class FrmPrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_cups;
    // init makes this and the next two anew for each test. The main window holds on to the
    // dialogs, so it is declared after them and goes first.
    std::unique_ptr<testing::TempDir> m_data;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_main;
    // The tests' own line to the print system, apart from the service a window owns, so that a
    // default is checked from outside the window.
    CupsPrinterService m_system;

    WritePage page() {
        // The main window is looked up when the page is written, not when the lambda is made, so
        // the result may only be called while m_main is set.
        return [this](const std::string& pdf) { return writePdf(pdf, m_main->printPage()); };
    }
    // The user's options file: root's is the system-wide one, as libcups has it.
    QString optionsPath() const { return QString::fromStdString(userPrintOptionsPath()); }
    // A missing file and an empty one both give an empty string; tests that care about the
    // difference ask QFile::exists.
    QString lpoptions() const {
        QFile f(optionsPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void writeOptions(const QByteArray& bytes) {
        // QFile creates no folders, so the path is made first. A QVERIFY that fails in a helper
        // like this one marks the test as failed but returns only from the helper; the calling
        // test runs on.
        QDir().mkpath(QFileInfo(optionsPath()).path());
        QFile f(optionsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString outputOf(const QString& printer) const {
        // alpha and Zeta are filed under their names, the extra printers under their index in
        // ExtraPrinters, so a&b goes to scheduler/out/0.pdf.
        return m_cups.filePath(QStringLiteral("scheduler/out/") + printer + QStringLiteral(".pdf"));
    }
    void runScheduler(const char* command) {
        QProcess p;
        p.start(QStringLiteral("bash"), {QStringLiteral(PDC_TEST_DIR "/printing/cups_scheduler.sh"),
                                         QString::fromLatin1(command), m_cups.filePath(QStringLiteral("scheduler"))});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        // On start the script's standard output is the scheduler's socket. libcups reads
        // CUPS_SERVER, and child processes inherit it, so from here on lpadmin, cupsreject and the
        // windows all talk to this scheduler.
        if (QByteArray(command) == "start") {
            const QByteArray socket = p.readAllStandardOutput().trimmed();
            qputenv("CUPS_SERVER", socket);
        }
    }
    // Shows the window once the print system's list has come.
    static void showListed(PrinterWindow& p) {
        p.show();
        // The list arrives through the event loop, which QTRY_VERIFY keeps running while it waits.
        QTRY_VERIFY(p.listed());
    }
    // Presses Print on the given list entry and waits until the window is gone.
    void printOn(PrinterWindow& p, const QString& name) {
        const auto found = p.lstPrinter()->findItems(name, Qt::MatchExactly);
        // Without exactly one match found[0] would be the wrong entry or none at all.
        QCOMPARE(found.size(), 1);
        p.lstPrinter()->setCurrentItem(found[0]);
        // The click is handled before mouseClick returns, printing included, so neither the check
        // below nor the callers have to wait.
        QTest::mouseClick(p.cmdPrint(), Qt::LeftButton);
        QVERIFY(!p.isVisible());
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
        // libcups keeps root's options under the server root and other users' under their home
        // folder, so both are moved, whoever runs the tests.
        qputenv("HOME", m_cups.filePath(QStringLiteral("home")).toUtf8());
        runScheduler("start");
        for (qsizetype i = 0; i < ExtraPrinters.size(); ++i) {
            // A device address is ASCII only.
            QProcess lpadmin;
            // After -p, the option -E enables the printer and lets it accept jobs; placed before
            // it, lpadmin would take it as a request for encryption.
            lpadmin.start(QStringLiteral("lpadmin"),
                          {QStringLiteral("-p"), ExtraPrinters[i], QStringLiteral("-E"), QStringLiteral("-v"),
                           QStringLiteral("capture:") + outputOf(QString::number(i)), QStringLiteral("-m"),
                           QStringLiteral("raw")});
            QVERIFY(lpadmin.waitForFinished(30000));
            QVERIFY2(lpadmin.exitCode() == 0, lpadmin.readAllStandardError().constData());
        }
        // People read the list in their language, whatever the test machine's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void cleanupTestCase() { runScheduler("stop"); }

    void init() {
        // Both variables override the default printer in libcups. A test that sets one and then
        // fails part way never reaches its own clean-up, so they are dropped here before the next
        // test.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        m_data = std::make_unique<testing::TempDir>();
        m_data->addShippedData();
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_main = std::make_unique<MainWindow>(*m_dialogs);
        QVERIFY(m_main->startUp(m_data->path()));
        m_main->show();
        // Without an options file the server's default, alpha, applies. Tests that need a file
        // write it themselves, and the others can take its absence at the end as proof that
        // nothing was left behind.
        QFile::remove(optionsPath());
    }
    void cleanup() {
        // The window goes before the dialogs it refers to and the data folder it was started on.
        m_main.reset();
        m_dialogs.reset();
        m_data.reset();
    }

    void listsPrintersAsPeopleReadThemWithTheirEnumerationIndex() {
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs);
        showListed(p);
        QCOMPARE(p.windowTitle(), QStringLiteral("Print"));
        QCOMPARE(p.lblPrint()->text(), QStringLiteral("Print Printer"));
        // alpha, Zeta and the three extra printers. These stay in the order the service gave them;
        // only the rows are sorted, which is why each row carries an index in its user data.
        QCOMPARE(p.printers().size(), std::size_t{5});
        QStringList shown;
        for (int row = 0; row < p.lstPrinter()->count(); ++row) {
            const QListWidgetItem* item = p.lstPrinter()->item(row);
            shown << item->text();
            // Each entry leads back to the printer it names.
            QCOMPARE(QString::fromStdString(p.printers().at(item->data(Qt::UserRole).toUInt()).deviceName),
                     item->text());
        }
        // Plain byte order would give Mittelstraße, Zeta, a&b, alpha, Émile: capitals before small
        // letters and the accented letter last.
        QCOMPARE(shown, (QStringList{"a&b", "alpha", "Émile", "Mittelstraße", "Zeta"}));
        QCOMPARE(p.lstPrinter()->currentItem()->text(), QStringLiteral("alpha"));
        // This too is an index into printers(), not a row of the sorted list.
        const PrinterInfo& initial = p.printers().at(static_cast<std::size_t>(p.initialPrinter()));
        QCOMPARE(initial.deviceName, std::string("alpha"));
        QCOMPARE(initial.port, "capture:" + outputOf(QStringLiteral("alpha")).toStdString());
        QVERIFY(p.cmdPrint()->isEnabled());
        QCOMPARE(p.focusWidget(), p.cmdCancel());
    }

    void cancelChangesNothing() {
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs);
        showListed(p);
        QTest::mouseClick(p.cmdCancel(), Qt::LeftButton);
        QVERIFY(!p.isVisible());
        QVERIFY(!QFile::exists(optionsPath()));
        QCOMPARE(m_system.defaultPrinter(), std::string("alpha"));
    }

    void printsASharpPageOnTheChosenPrinterAndRestoresTheDefault() {
        std::string defaultDuringPrint;
        std::string printedOn;
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs,
                        std::make_unique<CupsPrinterService>(), [&](const WritePage& page, const std::string& printer) {
                            // Asked while the print step runs, since the default is Zeta only for
                            // that time: it is alpha before the click and must be alpha again
                            // after it.
                            defaultDuringPrint = m_system.defaultPrinter();
                            printedOn = printer;
                            return printPageOnPrinter(page, printer);
                        });
        showListed(p);
        printOn(p, QStringLiteral("Zeta"));
        QVERIFY(m_dialogs->messages.empty());
        QCOMPARE(defaultDuringPrint, std::string("Zeta"));
        QCOMPARE(printedOn, std::string("Zeta"));
        QCOMPARE(m_system.defaultPrinter(), std::string("alpha"));
        // There was no options file before, so restoring means removing it again, not leaving one
        // that names alpha.
        QVERIFY(!QFile::exists(optionsPath()));
        const QString out = outputOf(QStringLiteral("Zeta"));
        // The job is handed to the scheduler, which prints it in its own time, so the output file
        // turns up some while after the window has closed.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 20000);
        // Captions and the details block are text; the window is no bitmap, only its small pictures are.
        const QString text = testing::pdfText(out);
        for (const char* expected : {"Projection Distance", "Screen Size Diagonal", "Top of Screen", "Untitled",
                                     "Aspect Ratio", "Model", "inches ("}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
        QVERIFY(testing::pdfHasNoCoarseBitmap(out));
    }

    void aDefaultFromTheEnvironmentIsShownButNeverWritten() {
        const QByteArray before = "# the user's own\nDefault a&b\nDest alpha sides=one-sided\n";
        writeOptions(before);
        // The variable beats the Default line of the file, so the list must start on Zeta although
        // the file names a&b.
        qputenv("PRINTER", "Zeta");
        std::string printedOn;
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs,
                        std::make_unique<CupsPrinterService>(), [&](const WritePage&, const std::string& printer) {
                            printedOn = printer;
                            return Failure{};
                        });
        showListed(p);
        QCOMPARE(p.lstPrinter()->currentItem()->text(), QStringLiteral("Zeta"));
        printOn(p, QStringLiteral("alpha"));
        QVERIFY(m_dialogs->messages.empty());
        QCOMPARE(printedOn, std::string("alpha"));
        QFile f(optionsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared byte for byte, so the comment line and the options kept for alpha count as much
        // as the default.
        QCOMPARE(f.readAll(), before);
    }

    void noDefaultBeforeLeavesNoneAfter_data() {
        QTest::addColumn<QByteArray>("lpdest");
        QTest::newRow("the server's default") << QByteArray();
        // A default that is not installed: nothing to restore by name, yet nothing may stay pinned.
        QTest::newRow("a default not installed") << QByteArray("ghost");
    }
    void noDefaultBeforeLeavesNoneAfter() {
        QFETCH(QByteArray, lpdest);
        // The first row is empty and leaves LPDEST unset, so that the server's own default is in
        // force.
        if (!lpdest.isEmpty()) qputenv("LPDEST", lpdest);
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs,
                        std::make_unique<CupsPrinterService>(),
                        [&](const WritePage&, const std::string&) { return Failure{}; });
        showListed(p);
        printOn(p, QStringLiteral("Zeta"));
        QVERIFY(m_dialogs->messages.empty());
        QVERIFY(!QFile::exists(optionsPath()));
        // With the variable still set, the question below would be about ghost and not about the
        // server's default.
        qunsetenv("LPDEST");
        QCOMPARE(m_system.defaultPrinter(), std::string("alpha"));
    }

    // Killed while the message is up, the program must leave the user's options as they were.
    void aFailedPrintGivesTheOptionsBackBeforeItsMessage() {
        const QByteArray before = "Default alpha\n";
        writeOptions(before);
        const QString recovery = QString::fromStdString(m_main->logic().appPath() + PrintOptionsRecoveryName);
        OptionsAtMessage dialogs(optionsPath());
        bool keptDuringPrint = false;
        QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {QStringLiteral("Zeta")}), 0);
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), dialogs,
                        std::make_unique<CupsPrinterService>(recovery.toStdString()),
                        [&](const WritePage& page, const std::string& printer) {
                            // The recovery file has to be there while the options are changed, and
                            // must be gone once they are back.
                            keptDuringPrint = QFile::exists(recovery);
                            return printPageOnPrinter(page, printer);
                        });
        showListed(p);
        printOn(p, QStringLiteral("Zeta"));
        // Undone before the checks, because a failing one returns at once and would leave Zeta
        // refusing jobs in the tests that follow.
        QCOMPARE(QProcess::execute(QStringLiteral("cupsaccept"), {QStringLiteral("Zeta")}), 0);
        QVERIFY(keptDuringPrint);
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        // The options as they were when the message came up. Reading the file now would not show
        // whether it was restored before or after the message.
        QCOMPARE(dialogs.optionsSeen.at(0), before);
        QVERIFY(!QFile::exists(recovery));
    }

    // The job names its printer, so a default that can't be set is said, not a reason not to print.
    void anOptionsFileThatCannotBeWrittenStillPrints() {
        const QByteArray before = "Default alpha\n";
        writeOptions(before);
        QFile::setPermissions(optionsPath(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
        std::string printedOn;
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs,
                        std::make_unique<CupsPrinterService>(), [&](const WritePage&, const std::string& printer) {
                            printedOn = printer;
                            return Failure{};
                        });
        showListed(p);
        printOn(p, QStringLiteral("Zeta"));
        // Given back before the checks, which may end the test early.
        QFile::setPermissions(optionsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(printedOn, std::string("Zeta"));
        // One message, about the default alone: the print step reported success.
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY2(m_dialogs->messages[0].text.find("the default printer could not be set") != std::string::npos,
                 m_dialogs->messages[0].text.c_str());
        QCOMPARE(lpoptions().toUtf8(), before);
    }

    void printingOnTheDefaultChangesNoSetting() {
        int prints = 0;
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs,
                        std::make_unique<CupsPrinterService>(), [&](const WritePage&, const std::string& printer) {
                            ++prints;
                            // Any other printer comes back as a failure, which the window would
                            // report, so an empty message list also shows that alpha was used.
                            return printer == "alpha" ? Failure{} : Failure{errors::deviceIo("wrong printer")};
                        });
        showListed(p);
        // No entry is chosen first; the window prints on the one it preselected.
        QTest::mouseClick(p.cmdPrint(), Qt::LeftButton);
        QCOMPARE(prints, 1);
        QVERIFY(m_dialogs->messages.empty());
        QVERIFY(!QFile::exists(optionsPath()));
    }

    void printWithoutASelectionReportsAndCloses() {
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs);
        showListed(p);
        p.lstPrinter()->clearSelection();
        // Qt keeps the current item apart from the selection, so clearing the selection alone
        // would leave alpha current.
        p.lstPrinter()->setCurrentItem(nullptr);
        QTest::mouseClick(p.cmdPrint(), Qt::LeftButton);
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        QVERIFY(m_dialogs->messages[0].text.rfind("Err : 5\r\n", 0) == 0);
        QCOMPARE(m_dialogs->messages[0].icon, MessageIcon::Critical);
        QVERIFY(!p.isVisible());
    }

    void aPageThatCannotBeWrittenOrSentIsAnError() {
        // printPageOnPrinter is called directly here, without a window. The first call has a page
        // that can be written but a printer that isn't installed; the second has a real printer
        // and a page writer that fails. Each must give its own error number.
        const auto refused = printPageOnPrinter(page(), "ghost");
        QVERIFY(refused);
        QCOMPARE(refused->number, 57);
        const auto unwritten = printPageOnPrinter(
            [](const std::string&) { return Failure{errors::permissionDenied("page.pdf")}; }, "alpha");
        QVERIFY(unwritten);
        QCOMPARE(unwritten->number, 70);
    }

    // The page is written to the temporary folder before it is sent: a part of it never is.
    void aFullTemporaryFolderIsAnErrorAndSendsNothing() {
        const QTemporaryDir tmp;
        testing::SmallDisk disk(tmp.path().toStdString(), 256 * 1024);
        if (!disk.mounted()) QSKIP("a small file system needs root to mount");
        // Of the 256 KB only 8192 bytes stay free, too little for the page, so writing it breaks
        // off.
        QVERIFY(disk.leaveFree(8192));
        // qgetenv gives an empty value both for an unset variable and for an empty one, so whether
        // it was set is kept apart.
        const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toUtf8());
        const auto err = printPageOnPrinter(page(), "alpha");
        // Put back before the checks, so that a failing one can't leave later tests with a
        // temporary folder that is gone.
        if (hadTmp) {
            qputenv("TMPDIR", savedTmp);
        } else {
            qunsetenv("TMPDIR");
        }
        QVERIFY(err);
        QCOMPARE(err->number, 61);
    }

    void moduleShowsTheWindowThroughItsEntryPoint() {
        QLibrary module(QStringLiteral(PDC_PRINT_MODULE));
        // resolve loads the module when needed and gives null if the module or the symbol can't be
        // found. The cast is not checked against the module, so the function type must match on
        // both sides.
        const auto show = reinterpret_cast<ShowPrinterWindowFunction>(module.resolve(ShowPrinterWindowSymbol));
        QVERIFY2(show, qPrintable(module.errorString()));
        // Cancel the window as soon as it is up.
        const testing::ModalWatch watch([](QDialog* w) {
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("Cancel")) b->click();
            }
        });
        show({m_main.get(), &m_main->logic().texts(), m_dialogs.get(), page(), m_main->logic().appPath()});
        QVERIFY(watch.acted());
        QVERIFY(!watch.timedOut());
        QVERIFY(m_dialogs->messages.empty());
        QVERIFY(!QFile::exists(optionsPath()));
    }

    // A scheduler that does not answer (stopped) never freezes the window: it says it is looking,
    // then that no answer came, takes a late answer, and Cancel closes it at any time.
    void aPrintSystemThatDoesNotAnswerLeavesTheWindowWorking() {
        QFile pidFile(m_cups.filePath(QStringLiteral("scheduler/cupsd.pid")));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const pid_t scheduler = pidFile.readAll().trimmed().toInt();
        // Text that is no number reads as 0, and kill with 0 would stop the test's own process
        // group instead of the scheduler.
        QVERIFY(scheduler > 0);
        QCOMPARE(::kill(scheduler, SIGSTOP), 0);
        // Should the window wait for the scheduler after all, it is woken so that the test ends.
        std::thread([scheduler] {
            // The thread is detached and may outlive the test, so it holds only a copy of the
            // process number. SIGCONT does nothing to a process that is already running.
            std::this_thread::sleep_for(std::chrono::seconds(20));
            ::kill(scheduler, SIGCONT);
        }).detach();
        const QString looking = QStringLiteral("Looking for printers...");
        const QString noAnswer = QStringLiteral("The print system does not answer. Try again later, or Cancel.");
        {
            // The short limit of 300 ms brings up the second text quickly. The block ends this
            // window's life before the scheduler is stopped again.
            PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs,
                            std::make_unique<CupsPrinterService>(), printPageOnPrinter, std::chrono::milliseconds(300));
            p.show();
            // While there is no list, its single row carries the message and Print stays off.
            QCOMPARE(p.lstPrinter()->count(), 1);
            QCOMPARE(p.lstPrinter()->item(0)->text(), looking);
            QVERIFY(!p.cmdPrint()->isEnabled());
            QTRY_COMPARE(p.lstPrinter()->item(0)->text(), noAnswer);
            QVERIFY(!p.listed());
            ::kill(scheduler, SIGCONT);
            // The late answer replaces the message with the five printers and turns Print on,
            // though the limit has long passed.
            QTRY_VERIFY_WITH_TIMEOUT(p.listed(), 20000);
            QCOMPARE(p.lstPrinter()->count(), 5);
            QVERIFY(p.cmdPrint()->isEnabled());
            QTest::mouseClick(p.cmdCancel(), Qt::LeftButton);
        }
        QCOMPARE(::kill(scheduler, SIGSTOP), 0);
        // The second round cancels while the request is still open, with the window's own limit.
        // The window must be hidden straight after the click, before the scheduler is woken.
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs);
        p.show();
        QTest::mouseClick(p.cmdCancel(), Qt::LeftButton);
        QVERIFY(!p.isVisible());
        ::kill(scheduler, SIGCONT);
        QVERIFY(m_dialogs->messages.empty());
        QVERIFY(!QFile::exists(optionsPath()));
    }

    void noPrinterSaysWhyPrintIsOff() {
        PrinterWindow p(m_main.get(), page(), m_main->logic().texts(), *m_dialogs, std::make_unique<NoPrinters>());
        QTRY_VERIFY(p.listed());
        QVERIFY(!p.cmdPrint()->isEnabled());
        // An empty list counts as an answer too, so listed() turns true. The one row is a note and
        // not a printer, hence neither selectable nor enabled.
        QCOMPARE(p.lstPrinter()->count(), 1);
        QCOMPARE(p.lstPrinter()->item(0)->text(), QStringLiteral("No printer is set up on this computer."));
        QVERIFY(!(p.lstPrinter()->item(0)->flags() & Qt::ItemIsSelectable));
        QVERIFY(!(p.lstPrinter()->item(0)->flags() & Qt::ItemIsEnabled));
    }
};

}  // namespace pdc

// Makes a main with a QApplication and runs the private slots as tests, with initTestCase and
// cleanupTestCase once around them all and init and cleanup around each.
QTEST_MAIN(pdc::FrmPrintTest)
#include "printer_window_test.moc"
