#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/data_folder.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

class DataFolderTest : public ::testing::Test {
protected:
    testing::TempDir program, user;
    void SetUp() override {
        program.write("ModelInfo.ini", "shipped catalogue\r\n");
        program.write("Language.ini", "shipped language\r\n");
    }
    std::string userFolder() const { return user.file("data/projection-distance-calculator"); }
};

TEST_F(DataFolderTest, WritableProgramFolderIsUsedAsItIs) {
    EXPECT_EQ(ChooseDataFolder(program.path(), userFolder()), program.path());
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
}

TEST_F(DataFolderTest, UserFolderIsMadeAndSeededWithTheShippedFiles) {
    EXPECT_EQ(SeededUserFolder(program.path(), userFolder()), userFolder());
    EXPECT_EQ(testing::ReadFile(userFolder() + "/ModelInfo.ini"), "shipped catalogue\r\n");
    EXPECT_EQ(testing::ReadFile(userFolder() + "/Language.ini"), "shipped language\r\n");
}

TEST_F(DataFolderTest, FilesTheUserAlreadyHasAreKeptAndOnlyMissingOnesCopied) {
    std::filesystem::create_directories(userFolder());
    user.write("data/projection-distance-calculator/ModelInfo.ini", "installed by the user\r\n");
    EXPECT_EQ(SeededUserFolder(program.path(), userFolder()), userFolder());
    EXPECT_EQ(testing::ReadFile(userFolder() + "/ModelInfo.ini"), "installed by the user\r\n");
    EXPECT_EQ(testing::ReadFile(userFolder() + "/Language.ini"), "shipped language\r\n");
}

TEST_F(DataFolderTest, ProgramFolderWhenTheUserFolderCantBeMadeOrSeeded) {
    user.write("data", "a file where the folder should be");
    EXPECT_EQ(SeededUserFolder(program.path(), userFolder()), program.path());
    EXPECT_EQ(SeededUserFolder(program.path(), ""), program.path());

    testing::TempDir empty;
    EXPECT_EQ(SeededUserFolder(empty.path(), user.file("other")), empty.path());
    EXPECT_FALSE(std::filesystem::exists(user.file("other/ModelInfo.ini")));
}

TEST(DefaultUserDataFolder, FollowsTheXdgDataHome) {
    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const std::string home = oldHome ? oldHome : "", data = oldData ? oldData : "";
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DefaultUserDataFolder(), "/srv/data/projection-distance-calculator");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DefaultUserDataFolder(), "/home/ann/.local/share/projection-distance-calculator");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultUserDataFolder(), "/home/ann/.local/share/projection-distance-calculator");
    oldHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
    oldData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace pdc
