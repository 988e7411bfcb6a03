/*
 * Checks how one catalogue model is judged against one wanted screen, and how lengths and throw
 * ratios are written out. compareModel works out the screen at each zoom end, ends[0] being WIDE
 * and ends[1] TELE, and joins the ends that are in range into a span of distances. preferredZoom
 * and spanMeetsRange then work from that result, so an end left out changes both. Distances are
 * held in inches, and the display unit comes in with the texts and the range test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/exact_lengths.h"
#include "calc/geometry.h"
#include "calc/model_comparison.h"
#include "catalogue/model_info_file.h"

namespace pdc {
namespace {

// WIDE: distance = 2 x diagonal; TELE: distance = 2.5 x diagonal (4 : 3).
ModelRecord zoomModel() {
    // parseModelLine returns something true only on a fault, hence EXPECT_FALSE. The last four
    // figures are WIDE factor 1, TELE factor 1, WIDE factor 2, TELE factor 2: WIDE gets 0.5 and 0,
    // TELE 0.5 and 0.25.
    std::optional<ModelRecord> row;
    EXPECT_FALSE(parseModelLine("Z,40,300,40,300,0.5,0,0.4,0,0.5,0.5,0,0.25", row));
    return row.value_or(ModelRecord{});
}

ComparedScreen diagonal(double inches, Unit unit = Unit::Inches) { return {CalcMode::Diagonal, inches, {4, 3}, unit}; }

TEST(CompareModel, BothEndsGiveTheSpanBetweenTheirDistances) {
    const ComparedModel m = compareModel(zoomModel(), 3, diagonal(100));
    EXPECT_EQ(m.row, 3);
    ASSERT_TRUE(m.ends[0].inRange && m.ends[1].inRange);
    EXPECT_DOUBLE_EQ(m.ends[0].distance, 200);
    EXPECT_DOUBLE_EQ(m.ends[1].distance, 250);
    // The throw ratio divides by the width, not the diagonal: 200 / 80 = 2.5 and 250 / 80 = 3.125.
    EXPECT_DOUBLE_EQ(m.ends[0].throwRatio, 2.5);
    EXPECT_DOUBLE_EQ(m.ends[1].throwRatio, 3.125);
    EXPECT_EQ(m.ends[0].distanceText, "200");
    EXPECT_EQ(m.ends[0].offsetText, "30.0");
    EXPECT_EQ(m.ends[1].offsetText, "30.0 ~ 15.0");
    ASSERT_TRUE(m.span);
    EXPECT_DOUBLE_EQ(m.span->from, 200);
    EXPECT_DOUBLE_EQ(m.span->to, 250);
    EXPECT_DOUBLE_EQ(m.span->throwRatioFrom, 2.5);
    EXPECT_DOUBLE_EQ(m.span->throwRatioTo, 3.125);
}

// For a 100-inch screen, a TELE limit of 90, a TELE slope of 0 and a WIDE slope of 0 each drop one
// end. The span then starts and ends at the distance that is left. At 301 inches both ends are
// out, so there is neither a span nor a preferred zoom.
TEST(CompareModel, EndsOutOfRangeMissingOrWithoutSlopeAreLeftOut) {
    ModelRecord teleTooSmall = zoomModel();
    teleTooSmall.teleMaxDiagonal = 90;
    ModelRecord fixedLens = zoomModel();
    fixedLens.teleSlope = 0;
    ModelRecord flatWide = zoomModel();
    flatWide.wideSlope = 0;
    flatWide.wideIntercept = 10;
    struct Case {
        ModelRecord row;
        bool wide;
        bool tele;
    };
    for (const Case& c : {Case{teleTooSmall, true, false}, Case{fixedLens, true, false}, Case{flatWide, false, true}}) {
        const ComparedModel m = compareModel(c.row, 0, diagonal(100));
        EXPECT_EQ(m.ends[0].inRange, c.wide);
        EXPECT_EQ(m.ends[1].inRange, c.tele);
        ASSERT_TRUE(m.span);
        EXPECT_EQ(m.span->from, m.span->to) << "one end in range: that single distance";
        EXPECT_EQ(preferredZoom(m), c.wide ? ZoomEnd::Wide : ZoomEnd::Tele);
    }
    const ComparedModel none = compareModel(zoomModel(), 0, diagonal(301));
    EXPECT_FALSE(none.span);
    EXPECT_FALSE(preferredZoom(none));
}

TEST(CompareModel, TheScreenGoesThroughTheGeometryOfItsAspect) {
    // A width of 75 at 5 : 4 is the 5 : 4 screen of the geometry, with its own distance.
    const ComparedModel m = compareModel(zoomModel(), 0, {CalcMode::Width, 75, {5, 4}, Unit::Inches});
    const double d = std::sqrt(75.0 * 75 + 60 * 60);
    EXPECT_DOUBLE_EQ(m.ends[0].diagonal, d);
    EXPECT_DOUBLE_EQ(m.ends[0].distance, distanceFromSize(zoomModel(), d, ZoomEnd::Wide, {5, 4}));
    EXPECT_DOUBLE_EQ(m.ends[0].width, 75);
    // Display rounding of the unit and end: centimeters in tens, rounded up at WIDE.
    const ComparedModel cm = compareModel(zoomModel(), 0, diagonal(100, Unit::Centimeters));
    EXPECT_EQ(cm.ends[0].distanceText, "510");  // 508 cm
    EXPECT_EQ(cm.ends[1].distanceText, "630");  // 635 cm cut down at TELE
}

// The span is in inches but the range is in the unit passed with it: 200 to 250 in is 508 to 635
// cm, or about 16.67 to 20.83 ft. Thus a range from 635 cm still touches the span and one from 636
// cm doesn't, while one up to 16 ft ends short of it.
TEST(SpanMeetsRange, EndsIncludedInTheDisplayUnit) {
    const DistanceSpan span{200, 250, 0, 0};
    constexpr Unit In = Unit::Inches, Ft = Unit::Feet, Cm = Unit::Centimeters;
    struct Case {
        DistanceRange range;
        Unit unit;
        bool meets;
    };
    for (const Case& c : {Case{{250, 300}, In, true}, Case{{100, 200}, In, true}, Case{{210, 220}, In, true},
                          Case{{251, 300}, In, false}, Case{{100, 199.9}, In, false}, Case{{635, 700}, Cm, true},
                          Case{{636, 700}, Cm, false}, Case{{10, 16}, Ft, false}, Case{{10, 16.7}, Ft, true}}) {
        EXPECT_EQ(spanMeetsRange(span, c.range, c.unit), c.meets) << c.range.from << " " << c.range.to;
    }
}

// Rounding must carry into the feet: 143.96 in is 11 ft 11.96 in, which is shown as 12 ft 0.0 in
// and not 11 ft 12.0 in. A length that rounds to zero loses its minus sign, and NaN gives an empty
// text. 3.125 is exact in binary, a true tie, and comes out as 3.12.
TEST(ExactLengths, AllThreeUnitsAndTheThrowRatio) {
    EXPECT_EQ(exactLengthText(120), "120.0 in\n10.0 ft (10 ft 0.0 in)\n304.8 cm");
    EXPECT_EQ(exactLengthText(143.96), "144.0 in\n12.0 ft (12 ft 0.0 in)\n365.7 cm");
    // A negative length: the sign once, in front of each figure, the feet and inches its size.
    EXPECT_EQ(exactLengthText(-6.5), "-6.5 in\n-0.5 ft (0 ft 6.5 in)\n-16.5 cm");
    EXPECT_EQ(exactLengthText(-18), "-18.0 in\n-1.5 ft (1 ft 6.0 in)\n-45.7 cm");
    EXPECT_EQ(exactLengthText(-0.01), "0.0 in\n0.0 ft (0 ft 0.0 in)\n0.0 cm");
    EXPECT_EQ(exactLengthText(30, {"Zoll", "Fu\u00DF", "cm"}),
              "30.0 Zoll\n2.5 Fu\u00DF (2 Fu\u00DF 6.0 Zoll)\n76.2 cm");
    EXPECT_EQ(exactLengthText(NAN), "");
    EXPECT_EQ(throwRatioText(1.5), "1.50 : 1");
    EXPECT_EQ(throwRatioText(3.125), "3.12 : 1");
}

}  // namespace
}  // namespace pdc
