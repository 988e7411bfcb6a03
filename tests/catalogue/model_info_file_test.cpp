/*
 * Checks how loadModelInfo reads a catalogue file into a ModelTable and which error number it
 * returns when it can't. Most tests build the contents from Header and line(), then pass them to
 * load(), which writes a temporary ModelInfo.ini and returns the table together with the error. A
 * failed load still leaves the rows read before the fault in the table, so several tests look at
 * both.
 */
#include <gtest/gtest.h>

#include "catalogue/model_info_file.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

const std::string Header = "Name,a,b,c,d,e,f,g,h,i,j,k,l\r\n";
// Gives a complete row: the name and the twelve required numbers. Only the first number varies;
// std::to_string writes it with six decimals, as in 40.000000.
std::string line(const std::string& name, double first = 40) {
    return name + "," + std::to_string(first) + ",300,40,250,0.5,0,0.6,0,0.5,0.4,0,0.35\r\n";
}

struct Loaded {
    ModelTable table;
    Failure error;
};

// The table and the error are returned together so that a test can see what a failed load kept.
// The file is needed only during the call.
Loaded load(const std::string& contents) {
    testing::TempDir dir;
    Loaded l;
    l.error = loadModelInfo(dir.write("ModelInfo.ini", contents), l.table);
    return l;
}

TEST(LoadModelInfo, ReadsRowsInFileOrderAfterTheHeader) {
    const Loaded l = load(Header + line("A") + line("  B  ") + line("A"));
    ASSERT_FALSE(l.error);
    ASSERT_EQ(l.table.modelCount(), 3);
    EXPECT_EQ(l.table.row(0).modelName, "A");
    EXPECT_EQ(l.table.row(1).modelName, "B");
    EXPECT_EQ(l.table.row(2).modelName, "A");  // duplicates stay
    const ModelRecord& r = l.table.row(0);
    EXPECT_EQ(r.numbers(), (std::array<double, 12>{40, 300, 40, 250, 0.5, 0, 0.6, 0, 0.5, 0.4, 0, 0.35}));
}

// The first line is dropped by position, not by content: a model placed there is lost. A file with
// only a header, or with nothing, is an empty catalogue and no error.
TEST(LoadModelInfo, HeaderIsSkippedEvenWhenItIsAModel) {
    EXPECT_EQ(load(line("First") + line("Second")).table.row(0).modelName, "Second");
    const Loaded headerOnly = load(Header);
    EXPECT_FALSE(headerOnly.error);
    EXPECT_EQ(headerOnly.table.modelCount(), 0);
    const Loaded empty = load("");
    EXPECT_FALSE(empty.error);
    EXPECT_EQ(empty.table.modelCount(), 0);
}

TEST(LoadModelInfo, BlankNamesAreSkippedWithoutAGap) {
    // Three kinds of nameless line stand between A and B: empty fields, spaces only, and nothing
    // at all. None of them takes a row number, so B is row 1. The first two also lack the twelve
    // numbers, yet raise no error, so the name must be looked at first.
    const Loaded l = load(Header + line("A") + ",,,,\r\n" + "     \r\n" + "\r\n" + line("B"));
    ASSERT_FALSE(l.error);
    ASSERT_EQ(l.table.modelCount(), 2);
    EXPECT_EQ(l.table.row(1).modelName, "B");
}

TEST(LoadModelInfo, EveryLineEndingAndTabsInNames) {
    // The header ends in CR, the first row in LF and the last row in nothing. Fields after the
    // fifteenth are ignored, and the text "extra" in the panel's place does no harm.
    const Loaded l =
        load("h\r" + std::string("\tA,1,2,3,4,5,6,7,8,9,10,11,12\n") + "B,1,2,3,4,5,6,7,8,9,10,11,12,extra,more");
    ASSERT_FALSE(l.error);
    ASSERT_EQ(l.table.modelCount(), 2);
    EXPECT_EQ(l.table.row(0).modelName, "\tA");  // only spaces are trimmed
    EXPECT_EQ(l.table.row(1).teleOffsetFactor2, 12);
}

