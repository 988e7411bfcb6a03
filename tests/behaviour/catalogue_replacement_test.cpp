#include "behaviour/logic_fixture.h"

#include <filesystem>

namespace pdc::testing {
namespace {

const std::string OtherCatalogue =
    "Model\r\n"
    "Other A,40,200,40,200,0.5,0,0.4,0,0.1,0.1,0,0\r\n"
    "Other B,40,200,40,200,0.5,0,0.4,0,0.1,0.1,0,0\r\n";

class CatalogueReplacementTest : public LogicTest {
protected:
    void SetUp() override {
        LogicTest::SetUp();
        ASSERT_TRUE(start());
        m_other.write("other.ini", OtherCatalogue);
        m_other.write("empty.ini", "Model\r\n");
        m_other.write("empty2.ini", "Header only\r\n");
        m_other.write("short.ini", "Model\r\nBad,1,2,3\r\n");
    }
    void choose(const std::string& path) {
        m_dialogs.fileAnswers.push_back(path);
        m_logic->replaceModelInfo();
    }

    TempDir m_other;
};

TEST_F(CatalogueReplacementTest, CancelChangesNothing) {
    choose("");
    EXPECT_EQ(m_dialogs.filtersAsked.back().description, "ModelFile (*.ini)");
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_FALSE(m_dir.exists("~tmp.ini"));
    EXPECT_EQ(m_view.modelList.size(), 5u);
}

TEST_F(CatalogueReplacementTest, AValidFileBecomesTheCatalogueAndTheOldOneTheBackup) {
    m_logic->optionClicked(OptionGroup::Units, 1);
    m_logic->optionClicked(OptionGroup::Aspect, 1);
    choose(m_other.file("other.ini"));
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), OtherCatalogue);
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);
    EXPECT_FALSE(m_dir.exists("~tmp.ini"));
    EXPECT_EQ(m_view.modelList, (std::vector<std::string>{"Other A", "Other B"}));
    EXPECT_EQ(m_view.listIndex, 0);
    EXPECT_EQ(m_logic->state().screenDiagonal, 200);
    EXPECT_EQ(m_logic->state().unitIndex, 1);
    EXPECT_EQ(m_logic->selectedOption(OptionGroup::Aspect), 1);
    EXPECT_TRUE(m_logic->loaded);
    EXPECT_EQ(m_view.title, "Projection Distance Calculator");
}

TEST_F(CatalogueReplacementTest, FilesWithoutModelsAreRejectedEachNamingItself) {
    type(1, "100");
    choose(m_other.file("empty.ini"));
    choose(m_other.file("empty2.ini"));
    ASSERT_EQ(m_dialogs.messages.size(), 2u);
    EXPECT_EQ(m_dialogs.messages[0].text,
              "The file " + m_other.file("empty.ini") + " holds no projector model. The model list stays as it was.");
    EXPECT_NE(m_dialogs.messages[1].text.find(m_other.file("empty2.ini")), std::string::npos);
    EXPECT_EQ(m_dialogs.messages[1].icon, MessageIcon::None);
    EXPECT_NE(m_logic->texts().noModelsText.find("%1"), std::string::npos);
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_FALSE(m_dir.exists("OLD.ini"));
    EXPECT_EQ(m_dir.read("~tmp.ini"), "Header only\r\n");
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_EQ(m_logic->state().screenDiagonal, 300);  // first model at its largest screen
}

TEST_F(CatalogueReplacementTest, ChoosingTheCurrentFileOrTheBackup) {
    choose(m_dir.file("ModelInfo.ini"));
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);

    choose(m_other.file("other.ini"));
    choose(m_dir.file("OLD.ini"));  // swaps the two catalogues
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_dir.read("OLD.ini"), OtherCatalogue);
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_TRUE(m_dialogs.messages.empty());
}

TEST_F(CatalogueReplacementTest, ChoosingTheTrialCopyItselfFailsAndChangesNothing) {
    choose(m_other.file("empty.ini"));  // leaves ~tmp.ini behind
    m_dialogs.messages.clear();
    choose(m_dir.file("~tmp.ini"));
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].text.rfind("Err : 53\r\n", 0), 0u);
    EXPECT_EQ(m_dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_TRUE(m_logic->loaded);
}

TEST_F(CatalogueReplacementTest, AnUnloadableFileLeavesThePreviousCatalogueRunning) {
    m_logic->modelPicked(TeleOnlyRow);
    choose(m_other.file("short.ini"));
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].text.rfind("Err : 9\r\n", 0), 0u);
    EXPECT_FALSE(m_dialogs.ended);
    EXPECT_TRUE(m_logic->loaded);
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_EQ(m_view.listIndex, 0);
    EXPECT_EQ(boxes(), (Boxes{"600", "300", "240", "180"}));
}

TEST_F(CatalogueReplacementTest, ARenameFailureKeepsDiskAndMemoryInAgreement) {
    // A non-empty folder named OLD.ini cannot be deleted as a file.
    std::filesystem::create_directory(m_dir.file("OLD.ini"));
    m_dir.write("OLD.ini/keep", "x");
    choose(m_other.file("other.ini"));
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_FALSE(m_dialogs.ended);
    EXPECT_TRUE(m_logic->loaded);
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_EQ(m_view.listIndex, 0);
}

}  // namespace
}  // namespace pdc::testing
