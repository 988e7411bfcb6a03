#include "behaviour/model_entry.h"
#include "behaviour/print_details.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/model_line.h"
#include "common/text.h"

#include <algorithm>
#include <regex>
#include <tuple>

#include "support/logic_fixture.h"

namespace pdc::testing {
namespace {

// A manual's table pasted with its header: a 16 : 9 screen on a 16 : 9 panel, meters.
const std::string PastedTable =
    "Screen (in)\tWide (m)\tTele (m)\n"
    "60\t1.80\t2.71\n"
    "80\t2.41\t3.62\n"
    "100\t3.02\t4.53\n"
    "150\t4.54\t6.81\n"
    "200\t6.06\t9.09\n";

ModelEntryForm pastedForm(const std::string& name) {
    ModelEntryForm form;
    form.name = name;
    form.panel = "16:9";
    form.tables = {{"16:9", PastedTable}};
    form.distanceUnit = TableUnit::Meters;
    return form;
}

class ModelEntryTest : public StartedLogicTest {
protected:
    // The catalogue on disk and the work files are as they were.
    void expectDiskUnchanged() {
        EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
        // A successful change leaves OLD.ini behind, so its absence shows that the refusal came
        // before the catalogue was replaced.
        EXPECT_FALSE(m_dir.exists("OLD.ini"));
        EXPECT_FALSE(m_dir.exists("~tmp.ini"));
    }
};

TEST_F(ModelEntryTest, AModelFromAPastedTableIsAppendedSelectedAndKeptAfterARestart) {
    // Evaluated before the model is added: afterwards the list would hold "My HD" and the same
    // form would be refused as a duplicate.
    const ModelEntryReport report = evaluateModelEntry(pastedForm("My HD"), m_logic->table(), m_logic->texts());
    ASSERT_TRUE(report.usable()) << report.refusal();
    // Five screens with a WIDE and a TELE distance each; the header line isn't counted.
    EXPECT_EQ(report.rows.rows.size(), 10u);
    EXPECT_LT(report.fit.maxPercent, 0.5);
    EXPECT_NE(report.summary.find("Largest difference: "), std::string::npos);

    ASSERT_TRUE(m_logic->addModel(pastedForm("My HD")));
    EXPECT_TRUE(m_dialogs.messages.empty()) << m_dialogs.messages.front().text;
    // The old text stays byte for byte, and the fitted line goes after it with its own line end.
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue + report.fit.line + "\r\n");
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);
    ASSERT_EQ(m_view.modelList.size(), 6u);
    EXPECT_EQ(m_view.modelList.back(), "My HD");
    EXPECT_EQ(m_view.listIndex, 5);
    EXPECT_EQ(m_logic->table().current(), *report.fit.record);
    // The largest screen of the pasted table becomes the model's maximum, and a newly selected
    // model is shown at that size.
    EXPECT_EQ(m_logic->state().screenDiagonal, 200);
    EXPECT_TRUE(m_logic->loaded());

    // Typed into the window, the table's 100-inch row comes back as the manual's 3.02 m.
    m_logic->chooseAspect({16, 9});
    type(Box::Diagonal, "100");
    // The state is in inches, so x 2.54 / 100 gives meters. The tolerance leaves room for the
    // fitted line, which needn't pass exactly through the table's rounded figures.
    EXPECT_NEAR(m_logic->state().projectionDistance * 2.54 / 100, 3.02, 0.006);

    m_logic->shutDown();
    ASSERT_TRUE(start());
    EXPECT_EQ(m_view.modelList.back(), "My HD");
}

