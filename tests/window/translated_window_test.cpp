#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <memory>

#include "started_window.h"
#include "support/pdf_tools.h"
#include "window/compare_window.h"
#include "window/room_window.h"

namespace pdc {

// The window in the shipped translations: message box titles, the decimal comma, the page's date
// and captions, the compare table's headers.
class TranslatedWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::StartedWindow> m_s;

    MainWindow* w() const { return m_s->w.get(); }
    void start(const char* code) {
        m_s.reset();
        const std::string file = testing::shippedFile("Language.") + code + ".ini";
        m_s = std::make_unique<testing::StartedWindow>(testing::TestCatalogue, testing::readFile(file));
        QVERIFY(m_s->started);
    }
    // Over the box's whole text, as a user selects it: the box may hold the focus already.
    void enter(int box, const QString& text) {
        QLineEdit* b = w()->txtValue[static_cast<std::size_t>(box)];
        QTest::mouseClick(b, Qt::LeftButton);
        b->selectAll();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }
    CompareWindow* openCompare() {
        w()->mnuOptionCompare->trigger();
        CompareWindow* c = w()->compareWindow();
        if (!QTest::qWaitForWindowExposed(c)) return nullptr;
        return c;
    }

private slots:
    void cleanup() { m_s.reset(); }

    void messageBoxesAreTitledInTheLanguage_data() {
        // Qt Test runs the function of the same name once for each row, with init and cleanup
        // steps around each run, so each language gets its own window.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("de") << "de" << QStringLiteral("Projektionsabstandsrechner");
        QTest::newRow("fr") << "fr" << QStringLiteral("Calculateur de distance de projection");
        QTest::newRow("es") << "es" << QString::fromUtf8("Calculadora de distancia de proyección");
    }
    void messageBoxesAreTitledInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, title);
        start(code.toUtf8().constData());
        enter(1, QStringLiteral("99999"));  // above the largest screen: a range message
        m_s->waitForMessageClosed();
        // Queued before the menu entry is triggered, because the chooser takes its answer during
        // the trigger. Nothing creates the folder "gone", so the save fails and gives the second
        // message box.
        m_s->dialogs.fileAnswers.push_back(m_s->dir.file("gone/plan.cf"));
        w()->mnuFileSaveAs->trigger();  // an error report
        QCOMPARE(m_s->dialogs.boxes.size(), std::size_t{2});
        for (const auto& box : m_s->dialogs.boxes) QCOMPARE(box.title, title);
    }

    // A question (removing a model) has the language's title as every message box has.
    void questionsAreTitledInTheLanguageToo() {
        start("de");
        // The dialogs of the started window show real boxes for messages but not for questions, so
        // a separate QtDialogs asks this one, with the title the program set at its start.
        QtDialogs dialogs{[] {}};
        dialogs.setOwner(w());
        dialogs.setMessageTitle(m_s->dialogs.messageTitle);
        QString title;
        // Set up before the question is asked, since askConfirmation doesn't return until the box
        // is closed. Escape counts as a no, hence the false expected below.
        const testing::ModalWatch watch([&title](QDialog* shown) {
            title = shown->windowTitle();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        QVERIFY(!dialogs.askConfirmation("?"));
        QCOMPARE(title, QStringLiteral("Projektionsabstandsrechner"));
    }

    // 100 inches at WIDE: distance 200, offset 30; a typed "150,5" or "150.5" is a hundred and fifty and a half,
    // rounded up as every typed value is.
    void aDecimalCommaIsShownAndBothSeparatorsAreRead() {
        start("de");
        enter(1, QStringLiteral("100"));
        QCOMPARE(w()->txtOffset[0]->text(), QStringLiteral("30,0"));
        QVERIFY(w()->txtValue[0]->toolTip().startsWith(
            QString::fromUtf8("200,0 Zoll\n16,7 Fu\u00DF (16 Fu\u00DF 8,0 Zoll)\n508,0 cm\n")));
        QVERIFY(w()->txtValue[0]->toolTip().contains(QString::fromUtf8("\nProjektionsverhältnis 2,50 : 1")));
        QVERIFY(w()->txtValue[2]->toolTip().contains(QString::fromUtf8("149,3 Zoll, 12,4 Fu\u00DF")));
        for (const QString& typed : {QStringLiteral("150,5"), QStringLiteral("150.5")}) {
            enter(1, QStringLiteral("100"));
            enter(1, typed);
            QCOMPARE(w()->logic().state().screenDiagonal, 151.0);
            QCOMPARE(w()->txtValue[1]->text(), QStringLiteral("151"));
        }
        QVERIFY(m_s->dialogs.messages.empty());

        enter(1, QStringLiteral("100"));
        CompareWindow* c = openCompare();
        QVERIFY(c);
        c->txtFrom->setText(QStringLiteral("199,5"));
        c->txtTo->setText(QStringLiteral("250.5"));
        QVERIFY(c->txtFrom->styleSheet().isEmpty() && c->txtTo->styleSheet().isEmpty());
        QCOMPARE(c->lblFits->text(), QStringLiteral("4 / 5 Modelle passen"));
        // The table shows the comma too; its CSV keeps the period.
        QVERIFY(c->lblScreen->text().contains(QStringLiteral("100,0 Zoll")));
        QCOMPARE(c->tblModels->model()->index(0, 3).data().toString(), QStringLiteral("2,50"));
        QVERIFY(QString::fromStdString(c->csv()).contains(QStringLiteral(",2.50,")));
        testing::StartedWindow::clickOption(w()->optUnits[2]);
        QCOMPARE(c->txtFrom->text(), QStringLiteral("506,7"));
        QCOMPARE(c->txtTo->text(), QStringLiteral("636,3"));

        // The room window's boxes too.
        w()->mnuOptionRoom->trigger();
        RoomWindow* room = w()->roomWindow();
        QVERIFY(QTest::qWaitForWindowExposed(room));
        room->txtGain->setText(QStringLiteral("1,5"));
        QVERIFY(room->txtGain->styleSheet().isEmpty());
        QCOMPARE(w()->logic().room().gain, 1.5);
        QVERIFY2(c->lblRoom->text().contains(QStringLiteral(" 1,5, ")), qPrintable(c->lblRoom->text()));
        room->txtNearest->setText(QStringLiteral("250.5"));
        QVERIFY(room->txtNearest->styleSheet().isEmpty());
        room->close();
        w()->mnuOptionRoom->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(room));
        QCOMPARE(room->txtGain->text(), QStringLiteral("1,5"));
        QCOMPARE(room->txtNearest->text(), QStringLiteral("250,5"));

        // Both windows write the unit as the language does, and follow a change of it.
        testing::StartedWindow::clickOption(w()->optUnits[1]);
        QCOMPARE(c->lblRangeUnit->text(), QString::fromUtf8("Fuß"));
        QVERIFY(c->lblScreen->text().contains(QString::fromUtf8(" Fuß Diagonale")));
        QStringList units;
        for (const QLabel* label : room->findChildren<QLabel*>()) {
            if (!label->text().isEmpty() && label->text().size() <= 4) units << label->text();
        }
        QCOMPARE(units, (QStringList{QStringLiteral("Lux"), QString::fromUtf8("Fuß"), QString::fromUtf8("Fuß"),
                                     QString::fromUtf8("Fuß"), QString::fromUtf8("Fuß"), QString::fromUtf8("Fuß")}));
    }

    void englishKeepsThePeriod() {
        start("en");
        enter(1, QStringLiteral("100"));
        QCOMPARE(w()->txtOffset[0]->text(), QStringLiteral("30.0"));
        enter(1, QStringLiteral("150,5"));  // read as today: up to the comma
        // The comma ends the number in English, leaving 150 with nothing to round up, where German
        // gives 151.
        QCOMPARE(w()->logic().state().screenDiagonal, 150.0);
    }

    // The page gives the date the language's way and a hyphenated caption as one word.
    void thePageHasTheLanguagesDateAndWholeCaptions() {
        start("de");
        enter(1, QStringLiteral("100"));
        const std::string pdf = m_s->dir.file("seite.pdf");
        m_s->dialogs.fileAnswers.push_back(pdf);
        w()->mnuFileExportPdf->trigger();
        QVERIFY(m_s->dialogs.messages.empty());
        const QString text = testing::pdfText(QString::fromStdString(pdf));
        // Formatted by Qt's own German locale, independently of the program's language file.
        const QString date = QLocale(QStringLiteral("de_DE")).toString(QDate::currentDate(), QLocale::ShortFormat);
        QVERIFY2(text.contains(date), qPrintable(date));
        QVERIFY(text.contains(QStringLiteral("Projektionsabstand ")));
        // This is how the caption would read in the extracted text if it were broken at a hyphen
        // across two lines.
        QVERIFY(!text.contains(QStringLiteral("Projektions- abstand")));
        QVERIFY(text.contains(QStringLiteral("200 Zoll (16,7")));
    }

    void spanishHeadersKeepTheZoomEndsNameOnOneLine() {
        start("es");
        enter(1, QStringLiteral("100"));
        CompareWindow* c = openCompare();
        QVERIFY(c);
        const QAbstractItemModel* m = c->tblModels->model();
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Gran angular\ndistancia pulg"));
        QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Tele\ndistancia pulg"));
        // The CSV keeps the header on one line, and the unit's symbol.
        QVERIFY(QString::fromStdString(c->csv()).contains(QStringLiteral(",Gran angular distancia in,")));
    }
};

}  // namespace pdc

QTEST_MAIN(pdc::TranslatedWindowTest)
#include "translated_window_test.moc"
