/*
 * Takes a calculation to its report: the details typed for it, the calculation file that keeps
 * them, the menu entries, and the exported PDF, whose text is read back and searched. Most tests
 * set up one worked example and then export it through the menu, with the file name queued as the
 * dialog's answer beforehand. The language tests replace the fixture in a loop, once for each
 * language. When PDC_KEEP_REPORT is set, copies of the exported reports are kept at that path.
 */
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "behaviour/report_content.h"
#include "common/version.h"
#include "files/calculation_file.h"
#include "support/pdf_tools.h"
#include "window/main_window.h"
#include "window/report_details_window.h"
#include "window/started_window.h"

namespace pdc {

namespace {
// The shipped catalogue's first line: 3200 lumens on a 4 : 3 panel.
const std::string LumoraLine = "Lumora LX-200,30,300,30,250,0.8333,0.5,0.6944,0.3,0.5,0.5,0,0,,3200";
// Takes the first line with its line end: the 2 is the length of CRLF, so a model's line can
// follow directly.
const std::string CatalogueHeader(testing::TestCatalogue.substr(0, testing::TestCatalogue.find("\r\n") + 2));
const std::string LumoraCatalogue = CatalogueHeader + LumoraLine + "\r\n";

// Gives the rest of the first line that has the label anywhere in it: "Date   3/4/2030" gives
// "3/4/2030". Without such a line the result begins with "(no", which callers test for and which
// reads well in a failure.
QString afterLabel(const QString& text, const QString& label) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(label);
        if (at >= 0) return line.mid(at + label.size()).trimmed();
    }
    return QStringLiteral("(no line %1)").arg(label);
}
}  // namespace

class ReportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::StartedWindow> m_s;
    // Asked anew each time, since the language tests put another fixture in place of the first.
    MainWindow* w() const { return m_s->w.get(); }

    // The worked example of the mounting: 100-inch 4 : 3 at WIDE, seats at 60 and 200 inches.
    void workedExample() {
        w()->cboModel->setCurrentIndex(1);
        // The \r is the Enter key that ends the entry.
        m_s->typeInto(Box::Diagonal, QStringLiteral("100\r"));
        RoomSettings room;
        room.ambientLux = 300;
        room.nearestSeat = 60;
        room.farthestSeat = 200;
        room.screenBottom = 36;
        room.ceiling = 132;
        room.headHeight = 47.24;
        // The room goes straight to the logic, without its window; a refusal of these values would
        // fail the test.
        QVERIFY(w()->logic().setRoom(room));
    }

    // Returns the path of the PDF, or the text of the last message box if one was shown. Callers
    // check for the ending .pdf and so print the reason when the export fails.
    QString exported(const std::string& name) {
        const std::string pdf = m_s->dir.file(name);
        // The dialog for the file name opens during the trigger and takes this answer.
        m_s->dialogs.fileAnswers.push_back(pdf);
        w()->mnuFileExportReport->trigger();
        if (!m_s->dialogs.messages.empty()) return QString::fromStdString(m_s->dialogs.messages.back().text);
        return QString::fromStdString(pdf);
    }

