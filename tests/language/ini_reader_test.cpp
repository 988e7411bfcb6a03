/*
 * Checks the lookup of one value in INI text and in INI files. findIniValue() works on text in
 * memory; readIniString() does the same for a path and answers with an empty string when the file
 * can't be used. Values are held to 1023 bytes without splitting a UTF-8 character.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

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
    // Three quotes lose the outer two and leave one.
    EXPECT_EQ(findIniValue("[Language]\nk=\"\"\"\n", "Language", "k"), "\"");  // one pair only
}

TEST(FindIniValue, LongValuesAreCutAt1023) {
    const std::string text = "[Language]\nk=" + std::string(5000, 'x');
    EXPECT_EQ(findIniValue(text, "Language", "k").size(), 1023u);
}

// At most 1023 bytes, cut back to a whole UTF-8 character; bytes that are no UTF-8 cut where they
// fall.
TEST(FindIniValue, TheCutNeverSplitsACharacter) {
    const std::string euro = "\xE2\x82\xAC", e = "\xC3\xA9", clef = "\xF0\x9D\x84\x9E";
    // With 1022 x the euro sign would keep one of its three bytes, so the cut moves back to 1022.
    // With 1020 x it ends exactly at byte 1023 and stays. The stray bytes of the last case form no
    // character, so the cut stays at 1023.
    for (const auto& [value, kept] : std::initializer_list<std::pair<std::string, std::size_t>>{
             {std::string(1022, 'x') + euro, 1022},
             {std::string(1021, 'x') + euro, 1021},
             {std::string(1020, 'x') + euro + "y", 1023},
             {std::string(1022, 'x') + e, 1022},
             {std::string(1021, 'x') + e + "y", 1023},
             {std::string(1020, 'x') + clef, 1020},
             {std::string(1022, 'x') + "\x82\x82", 1023},
         }) {
        const std::string got = findIniValue("[Language]\nk=" + value + "\n", "Language", "k");
        EXPECT_EQ(got.size(), kept) << value.substr(1019);
        EXPECT_EQ(got, value.substr(0, kept));
    }
}

TEST(ReadIniString, OddFilesNeverFail) {
    testing::TempDir dir;
    EXPECT_EQ(readIniString(dir.file("none.ini"), "Language", "k"), "");
    // The length 17 is given because the text holds a zero byte, which would otherwise end it. The
    // file is exactly 1 MiB, the largest size still read.
    const std::string odd =
        dir.write("odd.ini", std::string("[Language]\rk=\xFF\xFE\0v", 17) + std::string((1 << 20) - 17, 'y'));
    EXPECT_EQ(readIniString(odd, "Language", "k").size(), 1023u);
    // One byte over the limit, a folder and a FIFO read as empty, at once.
    dir.write("big.ini", "[Language]\nk=v\n" + std::string((1 << 20) - 14, 'y'));
    // The opening lines take 15 bytes, so the file is 1 MiB + 1.
    EXPECT_EQ(readIniString(dir.file("big.ini"), "Language", "k"), "");
    EXPECT_EQ(readIniString(dir.path(), "Language", "k"), "");
    // Opening a FIFO for reading normally waits for a writer, and there is none here: a reader
    // that tried would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("fifo.ini").c_str(), 0600), 0);
    EXPECT_EQ(readIniString(dir.file("fifo.ini"), "Language", "k"), "");
    const std::string noEnd = dir.write("noend.ini", "[Language]\nk=last");
    EXPECT_EQ(readIniString(noEnd, "Language", "k"), "last");
}

}  // namespace
}  // namespace pdc
