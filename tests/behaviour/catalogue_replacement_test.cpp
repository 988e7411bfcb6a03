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
        other.write("other.ini", OtherCatalogue);
        other.write("empty.ini", "Model\r\n");
        other.write("empty2.ini", "Header only\r\n");
        other.write("short.ini", "Model\r\nBad,1,2,3\r\n");
    }
    void choose(const std::string& path) {
        dialogs.fileAnswers.push_back(path);
        logic->replaceModelInfo();
    }

    TempDir other;
};

TEST_F(CatalogueReplacementTest, CancelChangesNothing) {
    choose("");
    EXPECT_EQ(dialogs.filtersAsked.back().description, "ModelFile (*.ini)");
    EXPECT_EQ(dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_FALSE(dir.exists("~tmp.ini"));
    EXPECT_EQ(view.modelList.size(), 5u);
}

TEST_F(CatalogueReplacementTest, AValidFileBecomesTheCatalogueAndTheOldOneTheBackup) {
    logic->optionClicked(OptionGroup::Units, 1);
    logic->optionClicked(OptionGroup::Aspect, 1);
    choose(other.file("other.ini"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dir.read("ModelInfo.ini"), OtherCatalogue);
    EXPECT_EQ(dir.read("OLD.ini"), TestCatalogue);
    EXPECT_FALSE(dir.exists("~tmp.ini"));
    EXPECT_EQ(view.modelList, (std::vector<std::string>{"Other A", "Other B"}));
    EXPECT_EQ(view.listIndex, 0);
    EXPECT_EQ(logic->state().ScreenDiagonal, 200);
    EXPECT_EQ(logic->state().UnitIndex, 1);
    EXPECT_EQ(logic->selectedOption(OptionGroup::Aspect), 1);
    EXPECT_TRUE(logic->Loaded);
    EXPECT_EQ(view.title, "Projection Distance Calculator");
}

TEST_F(CatalogueReplacementTest, FilesWithoutModelsAreRejectedEachNamingItself) {
    type(1, "100");
    choose(other.file("empty.ini"));
    choose(other.file("empty2.ini"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text,
              "The file " + other.file("empty.ini") + " holds no projector model. The model list stays as it was.");
    EXPECT_NE(dialogs.messages[1].text.find(other.file("empty2.ini")), std::string::npos);
    EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::None);
    EXPECT_NE(logic->texts().NoModelsText.find("%1"), std::string::npos);
    EXPECT_EQ(dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_FALSE(dir.exists("OLD.ini"));
    EXPECT_EQ(dir.read("~tmp.ini"), "Header only\r\n");
    EXPECT_EQ(view.modelList.size(), 5u);
    EXPECT_EQ(logic->state().ScreenDiagonal, 300);  // first model at its largest screen
}

TEST_F(CatalogueReplacementTest, ChoosingTheCurrentFileOrTheBackup) {
    choose(dir.file("ModelInfo.ini"));
    EXPECT_EQ(dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(dir.read("OLD.ini"), TestCatalogue);

    choose(other.file("other.ini"));
    choose(dir.file("OLD.ini"));  // swaps the two catalogues
    EXPECT_EQ(dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(dir.read("OLD.ini"), OtherCatalogue);
    EXPECT_EQ(view.modelList.size(), 5u);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CatalogueReplacementTest, ChoosingTheTrialCopyItselfFailsAndChangesNothing) {
    choose(other.file("empty.ini"));  // leaves ~tmp.ini behind
    dialogs.messages.clear();
    choose(dir.file("~tmp.ini"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind("Err : 53\r\n", 0), 0u);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(view.modelList.size(), 5u);
    EXPECT_TRUE(logic->Loaded);
}

TEST_F(CatalogueReplacementTest, AnUnloadableFileLeavesThePreviousCatalogueRunning) {
    logic->modelPicked(TeleOnlyRow);
    choose(other.file("short.ini"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind("Err : 9\r\n", 0), 0u);
    EXPECT_FALSE(dialogs.ended);
    EXPECT_TRUE(logic->Loaded);
    EXPECT_EQ(dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(view.modelList.size(), 5u);
    EXPECT_EQ(view.listIndex, 0);
    EXPECT_EQ(boxes(), (Boxes{"600", "300", "240", "180"}));
}

TEST_F(CatalogueReplacementTest, ARenameFailureKeepsDiskAndMemoryInAgreement) {
    // A non-empty folder named OLD.ini cannot be deleted as a file.
    std::filesystem::create_directory(dir.file("OLD.ini"));
    dir.write("OLD.ini/keep", "x");
    choose(other.file("other.ini"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_FALSE(dialogs.ended);
    EXPECT_TRUE(logic->Loaded);
    EXPECT_EQ(dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(view.modelList.size(), 5u);
    EXPECT_EQ(view.listIndex, 0);
}

}  // namespace
}  // namespace pdc::testing
