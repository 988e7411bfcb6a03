#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "common/file_lock.h"
#include "common/process_stamp.h"
#include "support/ended_process.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

// A process that holds the lock until it is killed; a pipe says when it has it.
pid_t holdLockInChild(const std::string& file) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        FileLock lock;
        const bool held = !lock.acquire(file, 1000);
        const char c = held ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ::close(ready[1]);
    const bool held = ::read(ready[0], &c, 1) == 1 && c == 'y';
    ::close(ready[0]);
    return held ? child : -1;
}

TEST(FileLock, AnotherProcessHoldingItMakesTheWaitEndInAClearRefusal) {
    testing::TempDir dir;
    const std::string file = dir.write("ModelInfo.ini", "x");
    const pid_t holder = holdLockInChild(file);
    ASSERT_GT(holder, 0);
    FileLock lock;
    const auto started = std::chrono::steady_clock::now();
    const Failure busy = lock.acquire(file, 300);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->number, 70);
    EXPECT_NE(busy->description.find(file + " is being changed by process " + std::to_string(holder)),
              std::string::npos)
        << busy->description;
    EXPECT_NE(busy->description.find("changed nothing"), std::string::npos);
    EXPECT_FALSE(lock.held());

    // Killed, the holder leaves its lock file behind; the next writer takes it over.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(dir.exists("ModelInfo.ini.lock"));
    ASSERT_FALSE(lock.acquire(file, 300));
    EXPECT_TRUE(lock.held());
    lock.release();
    EXPECT_FALSE(dir.exists("ModelInfo.ini.lock"));
}

// Lock files as other builds and crashes leave them: only one whose holder has certainly ended is
// taken over. Node's projcalc holds no flock, so its stamp alone must keep it.
TEST(FileLock, OnlyALockWhoseHolderEndedIsTakenOver) {
    testing::TempDir dir;
    const std::string file = dir.file("ModelInfo.ini");
    const std::string running = std::to_string(::getppid());  // runs, and holds no flock
    const std::string self = processStamp();
    const std::string reused = self.substr(0, self.find(' ')) + " 1";  // this id, another start
    struct Case {
        std::string stamp;
        bool aged;
        bool takenOver;
    };
    for (const Case& c : {Case{std::to_string(testing::endedProcessId()), false, true}, Case{running, false, false},
                          Case{reused, false, self.find(' ') != std::string::npos}, Case{"", true, true},
                          Case{"", false, false}, Case{"not a process", false, false}}) {
        SCOPED_TRACE("stamp \"" + c.stamp + "\"");
        dir.write("ModelInfo.ini.lock", c.stamp.empty() ? "" : c.stamp + "\n");
        if (c.aged) {
            const timespec old[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
            ::utimensat(AT_FDCWD, dir.file("ModelInfo.ini.lock").c_str(), old, 0);
        }
        FileLock lock;
        EXPECT_EQ(!lock.acquire(file, 100), c.takenOver);
        if (!c.takenOver) {
            EXPECT_EQ(dir.read("ModelInfo.ini.lock"), c.stamp.empty() ? "" : c.stamp + "\n");
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "nothing else left";
}

// Takers of an ended holder's lock file go one at a time, each under its mark beside the file: one
// at work is waited for, one that died with its mark left is not waited for long.
TEST(FileLock, AnEndedLockIsTakenOverByOneTakerAtATime) {
    testing::TempDir dir;
    const std::string file = dir.file("ModelInfo.ini");
    const std::string ended = std::to_string(testing::endedProcessId()) + "\n";
    dir.write("ModelInfo.ini.lock", ended);
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("ModelInfo.ini.lock").c_str(), &st), 0);
    const std::string mark = "ModelInfo.ini.lock." + std::to_string(st.st_ino) + ".ended";
    dir.write(mark, "");
    FileLock lock;
    const Failure busy = lock.acquire(file, 200);
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->number, 70);
    EXPECT_EQ(dir.read("ModelInfo.ini.lock"), ended);

    const timespec old[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
    ::utimensat(AT_FDCWD, dir.file(mark).c_str(), old, 0);
    ASSERT_FALSE(lock.acquire(file, 1000));
    lock.release();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0) << "nothing left";
}

TEST(FileLock, AFolderThatCantHoldTheLockFileIsAFileError) {
    testing::TempDir dir;
    FileLock lock;
    const Failure err = lock.acquire(dir.file("gone/ModelInfo.ini"), 100);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 76);
}

}  // namespace
}  // namespace pdc
