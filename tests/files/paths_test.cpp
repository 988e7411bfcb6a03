#include <gtest/gtest.h>

#include <filesystem>

#include "files/paths.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

TEST(PathRoutines, TakePathsApart) {
    EXPECT_EQ(AddBackslash("/opt/app"), "/opt/app/");
    EXPECT_EQ(AddBackslash("/opt/app/"), "/opt/app/");
    EXPECT_EQ(AddBackslash(""), "/");
    EXPECT_EQ(FileNameOf("/a/b/calc.v2.cf"), "calc.v2.cf");
    EXPECT_EQ(FileNameOf("/a/b/"), "");
    EXPECT_EQ(FileNameOf("bare.cf"), "");
    EXPECT_EQ(StripExtension("calc.v2.cf"), "calc.v2");
    EXPECT_EQ(StripExtension("calc"), "calc");
}

TEST(FileExists, OrdinaryVisibleFilesOnlyAnyCase) {
    testing::TempDir dir;
    dir.write("Calc.CF", "x");
    dir.write(".hidden", "x");
    std::filesystem::create_directory(dir.file("folder"));
    EXPECT_TRUE(FileExists(dir.file("Calc.CF")));
    EXPECT_TRUE(FileExists(dir.file("calc.cf")));
    EXPECT_FALSE(FileExists(dir.file(".hidden")));
    EXPECT_FALSE(FileExists(dir.file("folder")));
    EXPECT_FALSE(FileExists(dir.file("missing.cf")));
    EXPECT_FALSE(FileExists(dir.path() + "/nofolder/x.cf"));
}

}  // namespace
}  // namespace pdc
