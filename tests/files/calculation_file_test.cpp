#include <gtest/gtest.h>

#include "files/calculation_file.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

// Must stay in step with Golden: a value changed here needs its line changed there, or the byte
// comparison fails.
CalculationFile sample() {
    CalculationFile f;
    f.model.modelName = "Lumora LX-200";
    f.model.setNumbers({30, 300, 30, 250, 0.8333, 0.5, 0.6944, 0.3, 0.5, 0.5, 0, 0});
    CalcState& s = f.state;
    s.zoomMode = ZoomEnd::Tele;
    s.screenPosition = ScreenPosition::Top;
    s.aspect = {5, 4};
    s.unitIndex = Unit::Centimeters;
    s.screenWidth = 78.0868809005613;
    s.screenHeight = 62.469504720449;
    s.screenDiagonal = 100;
    s.projectionDistance = -0.5;
    s.offset1 = 31.2347523602245;
    s.offset2 = 0;
    s.offsetCount = {1, 2};
    s.maxDistance = 1e20;
    return f;
}

// Written by hand from the format: one value a line, CR LF after each.
const char* const Golden =
    "\"Lumora LX-200\"\r\n30\r\n300\r\n30\r\n250\r\n0.8333\r\n0.5\r\n0.6944\r\n0.3\r\n0.5\r\n0.5\r\n0\r\n0\r\n"
    "1\r\n0\r\n1.25\r\n4\r\n5\r\n2\r\n78.0868809005613\r\n62.469504720449\r\n100\r\n-0.5\r\n31.2347523602245\r\n"
    "0\r\n1\r\n2\r\n1E+20\r\n";

TEST(CalculationFile, WritesTheFormatByteForByte) { EXPECT_EQ(writeCalculationText(sample()), Golden); }

TEST(CalculationFile, ReadsBackWhatItWrote) {
    CalculationFile back;
    ASSERT_FALSE(readCalculationText(Golden, back));
    EXPECT_EQ(back, sample());
}

TEST(CalculationFile, ARatioLineThatDisagreesWithTheTermsIsWrittenBackAsRead) {
    // The state derives its ratio from the terms; the file's own line still goes back unchanged,
    // also where the terms make no ratio at all.
    for (const auto& [ratio, terms] : {std::pair{"7", "4\r\n5"}, std::pair{"1.25", "0\r\n5"}}) {
        // The three lines are replaced as one block, since a search for 4 or 5 alone would hit
        // other numbers first. With the terms 0 and 5 the ratio would be 5 / 0, so the 1.25 that
        // is written back can only come from the line that was read.
        std::string text = Golden;
        const std::string_view written = "1.25\r\n4\r\n5";
        text.replace(text.find(written), written.size(), std::string(ratio) + "\r\n" + terms);
        CalculationFile back;
        ASSERT_FALSE(readCalculationText(text, back)) << ratio;
        EXPECT_EQ(writeCalculationText(back), text) << ratio;
    }
}

TEST(CalculationFile, ReaderIsLenientAboutBlanksLeadingZerosAndExponents) {
    std::string text = Golden;
    // Two blanks and no leading zero; the value must still equal 0.8333 exactly.
    text.replace(text.find("0.8333"), 6, "  .8333");
    text.replace(text.find("1E+20"), 5, "1e20");
    CalculationFile back;
    ASSERT_FALSE(readCalculationText(text, back));
    EXPECT_EQ(back.model.wideSlope, 0.8333);
    EXPECT_EQ(back.state.maxDistance, 1e20);
}

