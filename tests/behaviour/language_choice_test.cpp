#include <filesystem>

#include "language/language_file.h"
#include "support/logic_fixture.h"

namespace pdc::testing {
namespace {

std::string shippedGerman() { return readFile(shippedFile("Language.de.ini")); }

// The data folder is the program's; the shipped languages sit in a folder of their own.
class LanguageChoiceTest : public LogicTest {
protected:
    void SetUp() override {
        LogicTest::SetUp();
        m_shipped.write("Language.ini", readFile(shippedFile("Language.ini")));
        m_shipped.write("Language.de.ini", shippedGerman());
        ASSERT_TRUE(start());
    }
    bool start() {
        m_logic = std::make_unique<MainLogic>(m_view, m_dialogs);
        m_logic->setShippedFolder(m_shipped.path());
        return m_logic->startUp(m_dir.path());
    }
    TempDir m_shipped;
};

// A data file that links to a shipped one is replaced, link and all; the shipped file stays. A link
// elsewhere is the user's own arrangement and is still written through.
TEST_F(LanguageChoiceTest, AShippedFileIsNeverWrittenThroughALink) {
    const std::string english = m_shipped.read("Language.ini");
    std::filesystem::remove(m_dir.file("Language.ini"));
    std::filesystem::create_symlink(m_shipped.file("Language.ini"), m_dir.file("Language.ini"));
    ASSERT_TRUE(start());
    ASSERT_EQ(m_logic->chooseLanguage("de"), std::nullopt);
    EXPECT_EQ(m_shipped.read("Language.ini"), english);
    EXPECT_FALSE(std::filesystem::is_symlink(m_dir.file("Language.ini")));
    EXPECT_EQ(m_dir.read("Language.ini"), shippedGerman());

    const TempDir mine;
    mine.write("Language.ini", english);
    std::filesystem::remove(m_dir.file("Language.ini"));
    std::filesystem::create_symlink(mine.file("Language.ini"), m_dir.file("Language.ini"));
    ASSERT_EQ(m_logic->chooseLanguage("de"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir.file("Language.ini")));
    EXPECT_EQ(mine.read("Language.ini"), shippedGerman());
}

TEST_F(LanguageChoiceTest, ListsTheShippedLanguagesThatAreThereInMenuOrder) {
    m_shipped.write("Language.es.ini", "[Language]\r\n");
    std::vector<std::string> names;
    for (const ShippedLanguage& l : m_logic->shippedLanguages()) names.emplace_back(l.name);
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Deutsch", "Español"}));
    EXPECT_EQ(m_logic->texts().text(LanguageNameText), "English");
}

TEST_F(LanguageChoiceTest, ChoosingInstallsTheFileAndAppliesItAtOnce) {
    // A calculation is open: the title keeps its file name.
    m_dialogs.fileAnswers.push_back(m_dir.file("Hall 2.cf"));
    ASSERT_EQ(m_logic->saveCalculation({}), std::nullopt);
    const int drawsBefore = m_view.isometricDraws;

    ASSERT_EQ(m_logic->chooseLanguage("de"), std::nullopt);
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(m_dir.read("Language.ini"), shippedGerman());
    EXPECT_EQ(m_view.captions.text(LanguageNameText), "Deutsch");
    EXPECT_EQ(m_view.captions.caption(Caption::Distance), "Projektions-\r\nabstand");
    EXPECT_EQ(m_view.title, "Projektionsabstandsrechner [Hall 2]");
    EXPECT_GT(m_view.isometricDraws, drawsBefore);  // the layout follows the captions' sizes
    // The range messages come from the new templates.
    type(Box::Diagonal, "999");
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0], "Die Bildgröße liegt über dem Maximum dieses Modells von 300 Zoll.");

    // The next start reads the installed file.
    m_view = HeadlessView{};
    ASSERT_TRUE(start());
    EXPECT_EQ(m_view.title, "Projektionsabstandsrechner");
    // English again is the shipped English file, whatever Language.ini held.
    ASSERT_EQ(m_logic->chooseLanguage("en"), std::nullopt);
    EXPECT_EQ(m_dir.read("Language.ini"), readFile(shippedFile("Language.ini")));
    EXPECT_EQ(m_view.title, "Projection Distance Calculator");
}

TEST_F(LanguageChoiceTest, AFileThatCantBeUsedIsReportedAndChangesNothing) {
    const std::string before = m_dir.read("Language.ini");
    const std::string german = shippedGerman();
    m_shipped.write("Language.fr.ini", german.substr(0, german.find("LBL21")));
    struct Case {
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"fr", "lacks the key LBL21"}, {"es", "Err : 53"},  // not shipped here
    };
    for (const Case& c : cases) {
        m_dialogs.messages.clear();
        EXPECT_TRUE(m_logic->chooseLanguage(c.code).has_value()) << c.code;
        ASSERT_EQ(m_dialogs.messages.size(), 1u) << c.code;
        EXPECT_NE(m_dialogs.messages[0].text.find(c.message), std::string::npos) << m_dialogs.messages[0].text;
        EXPECT_EQ(m_dialogs.messages[0].icon, MessageIcon::Critical);
        EXPECT_EQ(m_dir.read("Language.ini"), before);
        EXPECT_EQ(m_logic->texts().text(LanguageNameText), "English");
        EXPECT_FALSE(m_dialogs.ended);
    }
    // The data folder can't take the file: the one in use stays whole.
    std::filesystem::remove(m_dir.file("Language.ini"));
    std::filesystem::create_directory(m_dir.file("Language.ini"));
    m_dialogs.messages.clear();
    EXPECT_TRUE(m_logic->chooseLanguage("de").has_value());
    EXPECT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_logic->texts().text(LanguageNameText), "English");
}

TEST_F(LanguageChoiceTest, ABrokenLanguageFileStillStopsTheStart) {
    m_dir.write("Language.ini", shippedGerman().substr(0, 200));
    m_view = HeadlessView{};
    EXPECT_FALSE(start());
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0], LanguageErrorText);
    EXPECT_TRUE(m_dialogs.ended);
}

}  // namespace
}  // namespace pdc::testing
