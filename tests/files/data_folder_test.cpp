/*
 * Checks where the program keeps its data files and how that folder gets its first contents. An
 * INSTALLED file beside the program sends chooseDataFolder() to the user's folder; without it the
 * program's own folder is used. Either way, files that are absent are copied from the shipped
 * folder and files that are present stay as they are. For an installed program the locale also
 * decides which language file is copied. The environment variables belong to the whole process, so
 * the tests that set them put the old values back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "files/data_folder.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with two fresh folders and
// only the shipped files in place.
class DataFolderTest : public ::testing::Test {
protected:
    testing::TempDir m_program, m_user;
    void SetUp() override {
        std::filesystem::create_directory(m_program.file("shipped"));
        m_program.write("shipped/ModelInfo.ini", "shipped catalogue\r\n");
        m_program.write("shipped/Language.ini", "shipped language\r\n");
    }
    // The file is empty: its presence alone marks the program as installed.
    void markInstalled() const { m_program.write("INSTALLED", ""); }
    // Neither this folder nor its parent data exists at first, so the chooser has to create both
    // levels.
    std::string userFolder() const { return m_user.file("data/projection-distance-calculator"); }
};

TEST_F(DataFolderTest, AProgramNotInstalledUsesItsOwnFolderSeededFromTheShippedFiles) {
    EXPECT_EQ(chooseDataFolder(m_program.path(), userFolder()), m_program.path());
    EXPECT_EQ(m_program.read("ModelInfo.ini"), "shipped catalogue\r\n");
    EXPECT_EQ(m_program.read("Language.ini"), "shipped language\r\n");
    EXPECT_FALSE(std::filesystem::exists(userFolder()));

    // A catalogue the m_user installed survives a new shipped one (a rebuild, an update).
    m_program.write("ModelInfo.ini", "installed by the user\r\n");
    // Both copies now differ from the first seeding, so the read below tells which of the two won.
    m_program.write("shipped/ModelInfo.ini", "rebuilt catalogue\r\n");
    EXPECT_EQ(chooseDataFolder(m_program.path(), userFolder()), m_program.path());
    EXPECT_EQ(m_program.read("ModelInfo.ini"), "installed by the user\r\n");
}

TEST_F(DataFolderTest, AnInstalledProgramUsesTheUserFolderEvenWhenItsOwnIsWritable) {
    markInstalled();
    EXPECT_EQ(chooseDataFolder(m_program.path(), userFolder()), userFolder());
    EXPECT_EQ(testing::readFile(userFolder() + "/ModelInfo.ini"), "shipped catalogue\r\n");
    EXPECT_EQ(testing::readFile(userFolder() + "/Language.ini"), "shipped language\r\n");
    EXPECT_FALSE(m_program.exists("ModelInfo.ini")) << "nothing is written beside the program";

    // One file removed and the other changed: seeding must decide file by file, not by whether the
    // folder exists.
    std::filesystem::remove(userFolder() + "/Language.ini");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // folder is chosen again.
    std::ofstream(userFolder() + "/ModelInfo.ini", std::ios::binary) << "installed by the user\r\n";
    EXPECT_EQ(chooseDataFolder(m_program.path(), userFolder()), userFolder());
    EXPECT_EQ(testing::readFile(userFolder() + "/ModelInfo.ini"), "installed by the user\r\n");
    EXPECT_EQ(testing::readFile(userFolder() + "/Language.ini"), "shipped language\r\n");
}

// An ordinary file named data blocks the folder from being created. The answer is still the user
// folder, with no fallback to writing beside the program.
TEST_F(DataFolderTest, AnInstalledProgramKeepsToTheUserFolderWhenItCantBeMade) {
    markInstalled();
    m_user.write("data", "a file where the folder should be");
    EXPECT_EQ(chooseDataFolder(m_program.path(), userFolder()), userFolder());
    EXPECT_FALSE(m_program.exists("ModelInfo.ini"));
    EXPECT_FALSE(seedDataFolder(m_program.file("shipped"), userFolder()));
}

// Sets the locale variables for one case and puts the old ones back.
class LocaleEnvironment {
public:
    // A null argument unsets the variable, while an empty string sets it to nothing; the cases
    // below need both.
    LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        const char* values[] = {lcAll, lcMessages, lang};
        for (std::size_t i = 0; i < 3; ++i) {
            const char* old = std::getenv(Names[i]);
            // Copied at once, because the pointer from getenv may stop being valid when the
            // environment changes.
            m_old[i] = old ? std::optional<std::string>(old) : std::nullopt;
            values[i] ? setenv(Names[i], values[i], 1) : unsetenv(Names[i]);
        }
    }
    ~LocaleEnvironment() {
        // A variable that was unset before is unset again and not left as an empty string.
        for (std::size_t i = 0; i < 3; ++i) m_old[i] ? setenv(Names[i], m_old[i]->c_str(), 1) : unsetenv(Names[i]);
    }

private:
    static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> m_old[3];
};

TEST_F(DataFolderTest, ANewUserOfAnInstalledProgramGetsTheLocalesLanguageWhenItIsShipped) {
    markInstalled();
    m_program.write("shipped/Language.de.ini", "german\r\n");
    m_program.write("shipped/Language.fr.ini", "french\r\n");
    struct Case {
        const char *lcAll, *lcMessages, *lang, *seeded;
    };
    // LC_ALL goes before LC_MESSAGES and that before LANG. Only the language part picks the file,
    // so de_AT gets Language.de.ini; Italian, C and no locale at all get the plain Language.ini.
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "german\r\n"},
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "french\r\n"},
        {"de_AT", "fr_FR", "fr_FR", "german\r\n"},
        {"", "", "fr_BE", "french\r\n"},  // empty ones don't count
        {nullptr, nullptr, "it_IT.UTF-8", "shipped language\r\n"},
        {nullptr, nullptr, "C.UTF-8", "shipped language\r\n"},
        {nullptr, nullptr, nullptr, "shipped language\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seeded);
        const LocaleEnvironment locale(c.lcAll, c.lcMessages, c.lang);
        // Needs a new folder for each case: a Language.ini left by the case before would be kept
        // and hide the result.
        testing::TempDir user;
        ASSERT_EQ(chooseDataFolder(m_program.path(), user.path()), user.path());
        EXPECT_EQ(user.read("Language.ini"), c.seeded);
    }
    // A user who has a language file keeps it; a program not installed keeps to the English one.
    const LocaleEnvironment locale(nullptr, nullptr, "de_DE.UTF-8");
    testing::TempDir user;
    user.write("Language.ini", "mine\r\n");
    chooseDataFolder(m_program.path(), user.path());
    EXPECT_EQ(user.read("Language.ini"), "mine\r\n");
    // Without the marker the same German locale no longer counts, and the program's folder gets
    // the plain shipped file.
    std::filesystem::remove(m_program.file("INSTALLED"));
    EXPECT_EQ(chooseDataFolder(m_program.path(), userFolder()), m_program.path());
    EXPECT_EQ(m_program.read("Language.ini"), "shipped language\r\n");
}

TEST(DefaultUserDataFolder, FollowsTheXdgDataHome) {
    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    // The values are copied before setenv can invalidate them. From here on the two pointers serve
    // only to tell an unset variable from an empty one.
    const std::string home = oldHome ? oldHome : "", data = oldData ? oldData : "";
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(defaultUserDataFolder(), "/srv/data/projection-distance-calculator");
    // A relative path is passed over, giving the same folder under HOME as an unset variable.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(defaultUserDataFolder(), "/home/ann/.local/share/projection-distance-calculator");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultUserDataFolder(), "/home/ann/.local/share/projection-distance-calculator");
    oldHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
    oldData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace pdc
