#include "behaviour/model_entry.h"

#include <algorithm>

#include "common/text_file.h"
#include "support/logic_fixture.h"
#include "support/spawned_program.h"

namespace pdc::testing {
namespace {

const std::string Extra = "Extra,40,200,40,200,0.5,0,0.4,0,0.1,0.1,0,0\r\n";

// A catalogue's text without one model's line.
std::string without(const std::string& name, std::string text = TestCatalogue) {
    const auto at = text.find("\r\n" + name + ",") + 2;
    return text.erase(at, text.find("\r\n", at) + 2 - at);
}

ModelEntryForm ratioForm(const std::string& name) {
    ModelEntryForm form;
    form.name = name;
    form.source = ModelSource::ThrowRatio;
    form.wideThrow = "1.5";
    form.minDiagonal = "40";
    form.maxDiagonal = "300";
    return form;
}

// projcalc started with the arguments, its output thrown away.
pid_t startProjcalc(std::vector<std::string> args) { return startProgram(PROJCALC, std::move(args)); }

bool exitedWithZero(pid_t pid) { return exitStatus(pid) == 0; }

class CatalogueWritersTest : public StartedLogicTest {
protected:
    // Another program replaces the catalogue file, as every writer does: a new file renamed over it.
    void otherWriter(const std::string& text) { ASSERT_FALSE(writeFileAtomically(m_dir.file("ModelInfo.ini"), text)); }
};

// Another writer's change reaches the window when it next looks at the catalogue; the selected
// model stays selected, with its figures, wherever it moved, and only a model that is gone gives
// way to the first one.
TEST_F(CatalogueWritersTest, AnotherWritersChangeIsTakenKeepingTheSelection) {
    m_logic->modelPicked(TeleOnlyRow);
    type(Box::Diagonal, "100");
    const Boxes shown = boxes();

    otherWriter(without("Both") + Extra);
    EXPECT_EQ(m_view.modelList.size(), 5u) << "nothing is read before the window looks";
    m_logic->followCatalogueFile();
    EXPECT_EQ(m_view.modelList, (std::vector<std::string>{"WideOnly", "TeleOnly", "ZeroSlope", "NoEnds", "Extra"}));
    EXPECT_EQ(m_view.listIndex, 1);
    EXPECT_EQ(m_logic->table().current().modelName, "TeleOnly");
    EXPECT_EQ(boxes(), shown);

    // A pick from the list as it was shown picks the model it showed.
    otherWriter("Model\r\n" + Extra + without("Both").substr(TestCatalogue.find("\r\n") + 2));
    m_logic->modelPicked(0);  // "WideOnly" in the list on show
    EXPECT_EQ(m_logic->table().current().modelName, "WideOnly");
    EXPECT_EQ(m_view.modelList.front(), "Extra");

    otherWriter(without("WideOnly"));
    m_logic->followCatalogueFile();
    EXPECT_EQ(m_view.listIndex, 0);
    EXPECT_EQ(m_logic->table().current().modelName, "Both");
    EXPECT_EQ(m_logic->state().screenDiagonal, 300) << "the first model at its largest screen";
    EXPECT_TRUE(m_dialogs.messages.empty()) << messageTexts().front();

    // A broken file is reported once, and the window keeps what it has.
    otherWriter("Model\r\nHalf,40,\r\n");
    m_logic->followCatalogueFile();
    m_logic->followCatalogueFile();
    EXPECT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_view.modelList.size(), 4u);
}

// Add and Remove apply to the file as it is under the lock: what another writer added stays, and
// a name another writer took meanwhile is refused.
TEST_F(CatalogueWritersTest, AddAndRemoveApplyToTheFileAsItIsNow) {
    otherWriter(TestCatalogue + Extra);
    ASSERT_TRUE(m_logic->addModel(ratioForm("Mine")));
    EXPECT_EQ(m_view.modelList.back(), "Mine");
    EXPECT_NE(m_dir.read("ModelInfo.ini").find(Extra), std::string::npos);

    m_logic->modelPicked(WideOnlyRow);
    otherWriter(without("Both") + Extra);
    m_dialogs.confirmations.push_back(true);
    m_logic->removeSelectedModel();
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), without("WideOnly", without("Both")) + Extra);
    EXPECT_EQ(m_logic->table().current().modelName, "TeleOnly");
}

