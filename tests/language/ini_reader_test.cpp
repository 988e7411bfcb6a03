#include <gtest/gtest.h>

#include "language/ini_reader.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

TEST(FindIniValue, SectionAndKeyIgnoreCaseValueIsTrimmedAndUnquoted) {
    const std::string text = "[Other]\r\nkey=wrong\r\n[LANGUAGE]\r\n  Key =   \"quoted value\"  \r\nplain = a b \r\n";
    EXPECT_EQ(findIniValue(text, "Language", "key"), "quoted value");
    EXPECT_EQ(findIniValue(text, "language", "PLAIN"), "a b");
    EXPECT_EQ(findIniValue(text, "Language", "missing"), "");
    EXPECT_EQ(findIniValue(text, "Nowhere", "key"), "");
    EXPECT_EQ(findIniValue("[Language]\nk=\"\"\"\n", "Language", "k"), "\"");  // one pair only
}

TEST(FindIniValue, LongValuesAreCutAt1023) {
    const std::string text = "[Language]\nk=" + std::string(5000, 'x');
    EXPECT_EQ(findIniValue(text, "Language", "k").size(), 1023u);
}

TEST(ReadIniString, OddFilesNeverFail) {
    testing::TempDir dir;
    EXPECT_EQ(readIniString(dir.file("none.ini"), "Language", "k"), "");
    const std::string odd =
        dir.write("odd.ini", std::string("[Language]\rk=\xFF\xFE\0v", 17) + std::string(1 << 20, 'y'));
    EXPECT_EQ(readIniString(odd, "Language", "k").size(), 1023u);
    const std::string noEnd = dir.write("noend.ini", "[Language]\nk=last");
    EXPECT_EQ(readIniString(noEnd, "Language", "k"), "last");
}

}  // namespace
}  // namespace pdc
