/*
 * Switches the language through the real Option menu and checks what follows: captions, layout,
 * toolkit texts, the open room and compare windows, access keys and the file written to the data
 * folder. Each test starts in English with two temporary folders, one for the program's data and
 * one for the shipped language files it offers. The menu entries are found by the language's own
 * name, so the same lookup works whichever language is in use. Triggering one takes effect at
 * once, and the tests read the widgets directly afterwards.
 */
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "behaviour/design_sizes.h"
#include "behaviour/headless_view.h"
#include "language/ini_reader.h"
#include "language/language_keys.h"
#include "support/temp_dir.h"
#include "window/compare_window.h"
#include "window/main_window.h"
#include "window/room_window.h"
#include "window/twip_placement.h"
#include "window/value_box.h"

namespace pdc {

// Option -> Language on the real window, with the four shipped files in a folder of their own.
// The letter after a lone "&", lower case; none for a caption without one.
QChar accessKeyOf(const QString& text) {
    // Stops one short of the end so that text[i + 1] exists; an "&" at the very end is no key.
    // "A&dd" gives 'd'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        // A doubled "&" shows a plain "&", so its second half is stepped over, or it would be
        // taken as the start of a key.
        ++i;
    }
    return {};
}

class LanguageMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempDir> m_dir, m_shipped;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    // Works with *m_dialogs and with the folders, so it is declared last and destroyed first.
    std::unique_ptr<MainWindow> m_w;

    QStringList entries() const {
        QStringList names;
        for (QAction* a : m_w->mnuOptionLanguage->actions()) names << a->text();
        return names;
    }
    QStringList checkedEntries() const {
        QStringList names;
        for (QAction* a : m_w->mnuOptionLanguage->actions()) {
            if (a->isChecked()) names << a->text();
        }
        return names;
    }
    // Null when no entry has that name, so a caller that triggers it at once relies on the
    // language being listed.
    QAction* entry(const QString& name) const {
        for (QAction* a : m_w->mnuOptionLanguage->actions()) {
            if (a->text() == name) return a;
        }
        return nullptr;
    }