TEST(LoadModelInfo, LenientNumbers) {
    // Spaces inside a number are dropped, so " 4 0 " is 40. Reading stops at the first character
    // that can't belong to the number, so "40abc" is 40, while "abc" and an empty field are 0. An
    // exponent counts: 1.5E2 is 150.
    const Loaded l = load(Header + "M, 4 0 ,40abc,abc,,1.5E2,-1,2,3,4,5,6,7\r\n");
    ASSERT_FALSE(l.error);
    const ModelRecord& r = l.table.row(0);
    EXPECT_EQ(r.wideMinDiagonal, 40);
    EXPECT_EQ(r.wideMaxDiagonal, 40);
    EXPECT_EQ(r.teleMinDiagonal, 0);
    EXPECT_EQ(r.teleMaxDiagonal, 0);
    EXPECT_EQ(r.wideSlope, 150);
}

TEST(LoadModelInfo, FifteenthFieldIsTheRatedLumens) {
    const std::string numbers = ",40,300,40,250,0.5,0,0.6,0,0.5,0.4,0,0.35";
    struct Case {
        std::string tail;
        std::optional<double> lumens;
    };
    // The tail follows the twelfth number, so its first comma opens the panel field and its second
    // the lumens. Zero, negative and unreadable values mean that the lumens are unknown, and so
    // does 1e-400, which is too small for a double and becomes 0.
    const Case cases[] = {
        {"", std::nullopt},         {",16:9", std::nullopt}, {",,2000", 2000},         {",16:9, 3 000 lm", 3000},
        {",,", std::nullopt},       {",,0", std::nullopt},   {",,-500", std::nullopt}, {",,bright", std::nullopt},
        {",,1e-400", std::nullopt}, {",,2500,extra", 2500},
    };
    for (const Case& c : cases) {
        const Loaded l = load(Header + "M" + numbers + c.tail + "\r\n");
        ASSERT_FALSE(l.error) << c.tail;
        EXPECT_EQ(l.table.row(0).lumens, c.lumens) << c.tail;
        EXPECT_EQ(l.table.row(0).teleOffsetFactor2, 0.35) << c.tail;
    }
}

TEST(LoadModelInfo, ShortLineFailsWithError9AndKeepsEarlierRows) {
    // B has three numbers instead of twelve. Reading stops there: A stays in the table, and C is
    // never reached although its line is good.
    const Loaded l = load(Header + line("A") + "B,1,2,3\r\n" + line("C"));
    ASSERT_TRUE(l.error);
    EXPECT_EQ(l.error->number, 9);
    EXPECT_EQ(l.table.modelCount(), 1);
}

TEST(LoadModelInfo, ThousandRowsLoadTheNextFails) {
    // The table holds 1000 models, at rows 0 to 999. One more fails the load with the same number
    // as a short line, but doesn't disturb the rows already in place.
    std::string text = Header;
    for (int i = 0; i < 1000; ++i) text += line("M" + std::to_string(i));
    const Loaded full = load(text);
    EXPECT_FALSE(full.error);
    EXPECT_EQ(full.table.modelCount(), 1000);
    const Loaded over = load(text + line("M1000"));
    ASSERT_TRUE(over.error);
    EXPECT_EQ(over.error->number, 9);
    EXPECT_EQ(over.table.modelCount(), 1000);
    EXPECT_EQ(over.table.row(999).modelName, "M999");
}

TEST(LoadModelInfo, AMissingFileIs53AndAMissingFolder76) {
    testing::TempDir dir;
    ModelTable t;
    // The temporary folder exists but holds no catalogue, which gives 53. The second path goes
    // through a subfolder that was never made, which gives 76.
    const Failure file = loadModelInfo(dir.file("ModelInfo.ini"), t);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->number, 53);
    const Failure folder = loadModelInfo(dir.file("gone/ModelInfo.ini"), t);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->number, 76);
}

