/*
 * Checks which screen sizes a projector can make from a fixed distance, with the TELE end giving
 * the smallest and the WIDE end the largest. The models are built by parsing a catalogue line, so
 * the field order of the file format matters here too. An end that is out of its limits or missing
 * leaves its size empty without affecting the other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/sizes_at_distance.h"
#include "catalogue/model_info_file.h"

namespace pdc {
namespace {

// At 200 inches: WIDE makes 100 inches (slope 0.5), TELE 80 (slope 0.4), 4 : 3.
ModelRecord zoomModel(const char* limits = "40,300,40,300") {
    std::optional<ModelRecord> row;
    // The limits are the minimum and maximum for WIDE, then for TELE; slope and intercept follow
    // for each end, then the four offset factors.
    const std::string line = std::string("Z,") + limits + ",0.5,0,0.4,0,0.5,0.5,0,0";
    EXPECT_FALSE(parseModelLine(line, row));
    return row.value_or(ModelRecord{});
}

TEST(SizesAtDistance, TeleGivesTheSmallestAndWideTheLargestEachWithinItsLimits) {
    ModelRecord fixedLens = zoomModel();
    // A slope of 0 marks a model without a TELE end.
    fixedLens.teleSlope = 0;
    struct Case {
        const char* what;
        ModelRecord row;
        double distance;
        SizesAtDistance sizes;
    };
    // In the last case the lines give 5 and 4 inches, both under the minimum of 40.
    const Case cases[] = {
        {"both ends in range", zoomModel(), 200, {80, 100}},
        {"WIDE above its maximum", zoomModel("40,90,40,300"), 200, {80, std::nullopt}},
        {"TELE below its minimum", zoomModel("40,300,90,300"), 200, {std::nullopt, 100}},
        {"no TELE end", fixedLens, 200, {std::nullopt, 100}},
        {"too near for either", zoomModel(), 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SizesAtDistance got = sizesAtDistance(c.row, c.distance, {4, 3});
        ASSERT_EQ(got.smallest.has_value(), c.sizes.smallest.has_value());
        ASSERT_EQ(got.largest.has_value(), c.sizes.largest.has_value());
        if (got.smallest) {
            EXPECT_DOUBLE_EQ(*got.smallest, *c.sizes.smallest);
        }
        if (got.largest) {
            EXPECT_DOUBLE_EQ(*got.largest, *c.sizes.largest);
        }
        EXPECT_EQ(got.any(), c.sizes.any());
    }
    // In another ratio the diagonal is that ratio's, as the distance box would give it: 16 : 9 on
    // the 4 : 3 panel takes its full 80-inch width.
    const SizesAtDistance wide = sizesAtDistance(zoomModel(), 200, {16, 9});
    ASSERT_TRUE(wide.largest);
    // 80 wide and 45 high, about 91.8 inches and not the 100 of the 4:3 image.
    EXPECT_NEAR(*wide.largest, std::sqrt(80.0 * 80 + 45 * 45), 1e-9);
}

}  // namespace
}  // namespace pdc