private slots:
    void init() {
        m_dir = std::make_unique<testing::TempDir>();
        m_dir->addShippedData();
        m_shipped = std::make_unique<testing::TempDir>();
        // The shipped files are copied so that a test can spoil one of them without touching the
        // real data.
        m_shipped->write("Language.ini", testing::readFile(testing::shippedFile("Language.ini")));
        for (const char* code : {"de", "fr", "es"}) {
            const std::string name = std::string("Language.") + code + ".ini";
            m_shipped->write(name, testing::readFile(testing::shippedFile(name)));
        }
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_w = std::make_unique<MainWindow>(*m_dialogs);
        // Comes before startUp(), which decides whether the Language menu is shown: a window
        // started without a shipped folder hides it.
        m_w->logic().setShippedFolder(m_shipped->path());
        QVERIFY(m_w->startUp(m_dir->path()));
        m_w->show();
    }
    void cleanup() {
        // The window goes first, since it still refers to the dialogs and its files are in the
        // folders.
        m_w.reset();
        m_dialogs.reset();
        m_shipped.reset();
        m_dir.reset();
    }

    void listsEachLanguageInItsOwnNameWithTheOneInUseChecked() {
        QCOMPARE(entries(), QStringList({"English", "Deutsch", "Français", "Español"}));
        QCOMPARE(checkedEntries(), QStringList{"English"});
        QCOMPARE(m_w->mnuOptionLanguage->title(), QStringLiteral("&Language"));
        // Last in the Option menu, after a separator.
        const QList<QAction*> option = m_w->mnuOption->actions();
        QCOMPARE(option.back(), m_w->mnuOptionLanguage->menuAction());
        QVERIFY(option[option.size() - 2]->isSeparator());
    }

    void choosingALanguageRelabelsTheWindowAtOnce() {
        // Taken before the switch, as the height and place to compare the two-line German caption
        // with.
        const QPoint distanceLabel = m_w->lblValue[0]->pos();
        const int labelHeight = m_w->lblValue[0]->height();
        entry(QStringLiteral("Deutsch"))->trigger();
        QVERIFY(m_dialogs->messages.empty());
        QCOMPARE(checkedEntries(), QStringList{"Deutsch"});
        QCOMPARE(m_w->windowTitle(), QStringLiteral("Projektionsabstandsrechner"));
        QCOMPARE(m_w->nmuFile->title(), QStringLiteral("&Datei"));
        QCOMPARE(m_w->mnuOptionLanguage->title(), QStringLiteral("&Sprache"));
        QCOMPARE(m_w->lblModel->text(), QStringLiteral("Modell"));
        QCOMPARE(m_w->fraAspect->title(), QStringLiteral("Seitenverhältnis"));
        // The point size stays the same in German, so longer captions have to be met by the layout
        // and not by smaller type.
        QCOMPARE(m_w->lblModel->font().pointSize(), 8);
        // A two-line caption is taller, and the layout places it anew.
        QCOMPARE(m_w->lblValue[0]->text(), QStringLiteral("Projektions-\nabstand"));
        QVERIFY(m_w->lblValue[0]->height() > labelHeight);
        QVERIFY(m_w->lblValue[0]->pos() != distanceLabel);

        // The toolkit's own dialog texts follow.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

        entry(QStringLiteral("Español"))->trigger();
        QCOMPARE(checkedEntries(), QStringList{"Español"});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        QCOMPARE(m_w->lblModel->text(), QStringLiteral("Modelo"));
        // Choosing a language replaces Language.ini in the data folder with the shipped file, byte
        // for byte. After two switches it has to be the last one chosen.
        QCOMPARE(testing::readFile(m_dir->file("Language.ini")),
                 testing::readFile(testing::shippedFile("Language.es.ini")));
    }

    // An open room window shows its values again in the new language's numbers.
    void anOpenRoomWindowShowsItsValuesTheLanguagesWay() {
        m_w->mnuOptionRoom->trigger();
        RoomWindow* room = m_w->roomWindow();
        QVERIFY(QTest::qWaitForWindowExposed(room));
        // Entered while English is in use, so with a decimal point. The switch has to rewrite both
        // boxes with a comma, and the way back has to restore the point with the value unchanged.
        room->txtGain->setText(QStringLiteral("1.5"));
        room->txtHeadHeight->setText(QStringLiteral("47.25"));
        entry(QStringLiteral("Deutsch"))->trigger();
        QCOMPARE(room->windowTitle(), QStringLiteral("Raum"));
        QCOMPARE(room->txtGain->text(), QStringLiteral("1,5"));
        QCOMPARE(room->txtHeadHeight->text(), QStringLiteral("47,25"));
        entry(QStringLiteral("English"))->trigger();
        QCOMPARE(room->txtGain->text(), QStringLiteral("1.5"));
    }

    void anOpenCompareWindowAndTheTooltipsFollow() {
        // Opened before the switch, so the title can be German only if the open window was
        // relabelled.
        m_w->mnuOptionCompare->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(m_w->compareWindow()));
        entry(QStringLiteral("Deutsch"))->trigger();
        QCOMPARE(m_w->compareWindow()->windowTitle(), QStringLiteral("Modelle vergleichen"));
        QVERIFY(m_w->txtValue[0]->toolTip().contains(QStringLiteral("Projektionsverhältnis")));
    }

    // Each language's headers get their width: every column in sight after a switch either way,
    // and no language's width kept for another, open or reopened.
    void theCompareWindowRefitsItsColumnsToTheLanguage() {
        m_w->move(m_w->screen()->availableGeometry().center() - m_w->rect().center());
        m_w->mnuOptionCompare->trigger();
        CompareWindow* c = m_w->compareWindow();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        const QRect area = c->screen()->availableGeometry();
        // On a narrower screen the columns can't all be in sight, and the widths compared below
        // would say nothing.
        if (area.width() < 1900) QSKIP("needs a full HD screen, as language_menu_full_hd gives it");
        // A failed check inside returns from the lambda only, so the caller carries on; the label
        // tells which of the steps it was.
        auto allInSight = [&](const char* when) {
            const int columns = c->tblModels->horizontalHeader()->length();
            const int shown = c->tblModels->viewport()->width();
            QVERIFY2(shown >= columns, qPrintable(QStringLiteral("%1: %2 of %3").arg(when).arg(shown).arg(columns)));
            QVERIFY(area.contains(c->frameGeometry()));
        };
        allInSight("English");
        const int english = c->width();
        entry(QStringLiteral("Español"))->trigger();
        QStringList headers;
        // Makes sure that the Spanish headers are in place before anything is measured; otherwise
        // the widths of the old headers would be checked.
        for (int i = 0; i < c->tblModels->model()->columnCount(); ++i)
            headers << c->tblModels->model()->headerData(i, Qt::Horizontal).toString();
        QVERIFY2(headers.join(' ').contains(QStringLiteral("contraste")), qPrintable(headers.join('|')));
        allInSight("Spanish");
        const int spanish = c->width();
        // Spanish needs more room than English. That makes the next step count: going back has to
        // give the very same English width, so the window must shrink again.
        QVERIFY(spanish > english);
        entry(QStringLiteral("English"))->trigger();
        allInSight("English again");
        QCOMPARE(c->width(), english);

        // The switch happens while the window is closed. Reopened, it is the same object and has
        // to have the Spanish width, not the English one it was closed with.
        c->close();
        entry(QStringLiteral("Español"))->trigger();
        m_w->mnuOptionCompare->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        allInSight("Spanish reopened");
        QCOMPARE(c->width(), spanish);
    }

    void englishAgainGivesTheToolkitItsOwnTexts() {
        // Goes through French first, so that there are foreign toolkit texts to take away again.
        entry(QStringLiteral("Français"))->trigger();
        entry(QStringLiteral("English"))->trigger();
        QCOMPARE(checkedEntries(), QStringList{"English"});
        QCOMPARE(m_w->lblModel->text(), QStringLiteral("Model"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void aRefusedChoiceKeepsTheCheckOnTheLanguageInUse() {
        // Overwrites the shipped French file with one that has a single caption, which the program
        // refuses with one message.
        m_shipped->write("Language.fr.ini", "[Language]\r\nCaption=x\r\n");
        entry(QStringLiteral("Français"))->trigger();
        QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
        // A checkable action checks itself as it is triggered, before the choice is refused, so
        // the check has to be put back on English.
        QCOMPARE(checkedEntries(), QStringList{"English"});
        QCOMPARE(m_w->lblModel->text(), QStringLiteral("Model"));
    }

    // The model list stands clear of its label in every language, its right edge where the layout
    // has it; in English it keeps the layout's place.
    void theModelListStandsClearOfItsLabel() {
        const QRect designed = twip_placement::twRect(layout::cboModel);
        QCOMPARE(m_w->cboModel->geometry(), designed);
        for (const char* language : {"Deutsch", "Français", "Español", "English"}) {
            entry(QString::fromUtf8(language))->trigger();
            const QRect label = m_w->lblModel->geometry();
            const QRect list = m_w->cboModel->geometry();
            // Three things hold together: the label is wide enough for its whole text, more than
            // the gap separates it from the list, and the list's right edge hasn't moved. A longer
            // label therefore narrows the list from the left.
            QVERIFY2(label.width() >= m_w->lblModel->sizeHint().width() &&
                         label.right() + design::LabelGap < list.left() && list.right() == designed.right(),
                     language);
        }
        // English comes last in the loop, so this shows that the list gets its full width back
        // after the longer labels.
        QCOMPARE(m_w->cboModel->geometry(), designed);
    }

    // In every language, and on an older file that has only the specified keys, each menu's
    // entries have access keys of their own; only the specified entry without one, the ratios and
    // the languages go without.
    void everyMenuEntryHasAnAccessKeyOfItsOwn() {
        const auto faults = [](MainWindow& w) {
            QSet<QAction*> keyless{w.mnuOptionModelInfo};
            for (QAction* a : w.mnuOptionLanguage->actions()) keyless << a;
            // Stops before the last aspect choice: that one isn't a ratio and needs a key like any
            // other entry.
            for (std::size_t i = 0; i + 1 < w.mnuOptionAspectChoice.size(); ++i) keyless << w.mnuOptionAspectChoice[i];
            QStringList found;
            // A std::function, because the lambda has to call itself for submenus.
            std::function<void(const QList<QAction*>&, const QString&)> walk = [&](const QList<QAction*>& entries,
                                                                                   const QString& where) {
                // New for each menu, as a letter has to be unique only among entries open
                // together: the same letter may serve in File and in Option.
                QMap<QChar, QString> taken;
                for (QAction* a : entries) {
                    // Hidden entries can't be reached by key, so they neither need a letter nor
                    // use one up.
                    if (a->isSeparator() || !a->isVisible()) continue;
                    const QChar key = accessKeyOf(a->text());
                    if (key.isNull()) {
                        if (!keyless.contains(a)) found << where + ": no key in " + a->text();
                    } else if (taken.contains(key)) {
                        found << where + ": " + taken[key] + " and " + a->text();
                    } else {
                        taken[key] = a->text();
                    }
                    if (a->menu()) walk(a->menu()->actions(), where + "/" + a->text());
                }
            };
            walk(w.menuBar()->actions(), QStringLiteral("menu bar"));
            return found;
        };
        for (const char* language : {"English", "Deutsch", "Français", "Español"}) {
            entry(QString::fromUtf8(language))->trigger();
            QVERIFY2(faults(*m_w).isEmpty(), qPrintable(QString::fromUtf8(language) + ": " + faults(*m_w).join("; ")));
        }
        std::string specifiedOnly = "[Language]\r\n";
        const IniSection english(testing::readFile(testing::shippedFile("Language.ini")), "Language");
        // Copies the English values of the specified keys alone, so captions outside that list
        // have to come from the program itself and still bring an access key.
        for (std::string_view key : LanguageKeys)
            specifiedOnly += std::string(key) + "=" + english.value(std::string(key)) + "\r\n";
        testing::TempDir older;
        older.addShippedData();
        older.write("Language.ini", specifiedOnly);
        // Declared after its folder, so it is destroyed before the folder is removed.
        MainWindow w(*m_dialogs);
        QVERIFY(w.startUp(older.path()));
        QCOMPARE(w.mnuOptionCompare->text(), QStringLiteral("&Compare models\u2026"));
        QVERIFY2(faults(w).isEmpty(), qPrintable(faults(w).join("; ")));
    }

    void noShippedLanguagesNoMenu() {
        // Uses the same data folder but is never given a shipped one. The menu object still
        // exists; only its entry in the Option menu is hidden.
        MainWindow bare(*m_dialogs);
        QVERIFY(bare.startUp(m_dir->path()));
        QVERIFY(!bare.mnuOptionLanguage->menuAction()->isVisible());
    }
};

}  // namespace pdc

QTEST_MAIN(pdc::LanguageMenuTest)
#include "language_menu_test.moc"