private slots:
    void init() {
        m_s = std::make_unique<testing::StartedWindow>(LumoraCatalogue);
        QVERIFY(m_s->started);
    }
    void cleanup() {
        // Checked before the reset, because the flag is part of the fixture.
        QVERIFY2(!m_s->dialogs.timedOut, "a message box stayed open");
        m_s.reset();
    }

    void theMenuHoldsTheNewEntriesAfterTheSpecifiedOnes() {
        const QList<QAction*> file = w()->nmuFile->actions();
        // The new entries are looked up from the PDF export's place, so entries added before it
        // don't matter.
        const qsizetype at = file.indexOf(w()->mnuFileExportPdf);
        QCOMPARE(file.at(at + 1), w()->mnuFileReportDetails);
        QCOMPARE(file.at(at + 2), w()->mnuFilePrintReport);
        QCOMPARE(file.at(at + 3), w()->mnuFileExportReport);
        QCOMPARE(w()->mnuFilePrint->text(), QStringLiteral("&Print Calculate"));
        QCOMPARE(w()->mnuFileExportPdf->text(), QStringLiteral("&Export PDF..."));
    }

    void theDetailsWindowTakesOneLineEach() {
        // Built directly, not through the menu, and read without being shown. The order is
        // project, customer, room, note.
        ReportDetailsWindow details(w(), w()->logic().texts(), {"Aula", "", "", ""});
        QCOMPARE(details.txtProject->text(), QStringLiteral("Aula"));
        details.txtCustomer->setText(QStringLiteral("Stadt Köln"));
        details.txtNote->setText(QStringLiteral("  ceiling mount  "));
        w()->logic().setReportDetails(details.details());
        // The spaces around the note are gone by the time the logic has it.
        QCOMPARE(w()->logic().reportDetails(), (ReportDetails{"Aula", "Stadt Köln", "", "ceiling mount"}));
        // A longer paste is cut to the limit, and the window says the limit.
        QGuiApplication::clipboard()->setText(QString(250, QLatin1Char('n')));
        // The length limit counts the text already in the box, so it is emptied first; then 200 of
        // the 250 characters fit.
        details.txtNote->clear();
        details.txtNote->paste();
        QCOMPARE(details.txtNote->text().size(), 200);
        QCOMPARE(details.lblLimit->text(), QStringLiteral("At most 200 characters each"));
    }

    // The details go into the calculation file and come back with it; opening a file without
    // them clears them.
    void detailsAreSavedWithTheCalculation() {
        workedExample();
        w()->logic().setReportDetails({"Aula", "Stadt Köln", "Room 2", "ceiling mount"});
        const std::string cf = m_s->dir.file("aula.cf");
        m_s->dialogs.fileAnswers.push_back(cf);
        w()->mnuFileSaveAs->trigger();
        CalculationFile file;
        // The result is negated: a value that counts as false means that the file was read.
        QVERIFY(!loadCalculationFile(cf, file));
        QCOMPARE(file.details, w()->logic().reportDetails());
        // Emptied in memory, so that what the next open brings back can come only from the file.
        w()->logic().setReportDetails({});
        m_s->dialogs.fileAnswers.push_back(cf);
        w()->mnuFileOpen->trigger();
        QCOMPARE(w()->logic().reportDetails().customer, std::string("Stadt Köln"));
        // The same calculation without details; the customer from the first file must not survive
        // opening it.
        file.details = {};
        QVERIFY(!saveCalculationFile(m_s->dir.file("plain.cf"), file));
        m_s->dialogs.fileAnswers.push_back(m_s->dir.file("plain.cf"));
        w()->mnuFileOpen->trigger();
        QVERIFY(w()->logic().reportDetails().empty());
    }

    void theExportedReportIsADocumentOfTheCalculation() {
        workedExample();
        w()->logic().setReportDetails({"Aula", "Stadt Köln", "Room 2", "ceiling mount"});
        const QString pdf = exported("report.pdf");
        QVERIFY2(pdf.endsWith(QStringLiteral(".pdf")), qPrintable(pdf));
        // The 29 characters hold project, customer and room and end with the first 20 after them.
        // What follows is not compared.
        QCOMPARE(QString::fromStdString(m_s->dialogs.suggestionsAsked.back().fileName).left(29),
                 QStringLiteral("Aula - Stadt Köln - Room 2 20"));
        const QString text = testing::pdfText(pdf);
        // The numbers belong together. A 100-inch 4 : 3 image is 80 by 60 inches; the line's
        // figures give (100 - 0.5) / 0.8333 = 119.4 inches of distance. The lens is at 36 + 60 +
        // 0.5 x 60 = 126 inches, and 3200 lm on 3.097 square metres make 1033.3 lux.
        for (const char* expected :
             {"Aula", "Stadt Köln", "Room 2", "ceiling mount", "Lumora LX-200", "3200 lm",
              "100.0 inches (8.3 Feet, 254.0 centimeters)", "80.0 inches (6.7 Feet, 203.2 centimeters)",
              "60.0 inches (5.0 Feet, 152.4 centimeters)", "119.4 inches (10.0 Feet, 303.3 centimeters)", "300 lux",
              "126.00 inches", "1033.3 lux", "4-6-8", "Projection Distance Calculator, Version",
              "Lumora LX-200,30,300,30,250,0.8333,0.5,0.6944,0.3,0.5,0.5,0,0,,3200"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
        // The text after the label may vary, but a line with TELE has to be there.
        QVERIFY2(!afterLabel(text, QStringLiteral("TELE")).startsWith(QStringLiteral("(no")), qPrintable(text));
        QCOMPARE(afterLabel(text, QStringLiteral("Date")), QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
        QVERIFY2(text.contains(QStringLiteral("to")), qPrintable(text));
        // The diagrams and the logo are drawn, not pasted: no bitmap at all.
        QCOMPARE(testing::pdfImages(pdf).size(), 0);
        // QFile::copy doesn't overwrite, so a file already at that path stays as it is.
        if (const QByteArray keep = qgetenv("PDC_KEEP_REPORT"); !keep.isEmpty())
            QFile::copy(pdf, QString::fromUtf8(keep));
    }

    // A catalogue line too long for a row breaks only after its commas, in every language: never
    // inside the model's name or a number.
    void theCatalogueLineBreaksOnlyAfterItsCommas() {
        // The commas stand only between the fields. The long name has spaces and hyphens, where a
        // usual line break would split it.
        const std::string line =
            "Lumora LX-200 Ultra-Short-Throw Laser Edition 2027 ceiling-mounted white,30,300,30,250,"
            "0.8333,0.5,0.6944,0.3,0.5,0.5,0,0,16:10,12500";
        // The English texts are in Language.ini, without a code in the name; comparing with a
        // std::string compares the letters and not the pointers.
        for (const char* code : {"en", "de", "es"}) {
            m_s = std::make_unique<testing::StartedWindow>(
                CatalogueHeader + line + "\r\n",
                testing::readFile(testing::shippedFile(
                    code == std::string("en") ? "Language.ini" : std::string("Language.") + code + ".ini")));
            QVERIFY(m_s->started);
            w()->cboModel->setCurrentIndex(1);
            m_s->typeInto(Box::Diagonal, QStringLiteral("100\r"));
            const QString pdf = exported(std::string("long.") + code + ".pdf");
            QVERIFY2(pdf.endsWith(QStringLiteral(".pdf")), qPrintable(pdf));
            const QStringList rows = testing::pdfText(pdf).split(QLatin1Char('\n'));
            // With a regular expression indexOf wants the whole row to match, hence the leading
            // blanks and the .* at the end.
            const qsizetype first = rows.indexOf(QRegularExpression(QStringLiteral("^\\s*Lumora LX-200 Ultra.*")));
            QVERIFY2(first >= 0, code);
            QString joined;
            qsizetype n = 0;
            // Joins rows until they are as long as the line, counting them in n. The line is plain
            // ASCII, so its bytes and the characters of the rows count alike.
            for (qsizetype i = first; i < rows.size() && joined.size() < static_cast<qsizetype>(line.size());
                 ++i, ++n) {
                const QString row = rows[i].trimmed();
                // A further row may begin only where the text so far ends with a comma.
                QVERIFY2(joined.isEmpty() || joined.endsWith(QLatin1Char(',')), qPrintable(joined + " | " + row));
                joined += row;
            }
            QCOMPARE(joined, QString::fromStdString(line));
            // At least two rows: a line that fitted into one would not have tested any break.
            QVERIFY2(n >= 2, code);
            if (const QByteArray keep = qgetenv("PDC_KEEP_REPORT"); !keep.isEmpty())
                QFile::copy(pdf, QString::fromUtf8(keep) + QStringLiteral(".long.") + QLatin1String(code));
        }
    }

    // Each language's texts and decimal separator; the menu entries take the language's words.
    void everyLanguageWordsTheReport() {
        // The first text expected of each language is the caption of the menu entry, with its &
        // mark.
        const struct {
            const char* code;
            const char* dateOrder;    // the date as the page writes it too, a four-digit year
            const char* versionWord;  // the program line's; the number is the about window's
            std::vector<const char*> expected;
        } cases[] = {
            {"de",
             "d.M.yyyy",
             "Version",
             {"Bericht als PDF e&xportieren", "Projektionsabstand", "100,0 Zoll (8,3 Fuß, 254,0 Zentimeter)",
              "Beleuchtungsstärke des Bildes", "1033,3 Lux", "Katalogzeile"}},
            {"es",
             "d/M/yyyy",
             "Versión",
             {"Exportar in&forme a PDF", "Distancia de proyección", "Iluminancia de la imagen", "Línea del catálogo"}},
            {"fr",
             "dd/MM/yyyy",
             "Version",
             {"Exporter le rapport en &PDF", "Distance de projection", "Ligne du catalogue"}},
        };
        for (const auto& c : cases) {
            m_s = std::make_unique<testing::StartedWindow>(
                LumoraCatalogue, testing::readFile(testing::shippedFile(std::string("Language.") + c.code + ".ini")));
            QVERIFY(m_s->started);
            workedExample();
            const QString pdf = exported(std::string("report.") + c.code + ".pdf");
            QVERIFY2(pdf.endsWith(QStringLiteral(".pdf")), qPrintable(pdf));
            // The caption goes before the page's text, so that one search covers the menu and the
            // report.
            const QString text = w()->mnuFileExportReport->text() + QLatin1Char('\n') + testing::pdfText(pdf);
            for (const char* expected : c.expected) QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
            // The catalogue line on a row of its own, whole: the value column broke it after "LX-".
            QVERIFY2(text.contains(QString::fromStdString(LumoraLine)), qPrintable(text));
            // The number comes from the program's own version constants, so a new version needs no
            // change here.
            const QString program =
                QStringLiteral("Projection Distance Calculator, %1 %2")
                    .arg(QString::fromUtf8(c.versionWord), QString::fromStdString(version::versionNumber(
                                                               version::Major, version::Minor, version::Revision)));
            QVERIFY2(text.contains(program), qPrintable(program + QLatin1Char('\n') + text));
            // Uses the pattern of the case and not the system's locale, so the result is the same
            // on every machine.
            const QString date = QDate::currentDate().toString(QString::fromLatin1(c.dateOrder));
            // The label is looked up in the language's own texts; the date has to be all that
            // follows it.
            QVERIFY2(afterLabel(text, QString::fromStdString(w()->logic().texts().text(DateText))) == date,
                     qPrintable(date + QLatin1Char('\n') + text));
            if (const QByteArray keep = qgetenv("PDC_KEEP_REPORT"); !keep.isEmpty())
                QFile::copy(pdf, QString::fromUtf8(keep) + QLatin1Char('.') + QLatin1String(c.code));
        }
    }
};

}  // namespace pdc

// Makes the application object before the first window; the include after it brings in what moc
// made of the class above.
QTEST_MAIN(pdc::ReportTest)
#include "report_test.moc"
