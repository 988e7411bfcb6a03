#include <gtest/gtest.h>

#include <filesystem>

#include "files/print_options.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

TEST(PrintOptions, DefaultLineMovesAndEverythingElseKeepsItsBytes) {
    struct Case {
        const char* before;
        const char* name;
        const char* after;
    };
    const Case cases[] = {
        {"", "alpha", "Default alpha\n"},
        {"Default a&b\n", "alpha", "Dest a&b\nDefault alpha\n"},
        {"# mine\r\nDest alpha sides=two-sided-long-edge\r\nDefault Zeta copies=2\r\n", "alpha",
         "# mine\r\nDefault alpha sides=two-sided-long-edge\r\nDest Zeta copies=2\r\n"},
        {"default alpha\nDest alpha/draft\n", "alpha/draft", "Dest alpha\nDefault alpha/draft\n"},
        {"Dest Zeta", "alpha", "Dest Zeta\nDefault alpha\n"},
        {"Default alpha\n", "alpha", "Default alpha\n"},
        {"Default a&b media=A4\nDest Zeta\n", "", "Dest a&b media=A4\nDest Zeta\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withDefaultDestination(c.before, c.name), c.after) << c.before << " -> " << c.name;
        EXPECT_EQ(defaultDestinationIn(c.after), c.name) << c.after;
    }
}

class DefaultSwitchTest : public ::testing::Test {
protected:
    testing::TempDir m_dir;
    std::string path() const { return m_dir.file(".cups/lpoptions"); }
};

TEST_F(DefaultSwitchTest, GivesBackTheSameBytesOrNoFileAtAll) {
    for (const char* before : {static_cast<const char*>(nullptr), "", "Default a&b\r\nDest alpha media=A4"}) {
        std::filesystem::remove_all(m_dir.file(".cups"));
        if (before) {
            std::filesystem::create_directories(m_dir.file(".cups"));
            m_dir.write(".cups/lpoptions", before);
        }
        DefaultPrinterSwitch change(path());
        ASSERT_FALSE(change.switchTo("alpha"));
        EXPECT_EQ(defaultDestinationIn(testing::readFile(path())), "alpha");
        ASSERT_FALSE(change.switchTo("Zeta"));
        ASSERT_FALSE(change.restore());
        if (before) {
            EXPECT_EQ(testing::readFile(path()), before);
        } else {
            EXPECT_FALSE(std::filesystem::exists(m_dir.file(".cups")));
        }
        EXPECT_FALSE(change.restore());  // once is enough
    }
}

TEST_F(DefaultSwitchTest, OptionsChangedMeanwhileKeepTheChangeAndGetTheirDefaultBack) {
    std::filesystem::create_directories(m_dir.file(".cups"));
    m_dir.write(".cups/lpoptions", "Default a&b\n");
    DefaultPrinterSwitch change(path());
    ASSERT_FALSE(change.switchTo("alpha"));
    m_dir.write(".cups/lpoptions", testing::readFile(path()) + "Dest Zeta copies=3\n");
    ASSERT_FALSE(change.restore());
    EXPECT_EQ(testing::readFile(path()), "Default a&b\nDest alpha\nDest Zeta copies=3\n");
}

TEST_F(DefaultSwitchTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    m_dir.write("not-a-folder", "x");
    DefaultPrinterSwitch change(m_dir.file("not-a-folder/lpoptions"));
    EXPECT_TRUE(change.switchTo("alpha"));
    EXPECT_FALSE(change.switched());
    EXPECT_FALSE(change.restore());
    EXPECT_EQ(m_dir.read("not-a-folder"), "x");
}

}  // namespace
}  // namespace pdc