// The window's behaviour adds models while projcalc processes add theirs: every one is there.
TEST_F(CatalogueWritersTest, TheWindowAddingWhileProjcalcAddsLosesNothing) {
    std::vector<pid_t> adds;
    for (int i = 0; i < 10; ++i) {
        adds.push_back(
            startProjcalc({"model", "--name", "P" + std::to_string(i), "--wide-throw", "1.5", "--min-diagonal", "40",
                           "--max-diagonal", "300", "--folder", m_dir.path(), "--add"}));
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(m_logic->addModel(ratioForm("W" + std::to_string(i))));
    for (pid_t pid : adds) EXPECT_TRUE(exitedWithZero(pid));
    EXPECT_TRUE(m_dialogs.messages.empty()) << messageTexts().front();
    m_logic->followCatalogueFile();
    std::vector<std::string> names = m_view.modelList;
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {"Both", "NoEnds", "TeleOnly", "WideOnly", "ZeroSlope"};
    for (int i = 0; i < 10; ++i) expected.push_back("P" + std::to_string(i));
    for (int i = 0; i < 5; ++i) expected.push_back("W" + std::to_string(i));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // Every added model's source is kept, whoever added it.
    for (const std::string& name : expected) {
        if (name.size() != 2) continue;  // P0 to P9, W0 to W4
        m_logic->modelPicked(m_logic->table().findByName(name));
        EXPECT_TRUE(m_logic->modelToEdit()->sourceKept) << name;
    }
}

// projcalc keeps the source of a model it adds as the window does: Edit model reopens the table
// file's rows and the options, and Replace without a change leaves the catalogue's bytes.
TEST_F(CatalogueWritersTest, EditModelReopensWhatProjcalcAddedAndReplacesItUnchanged) {
    const std::string rows =
        "Size,WIDE (m),TELE (m),centre above (m)\n152cm,1.80,2.71,0.08\n203cm,2.41,3.62,0.10\n"
        "254cm,3.02,4.53,0.13\n";
    ASSERT_TRUE(exitedWithZero(startProjcalc({"model",
                                              "--name",
                                              "From a file",
                                              "--panel",
                                              "16:9",
                                              "--lumens",
                                              "3500",
                                              "--table",
                                              m_dir.write("t.csv", rows),
                                              "--table-aspect",
                                              "16:9",
                                              "--distance-unit",
                                              "m",
                                              "--size-unit",
                                              "cm",
                                              "--offset-column",
                                              "above",
                                              "--folder",
                                              m_dir.path(),
                                              "--add"})));
    ASSERT_TRUE(exitedWithZero(startProjcalc({"model", "--name", "Tele only", "--tele-throw", "2", "--min-diagonal",
                                              "40", "--max-diagonal", "200", "--folder", m_dir.path(), "--add"})));
    m_logic->followCatalogueFile();
    const std::string catalogue = m_dir.read("ModelInfo.ini");
    EXPECT_NE(catalogue.find("\r\nTele only,0,0,40,200,0,0,0.625,0,0,0,0,0\r\n"), std::string::npos) << catalogue;

    m_logic->modelPicked(m_logic->table().findByName("From a file"));
    const auto opened = m_logic->modelToEdit();
    ASSERT_TRUE(opened && opened->sourceKept);
    EXPECT_EQ(opened->form.tables.at(0).rows, rows);
    EXPECT_EQ(opened->form.tables[0].aspect, "16:9");
    EXPECT_EQ(opened->form.panel, "16:9");
    EXPECT_EQ(opened->form.lumens, "3500");
    EXPECT_EQ(opened->form.sizeUnit, TableUnit::Centimeters);
    EXPECT_EQ(opened->form.offsets, OffsetSource::TableColumn);
    EXPECT_EQ(opened->form.convention, OffsetConvention::AboveBottomEdge);
    ASSERT_TRUE(m_logic->editModel("From a file", opened->form)) << messageTexts().front();
    m_logic->modelPicked(m_logic->table().findByName("Tele only"));
    const auto tele = m_logic->modelToEdit();
    ASSERT_TRUE(tele && tele->sourceKept);
    EXPECT_EQ(tele->form.source, ModelSource::ThrowRatio);
    EXPECT_EQ(tele->form.wideThrow, "");
    EXPECT_EQ(tele->form.teleThrow, "2");
    ASSERT_TRUE(m_logic->editModel("Tele only", tele->form)) << messageTexts().front();
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), catalogue);

    // In German its numbers open in German's way, the rows split by commas now split by tabs, and
    // still give the same line.
    ASSERT_TRUE(exitedWithZero(startProjcalc(
        {"model", "--name", "Again", "--lumens", "3500", "--table", m_dir.file("t.csv"), "--table-aspect", "16:9",
         "--distance-unit", "m", "--size-unit", "cm", "--offset-column", "above", "--folder", m_dir.path(), "--add"})));
    ASSERT_TRUE(restartIn("de"));
    const std::string withAgain = m_dir.read("ModelInfo.ini");
    m_logic->modelPicked(m_logic->table().findByName("Again"));
    const auto german = m_logic->modelToEdit();
    ASSERT_TRUE(german && german->sourceKept);
    EXPECT_EQ(german->form.tables.at(0).rows,
              "Size,WIDE (m),TELE (m),centre above (m)\n152cm\t1,80\t2,71\t0,08\n203cm\t2,41\t3,62\t0,10\n"
              "254cm\t3,02\t4,53\t0,13\n");
    ASSERT_TRUE(m_logic->editModel("Again", german->form)) << messageTexts().front();
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), withAgain);
}

}  // namespace
}  // namespace pdc::testing
