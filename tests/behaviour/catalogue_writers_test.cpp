#include "behaviour/model_entry.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "common/text_file.h"
#include "support/logic_fixture.h"

extern char** environ;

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
        std::vector<std::string> args = {PROJCALC,         "model", "--name",         "P" + std::to_string(i),
                                         "--wide-throw",   "1.5",   "--min-diagonal", "40",
                                         "--max-diagonal", "300",   "--folder",       m_dir.path(),
                                         "--add"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, PROJCALC, &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        adds.push_back(pid);
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(m_logic->addModel(ratioForm("W" + std::to_string(i))));
    for (pid_t pid : adds) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(m_dialogs.messages.empty()) << messageTexts().front();
    m_logic->followCatalogueFile();
    std::vector<std::string> names = m_view.modelList;
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {"Both", "NoEnds", "TeleOnly", "WideOnly", "ZeroSlope"};
    for (int i = 0; i < 10; ++i) expected.push_back("P" + std::to_string(i));
    for (int i = 0; i < 5; ++i) expected.push_back("W" + std::to_string(i));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace pdc::testing