// The panel line is written only when the panel isn't 4:3, so a plain calculation keeps its 28
// lines.
TEST(CalculationFile, WidePanelAddsA29thLineAndReadsBackWithOrWithoutIt) {
    CalculationFile f = sample();
    f.model.panel = {2.35, 1};
    const std::string text = writeCalculationText(f);
    EXPECT_EQ(text, std::string(Golden) + "\"2.35:1\"\r\n");
    CalculationFile back;
    ASSERT_FALSE(readCalculationText(text, back));
    EXPECT_EQ(back, f);
    // Terms that general number text would write with an exponent or rounded still read back exactly.
    for (const AspectTerms panel :
         {AspectTerms{0.00001, 0.000001}, AspectTerms{3.1e80, 2}, AspectTerms{1.0 / 3, 0.1}}) {
        f.model.panel = panel;
        ASSERT_FALSE(readCalculationText(writeCalculationText(f), back));
        EXPECT_EQ(back.model.panel, panel);
    }
    // Without the line, or with one that names no wider panel, the row is 4 : 3.
    for (const char* extra : {"", "\"4:3\"\r\n", "\"wide\"\r\n", "\r\n"}) {
        // back still holds the panel of the previous read, so this also proves that the reader
        // resets the panel when the line is absent or unusable, and doesn't just leave it alone.
        ASSERT_FALSE(readCalculationText(std::string(Golden) + extra, back));
        EXPECT_EQ(back.model.panel, (AspectTerms{4, 3}));
    }
}

// Lines are known by their position alone, so lumens can't be written without a panel line before
// them. That is why a 4:3 panel, otherwise left out, appears here.
TEST(CalculationFile, LumensAddA30thLineAfterThePanel) {
    CalculationFile f = sample();
    f.model.lumens = 3200;
    std::string text = writeCalculationText(f);
    EXPECT_EQ(text, std::string(Golden) + "\"4:3\"\r\n3200\r\n");
    CalculationFile back;
    ASSERT_FALSE(readCalculationText(text, back));
    EXPECT_EQ(back, f);
    f.model.panel = {16, 10};
    f.model.lumens = 2750.5;
    text = writeCalculationText(f);
    EXPECT_EQ(text, std::string(Golden) + "\"16:10\"\r\n2750.5\r\n");
    ASSERT_FALSE(readCalculationText(text, back));
    EXPECT_EQ(back, f);
    // A 30th line that gives no positive number leaves the lumens unknown.
    for (const char* extra : {"\"16:10\"\r\n", "\"16:10\"\r\n0\r\n", "\"16:10\"\r\n-5\r\n", "\"16:10\"\r\n\r\n",
                              "\"16:10\"\r\nbright\r\n"}) {
        // back enters the loop with 2750.5 lumens from the read above, so a reader that merely
        // skipped a bad line would fail here.
        ASSERT_FALSE(readCalculationText(std::string(Golden) + extra, back)) << extra;
        EXPECT_EQ(back.model.panel, (AspectTerms{16, 10}));
        EXPECT_FALSE(back.model.lumens) << extra;
    }
}

TEST(CalculationFile, ReportDetailsFollowAsLines31To34AndLeaveTheCalculationAsItWas) {
    CalculationFile f = sample();
    f.details = {"Aula \"Nord\"", "Stadt Köln", "Room 2", "ceiling mount, 3 m cable"};
    const std::string text = writeCalculationText(f);
    EXPECT_EQ(text, std::string(Golden) +
                        "\"4:3\"\r\n\"\"\r\n\"Aula \"\"Nord\"\"\"\r\n\"Stadt Köln\"\r\n\"Room 2\"\r\n"
                        "\"ceiling mount, 3 m cable\"\r\n");
    CalculationFile back;
    ASSERT_FALSE(readCalculationText(text, back));
    EXPECT_EQ(back, f);
    EXPECT_FALSE(back.model.lumens);
    // A reader that knows only the first 28 values, or the panel and lumens too, reads the same
    // calculation: the 28 lines are those of the file without details, and lines 29 and 30 say
    // what they say without them.
    CalculationFile plain;
    ASSERT_FALSE(readCalculationText(Golden, plain));
    EXPECT_EQ(text.substr(0, std::string(Golden).size()), Golden);
    const std::string olderLines = std::string(Golden) + "\"4:3\"\r\n\"\"\r\n";
    ASSERT_FALSE(readCalculationText(olderLines, back));
    EXPECT_EQ(back, plain);
    ASSERT_FALSE(readCalculationText(text, back));
    back.details = {};
    EXPECT_EQ(back, plain);
    // With lumens and a wide panel the details follow them; a file may stop after any detail.
    f.model.panel = {16, 10};
    f.model.lumens = 3200;
    ASSERT_FALSE(readCalculationText(writeCalculationText(f), back));
    EXPECT_EQ(back, f);
    ASSERT_FALSE(readCalculationText(std::string(Golden) + "\"4:3\"\r\n3200\r\n\"Aula\"\r\n", back));
    EXPECT_EQ(back.details, (ReportDetails{"Aula", "", "", ""}));
    // Without details nothing is added.
    f = sample();
    f.details = {};
    EXPECT_EQ(writeCalculationText(f), Golden);
    // A line break typed into a detail can't end its line early.
    f.details.note = "two\r\nlines\t";
    ASSERT_FALSE(readCalculationText(writeCalculationText(f), back));
    EXPECT_EQ(back.details.note, "two  lines");
}

