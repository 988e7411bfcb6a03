/*
 * Runs the real projcalc program as separate processes to check that adding models to one shared
 * catalogue loses nothing. startAdd launches an add and returns at once, addNow also waits for its
 * exit status, and modelNames reads the result back through the normal loader. The tests cover
 * many adds at the same time, a lock that is held or left behind, and what happens to the file's
 * mode, its symbolic link and its backup. Error texts go to a second folder, so the catalogue
 * folder holds only the program's own files.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/model_info_file.h"
#include "common/file_lock.h"
#include "support/ended_process.h"
#include "support/spawned_program.h"
#include "support/temp_dir.h"
#include "support/test_catalogue.h"

namespace pdc::testing {
namespace {

// projcalc model --add for a model of the name, started in the background; its errors go to a file.
pid_t startAdd(const std::string& folder, const std::string& name, const std::string& errors) {
    // This returns while the program is still running. The caller must pass the process id to
    // exitStatus later, both to learn the result and to collect the ended child.
    return startProgram(PROJCALC,
                        {"model", "--name", name, "--wide-throw", "1.5", "--min-diagonal", "40", "--max-diagonal",
                         "300", "--folder", folder, "--add"},
                        errors);
}

int addNow(const std::string& folder, const std::string& name, const std::string& errors) {
    return exitStatus(startAdd(folder, name, errors));
}

// A load error is reported as a test failure but doesn't stop the test; the names read up to that
// point are still returned.
std::vector<std::string> modelNames(const std::string& path) {
    ModelTable table;
    EXPECT_FALSE(loadModelInfo(path, table)) << path;
    std::vector<std::string> names;
    for (int i = 0; i < table.modelCount(); ++i) names.push_back(table.row(i).modelName);
    return names;
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Two folders are kept apart on purpose: m_dir holds the catalogue that the program changes,
// m_logs one error file per add, named by the test.
class CatalogueWritersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir.addShippedData();
        m_dir.write("ModelInfo.ini", TestCatalogue);
    }
    TempDir m_dir;
    TempDir m_logs;
};

// Twenty adds at once: each is in the catalogue, or was refused with the lock's message; none is
// lost, none half-added, and no work file is left.
TEST_F(CatalogueWritersTest, TwentyAddsAtOnceLoseNone) {
    const std::vector<std::string> before = modelNames(m_dir.file("ModelInfo.ini"));
    std::vector<pid_t> adds;
    // All twenty are started before any is waited for; otherwise the adds would run one after
    // another and never compete for the lock.
    for (int i = 0; i < 20; ++i) {
        adds.push_back(startAdd(m_dir.path(), "C" + std::to_string(i), m_logs.file(std::to_string(i))));
    }
    int added = 0;
    std::vector<bool> ok;
    // Every process is waited for before the catalogue is read, so the names below are the final
    // state.
    for (pid_t pid : adds) ok.push_back(exitStatus(pid) == 0);
    const std::vector<std::string> names = modelNames(m_dir.file("ModelInfo.ini"));
    for (int i = 0; i < 20; ++i) {
        const std::string name = "C" + std::to_string(i);
        SCOPED_TRACE(name);
        EXPECT_EQ(listed(names, name), ok[static_cast<std::size_t>(i)]);
        if (!ok[static_cast<std::size_t>(i)]) {
            EXPECT_NE(m_logs.read(std::to_string(i)).find("is being changed by"), std::string::npos);
        }
        added += ok[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    EXPECT_GE(added, 10) << "a change takes milliseconds; the wait is seconds";
    // The exact count also catches what the name checks can't see, such as a model written twice
    // or an older one overwritten.
    EXPECT_EQ(names.size(), before.size() + static_cast<std::size_t>(added));
    for (const char* work : {"~tmp.ini", "~old.ini", "ModelInfo.ini.lock"}) EXPECT_FALSE(m_dir.exists(work)) << work;
}

// An add waits for the writer holding the lock, and takes over a lock its holder left by dying.
TEST_F(CatalogueWritersTest, AnAddWaitsForTheLockAndTakesOverOneWhoseHolderEnded) {
    // The pipe tells the parent when the child has the lock. Without it the add could start first
    // and find nothing to wait for.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // The child leaves through _exit, so it neither runs the rest of this test nor destroys its
    // copies of the fixture's folders, which the parent still uses.
    if (holder == 0) {
        FileLock lock;
        // acquire returns a Failure, which is true when the lock was not obtained, hence the order
        // of the two letters.
        const char c = lock.acquire(m_dir.file("ModelInfo.ini"), 1000) ? 'n' : 'y';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        ::usleep(400 * 1000);
        lock.release();
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(c, 'y');
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(addNow(m_dir.path(), "Waited", m_logs.file("waited")), 0) << m_logs.read("waited");
    // The holder sleeps 400 ms after sending its byte, and the clock starts a little later than
    // that, so the test asks for only 300 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    EXPECT_EQ(exitStatus(holder), 0);

    // The lock file names a process that has already ended, as if its holder had died without
    // releasing it. The next add must succeed and also remove the file.
    m_dir.write("ModelInfo.ini.lock", std::to_string(endedProcessId()) + "\n");
    EXPECT_EQ(addNow(m_dir.path(), "After", m_logs.file("after")), 0) << m_logs.read("after");
    const std::vector<std::string> names = modelNames(m_dir.file("ModelInfo.ini"));
    EXPECT_TRUE(listed(names, "Waited") && listed(names, "After"));
    EXPECT_FALSE(m_dir.exists("ModelInfo.ini.lock"));
}

// The catalogue keeps its mode; a link stays a link to the shared file, which gets the model; the
// backup is a copy of the bytes; a catalogue the user can't write is refused and left as it was.
TEST_F(CatalogueWritersTest, AnAddKeepsTheFilesModeAndLinkAndRefusesAReadOnlyOne) {
    namespace fs = std::filesystem;
    ::chmod(m_dir.file("ModelInfo.ini").c_str(), 0640);
    ASSERT_EQ(addNow(m_dir.path(), "Kept", m_logs.file("kept")), 0) << m_logs.read("kept");
    EXPECT_EQ(fs::status(m_dir.file("ModelInfo.ini")).permissions(), fs::perms(0640));
    // The backup holds the bytes from before the add, so it lacks the new model.
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);

    const TempDir shared;
    shared.write("catalogue.ini", TestCatalogue);
    ::chmod(shared.file("catalogue.ini").c_str(), 0664);
    fs::remove(m_dir.file("ModelInfo.ini"));
    // The catalogue is now a link to a file in another folder. The add has to change that file in
    // place of the link, while the backup goes beside the link.
    fs::create_symlink(shared.file("catalogue.ini"), m_dir.file("ModelInfo.ini"));
    ASSERT_EQ(addNow(m_dir.path(), "Shared", m_logs.file("shared")), 0) << m_logs.read("shared");
    EXPECT_TRUE(fs::is_symlink(m_dir.file("ModelInfo.ini")));
    EXPECT_TRUE(listed(modelNames(shared.file("catalogue.ini")), "Shared"));
    EXPECT_EQ(fs::status(shared.file("catalogue.ini")).permissions(), fs::perms(0664));
    EXPECT_FALSE(fs::is_symlink(m_dir.file("OLD.ini")));
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);
    EXPECT_FALSE(shared.exists("catalogue.ini.lock"));

    ::chmod(shared.file("catalogue.ini").c_str(), 0444);
    const std::string before = shared.read("catalogue.ini");
    EXPECT_EQ(addNow(m_dir.path(), "Refused", m_logs.file("refused")), 1);
    const std::string said = m_logs.read("refused");
    EXPECT_NE(said.find("Err : 75\r\n"), std::string::npos) << said;
    EXPECT_NE(said.find("read-only"), std::string::npos) << said;
    EXPECT_EQ(shared.read("catalogue.ini"), before);
    // The catalogue already holds Shared by now. OLD.ini without it shows that the refused add
    // stopped before making a backup.
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);
    EXPECT_FALSE(m_dir.exists("~tmp.ini"));
}

}  // namespace
}  // namespace pdc::testing