TEST(LoadModelInfo, NumberTooLargeIsAnOverflowNotAnInfinity) {
    // The rated lumens as well as the required numbers.
    for (const std::string row : {"M,1e400,2,3,4,5,6,7,8,9,10,11,12", "M,1,2,3,4,5,6,7,8,9,10,11,12,16:9,1e309"}) {
        const Loaded l = load(Header + row + "\r\n");
        ASSERT_TRUE(l.error) << row;
        EXPECT_EQ(l.error->number, 6);
        EXPECT_EQ(l.table.modelCount(), 0);
    }
}

TEST(LoadModelInfo, TooSmallToHoldIsZeroNotAnOverflow) {
    // The second number is 1e-331 written out in full, below the smallest double of about
    // 4.9e-324. Both spellings must give 0, so the reader has to tell a result that is too small
    // from one that is too large.
    const Loaded l = load(Header + "M,1e-400,0." + std::string(330, '0') + "1,3,4,5,6,7,8,9,10,11,12\r\n");
    ASSERT_FALSE(l.error) << l.error->description;
    EXPECT_EQ(l.table.row(0).wideMinDiagonal, 0.0);
    EXPECT_EQ(l.table.row(0).wideMaxDiagonal, 0.0);
}

// A calculation file finds its model by name, so the shipped catalogue names each model once.
TEST(LoadModelInfo, TheShippedCatalogueNamesEachModelOnce) {
    ModelTable t;
    ASSERT_FALSE(loadModelInfo(testing::shippedFile("ModelInfo.ini"), t));
    ASSERT_GT(t.modelCount(), 0);
    // Finding each row by its own name must lead back to that same row; with a repeated name, one
    // of the two lookups would end at the other row.
    for (int i = 0; i < t.modelCount(); ++i) EXPECT_EQ(t.findByName(t.row(i).modelName), i) << t.row(i).modelName;
}

TEST(LoadModelInfo, NameBytesRoundTripUnchanged) {
    // The bytes FF and FE can't occur in UTF-8, so this passes only if the name is kept as bytes
    // and not decoded.
    const std::string name = "Caf\xC3\xA9 \xFF\xFE model";
    EXPECT_EQ(load(Header + line(name)).table.row(0).modelName, name);
}

TEST(LoadModelInfo, OptionalPanelFieldNoNarrowerThanFourThree) {
    const std::string numbers = ",40,300,40,250,0.5,0,0.6,0,0.5,0.4,0,0.35";
    struct Case {
        const char* tail;  // what follows the twelve numbers
        AspectTerms panel;
    };
    // A ratio counts only when it is well formed and wider than 4 : 3. The narrower 5:4 and
    // malformed texts such as 16x9, 1.:1 and 1e3:1 fall back to 4 : 3 without an error. Spaces
    // around the terms are allowed, and a later field doesn't disturb the ratio.
    for (const Case c :
         {Case{"", {4, 3}}, Case{",16:9", {16, 9}}, Case{", 16 : 10 ", {16, 10}}, Case{",2.35:1,4000,x", {2.35, 1}},
          Case{",", {4, 3}}, Case{",5:4", {4, 3}}, Case{",4:3", {4, 3}}, Case{",16x9", {4, 3}}, Case{",16:", {4, 3}},
          Case{",-16:9", {4, 3}}, Case{",1.:1", {4, 3}}, Case{",16:0", {4, 3}}, Case{",1e3:1", {4, 3}}}) {
        SCOPED_TRACE(c.tail);
        const Loaded l = load(Header + "P" + numbers + c.tail + "\r\n");
        ASSERT_FALSE(l.error);
        EXPECT_EQ(l.table.row(0).panel, c.panel);
        EXPECT_EQ(l.table.row(0).wideSlope, 0.5);  // the twelve numbers read as without the field
    }
}

}  // namespace
}  // namespace pdc
