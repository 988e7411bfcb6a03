/*
 * Checks the helpers that cut path strings apart and the test for an existing file. The string
 * helpers work on text alone, while fileExists() is tried against real entries in a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/paths.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

TEST(PathRoutines, TakePathsApart) {
    EXPECT_EQ(addBackslash("/opt/app"), "/opt/app/");
    EXPECT_EQ(addBackslash("/opt/app/"), "/opt/app/");
    EXPECT_EQ(addBackslash(""), "/");
    EXPECT_EQ(fileNameOf("/a/b/calc.v2.cf"), "calc.v2.cf");
    EXPECT_EQ(fileNameOf("/a/b/"), "");
    // Without a slash there is no file name to take, so the result is empty and not the text
    // itself.
    EXPECT_EQ(fileNameOf("bare.cf"), "");
    EXPECT_EQ(stripExtension("calc.v2.cf"), "calc.v2");
    EXPECT_EQ(stripExtension("calc"), "calc");
}

TEST(FileExists, OrdinaryVisibleFilesOnlyAnyCase) {
    testing::TempDir dir;
    dir.write("Calc.CF", "x");
    dir.write(".hidden", "x");
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_TRUE(fileExists(dir.file("Calc.CF")));
    // Found although the name on disk is Calc.CF, even where the file system tells case apart.
    EXPECT_TRUE(fileExists(dir.file("calc.cf")));
    EXPECT_FALSE(fileExists(dir.file(".hidden")));
    EXPECT_FALSE(fileExists(dir.file("folder")));
    EXPECT_FALSE(fileExists(dir.file("missing.cf")));
    EXPECT_FALSE(fileExists(dir.path() + "/nofolder/x.cf"));
}

}  // namespace
}  // namespace pdc