TEST(CalculationFile, QuoteInANameRoundTrips) {
    CalculationFile f = sample();
    f.model.modelName = "Big \"Q\" 5";
    CalculationFile back;
    ASSERT_FALSE(readCalculationText(writeCalculationText(f), back));
    EXPECT_EQ(back.model.modelName, "Big \"Q\" 5");
}

TEST(CalculationFile, EveryTruncationIsError62) {
    const std::string golden = Golden;
    std::size_t pos = 0;
    // pos is the length of the first so many whole lines, from 0 (empty text) up to 27 lines. The
    // full 28 are not tried, as they are a valid file.
    for (int lines = 0; lines < 28; ++lines) {
        CalculationFile back;
        const Failure err = readCalculationText(golden.substr(0, pos), back);
        ASSERT_TRUE(err) << lines;
        EXPECT_EQ(err->number, 62) << lines;
        // Steps past the line's CR LF, so that each cut falls between lines and never inside a
        // value.
        pos = golden.find("\r\n", pos) + 2;
    }
}

TEST(CalculationFile, NotANumberIsATypeMismatch) {
    for (const char* bad : {"abc", "", "1.5x", "nan", "inf"}) {
        std::string text = Golden;
        text.replace(text.find("\r\n300\r\n") + 2, 3, bad);
        CalculationFile back;
        const Failure err = readCalculationText(text, back);
        ASSERT_TRUE(err) << bad;
        EXPECT_EQ(err->number, 13) << bad;
    }
    // The second text is 1 with 400 zeros times 1e-10, which is 1e390. That is still beyond the
    // largest double, about 1.8e308, in spite of the negative exponent.
    for (const std::string& over : {std::string("1E+400"), "1" + std::string(400, '0') + "e-10"}) {
        std::string huge = Golden;
        huge.replace(huge.find("1E+20"), 5, over);
        CalculationFile back;
        EXPECT_EQ(readCalculationText(huge, back)->number, 6);
    }
}

TEST(CalculationFile, TooSmallToHoldReadsAsZero) {
    // The middle text is 1e-331, under the smallest double above zero (about 4.9e-324). The last
    // one may come back as negative zero, which compares equal to 0.0.
    for (const std::string& tiny :
         {std::string("1e-400"), "0." + std::string(330, '0') + "1", std::string("-1E-400")}) {
        std::string text = Golden;
        text.replace(text.find("1E+20"), 5, tiny);
        CalculationFile back;
        ASSERT_FALSE(readCalculationText(text, back)) << tiny;
        EXPECT_EQ(back.state.maxDistance, 0.0);
    }
}

TEST(CalculationFile, SaveReplacesThePreviousFileWhole) {
    testing::TempDir dir;
    // The file must exist beforehand, so that the save has something to replace; the read below
    // then finds Golden and no trace of the old text.
    const std::string path = dir.write("a.cf", "previous");
    ASSERT_FALSE(saveCalculationFile(path, sample()));
    EXPECT_EQ(dir.read("a.cf"), Golden);
    CalculationFile back;
    ASSERT_FALSE(loadCalculationFile(path, back));
    EXPECT_EQ(back, sample());
}

}  // namespace
}  // namespace pdc
