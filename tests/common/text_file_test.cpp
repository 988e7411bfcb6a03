/*
 * Runs line splitting, size-limited reading and atomic saving against real files in temporary
 * folders. A Failure that tests false means success; otherwise its number tells the kind: 53 for a
 * missing file, 76 for a missing folder, 75 for a path that can't be used this way, 7 for too
 * large or out of memory. Checks that need a memory limit or a changed mount table run in a forked
 * child, which reports through its exit status so that the test process keeps its own limits and
 * mounts. Several save tests list the folder afterwards, because a stray temporary counts as a
 * failure even when the content is right.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>

#include <sys/wait.h>

#include <algorithm>

#include "common/text_file.h"
#include "support/ended_process.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

TEST(SplitLines, EveryLineEndingCounts) {
    using V = std::vector<std::string>;
    // "\r\n" is one ending, not two, while a lone "\r" or "\n" also ends a line.
    EXPECT_EQ(splitLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
    // An ending at the very end closes the last line and does not start an empty one; likewise,
    // empty text gives no lines at all.
    EXPECT_EQ(splitLines("a\r\n"), (V{"a"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(splitLines(""), V{});
    // The length is given because a plain literal would stop at the zero byte, which has to
    // survive as ordinary content.
    EXPECT_EQ(splitLines(std::string("a\0b", 3)), (V{std::string("a\0b", 3)}));
}

// Directory order is unspecified, so the names are sorted before they are compared.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What is not a regular file, or is larger than the reader can use, is refused unread and at once.
TEST(ReadWholeFile, RefusesWhatItCantUseWithoutReadingIt) {
    testing::TempDir dir;
    // Nothing writes to this fifo, so an ordinary blocking open for reading would hang; the time
    // bound below catches that.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    // The limit is inclusive: 1000 bytes are read, 1001 are refused.
    dir.write("limit", std::string(1000, 'x'));
    dir.write("over", std::string(1001, 'x'));
    const struct {
        std::string path;
        int number;
        std::string says;
    } cases[] = {
        {dir.file("fifo"), 75, "not a regular file: " + dir.file("fifo")},
        {"/dev/zero", 75, "not a regular file: /dev/zero"},
        {dir.path(), 75, "not a regular file: " + dir.path()},
        {dir.file("over"), 7, "larger than 1000 bytes: " + dir.file("over")},
        {dir.file("none"), 53, dir.file("none")},
        {dir.file("gone/none"), 76, dir.file("gone/none")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts with content to show that a failed read clears the result, so a caller can't
        // mistake old text for the file's.
        std::string text = "previous";
        const auto started = std::chrono::steady_clock::now();
        const Failure err = readWholeFile(c.path, text, 1000);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        ASSERT_TRUE(err);
        EXPECT_EQ(err->number, c.number);
        EXPECT_NE(err->description.find(c.says), std::string::npos) << err->description;
        EXPECT_EQ(text, "");
    }
    std::string text;
    EXPECT_FALSE(readWholeFile(dir.file("limit"), text, 1000));
    EXPECT_EQ(text.size(), 1000u);
    // One byte over the limit. A limit of 1 MiB is named in MiB, where 1000 above is named in
    // bytes.
    const Failure mib = readWholeFile(dir.write("big", std::string(MiB + 1, 'x')), text, MiB);
    ASSERT_TRUE(mib);
    EXPECT_NE(mib->description.find("larger than 1 MiB"), std::string::npos) << mib->description;
}

// Under a memory limit the reader reports the failed allocation instead of aborting.
TEST(ReadWholeFile, AnAllocationFailureIsReportedAsOutOfMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator ends the process on a failed allocation";
#endif
    testing::TempDir dir;
    // The file must exceed the 16 MiB of headroom left to the child, yet stay below the 128 MiB
    // passed to the reader, so that the allocation fails and not the size check.
    const std::string path = dir.write("big", std::string(64 * MiB, 'x'));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        // The first field of statm is the process's whole address space in pages, the same
        // quantity that RLIMIT_AS limits.
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        // Current size plus 16 MiB: enough for small allocations, too little for the 64 MiB of
        // text.
        const rlimit limit{static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + 16 * MiB,
                           RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        std::string text;
        // The child judges the failure itself and passes on only 0 or 1. It leaves through _exit,
        // so it does not run the exit handlers inherited from the test process.
        const Failure err = readWholeFile(path, text, 128 * MiB);
        ::_exit(err && err->number == 7 && err->description.find(path) != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An abort or a signal in the child fails here too, since it is then not a normal exit.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(ReadWholeFile, DropsByteOrderMarkAndReportsMissingFiles) {
    testing::TempDir dir;
    std::string text;
    // The three bytes EF BB BF are the UTF-8 byte order mark and don't become part of the text.
    EXPECT_FALSE(readWholeFile(dir.write("bom.txt", "\xEF\xBB\xBFhello"), text, MiB));
    EXPECT_EQ(text, "hello");
    const Failure missing = readWholeFile(dir.file("none.txt"), text, MiB);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number, 53);
    const Failure folder = readWholeFile(dir.path(), text, MiB);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->number, 75);
}

TEST(WriteFileAtomically, ReplacesWholeOrLeavesThePreviousFile) {
    testing::TempDir dir;
    const std::string path = dir.write("a.cf", "old");
    EXPECT_FALSE(writeFileAtomically(path, "new"));
    EXPECT_EQ(dir.read("a.cf"), "new");

    // A file-size limit makes the write fail part way, as a full disk does, even for root.
    const Failure err = [&] {
        // The limit lives only inside the lambda, so it covers the save and not the checks or test
        // output that follow. 4096 bytes against 16 make the write stop early.
        const testing::FileSizeLimit limit(16);
        return writeFileAtomically(path, std::string(4096, 'x'));
    }();
    ASSERT_TRUE(err);
    EXPECT_EQ(dir.read("a.cf"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

// Where /proc is not mounted (a container, a chroot), an unnamed temporary can't be named: the
// save goes through a named one. Root only: the child hides /proc in a mount namespace of its own.
TEST(WriteFileAtomically, SavesWithoutProcMounted) {
    testing::TempDir dir;
    const std::string path = dir.write("a.cf", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The mounts are made private before /proc is covered; otherwise the tmpfs could spread to
        // the namespace the test itself runs in. Exit code 77 means this setup was not permitted.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
            ::_exit(77);
        // Code 78 tells a /proc that is still visible apart from a failed save, which is 1.
        if (::access("/proc/self/fd", F_OK) == 0) ::_exit(78);
        ::_exit(writeFileAtomically(path, "new") ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Only a refused setup is a skip; codes 1 and 78 go on to fail the next check.
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "a mount namespace needs root";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(dir.read("a.cf"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST(WriteFileAtomically, RefusesAReadOnlyFileAndKeepsIt) {
    testing::TempDir dir;
    const std::string path = dir.write("a.cf", "old");
    ::chmod(path.c_str(), 0444);
    // Renaming over a file needs write permission on its folder, not on the file, so mode 0444
    // would not by itself prevent a replacement. The save has to refuse on its own and leave no
    // temporary behind.
    const Failure err = writeFileAtomically(path, "new");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 75);
    EXPECT_NE(err->description.find(path), std::string::npos);
    EXPECT_EQ(dir.read("a.cf"), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"a.cf"});
}

TEST(WriteFileAtomically, SavesThroughALinkToItsTargetAndKeepsTheLink) {
    testing::TempDir dir;
    std::filesystem::create_directory(dir.file("real"));
    dir.write("real/a.cf", "old");
    ::chmod(dir.file("real/a.cf").c_str(), 0640);
    // Link targets are relative to the link's own folder. The save below follows chain.cf to
    // link.cf to real/a.cf, and must replace the last one, since a rename onto chain.cf would turn
    // the link into a regular file.
    std::filesystem::create_symlink("real/a.cf", dir.file("link.cf"));
    std::filesystem::create_symlink("link.cf", dir.file("chain.cf"));
    ASSERT_FALSE(writeFileAtomically(dir.file("chain.cf"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.cf")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("chain.cf")));
    EXPECT_EQ(dir.read("real/a.cf"), "new");
    // A replacement file starts with a mode of its own, so 0640 survives only if it is carried
    // over.
    EXPECT_EQ(std::filesystem::status(dir.file("real/a.cf")).permissions(), std::filesystem::perms(0640))
        << "the target's mode is kept";
    // A link to a file that isn't there yet creates it.
    std::filesystem::create_symlink("real/b.cf", dir.file("new.cf"));
    ASSERT_FALSE(writeFileAtomically(dir.file("new.cf"), "b"));
    EXPECT_EQ(dir.read("real/b.cf"), "b");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("new.cf")));
}

TEST(WriteFileAtomically, NamesUpToTheSystemsLimitCanBeSaved) {
    testing::TempDir dir;
    // 252 + 3 = 255 bytes, the usual longest file name on Linux. A temporary named by adding to
    // the target's name would no longer fit.
    const std::string name = std::string(252, 'n') + ".cf";
    ASSERT_FALSE(writeFileAtomically(dir.file(name), "x"));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{name});
}

TEST(WriteFileAtomically, AMissingFolderIsPathNotFound) {
    testing::TempDir dir;
    // The missing part is the folder, so the number is 76 and not the 53 of a missing file.
    const Failure err = writeFileAtomically(dir.file("gone/a.cf"), "x");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->number, 76);
}

// A temporary whose writer has certainly ended is removed by the next save into its folder: its
// name holds the writer's process, which no longer runs; a name of an earlier version (no
// writer in it) once it is unlocked and old. One still written, by a native save (locked) or by
// node's (its name's process runs, flock does nothing there), and files that only look alike,
// stay.
TEST(WriteFileAtomically, RemovesOnlyTemporariesWhoseWriterIsGone) {
    testing::TempDir dir;
    const std::string running = ".pdc-save-" + std::to_string(::getppid()) + "-Abc123";
    // The suffixes Ab1, Abc1234 and Ab-123 don't have the six letters or digits of Abc123, one
    // name lacks the leading dot, and 12x is no process number. The last three have a valid form
    // and stay for other reasons: fresh1 is new, one names a running process, and live01 is
    // locked.
    const std::vector<std::string> kept = {".pdc-save-Ab1",   ".pdc-save-Abc1234",    ".pdc-save-Ab-123",
                                           "pdc-save-Abc123", ".pdc-save-12x-Abc123", ".pdc-save-fresh1",
                                           running,           ".pdc-save-live01"};
    for (const std::string& n : kept) dir.write(n, "someone else's");
    // Both forms that name this ended process go at once, although the files are new; only a name
    // without a process has to be old as well.
    const std::string ended = std::to_string(testing::endedProcessId());
    dir.write(".pdc-save-" + ended + "-Abc123", "left by a save that died");
    dir.write(".pdc-save-" + ended + "-4242-Abc123", "");
    dir.write(".pdc-save-dead01", "left by an earlier version");
    const timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    // live01 is aged too, so that nothing but its lock keeps it.
    for (const char* aged : {".pdc-save-dead01", ".pdc-save-live01"}) {
        ::utimensat(AT_FDCWD, dir.file(aged).c_str(), old, 0);
    }
    // A flock belongs to the open file description, which fork shares. It is therefore taken
    // before the fork, and once this process closes its descriptor the child alone keeps the lock
    // alive.
    const int live = ::open(dir.file(".pdc-save-live01").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    const pid_t writer = ::fork();  // the lock's holder is another, running process
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::pause();
        ::_exit(0);
    }
    ::close(live);

    ASSERT_FALSE(writeFileAtomically(dir.file("a.cf"), "new"));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    std::vector<std::string> expected = kept;
    expected.push_back("a.cf");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
    // Killing the child released the lock, and live01 is already old, so this save removes it.
    // fresh1 is unlocked as well but still too young.
    ASSERT_FALSE(writeFileAtomically(dir.file("a.cf"), "again"));
    expected.erase(std::find(expected.begin(), expected.end(), ".pdc-save-live01"));
    EXPECT_EQ(namesIn(dir.path()), expected) << "its writer is gone now";
}

}  // namespace
}  // namespace pdc