TEST_F(ModelEntryTest, GermanReadsCommasAndInchMarksToTheEnglishLineAndSaysWhyInGerman) {
    const ModelEntryReport english = evaluateModelEntry(pastedForm("My HD"), m_logic->table(), m_logic->texts());
    ASSERT_TRUE(english.usable()) << english.refusal();
    m_logic->shutDown();
    m_dir.write("Language.ini", readFile(shippedFile("Language.de.ini")));
    m_view = HeadlessView{};
    ASSERT_TRUE(start());
    ModelEntryForm german = pastedForm("My HD");
    german.tables[0].rows =
        "Bild (Zoll)\tWeit (m)\tTele (m)\n60\"\t1,80\t2,71\n80\u2033\t2,41\t3,62\n100 in\t3,02\t4,53\n"
        "150\"\t4,54\t6,81\n200\"\t6,06\t9,09\n";
    german.lumens = "3.500";  // the thousands' separator in a count
    const ModelEntryReport report = evaluateModelEntry(german, m_logic->table(), m_logic->texts());
    ASSERT_TRUE(report.usable()) << report.refusal();
    EXPECT_EQ(report.line, english.line + ",3500");
    german.lumens = "3500,0";
    EXPECT_EQ(evaluateModelEntry(german, m_logic->table(), m_logic->texts()).line, english.line + ",3500");

    // The reasons and the table's zoom ends in the window's words.
    german.name = " ";
    EXPECT_EQ(evaluateModelEntry(german, m_logic->table(), m_logic->texts()).refusal(),
              "das Modell braucht einen Namen");
    german.name = "Mine";
    german.tables[0].rows += "250\t7,58\telf\n";
    EXPECT_EQ(evaluateModelEntry(german, m_logic->table(), m_logic->texts()).refusal(),
              "Zeile 7: keine Zahl: \u201eelf\u201c");
    EXPECT_EQ(report.rows.rows[0][2].text, "Weitwinkel");

    // Throw ratios show five screens across the range with their distances.
    german.source = ModelSource::ThrowRatio;
    german.wideThrow = "1,5";
    german.teleThrow = "2";
    german.minDiagonal = "60";
    german.maxDiagonal = "200";
    german.wideThrow = "1.500";  // 1500 or 1,5: refused, not guessed
    EXPECT_EQ(evaluateModelEntry(german, m_logic->table(), m_logic->texts()).refusal(),
              "Projektionsverh\u00e4ltnis Weitwinkel: mehrdeutig: \u201e1.500\u201c kann 1500 oder 1,5 sein");
    german.wideThrow = "1,5";
    const ModelEntryReport ratio = evaluateModelEntry(german, m_logic->table(), m_logic->texts());
    ASSERT_TRUE(ratio.usable()) << ratio.refusal();
    ASSERT_EQ(ratio.rows.rows.size(), static_cast<std::size_t>(SampleScreenCount));
    EXPECT_EQ(ratio.rows.headers[1], "Abstand Weitwinkel m");
    EXPECT_EQ(ratio.rows.rows[0][0].text, "60,0");
    EXPECT_EQ(ratio.rows.rows[4][0].text, "200,0");
    // 200 in on a 16 : 9 panel is 174.3 in wide; 1.5 times that is 6.64 m.
    EXPECT_EQ(ratio.rows.rows[4][1].text, "6,64");
    EXPECT_EQ(ratio.rows.rows[4][2].text, "8,86");
}

