/*
 * Tests a temporary change of the default printer in a CUPS lpoptions file, and its undoing.
 * withDefaultDestination rewrites the text; DefaultPrinterSwitch does the change on a file with
 * switchTo and takes it back with restore. Given a second path, it also leaves a record there,
 * from which recoverPrintOptions undoes a switch that was never restored. A returned Failure is
 * true on error, so ASSERT_FALSE around these calls means success.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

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
    // The old Default line turns into Dest with its options kept, and the new name's own Dest line
    // becomes Default in place; without such a line one is appended, after ending an unfinished
    // last line. The keyword matches in lower case too, and alpha/draft is a different entry from
    // alpha. An empty name only takes the default away.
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
    // The .cups folder doesn't exist at first: a test makes it, or leaves that to the switch.
    std::string path() const { return m_dir.file(".cups/lpoptions"); }
};

TEST_F(DefaultSwitchTest, GivesBackTheSameBytesOrNoFileAtAll) {
    // Null stands for no file, which must be told apart from an empty one when the switch is
    // undone. The cast gives the list's elements one type.
    for (const char* before : {static_cast<const char*>(nullptr), "", "Default a&b\r\nDest alpha media=A4"}) {
        std::filesystem::remove_all(m_dir.file(".cups"));
        if (before) {
            std::filesystem::create_directories(m_dir.file(".cups"));
            m_dir.write(".cups/lpoptions", before);
        }
        DefaultPrinterSwitch change(path());
        ASSERT_FALSE(change.switchTo("alpha"));
        EXPECT_EQ(defaultDestinationIn(testing::readFile(path())), "alpha");
        // A second switch must not replace what was remembered: restore goes back to the state
        // before the first.
        ASSERT_FALSE(change.switchTo("Zeta"));
        ASSERT_FALSE(change.restore());
        if (before) {
            EXPECT_EQ(testing::readFile(path()), before);
        } else {
            // The folder made by the switch has to go too, not just the file.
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
    // Putting the old bytes back would lose the line added meanwhile, so only the default moves
    // back: a&b is Default again and alpha, which the switch had added, stays as a Dest line.
    EXPECT_EQ(testing::readFile(path()), "Default a&b\nDest alpha\nDest Zeta copies=3\n");
}

// Killed at any moment of a switch or its undoing, the next start gives back the same bytes, or no
// file where there was none, and clears its record.
TEST_F(DefaultSwitchTest, ARunKilledAnywhereIsUndoneByTheNextStart) {
    const std::string recovery = m_dir.file(PrintOptionsRecoveryName);
    // The fixed seed repeats the same delays in each run, though where the kill lands still
    // depends on scheduling.
    std::mt19937 pick(28);
    for (int round = 0; round < 120; ++round) {
        const bool hadFile = round % 3 != 0;
        const std::string before = "# mine\r\nDefault a&b\r\nDest alpha media=A4";
        std::filesystem::remove_all(m_dir.file(".cups"));
        if (hadFile) {
            std::filesystem::create_directories(m_dir.file(".cups"));
            m_dir.write(".cups/lpoptions", before);
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child loops until it is killed, so it never returns into the test framework or
            // runs the parent's checks.
            for (;;) {
                DefaultPrinterSwitch change(path(), recovery);
                if (!change.switchTo("Zeta")) change.restore();
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(pick));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for by now, so it can't write to the files while they are
        // recovered or compared.
        ASSERT_FALSE(recoverPrintOptions(recovery, path())) << round;
        if (hadFile) {
            ASSERT_EQ(testing::readFile(path()), before) << round;
        } else {
            ASSERT_FALSE(std::filesystem::exists(path())) << round;
        }
        ASSERT_FALSE(std::filesystem::exists(recovery)) << round;
    }
}

TEST_F(DefaultSwitchTest, ARecordForAnotherOptionsFileIsLeftAloneABrokenOneIsMovedAside) {
    std::filesystem::create_directories(m_dir.file(".cups"));
    m_dir.write(".cups/lpoptions", "Default Zeta\n");
    const std::string recovery = m_dir.file(PrintOptionsRecoveryName);
    {
        // Leaving the scope without restore stands for a run that ended early; the record must
        // still be there afterwards.
        DefaultPrinterSwitch change(m_dir.file("elsewhere"), recovery);
        ASSERT_FALSE(change.switchTo("alpha"));
    }
    EXPECT_FALSE(recoverPrintOptions(recovery, path()));
    EXPECT_EQ(testing::readFile(path()), "Default Zeta\n");
    EXPECT_TRUE(std::filesystem::exists(recovery));
    m_dir.write(PrintOptionsRecoveryName, "projection-distance-calculator print options\npath 99\n");
    const Failure broken = recoverPrintOptions(recovery, path());
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->number, 380);
    // The message names the new place of the broken record, whose bytes are kept for a look later.
    EXPECT_NE(broken->description.find("kept as " + recovery + ".broken"), std::string::npos) << broken->description;
    EXPECT_EQ(testing::readFile(path()), "Default Zeta\n");
    EXPECT_EQ(testing::readFile(recovery + ".broken"), "projection-distance-calculator print options\npath 99\n");
    // Said once: the next start finds nothing to do.
    EXPECT_FALSE(recoverPrintOptions(recovery, path()));
}

// A FIFO is never opened to wait for a writer: without the bound the test would hang, so an alarm
// ends it instead.
TEST_F(DefaultSwitchTest, AFifoForTheRecordOrTheOptionsIsRefusedAtOnce) {
    std::filesystem::create_directories(m_dir.file(".cups"));
    const std::string recovery = m_dir.file(PrintOptionsRecoveryName);
    ::alarm(20);
    ASSERT_EQ(::mkfifo(recovery.c_str(), 0600), 0);
    const Failure fifoRecord = recoverPrintOptions(recovery, path());
    ASSERT_TRUE(fifoRecord);
    EXPECT_EQ(fifoRecord->number, 75);
    EXPECT_FALSE(std::filesystem::exists(recovery));
    // The FIFO itself must have been renamed, since copying its contents would mean reading from
    // it.
    EXPECT_TRUE(std::filesystem::is_fifo(recovery + ".broken"));
    EXPECT_FALSE(recoverPrintOptions(recovery, path()));

    // A good record is kept while the options it gives back to are a FIFO.
    m_dir.write(".cups/lpoptions", "Default Zeta\n");
    {
        DefaultPrinterSwitch change(path(), recovery);
        ASSERT_FALSE(change.switchTo("alpha"));
    }
    // mkfifo fails on an existing name, so the regular file goes first.
    ASSERT_EQ(::unlink(path().c_str()), 0);
    ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
    const Failure fifoOptions = recoverPrintOptions(recovery, path());
    ASSERT_TRUE(fifoOptions);
    EXPECT_EQ(fifoOptions->number, 75);
    // Nothing was undone yet, so the record must stay for a later start to try again.
    EXPECT_TRUE(std::filesystem::exists(recovery));
    EXPECT_TRUE(DefaultPrinterSwitch(path()).switchTo("alpha"));
    ::alarm(0);
}

TEST_F(DefaultSwitchTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    // A regular file where a folder is needed makes creation fail whatever rights the test runs
    // with.
    m_dir.write("not-a-folder", "x");
    DefaultPrinterSwitch change(m_dir.file("not-a-folder/lpoptions"));
    EXPECT_TRUE(change.switchTo("alpha"));
    EXPECT_FALSE(change.switched());
    // After a failed switch there is nothing to undo, and restore reports success.
    EXPECT_FALSE(change.restore());
    EXPECT_EQ(m_dir.read("not-a-folder"), "x");
}

}  // namespace
}  // namespace pdc
