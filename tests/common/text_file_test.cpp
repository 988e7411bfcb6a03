#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <filesystem>

#include "common/text_file.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

TEST(SplitLines, EveryLineEndingCounts) {
    using V = std::vector<std::string>;
    EXPECT_EQ(splitLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\n"), (V{"a"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(splitLines(""), V{});
    EXPECT_EQ(splitLines(std::string("a\0b", 3)), (V{std::string("a\0b", 3)}));
}

TEST(ReadWholeFile, DropsByteOrderMarkAndReportsMissingFiles) {
    testing::TempDir dir;
    std::string text;
    EXPECT_FALSE(readWholeFile(dir.write("bom.txt", "\xEF\xBB\xBFhello"), text));
    EXPECT_EQ(text, "hello");
    const Failure missing = readWholeFile(dir.file("none.txt"), text);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->number, 53);
    const Failure folder = readWholeFile(dir.path(), text);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->number, 75);
}

TEST(WriteFileAtomically, ReplacesWholeOrLeavesThePreviousFile) {
    testing::TempDir dir;
    const std::string path = dir.write("a.cf", "old");
    EXPECT_FALSE(writeFileAtomically(path, "new"));
    EXPECT_EQ(dir.read("a.cf"), "new");

    // A file-size limit makes the write fail part way, as a full disk does, even for root.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const Failure err = writeFileAtomically(path, std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_TRUE(err);
    EXPECT_EQ(dir.read("a.cf"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

}  // namespace
}  // namespace pdc