TEST_F(ModelEntryTest, EditModelReopensTheTypedSourceAndReplacesTheLineInPlace) {
    ModelEntryForm typed = pastedForm("My HD");
    typed.offsets = OffsetSource::Percent;
    typed.offsetPercent1 = "10";
    typed.convention = OffsetConvention::AboveBottomEdge;
    ASSERT_TRUE(m_logic->addModel(typed));
    const std::string added = m_dir.read("ModelInfo.ini");
    // Another model after it, so that the edited line has a neighbour on each side.
    ModelEntryForm after = pastedForm("After");
    ASSERT_TRUE(m_logic->addModel(after));
    m_logic->modelPicked(5);

    const auto opened = m_logic->modelToEdit();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->sourceKept);
    EXPECT_EQ(opened->name, "My HD");
    EXPECT_EQ(opened->form.tables[0].rows, PastedTable);
    EXPECT_EQ(opened->form.convention, OffsetConvention::AboveBottomEdge);
    EXPECT_EQ(opened->form.offsetPercent1, "10");

    ModelEntryForm changed = opened->form;
    changed.convention = OffsetConvention::FromAxis;
    const std::string before = m_dir.read("ModelInfo.ini");
    const std::string oldLine = evaluateModelEntry(typed, ModelTable{}, m_logic->texts()).line;
    const std::string newLine = evaluateModelEntry(changed, ModelTable{}, m_logic->texts()).line;
    ASSERT_NE(oldLine, newLine);
    ASSERT_TRUE(m_logic->send(command::EditModel{"My HD", changed}));
    EXPECT_TRUE(m_dialogs.messages.empty()) << m_dialogs.messages.front().text;
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), replaceText(before, oldLine, newLine));
    EXPECT_EQ(m_dir.read("OLD.ini"), before);
    EXPECT_EQ(m_view.modelList[5], "My HD");
    EXPECT_EQ(m_view.listIndex, 5);
    EXPECT_EQ(m_logic->table().current().wideOffsetFactor1, 0.1);
    EXPECT_EQ(m_logic->modelToEdit()->form.convention, OffsetConvention::FromAxis);

    // A name another model has is refused; the catalogue stays.
    changed.name = "After";
    EXPECT_FALSE(m_logic->send(command::EditModel{"My HD", changed}));
    EXPECT_NE(m_dialogs.messages.at(0).text.find("already lists a model named \"After\""), std::string::npos);
    EXPECT_EQ(m_dir.read("OLD.ini"), before);

    // Installing a catalogue keeps the sources of the models it still lists, with their lines.
    m_dialogs.messages.clear();
    const std::string withoutAfter = *withoutModelLine(m_dir.read("ModelInfo.ini"), 6, "After");
    m_dialogs.fileAnswers.push_back(m_dir.write("chosen.ini", withoutAfter));
    m_logic->replaceModelInfo();
    const std::string sources = m_dir.read("ModelSources.ini");
    EXPECT_NE(sources.find("name=My HD"), std::string::npos);
    EXPECT_EQ(sources.find("name=After"), std::string::npos);
    m_dialogs.fileAnswers.push_back(m_dir.write("chosen.ini", added));
    m_logic->replaceModelInfo();  // My HD's line as first added: its edited source is no longer its
    m_logic->modelPicked(5);
    EXPECT_FALSE(m_logic->modelToEdit()->sourceKept);
    EXPECT_EQ(m_dir.read("ModelSources.ini"), "");
}

// One model typed in each way: a tab table, a row split by commas alone, a thousands' separator in
// the lumens, a decimal in the offset and the panel.
struct TypedModel {
    const char* language;
    ModelEntryForm form;
};

TypedModel typedIn(const char* language) {
    ModelEntryForm f = pastedForm("Typed");
    const bool english = std::string(language) == "en";
    f.panel = english ? "1.85:1" : "1,85:1";
    f.tables[0].aspect = f.panel;
    f.lumens = english ? "1,500" : "1.500";
    f.tables[0].rows = english ? "Screen\tWide\tTele\n60\t1.80\t2.71\n80\t2.41\t3.62\n100,3.02,4.53\n"
                               : "Bild\tWeit\tTele\n60\t1,80\t2,71\n80\t2,41\t3,62\n100,3.02,4.53\n";
    f.offsets = OffsetSource::Percent;
    f.offsetPercent1 = english ? "12.5" : "12,5";
    f.convention = OffsetConvention::AboveBottomEdge;
    return {language, f};
}

