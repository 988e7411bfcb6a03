/*
 * Checks the editing of the catalogue as text: a model line is appended or removed while the bytes
 * around it stay as they were. It also checks how modelLine writes a record as a row and which
 * names newModelNameFault refuses for a new model. The text functions take and return whole file
 * contents, so only the shipped header is read from disk.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue_text.h"
#include "catalogue/model_info_file.h"
#include "catalogue/model_line.h"
#include "common/text_file.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

TEST(CatalogueText, AModelLineIsAppendedAndRemovedWithEveryOtherByteKept) {
    // The text mixes CRLF, LF and CR, has a blank line, and ends without a line break, so the
    // append must first close C's line.
    const std::string file =
        "header\r\nA,1,2,3,4,5,6,7,8,9,10,11,12\n\r\n B ,1,2,3,4,5,6,7,8,9,10,11,12\rC,0,0,0,0,0,0,0,0,0,0,0,0";
    const std::string added = withModelLine(file, "Mine,1,2,0,0,1,0,0,0,0,0,0,0");
    EXPECT_EQ(added, file + "\r\nMine,1,2,0,0,1,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(
        withoutModelLine(added, 1, "B"),
        "header\r\nA,1,2,3,4,5,6,7,8,9,10,11,12\n\r\nC,0,0,0,0,0,0,0,0,0,0,0,0\r\nMine,1,2,0,0,1,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(withoutModelLine(added, 3, "Mine"), file + "\r\n");
    // The row must be the named model's, and a row the file lacks removes nothing.
    EXPECT_FALSE(withoutModelLine(added, 1, "A"));
    // Rows count from 0 over the named lines, without the header or the blank line: A 0, B 1, C 2,
    // Mine 3. Row 4 doesn't exist.
    EXPECT_FALSE(withoutModelLine(added, 4, "Mine"));
    EXPECT_FALSE(withoutModelLine("", 0, "A"));
}

TEST(CatalogueText, AnEmptyCatalogueGetsTheShippedHeader) {
    std::string shipped;
    ASSERT_FALSE(readWholeFile(testing::shippedFile("ModelInfo.ini"), shipped, MaxModelInfoFileBytes));
    EXPECT_EQ(shipped.substr(0, shipped.find('\r')), CatalogueHeaderLine);
    EXPECT_EQ(withModelLine("", "M,1"), std::string(CatalogueHeaderLine) + "\r\nM,1\r\n");
    EXPECT_EQ(withModelLine("only a header", "M,1"), "only a header\r\nM,1\r\n");
}

TEST(ModelLine, NumbersAreShortAndTheOptionalFieldsOnlyWhereNeeded) {
    ModelRecord r;
    r.modelName = " X ";
    r.wideMaxDiagonal = 300;
    r.wideSlope = 0.83333333333;
    // Too small for the digits written, the intercept must come out as 0 and not as -0.
    r.wideIntercept = -0.0000001;
    EXPECT_EQ(modelLine(r), "X,0,300,0,0,0.833333,0,0,0,0,0,0,0");
    r.lumens = 2500;
    // The panel field stays empty but keeps its comma, so that the lumens remain the fifteenth
    // field.
    EXPECT_EQ(modelLine(r), "X,0,300,0,0,0.833333,0,0,0,0,0,0,0,,2500");
    r.panel = {16, 9};
    r.lumens.reset();
    EXPECT_EQ(modelLine(r), "X,0,300,0,0,0.833333,0,0,0,0,0,0,0,16:9");
}

TEST(ModelLine, ANewNameMustBeNonEmptyUniqueAndPlain) {
    ModelTable table;
    ModelRecord r;
    r.modelName = "Taken";
    ASSERT_FALSE(table.append(r));
    EXPECT_EQ(newModelNameFault("Mine", table).english(), "");
    EXPECT_NE(newModelNameFault("  ", table).english(), "");
    EXPECT_NE(newModelNameFault(" Taken ", table).english().find("already"), std::string::npos);
    EXPECT_NE(newModelNameFault("A,B", table).english().find("comma"), std::string::npos);
    EXPECT_NE(newModelNameFault("A\nB", table).english().find("line break"), std::string::npos);
}

}  // namespace
}  // namespace pdc
