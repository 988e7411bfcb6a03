#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/data_folder.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

class DataFolderTest : public ::testing::Test {
protected:
    testing::TempDir m_program, m_user;
    void SetUp() override {
        m_program.write("ModelInfo.ini", "shipped catalogue\r\n");
        m_program.write("Language.ini", "shipped language\r\n");
    }
    std::string userFolder() const { return m_user.file("data/projection-distance-calculator"); }
};

TEST_F(DataFolderTest, WritableProgramFolderIsUsedAsItIs) {
    EXPECT_EQ(chooseDataFolder(m_program.path(), userFolder()), m_program.path());
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
}

TEST_F(DataFolderTest, UserFolderIsMadeAndSeededWithTheShippedFiles) {
    EXPECT_EQ(seededUserFolder(m_program.path(), userFolder()), userFolder());
    EXPECT_EQ(testing::readFile(userFolder() + "/ModelInfo.ini"), "shipped catalogue\r\n");
    EXPECT_EQ(testing::readFile(userFolder() + "/Language.ini"), "shipped language\r\n");
}

TEST_F(DataFolderTest, FilesTheUserAlreadyHasAreKeptAndOnlyMissingOnesCopied) {
    std::filesystem::create_directories(userFolder());
    m_user.write("data/projection-distance-calculator/ModelInfo.ini", "installed by the user\r\n");
    EXPECT_EQ(seededUserFolder(m_program.path(), userFolder()), userFolder());
    EXPECT_EQ(testing::readFile(userFolder() + "/ModelInfo.ini"), "installed by the user\r\n");
    EXPECT_EQ(testing::readFile(userFolder() + "/Language.ini"), "shipped language\r\n");
}

TEST_F(DataFolderTest, ProgramFolderWhenTheUserFolderCantBeMadeOrSeeded) {
    m_user.write("data", "a file where the folder should be");
    EXPECT_EQ(seededUserFolder(m_program.path(), userFolder()), m_program.path());
    EXPECT_EQ(seededUserFolder(m_program.path(), ""), m_program.path());

    testing::TempDir empty;
    EXPECT_EQ(seededUserFolder(empty.path(), m_user.file("other")), empty.path());
    EXPECT_FALSE(std::filesystem::exists(m_user.file("other/ModelInfo.ini")));
}

TEST(DefaultUserDataFolder, FollowsTheXdgDataHome) {
    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const std::string home = oldHome ? oldHome : "", data = oldData ? oldData : "";
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(defaultUserDataFolder(), "/srv/data/projection-distance-calculator");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(defaultUserDataFolder(), "/home/ann/.local/share/projection-distance-calculator");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultUserDataFolder(), "/home/ann/.local/share/projection-distance-calculator");
    oldHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
    oldData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace pdc