// A source typed in one language reopens in another with its numbers in that language's way, the
// same figures and the same line; Replace unchanged leaves the catalogue as it is.
TEST_F(ModelEntryTest, ASourceTypedInOneLanguageReopensInAnotherWithTheSameFigures) {
    const TypedModel english = typedIn("en"), german = typedIn("de");
    // The other language's fields with the lumens and rows it shows.
    const auto shownAs = [](const TypedModel& other, const char* rows) {
        TypedModel shown = other;
        shown.form.lumens = "1500";
        shown.form.tables[0].rows = rows;
        return shown;
    };
    struct Case {
        TypedModel typed;
        const char* reopenedIn;
        TypedModel shown;
    };
    const Case cases[] = {
        {english, "de", shownAs(german, "Screen\tWide\tTele\n60\t1,80\t2,71\n80\t2,41\t3,62\n100\t3,02\t4,53\n")},
        {german, "en", shownAs(english, "Bild\tWeit\tTele\n60\t1.80\t2.71\n80\t2.41\t3.62\n100,3.02,4.53\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed.language) + " reopened in " + c.reopenedIn);
        ASSERT_TRUE(restartIn(c.typed.language));
        m_dir.write("ModelInfo.ini", TestCatalogue);
        m_dir.write("ModelSources.ini", "");
        ASSERT_TRUE(m_logic->addModel(c.typed.form)) << m_dialogs.messages.at(0).text;
        const ModelRecord added = m_logic->table().current();
        EXPECT_EQ(added.lumens, 1500);
        const std::string catalogue = m_dir.read("ModelInfo.ini");

        ASSERT_TRUE(restartIn(c.reopenedIn));
        m_logic->modelPicked(m_logic->table().findByName("Typed"));
        const auto opened = m_logic->modelToEdit();
        ASSERT_TRUE(opened && opened->sourceKept);
        const ModelEntryForm& f = opened->form;
        EXPECT_EQ(f.tables.at(0).rows, c.shown.form.tables[0].rows);
        EXPECT_EQ(std::tie(f.panel, f.tables[0].aspect, f.lumens, f.offsetPercent1),
                  std::tie(c.shown.form.panel, c.shown.form.tables[0].aspect, c.shown.form.lumens,
                           c.shown.form.offsetPercent1));
        EXPECT_EQ(evaluateModelEntry(f, m_logic->table(), m_logic->texts(), "Typed").fit.record, added);
        ASSERT_TRUE(m_logic->editModel("Typed", f)) << m_dialogs.messages.at(0).text;
        EXPECT_EQ(m_dir.read("ModelInfo.ini"), catalogue);
    }
    // Both ways of typing give the one line.
    m_dir.write("ModelInfo.ini", TestCatalogue);
    ASSERT_TRUE(restartIn("de"));
    const std::string germanLine = evaluateModelEntry(german.form, m_logic->table(), m_logic->texts()).line;
    ASSERT_TRUE(restartIn("en"));
    EXPECT_EQ(evaluateModelEntry(english.form, m_logic->table(), m_logic->texts()).line, germanLine);
}

// A file kept before the way of writing went with each source: a source is read in the first way
// that gives its line back, and one that none gives back opens as it was typed.
TEST_F(ModelEntryTest, ASourceKeptWithoutItsWayOfWritingIsReadInTheWayThatGivesItsLine) {
    const auto keptWithoutMarker = [&](const char* language) {
        EXPECT_TRUE(restartIn(language));
        m_dir.write("ModelInfo.ini", TestCatalogue);
        m_dir.write("ModelSources.ini", "");
        EXPECT_TRUE(m_logic->addModel(typedIn(language).form));
        const std::string kept = m_dir.read("ModelSources.ini");
        EXPECT_NE(kept.find("decimalSeparator="), std::string::npos);
        const std::string old =
            std::regex_replace(kept, std::regex("(decimal|group)Separator=[^\r]*\r\n"), std::string());
        m_dir.write("ModelSources.ini", old);
        return old;
    };
    // German, reopened in English and in German.
    keptWithoutMarker("de");
    ASSERT_TRUE(restartIn("en"));
    m_logic->modelPicked(m_logic->table().findByName("Typed"));
    auto opened = m_logic->modelToEdit();
    ASSERT_TRUE(opened && opened->sourceKept);
    EXPECT_EQ(opened->form.lumens, "1500");
    EXPECT_EQ(opened->form.offsetPercent1, "12.5");
    EXPECT_EQ(opened->form.tables[0].rows, "Bild\tWeit\tTele\n60\t1.80\t2.71\n80\t2.41\t3.62\n100,3.02,4.53\n");
    ASSERT_TRUE(restartIn("de"));
    m_logic->modelPicked(m_logic->table().findByName("Typed"));
    EXPECT_EQ(m_logic->modelToEdit()->form.tables[0].rows, typedIn("de").form.tables[0].rows);

    // English in English: as typed; a source whose figures no longer give its line: as typed too.
    const std::string old = keptWithoutMarker("en");
    EXPECT_EQ(m_logic->modelToEdit()->form.lumens, "1,500");
    m_dir.write("ModelSources.ini", replaceText(old, "60\\t1.80", "60\\t1.90"));
    ASSERT_TRUE(restartIn("de"));
    m_logic->modelPicked(m_logic->table().findByName("Typed"));
    opened = m_logic->modelToEdit();
    ASSERT_TRUE(opened && opened->sourceKept);
    EXPECT_EQ(opened->form.lumens, "1,500");
    EXPECT_NE(opened->form.tables[0].rows.find("60\t1.90"), std::string::npos);
    // A file read and written again keeps the old source as it was.
    ASSERT_TRUE(m_logic->addModel(pastedForm("Another")));
    EXPECT_NE(m_dir.read("ModelSources.ini").find("lumens=1,500\r\n"), std::string::npos);
}

TEST_F(ModelEntryTest, AModelWithoutAKeptSourceOpensWithItsLinesFigures) {
    m_logic->modelPicked(WideOnlyRow);
    const auto opened = m_logic->modelToEdit();
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->sourceKept);
    EXPECT_FALSE(m_dir.exists("ModelSources.ini"));
    ModelEntryForm form = opened->form;
    const ModelEntryReport report = evaluateModelEntry(form, m_logic->table(), m_logic->texts(), "WideOnly");
    ASSERT_TRUE(report.usable()) << report.refusal();
    EXPECT_EQ(report.line, "WideOnly,40,300,0,0,0.5,0,0,0,0.5,0,0,0");
    // Replacing it with its own figures leaves the catalogue as it was, and keeps its source.
    ASSERT_TRUE(m_logic->editModel("WideOnly", form));
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_TRUE(m_logic->modelToEdit()->sourceKept);
}

// The shipped catalogue's lines differ between their ends in limits and offsets; a form made from
// a line shows one of each, and the rest must stay as the line has them.
class ShippedModelEditTest : public LogicTest {
protected:
    void SetUp() override {
        LogicTest::SetUp();
        m_shipped = readFile(shippedFile("ModelInfo.ini"));
        m_dir.write("ModelInfo.ini", m_shipped);
        ASSERT_TRUE(start());
    }
    std::string m_shipped;
};

TEST_F(ShippedModelEditTest, ReplaceWithTheFieldsAsOpenedGivesBackEveryLineByteForByte) {
    const int count = m_logic->table().modelCount();
    ASSERT_GT(count, 5);
    for (int row = 0; row < count; ++row) {
        const std::string name = m_logic->table().row(row).modelName;
        SCOPED_TRACE(name);
        m_logic->modelPicked(row);
        m_dir.write("ModelSources.ini", "");  // opened from the line, not from the last Replace
        const auto opened = m_logic->modelToEdit();
        ASSERT_TRUE(opened);
        ASSERT_EQ(opened->name, name);
        ASSERT_FALSE(opened->sourceKept);
        EXPECT_EQ(evaluateModelEntry(opened->form, m_logic->table(), m_logic->texts(), name).fit.record,
                  m_logic->table().row(row));
        ASSERT_TRUE(m_logic->editModel(name, opened->form)) << m_dialogs.messages.at(0).text;
        EXPECT_EQ(m_dir.read("ModelInfo.ini"), m_shipped);
    }
}

// In a comma language the fields opened from a line show decimal commas, and still give the line back.
TEST_F(ShippedModelEditTest, InGermanTheFieldsOpenedShowDecimalCommasAndGiveBackEveryLine) {
    m_logic->shutDown();
    m_dir.write("Language.ini", readFile(shippedFile("Language.de.ini")));
    m_view = HeadlessView{};
    ASSERT_TRUE(start());
    for (int row = 0; row < m_logic->table().modelCount(); ++row) {
        const std::string name = m_logic->table().row(row).modelName;
        SCOPED_TRACE(name);
        m_logic->modelPicked(row);
        m_dir.write("ModelSources.ini", "");
        const auto opened = m_logic->modelToEdit();
        ASSERT_TRUE(opened);
        const std::string& rows = opened->form.tables.at(0).rows;
        EXPECT_FALSE(std::regex_search(rows, std::regex(R"(\d\.\d)"))) << rows;
        ASSERT_TRUE(m_logic->editModel(name, opened->form)) << m_dialogs.messages.at(0).text;
        EXPECT_EQ(m_dir.read("ModelInfo.ini"), m_shipped);
    }
}

TEST_F(ShippedModelEditTest, AChangedFieldChangesOnlyWhatItGoverns) {
    // The model's line, and the record its opened fields give with one change.
    const auto line = [&](const std::string& name) { return m_logic->table().row(m_logic->table().findByName(name)); };
    const auto edited = [&](const std::string& name, const auto& change) {
        m_logic->modelPicked(m_logic->table().findByName(name));
        ModelEntryForm form = m_logic->modelToEdit()->form;
        change(form);
        const ModelEntryReport report = evaluateModelEntry(form, m_logic->table(), m_logic->texts(), name);
        EXPECT_TRUE(report.usable()) << report.refusal();
        return report.fit.record.value_or(ModelRecord{});
    };

    // The convention turns every offset of both ends; limits and distances stay.
    ModelRecord turned = line("Brightfield BF-7");
    for (double* f :
         {&turned.wideOffsetFactor1, &turned.teleOffsetFactor1, &turned.wideOffsetFactor2, &turned.teleOffsetFactor2}) {
        *f = *f == 0 ? 0 : -*f;
    }
    EXPECT_EQ(edited("Brightfield BF-7", [](ModelEntryForm& f) { f.convention = OffsetConvention::AboveBottomEdge; }),
              turned);
    EXPECT_NE(modelLine(turned).find(",-0.55,-0.1,0,-0.45,"), std::string::npos) << modelLine(turned);

    // The first offset typed anew is both ends'; the second stays each end's own.
    ModelRecord offset = line("Brightfield BF-7");
    offset.wideOffsetFactor1 = offset.teleOffsetFactor1 = 0.3;
    EXPECT_EQ(edited("Brightfield BF-7", [](ModelEntryForm& f) { f.offsetPercent1 = "30"; }), offset);

    // The smallest screen typed anew is both ends'; each end keeps its own largest (300 and 250).
    ModelRecord smaller = line("Lumora LX-200");
    smaller.wideMinDiagonal = smaller.teleMinDiagonal = 25;
    EXPECT_EQ(edited("Lumora LX-200", [](ModelEntryForm& f) { f.minDiagonal = "25"; }), smaller);

    // A TELE-only lens: the convention turns its TELE offset; its WIDE end stays absent.
    ModelRecord tele = line("Lumora LX-500T");
    tele.teleOffsetFactor1 = -0.1;
    EXPECT_EQ(edited("Lumora LX-500T", [](ModelEntryForm& f) { f.convention = OffsetConvention::AboveBottomEdge; }),
              tele);
    EXPECT_EQ(modelLine(tele), "Lumora LX-500T,0,0,60,300,0,0,0.5208,1,0,-0.1,0,0,,5000");

    // Added as another model, the fields are both ends' figures.
    m_logic->modelPicked(m_logic->table().findByName("Lumora LX-200"));
    ModelEntryForm added = m_logic->modelToEdit()->form;
    added.name = "Copy";
    const ModelRecord copy = *evaluateModelEntry(added, m_logic->table(), m_logic->texts()).fit.record;
    EXPECT_EQ(copy.teleMaxDiagonal, 300);
}

TEST_F(ModelEntryTest, AFormThatMakesNoModelIsRefusedAndTheDiskKeepsItsCatalogue) {
    struct Case {
        const char* what;
        ModelEntryForm form;
        const char* reason;
    };
    ModelEntryForm oneRow = pastedForm("One"), badRow = pastedForm("Bad"), ratio = pastedForm("Ratio");
    oneRow.tables[0].rows = "100 3.02 4.53\n";
    badRow.tables[0].rows = PastedTable + "250 7.58 eleven\n";
    ratio.source = ModelSource::ThrowRatio;
    ratio.wideThrow = "1.5";
    const Case cases[] = {
        {"a duplicate name", pastedForm("Both"), "already lists a model named \"Both\""},
        {"a comma in the name", pastedForm("A,B"), "comma"},
        {"no name", pastedForm(" "), "needs a name"},
        {"one row", oneRow, "two or more"},
        {"a row that isn't numbers", badRow, "line 7: not a number: \"eleven\""},
        {"a throw ratio without the screens", ratio, "smallest and largest screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_dialogs.messages.clear();
        EXPECT_FALSE(m_logic->addModel(c.form));
        ASSERT_EQ(m_dialogs.messages.size(), 1u);
        EXPECT_EQ(m_dialogs.messages[0].text.rfind("The model can't be added: ", 0), 0u);
        EXPECT_NE(m_dialogs.messages[0].text.find(c.reason), std::string::npos) << m_dialogs.messages[0].text;
        expectDiskUnchanged();
        EXPECT_EQ(m_view.modelList.size(), 5u);
    }
}

TEST_F(ModelEntryTest, RemoveAsksFirstAndKeepsTheLineInTheBackup) {
    // The list index counts from 0, so this is WideOnly.
    m_logic->modelPicked(1);
    m_logic->removeSelectedModel();  // answered no
    ASSERT_EQ(m_dialogs.questions.size(), 1u);
    EXPECT_NE(m_dialogs.questions[0].find("\"WideOnly\""), std::string::npos);
    expectDiskUnchanged();

    m_dialogs.confirmations.push_back(true);
    m_logic->removeSelectedModel();
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(m_view.modelList, (std::vector<std::string>{"Both", "TeleOnly", "ZeroSlope", "NoEnds"}));
    // The index stays at 1, where TeleOnly has moved up into the gap.
    EXPECT_EQ(m_view.listIndex, 1);
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);
    EXPECT_EQ(m_dir.read("ModelInfo.ini").find("WideOnly"), std::string::npos);
}

TEST_F(ModelEntryTest, TheLastModelAndARowFromACalculationFileStay) {
    m_dir.write("ModelInfo.ini", "Model\r\nOnly,40,300,0,0,0.5,0,0,0,0,0,0,0\r\n");
    ASSERT_TRUE(start());
    // A yes is ready, so it is the rule about the last model that stops the removal, before any
    // question is asked.
    m_dialogs.confirmations.push_back(true);
    m_logic->removeSelectedModel();
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].text, "The last model can't be removed: a catalogue needs one.");
    EXPECT_TRUE(m_dialogs.questions.empty());

    // A calculation file brings back a model the catalogue file no longer has.
    m_dir.write("ModelInfo.ini", TestCatalogue);
    ASSERT_TRUE(start());
    // Both is saved in a calculation, then removed from the catalogue; opening the calculation
    // puts it back at the end of the list, though ModelInfo.ini has no line for it.
    m_dialogs.fileAnswers.push_back(m_dir.file("both.cf"));
    m_logic->menuSaveAs();
    m_dialogs.confirmations.push_back(true);
    m_logic->removeSelectedModel();
    m_dialogs.fileAnswers.push_back(m_dir.file("both.cf"));
    const Failure opened = m_logic->openCalculation();
    ASSERT_FALSE(opened) << opened->description;
    ASSERT_EQ(m_view.modelList.back(), "Both");
    // Read after the first removal, as the second must leave exactly this text.
    const std::string catalogue = m_dir.read("ModelInfo.ini");
    m_dialogs.messages.clear();
    m_logic->removeSelectedModel();
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_NE(m_dialogs.messages[0].text.find("not a line of ModelInfo.ini"), std::string::npos);
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), catalogue);
}

// The lens axis inside the image: the boxes and the printed details keep the minus sign.
TEST_F(ModelEntryTest, ANegativeOffsetKeepsItsSignInTheBoxesAndTheDetails) {
    m_dir.write("ModelInfo.ini", "Model\r\nInside,40,300,0,0,0.5,0,0,0,-0.1,0,-0.3,0\r\n");
    ASSERT_TRUE(start());
    type(Box::Diagonal, "100");
    // The 100-inch screen is 60 high: -0.1 x 60 = -6.0 and -0.3 x 60 = -18.0.
    EXPECT_EQ(m_view.offsets, (std::array<std::string, 2>{"-6.0", "-18.0"}));
    const auto details = printDetails(*m_logic, "24/12/2026");
    // Finds the line by its value, so the test doesn't depend on the label or the place of the
    // line.
    const auto offsets = std::find_if(details.begin(), details.end(),
                                      [](const DetailLine& l) { return l.value.rfind("-6.0 ", 0) == 0; });
    ASSERT_NE(offsets, details.end());
    EXPECT_NE(offsets->value.find("~ -18.0 "), std::string::npos) << offsets->value;
    // -6.0 inches are -15.24 cm; the sign has to survive the conversion as well.
    EXPECT_NE(offsets->value.find("-15.2"), std::string::npos) << offsets->value;  // centimeters
}

}  // namespace
}  // namespace pdc::testing
